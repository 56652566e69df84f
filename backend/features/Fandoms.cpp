/*
 * Keeps each fandom's vita points, roles and place in the charts, along with the event's phase,
 * and shows them to the apps. The database and the member list hold the state; room variables,
 * such as the lobby's charts and each room's administrators, are copies that must be published
 * again after a change. GainVitaPoints does that for one star and RefreshRooms for all of them.
 * Packet handlers answer from the stored state, and the admin commands change it. AddFandoms
 * creates the tables, publishes the first values and registers both sets of commands.
 */
#include "features/Fandoms.h"
#include "features/Shop.h"

#include "core/Files.h"
#include "features/Streaming.h"
#include "protocol/Message.h"

namespace backend {
namespace {

using namespace protocol;

// Throws unless the session is in a room that has a star, so a handler that calls this first can
// use session.room without a test of its own.
const Star& StarOfRoom(const Request& request) {
    const Room* room = request.session.room;
    if (!room || !room->star) throw Failure("not in a party room");
    return *room->star;
}

Object RoleOf(const Server& server, const Member& member) {
    const Star* star = member.roleStar ? server.catalogue.FindStar(*member.roleStar) : nullptr;
    return Object()
        .PutInt(Flag::FLAG_USER_ADMIN_TYPE, static_cast<int>(member.role))
        .PutText(Flag::FLAG_STAR_NAME, star ? star->name : QString())
        .PutText(Flag::FLAG_FANDOM_NAME, star ? star->fandom : QString());
}

void ReplyWithRole(Server& server, const Request& request) {
    request.Reply(RoleOf(server, server.members.Get(request.session.midx)));
}

/// Tells a signed-in member's app its role as it is now. Answers whether the member was signed in.
bool PushRole(Server& server, Midx midx) {
    Session* session = server.game.SessionOf(midx);
    if (!session) return false;
    session->Push(Packet::PACKET_USER_ADMIN_INFO, RoleOf(server, server.members.Get(midx)));
    return true;
}

/// A missing role would read as 0, the ambassador's.
void ReplyWithNoRole(const Request& request, Object why) {
    request.Reply(why.PutInt(Flag::FLAG_USER_ADMIN_TYPE, static_cast<int>(Role::Normal)));
}

void ReplyWithRoomInfo(Server& server, const Request& request) {
    const Star& star = StarOfRoom(request);
    // For a star without an ambassador this is a default Member, and the reply carries its name
    // and midx instead of failing.
    const Member ambassador = Ambassador(server, star);
    request.Reply(Object()
                      .PutInt(Flag::FLAG_STAR_INDEX, star.index)
                      .PutText(Flag::FLAG_STAR_NAME, star.name)
                      .PutText(Flag::FLAG_FANDOM_NAME, star.fandom)
                      .PutText(Flag::FLAG_USER_NAME, ambassador.name)
                      .PutLong(Flag::FLAG_USER_MIDX, ambassador.midx)
                      .PutInt(Flag::FLAG_ACTIVE_TYPE, StreamingActiveType(star)));
}

void ReplyWithFigures(Server& server, const Request& request) {
    const Star& star = StarOfRoom(request);
    request.Reply(Object()
                      .PutInt(Flag::FLAG_TYPE, request.params.GetInt(Flag::FLAG_TYPE))
                      .PutInt(Flag::FLAG_MEMBERSHIP, server.members.CountFans(star.index))
                      .PutInt(Flag::FLAG_COUNT, static_cast<qint32>(request.session.room->users.size()))
                      .PutText(Flag::FLAG_GRADE, Grade(server, star))
                      .PutInt(Flag::FLAG_TOTAL_EXP, static_cast<qint32>(VitaPoints(server, star))));
}

// Reads the whole list, changes one entry and writes it back; the user must still have a room.
// With [7, 9] stored, 9 joining again leaves [7, 9] and 9 leaving gives [7]. Users who were never
// on the list also come through here when they leave, and removeAll then changes nothing.
void SetStreamingAdmin(Server& server, const Session& user, bool isJoining) {
    QList<qint64> present = user.room->variables.GetLongArray(RoomVariable::StreamingAdminList);
    if (!isJoining)
        present.removeAll(user.midx);
    else if (!present.contains(user.midx))
        present.append(user.midx);
    server.rooms.SetVariable(*user.room, RoomVariable::StreamingAdminList, present);
}

void JoinStreaming(Server& server, const Request& request) {
    // An empty roleStar equals no index, so a member without one fails the test. A member who does
    // not administer this star is taken off the list, not refused, and still gets the reply.
    const bool isAdministrator = server.members.Get(request.session.midx).roleStar == StarOfRoom(request).index;
    SetStreamingAdmin(server, request.session, request.params.GetBool(Flag::FLAG_STREAMING_JOINING) && isAdministrator);
    request.Reply();
}

/// Without a name, the star whose balance the shop shows: the ambassador's, else the event star, else the member's own.
const Star* StarOfBalance(Server& server, Midx midx) {
    const Member member = server.members.Get(midx);
    // The first rule that applies decides: if its star is not in the catalogue, the result is null
    // and the later rules are not tried.
    if (member.role == Role::Ambassador && member.roleStar) return server.catalogue.FindStar(*member.roleStar);
    if (const std::optional<int> eventStar = EventStar(server, midx)) return server.catalogue.FindStar(*eventStar);
    return server.catalogue.FindStar(member.star.value_or(-1));
}

void ReplyWithVitaPoints(Server& server, const Request& request) {
    const QString name = request.params.GetText(Flag::FLAG_STAR_NAME);
    const Star* star = name.isEmpty() ? StarOfBalance(server, request.session.midx) : server.catalogue.FindStar(name);
    if (!star) throw Failure("no such star");
    request.Reply(Object().PutLong(Flag::FLAG_VITAPOINTS, SpendableVitaPoints(server, *star)));
}

Object EventStatus(Server& server) { return Object().PutInt(Flag::FLAG_TYPE, EventPhase(server)); }

/// The lobby's screen plays the results while they are shown; an empty address keeps its picture.
void SetMainScreenVideo(Server& server) {
    // Any phase but 3 clears the variable, so this has to run after each change of phase, and at
    // start-up to match the stored one.
    const bool isShowingResults = EventPhase(server) == 3;
    if (Room* lobby = server.rooms.Find("Lobby"))
        server.rooms.SetVariable(*lobby, "MainScreenVideo",
                                 isShowingResults ? server.Url("cdn") + "/Videos/Countdown.webm" : QString());
}

QString SetEventPhase(Server& server, const QStringList& arguments) {
    // Stored first, because SetMainScreenVideo and EventStatus both read the phase back.
    server.database.SetSetting("event/phase", ParseNumber(arguments[0], 0, 4));
    SetMainScreenVideo(server);
    server.game.PushToMembers(Packet::PACKET_EVENT_STATUS, EventStatus(server));
    return {};
}

QString SetRole(Server& server, const QStringList& arguments) {
    const Member member = server.members.Get(arguments[0]);
    // The number is cast straight to Role, so the words must stay in step with the enum's values,
    // ambassador being 0.
    const auto role = static_cast<Role>(ParseChoice(arguments[1], {"ambassador", "co-creator", "moderator", "none"}));
    if (!member.HasCharacter() || !member.star) throw Failure("the member has not completed sign-up");
    const Star* own = server.catalogue.FindStar(*member.star);
    // The member's own star is needed only when no star is named; with a third argument, own may
    // be null and is not used.
    if (arguments.size() <= 2 && !own) throw Failure("the member's star is not in the catalogue");
    const Star& star = arguments.size() > 2 ? server.ParseStar(arguments[2]) : *own;
    // A star has one ambassador: the one before loses the role.
    const Member before = role == Role::Ambassador ? Ambassador(server, star) : Member();
    // The ambassador has to be looked up before this call: afterwards the lookup could find the
    // new one, and the member replaced would not be told.
    server.members.SetRole(member.midx, role, star.index);
    RefreshRooms(server);
    // Skipped when nobody held the role, or when the same member is appointed again and is told by
    // the PushRole below.
    if (before.midx && before.midx != member.midx) PushRole(server, before.midx);
    const QString what = role == Role::Normal
                             ? QString("%1 has no role now").arg(member.name)
                             : QString("%1 is now %2's %3").arg(member.name, star.name, arguments[1].toLower());
    return what + (PushRole(server, member.midx) ? "; their app was told"
                                                 : "; their app learns it when it next enters the lobby");
}

// Writes the choice without the points, the phase test or the single-choice rule of
// ConfirmEventStar.
QString SetEventStar(Server& server, const QStringList& arguments) {
    const Member member = server.members.Get(arguments[0]);
    if (arguments[1] == "none") {
        server.database.Run("DELETE FROM event_stars WHERE midx = ?", {member.midx});
        return {};
    }
    server.database.Run("REPLACE INTO event_stars VALUES (?, ?)", {member.midx, server.ParseStar(arguments[1]).index});
    return {};
}

QString SetVitaPoints(Server& server, const QStringList& arguments) {
    // Replaces the total instead of adding to it. This bypasses GainVitaPoints, so the rooms and
    // charts have to be refreshed here.
    server.database.Run("REPLACE INTO fandoms VALUES (?, ?)",
                        {server.ParseStar(arguments[0]).index, ParseNumber(arguments[1])});
    RefreshRooms(server);
    return {};
}

}  // namespace

// Administrators go to every room that RoomsOf gives for a star, but the vita total only to the
// one from Of, as in GainVitaPoints. The charts cover all stars and are published once, after the
// loop.
void RefreshRooms(Server& server) {
    for (const Star& star : server.catalogue.Stars()) {
        QList<Object> administrators;
        for (const Member& member : server.members.Administrators(star.index)) {
            administrators.append(Object()
                                      .PutLong(Flag::FLAG_USER_MIDX, member.midx)
                                      .PutInt(Flag::FLAG_USER_ADMIN_TYPE, static_cast<int>(member.role)));
        }
        for (Room* room : server.rooms.RoomsOf(star))
            server.rooms.SetVariable(*room, RoomVariable::Administrators, administrators);
        server.rooms.SetVariable(server.rooms.Of(star), RoomVariable::FandomVita,
                                 static_cast<double>(VitaPoints(server, star)));
    }
    PublishCharts(server);
}

// An unset phase converts to 0, which means no event.
int EventPhase(Server& server) { return server.database.Setting("event/phase").toInt(); }

qint64 VitaPoints(Server& server, const Star& star) {
    return server.database.Scalar("SELECT vita FROM fandoms WHERE star = ?", {star.index}).toLongLong();
}

// Tested from the top down, each threshold including its own number: 9 fans give Rookie, 10
// Rising, 100 Star and 1,000 Legend.
QString Grade(const Server& server, const Star& star) {
    const int fans = server.members.CountFans(star.index);
    if (fans >= 1000) return "Legend";
    if (fans >= 100) return "Star";
    return fans >= 10 ? "Rising" : "Rookie";
}

void GainVitaPoints(Server& server, const Star& star, qint64 points, VitaPointType type) {
    // This function can only raise a total; zero or less returns before anything is written or
    // announced.
    if (points <= 0) return;
    // The first gain inserts the row; later ones meet the key on star and add to it. excluded.vita
    // is the value that was to be inserted, so a stored 250 and a gain of 100 give 350.
    server.database.Run(
        "INSERT INTO fandoms VALUES (?, ?) ON CONFLICT (star) DO UPDATE SET vita = vita + excluded.vita",
        {star.index, points});
    Room& room = server.rooms.Of(star);
    server.rooms.SetVariable(room, RoomVariable::FandomVita, static_cast<double>(VitaPoints(server, star)));
    // The charts list event stars only, so a gain by another star cannot change them.
    if (star.isEvent) PublishCharts(server);
    const Object log = Object()
                           .PutInt(Flag::FLAG_VITA_METER_POINT_TYPE, static_cast<qint32>(type))
                           .PutLong(Flag::FLAG_VITAPOINTS, points);
    for (Session* user : room.users) user->Push(Packet::PACKET_VITA_METER_POINT_LOG, log);
}

// Holds the event stars of one gender that have points, highest first. The stable sort keeps equal
// totals in catalogue order: 300, 500, 300 becomes the 500, then the two 300s as the catalogue
// lists them.
QList<const Star*> Chart(Server& server, int gender) {
    QHash<int, qint64> points;
    for (const auto& row : server.database.Run("SELECT star, vita FROM fandoms WHERE vita > 0"))
        points.insert(row.value(0).toInt(), row.value(1).toLongLong());
    QList<const Star*> chart;
    for (const Star& star : server.catalogue.Stars())
        if (star.isEvent && star.gender == gender && points.contains(star.index)) chart.append(&star);
    std::ranges::stable_sort(chart, std::greater{}, [&](const Star* star) { return points.value(star->index); });
    return chart;
}

// indexOf compares addresses here, so star must be the catalogue's own object and not a copy. A
// star outside its chart gives -1 + 1 = 0, while charted ranks start at 1.
qint64 ChartRank(Server& server, const Star& star) { return Chart(server, star.gender).indexOf(&star) + 1; }

void PublishCharts(Server& server) {
    constexpr qsizetype shown = 15;
    Room* lobby = server.rooms.Find("Lobby");
    if (!lobby) return;
    for (const auto& [gender, variable] : {std::pair{0, "Top15MaleLeaderBoard"}, {1, "Top15FemaleLeaderBoard"}}) {
        const QList<const Star*> chart = Chart(server, gender).mid(0, shown);
        // The top total, from which each row's FLAG_STAR_POINT_NEEDED is measured: totals of 500
        // and 300 give 0 and 200.
        const qint64 leader = chart.isEmpty() ? 0 : VitaPoints(server, *chart.first());
        QList<Object> rows;
        for (const Star* star : chart) {
            const qint64 points = VitaPoints(server, *star);
            rows.append(Object()
                            .PutText(Flag::FLAG_STAR_NAME, star->name)
                            .PutLong(Flag::FLAG_STAR_RANK, rows.size() + 1)
                            .PutLong(Flag::FLAG_STAR_SCORE, points)
                            .PutText(Flag::FLAG_STAR_PHOTO, star->photo)
                            .PutText(Flag::FLAG_FANDOM_NAME, star->fandom)
                            .PutLong(Flag::FLAG_STAR_POINT_NEEDED, leader - points));
        }
        server.rooms.SetVariable(*lobby, variable, rows);
    }
}

std::optional<int> EventStar(Server& server, Midx midx) {
    const QVariant star = server.database.Scalar("SELECT star FROM event_stars WHERE midx = ?", {midx});
    // Tested before toInt, which would turn a missing row into star index 0.
    if (star.isNull()) return std::nullopt;
    return star.toInt();
}

Member Ambassador(const Server& server, const Star& star) {
    // An empty list yields a default Member. Only the first entry is looked at, so this relies on
    // Administrators listing an ambassador ahead of the other roles.
    const Member first = server.members.Administrators(star.index).value(0);
    return first.role == Role::Ambassador ? first : Member();
}

void AddFandoms(Server& server) {
    server.database.Run("CREATE TABLE IF NOT EXISTS fandoms (star INTEGER PRIMARY KEY, vita INTEGER NOT NULL)");
    server.database.Run("CREATE TABLE IF NOT EXISTS event_stars (midx INTEGER PRIMARY KEY, star INTEGER NOT NULL)");
    // Has to follow the creation of the tables, since it reads every star's total from fandoms.
    RefreshRooms(server);
    SetMainScreenVideo(server);
    // Takes a leaving user off the room's streaming list. The signal must come while the session
    // still points at that room, because SetStreamingAdmin reads and writes through it.
    QObject::connect(&server.rooms, &Rooms::Leaving,
                     [&server](const Session& user) { SetStreamingAdmin(server, user, false); });

    Commands& commands = server.commands;
    commands.Add(Packet::PACKET_USER_ADMIN_INFO, {server.Bind(ReplyWithRole), ReplyWithNoRole});
    commands.Add(Packet::PACKET_PARTY_ROOM_INFO, {server.Bind(ReplyWithRoomInfo)});
    commands.Add(Packet::PACKET_SMART_INFO, {server.Bind(ReplyWithFigures)});
    commands.Add(Packet::PACKET_STREAMING_JOINING_ADMINS, {server.Bind(JoinStreaming)});
    commands.Add(Packet::PACKET_CHECK_VITAPOINTS, {server.Bind(ReplyWithVitaPoints)});
    commands.Add(Packet::PACKET_EVENT_STATUS,
                 {[&server](const Request& request) { request.Reply(EventStatus(server)); }});

    server.admin.Add("event PHASE", "set the fandom event: 0 none, 1 running, 2 counting, 3 results, 4 over",
                     server.Bind(SetEventPhase));
    server.admin.Add("role MEMBER ambassador|co-creator|moderator|none [STAR]",
                     "give a role in a fandom, by default the member's own", server.Bind(SetRole));
    server.admin.Add("event-star MEMBER STAR|none",
                     "choose or clear a member's event star; a running app reads it with its character at its next "
                     "sign-in",
                     server.Bind(SetEventStar));
    server.admin.Add("vita STAR POINTS", "set a fandom's vita points, which rank its room", server.Bind(SetVitaPoints));
}

}  // namespace backend
