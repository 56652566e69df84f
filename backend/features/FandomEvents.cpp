/*
 * Handles the members' side of a fandom event: choosing an event star, checking in, missions, link
 * points, meeting fans and the hall of fame. The handlers read the event's phase and the member's
 * event star from the database and give points through GainVitaPoints, which updates the star's
 * total and its room. Check-ins, the mission and link points each need a new row in the claims
 * table before they pay. A one-second timer and the clock's Moved signal both drive the
 * half-hourly check-in notices. The handlers also use the event_stars and fandoms tables, which
 * AddFandoms creates.
 */
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>

#include "features/Fandoms.h"
#include "features/Friends.h"
#include "protocol/Message.h"

namespace backend {
namespace {

using namespace protocol;

// The phase in which check-ins and the mission are open. IsProgressing accepts phases 1 to 3, so
// an event star can still be chosen after check-ins have closed.
constexpr int running = 1;
constexpr qint64 checkInPoints = 100;
constexpr qint64 eventStarPoints = 100;
constexpr qint64 missionPoints = 20;
constexpr qint32 linkPoints = 100;
constexpr qint64 slotMs = 30 * 60 * 1000;
constexpr int currentSeason = 1;
constexpr qsizetype searchLimit = 50;
// Also bounds AskFansOfStar: one packet from a member leads to at most 100 friend requests.
constexpr qsizetype fansLimit = 100;

bool IsProgressing(Server& server) { return EventPhase(server) >= 1 && EventPhase(server) <= 3; }

/// A check-in can be claimed once in each half hour, from :00 and from :30.
qint64 CurrentSlot(Server& server) { return server.clock.NowMs() / slotMs; }

// The row's presence is the whole record. Any limit is in the claim's text: a slot, a season, or
// neither for once per member.
bool HasClaimed(Server& server, Midx midx, const QString& claim) {
    return !server.database.Scalar("SELECT 1 FROM claims WHERE midx = ? AND claim = ?", {midx, claim}).isNull();
}

/// False when it was claimed before.
bool Claim(Server& server, Midx midx, const QString& claim) {
    if (HasClaimed(server, midx, claim)) return false;
    // The table's key allows one row for each member and claim, so without the check above a
    // repeat would break the constraint instead of answering false.
    server.database.Run("INSERT INTO claims VALUES (?, ?)", {midx, claim});
    return true;
}

// The slot number makes a claim lapse by itself: at 3,700,000 ms the slot is 3,700,000 / 1,800,000
// = 2, and from 5,400,000 ms it is 3, for which no row exists yet.
QString CheckInClaim(Server& server) { return "checkin:" + QString::number(CurrentSlot(server)); }

const Star& EventStarOf(Server& server, Midx midx) {
    const std::optional<int> index = EventStar(server, midx);
    const Star* star = index ? server.catalogue.FindStar(*index) : nullptr;
    if (!star) throw Failure("no event star chosen");
    return *star;
}

bool CanCheckIn(Server& server, Midx midx) {
    return EventPhase(server) == running && EventStar(server, midx) && !HasClaimed(server, midx, CheckInClaim(server));
}

// StarOfLink parses this form, so the scheme, host and item name must change in both together.
QString ShareLink(const Star& star) { return "quovara://open?star=" + QString::number(star.index); }

Object StarDetails(Server& server, const Star& star) {
    return Object()
        .PutInt(Flag::FLAG_STAR_INDEX, star.index)
        .PutText(Flag::FLAG_STAR_NAME, star.name)
        .PutLong(Flag::FLAG_STAR_RANK, ChartRank(server, star))
        .PutDouble(Flag::FLAG_STAR_SCORE, static_cast<double>(VitaPoints(server, star)))
        .PutText(Flag::FLAG_STAR_PHOTO, star.photo)
        .PutText(Flag::FLAG_FANDOM_NAME, star.fandom)
        .PutText(Flag::FLAG_STAR_LINK, ShareLink(star));
}

void ConfirmEventStar(Server& server, const Request& request) {
    if (!IsProgressing(server)) throw Failure("no fandom event is running");
    if (EventStar(server, request.session.midx)) throw Failure("an event star is chosen already");
    const Star* star = server.catalogue.FindStar(request.params.GetText(Flag::FLAG_EVENT_STAR_NAME));
    if (!star || !star->isEvent) throw Failure("not an event star");
    server.database.Run("REPLACE INTO event_stars VALUES (?, ?)", {request.session.midx, star->index});
    // Paid before the reply is built, so the rank and FLAG_EVENT_STAR_SCORE already include these
    // 100 points, while FLAG_STAR_SCORE carries just the 100.
    GainVitaPoints(server, *star, eventStarPoints, VitaPointType::AddEventStarPoint);
    request.Reply(Object()
                      .PutInt(Flag::FLAG_EVENT_STAR_INDEX, star->index)
                      .PutText(Flag::FLAG_EVENT_STAR_NAME, star->name)
                      .PutText(Flag::FLAG_EVENT_STAR_FANDOM, star->fandom)
                      .PutText(Flag::FLAG_EVENT_STAR_PHOTO, star->photo)
                      .PutLong(Flag::FLAG_EVENT_STAR_RANK, ChartRank(server, *star))
                      .PutDouble(Flag::FLAG_EVENT_STAR_SCORE, static_cast<double>(VitaPoints(server, *star)))
                      .PutText(Flag::FLAG_EVENT_STAR_LINK, ShareLink(*star))
                      .PutDouble(Flag::FLAG_STAR_SCORE, static_cast<double>(eventStarPoints)));
}

void ReplyWithStarInfo(Server& server, const Request& request) {
    const Star* star = server.catalogue.FindStar(request.params.GetText(Flag::FLAG_STAR_NAME));
    if (!star) throw Failure("no such star");
    request.Reply(StarDetails(server, *star));
}

/// Names that begin with the word come first, then those that contain it, each in the catalogue's order.
void SearchStars(Server& server, const Request& request) {
    const QString word = request.params.GetText(Flag::FLAG_SEARCH_STAR_WORD).trimmed();
    QList<const Star*> found;
    // Every name contains the empty string, so a blank word would otherwise match the whole
    // catalogue.
    if (!word.isEmpty()) {
        for (const Star& star : server.catalogue.Stars())
            if (star.name.contains(word, Qt::CaseInsensitive)) found.append(&star);
    }
    // Must come before the cut to 50 rows, or a name that begins with the word could be lost
    // behind earlier ones that merely contain it. For "ri", the order Sunrise, Rise, Moonrise
    // becomes Rise, Sunrise, Moonrise.
    std::ranges::stable_partition(found,
                                  [&](const Star* star) { return star->name.startsWith(word, Qt::CaseInsensitive); });
    QList<Object> rows;
    for (const Star* star : found.mid(0, searchLimit)) rows.append(Object().PutText(Flag::FLAG_STAR_NAME, star->name));
    request.Reply(Object().PutObjectArray(Flag::FLAG_STAR_LIST, rows));
}

// FLAG_CHECKIN_ISPOINT is 0 when a check-in can be made now. A member without an event star gets
// result 0 and ISPOINT 1; one who may check in gets 1 and 0; one who already has gets 1 and 1.
void CheckIn(Server& server, const Request& request) {
    if (EventPhase(server) != running) throw Failure("check-ins are open while the event runs");
    const bool hasEventStar = EventStar(server, request.session.midx).has_value();
    request.Reply(Object()
                      .PutInt(Flag::FLAG_RESULT, hasEventStar ? 1 : 0)
                      .PutInt(Flag::FLAG_CHECKIN_ISPOINT, CanCheckIn(server, request.session.midx) ? 0 : 1));
}

void ConfirmCheckIn(Server& server, const Request& request) {
    const Midx midx = request.session.midx;
    // Claim answers true once for a slot, so a repeated confirmation gets result 0 and no points.
    // CanCheckIn also establishes that an event star is stored before EventStarOf asks for it.
    const bool isClaimed = CanCheckIn(server, midx) && Claim(server, midx, CheckInClaim(server));
    if (isClaimed) GainVitaPoints(server, EventStarOf(server, midx), checkInPoints, VitaPointType::CheckInPoint);
    request.Reply(Object().PutInt(Flag::FLAG_RESULT, isClaimed ? 1 : 0));
}

/// The fans of a star whom a member may ask to be friends: not the member, friends, those with a request either way,
/// or with a block between.
QList<Object> Fans(Server& server, const Star& star, Midx asking) {
    QList<Object> fans;
    for (const Member& member : server.members.All()) {
        // Tested ahead of the filters, so the limit counts fans accepted, not members looked at.
        if (fans.size() == fansLimit) break;
        if (member.midx == asking || !member.HasCharacter() || member.star != star.index) continue;
        if (CallerRelation(server, asking, member.midx) != RelationCode::Empty) continue;
        fans.append(Object().PutLong(Flag::FLAG_USER_MIDX, member.midx).PutText(Flag::FLAG_USER_NAME, member.name));
    }
    return fans;
}

bool HasOpenMission(Server& server, Midx midx) {
    return EventPhase(server) == running && EventStar(server, midx) &&
           !HasClaimed(server, midx, "mission:" + QString::number(currentSeason));
}

/// After the lobby's start-up during an event, one invitation at most: fans of the member's star on the first entry,
/// the choice of an event star once a session, or the mission.
void PushFirstDue(Server& server, Session& session) {
    if (!IsProgressing(server)) return;
    const Member member = server.members.Get(session.midx);
    const Star* star = server.catalogue.FindStar(member.star.value_or(-1));
    // The star is tested first so that a member without one keeps the claim for later. The claim
    // is spent even when no fans are found, and the next invitation is then tried.
    if (star && Claim(server, member.midx, "same-fandom")) {
        const QList<Object> fans = Fans(server, *star, member.midx);
        if (!fans.isEmpty())
            return session.Push(Packet::PACKET_SAME_FANDOM_LIST,
                                Object().PutObjectArray(Flag::FLAG_SAME_FANDOM_LIST, fans));
    }
    if (!EventStar(server, member.midx) && !session.property("fandom/tip").toBool()) {
        // Kept on the session and not in claims, so a new session asks again for as long as no
        // event star is chosen.
        session.setProperty("fandom/tip", true);
        return session.Push(Packet::PACKET_EVENT_STAR_TIP_POPUP);
    }
    if (HasOpenMission(server, member.midx)) {
        session.Push(Packet::PACKET_NOTI_JOIN_LOBBY,
                     Object()
                         .PutInt(Flag::FLAG_MISSION_POPUP_INDEX, currentSeason)
                         .PutText(Flag::FLAG_PHOTO_URL, server.Url("cdn") + "/Images/Mission1.png"));
    }
}

// The reply states the points on offer and claims nothing. PushFirstDue runs whether or not a
// check-in is due, so this packet also triggers the lobby's invitations.
void AnswerCheckInNotice(Server& server, const Request& request) {
    if (CanCheckIn(server, request.session.midx))
        request.Reply(Object().PutInt(Flag::FLAG_CHECKIN_POINT, static_cast<qint32>(checkInPoints)));
    PushFirstDue(server, request.session);
}

void ClaimMission(Server& server, const Request& request) {
    const Midx midx = request.session.midx;
    if (!HasOpenMission(server, midx)) throw Failure("no mission is open");
    // The mission is open only to members with an event star, yet its points go to the member's
    // own star. That star is looked up before Claim, so a member without one gets an error and
    // keeps the mission.
    const Star* star = server.catalogue.FindStar(server.members.Get(midx).star.value_or(-1));
    if (!star) throw Failure("no ultimate star");
    Claim(server, midx, "mission:" + QString::number(currentSeason));
    GainVitaPoints(server, *star, missionPoints, VitaPointType::AchievementPoint);
    request.Reply();
}

/// Only `quovara://open?star=N` names a star; anything else is no link of ours.
const Star* StarOfLink(Server& server, const QString& link) {
    constexpr qsizetype longest = 200;
    if (link.size() > longest) return nullptr;
    const QUrl url(link, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != "quovara" || url.host() != "open") return nullptr;
    bool isNumber = false;
    // A missing or non-numeric item clears isNumber; without that flag, toInt's 0 would look up
    // index 0. So star=12 looks up index 12 and star=abc gives null.
    const int index = QUrlQuery(url).queryItemValue("star").toInt(&isNumber);
    return isNumber ? server.catalogue.FindStar(index) : nullptr;
}

/// The app shows any answer as points earned, so there is none unless points were given.
void AddLinkPoints(Server& server, const Request& request) {
    const Star* star = StarOfLink(server, request.params.GetText(Flag::FLAG_LINK));
    // A link that names no star returns before Claim and so does not use up the reward. The claim
    // holds no star: a member earns this once in all, not once per star.
    if (!star || !Claim(server, request.session.midx, "link")) return;
    GainVitaPoints(server, *star, linkPoints, VitaPointType::LinkPoint);
    request.Reply(Object().PutText(Flag::FLAG_STAR_NAME, star->name).PutInt(Flag::FLAG_STAR_SCORE, linkPoints));
}

/// Asks each of the fans to be friends, as one request each would.
void AskFansOfStar(Server& server, const Request& request, const Star& star) {
    // Fans completes its list before the first Dispatch, so the requests made in the loop cannot
    // change what it runs over.
    for (const Object& fan : Fans(server, star, request.session.midx)) {
        server.commands.Dispatch({request.session, Packet::PACKET_REQUEST_FRIEND,
                                  Object().PutLong(Flag::FLAG_USER_TO_MIDX, fan.GetLong(Flag::FLAG_USER_MIDX))});
    }
    request.Reply();
}

void AskFans(Server& server, const Request& request) {
    const Star* star = server.catalogue.FindStar(request.params.GetText(Flag::FLAG_STAR_NAME));
    if (!star) throw Failure("no such star");
    AskFansOfStar(server, request, *star);
}

void AskOwnFandom(Server& server, const Request& request) {
    const Star* star = server.catalogue.FindStar(server.members.Get(request.session.midx).star.value_or(-1));
    if (!star) throw Failure("no ultimate star");
    AskFansOfStar(server, request, *star);
}

void ReplyWithFans(Server& server, const Request& request) {
    const Star* star = server.catalogue.FindStar(request.params.GetText(Flag::FLAG_STAR_NAME));
    if (!star) throw Failure("no such star");
    request.Reply(Object().PutObjectArray(Flag::FLAG_SAME_FANDOM_LIST, Fans(server, *star, request.session.midx)));
}

// Season 1's results, seeded: kind, then the stars in their order.
struct SeededResults {
    // An index from 0 to 3 into the two arrays in ReplyWithHallOfFame.
    int kind;
    QList<int> stars;
};
const SeededResults seasonOne[] = {
    {0, {2, 1, 4, 3, 6}},
    {1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
    {3, {3, 1, 2}},
};

void SeedHallOfFame(Server& server) {
    // The table has no key to refuse duplicates, so this count is what stops each start from
    // adding the results again.
    if (server.database.Scalar("SELECT COUNT(*) FROM hall_of_fame").toInt() > 0) return;
    for (const auto& [kind, stars] : seasonOne) {
        for (qsizetype place = 0; place < stars.size(); ++place) {
            // First place gets 100,000, second 92,500 and tenth 32,500; a list of more than
            // fourteen stars would go below zero.
            const double score = 100'000.0 - 7'500.0 * static_cast<double>(place);
            server.database.Run("INSERT INTO hall_of_fame VALUES (1, ?, ?, ?, ?)",
                                {kind, static_cast<qint64>(place + 1), stars[place], score});
        }
    }
}

void ReplyWithHallOfFame(Server& server, const Request& request) {
    const int season = request.params.GetInt(Flag::FLAG_FLAG);
    if (season < 1 || season > currentSeason) throw Failure("no such season");
    static const Name lists[] = {Flag::FLAG_MINI_STAR_RANK_LIST, Flag::FLAG_STAR_RANK_LIST,
                                 Flag::FLAG_SPECIAL_STAR_RANK_LIST, Flag::FLAG_FINAL_STAR_RANK_LIST};
    static const Name opened[] = {Flag::FLAG_HALLOFFAME_TYPE1, Flag::FLAG_HALLOFFAME_TYPE2, Flag::FLAG_HALLOFFAME_TYPE3,
                                  Flag::FLAG_HALLOFFAME_TYPE4};
    Object reply;
    for (int kind = 0; kind < 4; ++kind) {
        QList<Object> rows;
        for (const auto& row : server.database.Run(
                 "SELECT rank, star, score FROM hall_of_fame WHERE season = ? AND kind = ? ORDER BY rank",
                 {season, kind})) {
            const Star* star = server.catalogue.FindStar(row.value(1).toInt());
            // The others keep their stored ranks, so leaving a star out makes a gap. A kind with
            // no stars left is marked as not opened.
            if (!star) continue;
            rows.append(Object()
                            .PutInt(Flag::FLAG_STAR_INDEX, star->index)
                            .PutText(Flag::FLAG_STAR_NAME, star->name)
                            .PutText(Flag::FLAG_STAR_PHOTO, star->photo)
                            .PutDouble(Flag::FLAG_STAR_SCORE, row.value(2).toDouble())
                            .PutLong(Flag::FLAG_STAR_RANK, row.value(0).toLongLong())
                            .PutText(Flag::FLAG_FANDOM_NAME, star->fandom));
        }
        reply.PutInt(opened[kind], rows.isEmpty() ? 0 : 1);
        reply.PutObjectArray(lists[kind], rows);
    }
    request.Reply(reply);
}

/// At :00 and :30 every member who can check in is told so.
void AnnounceCheckIns(Server& server, qint64& lastSlot) {
    const qint64 slot = CurrentSlot(server);
    // Tests for a different slot, not a later one, so a clock moved back announces too. The slot
    // is stored whatever the phase, so an event that starts within a slot sends its first notice
    // at the next half hour.
    if (slot == lastSlot) return;
    lastSlot = slot;
    for (Session* session : server.game.Sessions()) {
        if (session->midx && session->room && CanCheckIn(server, session->midx))
            session->Push(Packet::PACKET_CHECKIN_NOTI,
                          Object().PutInt(Flag::FLAG_CHECKIN_POINT, static_cast<qint32>(checkInPoints)));
    }
}

}  // namespace

void AddFandomEvents(Server& server) {
    server.database.Run("CREATE TABLE IF NOT EXISTS claims (midx INTEGER, claim TEXT, PRIMARY KEY (midx, claim))");
    server.database.Run(
        "CREATE TABLE IF NOT EXISTS hall_of_fame (season INTEGER, kind INTEGER, rank INTEGER, star INTEGER, score "
        "REAL)");
    SeedHallOfFame(server);

    Commands& commands = server.commands;
    commands.Add(Packet::PACKET_EVENT_STAR_POPUP, {[](const Request& request) { request.Reply(); }});
    commands.Add(Packet::PACKET_EVENT_STAR_CONFIRM, {server.Bind(ConfirmEventStar)});
    commands.Add(Packet::PACKET_STAR_INFO, {server.Bind(ReplyWithStarInfo)});
    commands.Add(Packet::PACKET_LEADER_BOARD_SEARCH, {server.Bind(SearchStars)});
    commands.Add(Packet::PACKET_CHECKIN, {server.Bind(CheckIn)});
    commands.Add(Packet::PACKET_CHECKIN_CONFIRM, {server.Bind(ConfirmCheckIn)});
    // The app takes any answer to these as points earned.
    commands.Add(Packet::PACKET_CHECKIN_NOTI, {server.Bind(AnswerCheckInNotice), Commands::Silently});
    commands.Add(Packet::PACKET_LINK_ADD_POINT, {server.Bind(AddLinkPoints), Commands::Silently});
    commands.Add(Packet::PACKET_MISSION_ADD_POINT, {server.Bind(ClaimMission)});
    commands.Add(Packet::PACKET_TARGET_FANDOM_LIST, {server.Bind(ReplyWithFans)});
    commands.Add(Packet::PACKET_TF_FRIEND_REQUEST, {server.Bind(AskFans)});
    commands.Add(Packet::PACKET_REQ_SAME_FANDOM_LIST, {server.Bind(AskOwnFandom)});
    commands.Add(Packet::PACKET_MAIN_HALL_OF_FAME, {server.Bind(ReplyWithHallOfFame)});

    auto* everySecond = new QTimer(&server.rooms);
    // Shared because each connection copies the lambda: with separate values, the timer and Moved
    // would both announce the same slot. It begins at the current slot, so start-up itself sends
    // no notice.
    auto lastSlot = std::make_shared<qint64>(CurrentSlot(server));
    const auto announce = [&server, lastSlot] { AnnounceCheckIns(server, *lastSlot); };
    QObject::connect(everySecond, &QTimer::timeout, announce);
    QObject::connect(&server.clock, &Clock::Moved, announce);
    everySecond->start(1000);
}

}  // namespace backend
