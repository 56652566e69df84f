/*
 * Runs streaming parties: each star has a stored list of videos and at most one party, held in
 * memory, that plays them in turn. Requests and admin commands change the list or the party, and a
 * ticker moves each party on once a second, from video to video and through its timers and
 * rewards. Changes are pushed to the whole room, not just to the one who asked, so that its apps
 * show the same thing. A video leaves the list once it has played or been replaced, and a party
 * without a next one ends. Lists outlive a restart of the backend, parties do not.
 */
#include "features/Streaming.h"

#include "features/Fandoms.h"
#include "features/VideoSite.h"
#include "protocol/Codec.h"
#include "protocol/Message.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

namespace backend {
namespace {

using namespace protocol;

constexpr int pageSize = 20;
// Entry numbers start at 1, so -1 never meets a real one. In a play request it asks for the
// current state, and in NextEntry it excludes nothing.
constexpr int noEntry = -1;
// Every 300 seconds of a party count as one check, which earns points for the users then in the
// room.
constexpr qint64 checkSeconds = 300;
constexpr qint64 pointsPerUser = 5;
constexpr qint64 nextNoticeMs = 15'000;
constexpr qsizetype maxLineLength = 1000;
enum class StreamingState { None = 1, PartyOn = 3 };
enum class NextType { Clear = 0, Title = 1 };

// One video of a star's list. Its index is the star's own running number, not a place in the list.
struct Entry {
    int index = 0;
    QString url, still, title;
    qint64 durationMs = 0;
};

/// A running party. Its video's position is kept on a steady clock, which the admin's clock does not move; how long
/// the party has run is the backend's clock's, so that moving it on reaches the checks and hour shows.
struct Party {
    int playing = noEntry;
    bool isPaused = false;
    qint64 positionMs = 0;  // at `sinceMs`
    qint64 sinceMs = 0;     // on the steady clock
    qint64 startedAt = 0;   // on the backend's clock
    // Full check periods already dealt with: 2 once the party has reached 600 seconds. Tick
    // compares against it so that a check is not booked at each tick.
    qint64 checksBooked = 0;
    qint64 hoursShown = 0;
    bool isNextAnnounced = false;
    // As of the last tick. A party that has had no joining administrator so far is not ended for
    // lacking one.
    bool hadJoiningAdmin = false;
    Midx starter = 0;
};

// The clock starts at the first call, so a reading means something only as a difference from
// another.
qint64 SteadyMs() {
    static QElapsedTimer clock = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    return clock.elapsed();
}

// Shared by the requests, the ticker and the functions other features call. Erasing one party
// leaves references and iterators to the others valid, which the ticker's loop relies on.
std::map<int, Party> parties;  // by star index

// Stored at 4000 ms and 2500 ms ago, a playing video is at 6500 and a paused one still at 4000.
// The result is not capped at the video's length; Tick looks for the overrun.
qint64 PositionMs(const Party& party) {
    return party.isPaused ? party.positionMs : party.positionMs + (SteadyMs() - party.sinceMs);
}

void SetPosition(Party& party, qint64 positionMs) {
    party.positionMs = positionMs;
    party.sinceMs = SteadyMs();
}

// The star comes from the session's room, not from the request, so a request acts on the room its
// sender is in.
const Star& StarOfRoom(const Request& request) {
    const Room* room = request.session.room;
    if (!room || !room->star) throw Failure("not in a party room");
    return *room->star;
}

// A member's role belongs to one star, so an ambassador of one is a normal user in another's room.
Role RoleIn(const Member& member, const Star& star) {
    return member.roleStar == star.index ? member.role : Role::Normal;
}

void RequireStarAdministrator(Server& server, const Request& request, const Star& star) {
    const Role role = RoleIn(server.members.Get(request.session.midx), star);
    if (role != Role::Ambassador && role != Role::CoCreator) throw Failure("only the ambassador or a co-creator may");
}

// Goes by the administrators listed for the star, where RequireStarAdministrator goes by two
// roles. Registering a video uses this one; playing, pausing, restarting and deleting use the
// other.
void RequireRoomAdministrator(Server& server, const Request& request, const Star& star) {
    for (const Member& member : server.members.Administrators(star.index))
        if (member.midx == request.session.midx) return;
    throw Failure("only the room's administrators may");
}

std::optional<Entry> FindEntry(Server& server, const Star& star, int index) {
    const QList<Database::Row> rows = server.database.Run(
        "SELECT idx, url, still, title, duration_ms FROM streaming_entries WHERE star = ? AND idx = ?",
        {star.index, index});
    if (rows.isEmpty()) return std::nullopt;
    const Database::Row& row = rows.first();
    return Entry{row[0].toInt(), row[1].toString(), row[2].toString(), row[3].toString(), row[4].toLongLong()};
}

/// The entry that plays after the one given: the first of the list that is not it.
std::optional<Entry> NextEntry(Server& server, const Star& star, int after) {
    // The lowest number other than the given one, not the next higher: with 2, 5 and 7 in the list
    // and 5 playing, it is 2.
    const QVariant index = server.database.Scalar(
        "SELECT idx FROM streaming_entries WHERE star = ? AND idx != ? ORDER BY idx LIMIT 1", {star.index, after});
    return index.isValid() ? FindEntry(server, star, index.toInt()) : std::nullopt;
}

void DeleteEntry(Server& server, const Star& star, int index) {
    server.database.Run("DELETE FROM streaming_entries WHERE star = ? AND idx = ?", {star.index, index});
}

Object Describe(const Entry& entry, const Party* party) {
    // Only the playing entry carries a pause state and a time; the rest show false and 0. The time
    // is cut to whole seconds, 12,900 ms to 12.
    const bool isPlaying = party && party->playing == entry.index;
    return Object()
        .PutInt(Flag::FLAG_INDEX, entry.index)
        .PutText(Flag::FLAG_STREAMING_URL, entry.url)
        .PutText(Flag::FLAG_THUMBNAIL_URL, entry.still)
        .PutText(Flag::FLAG_VIDEO_TITLE, entry.title)
        .PutBool(Flag::FLAG_IS_PAUSED, isPlaying && party->isPaused)
        .PutLong(Flag::FLAG_TIME, isPlaying ? PositionMs(*party) / 1000 : 0);
}

/// Encoded once for the whole room.
void PushToRoom(Server& server, const Star& star, const QString& command, const Object& params = {}) {
    const QByteArray frame = EncodeFrame(
        MakeMessage(Op::ExtensionResponse).PutText(Field::command, command).PutObject(Field::params, params));
    for (Session* user : server.rooms.Of(star).users) user->Send(frame);
}

// At 650 seconds the countdown is 300 - 650 % 300 = 250, and at 600 it is a full 300 again. A
// duration of 0 sets both to 0, which serves as the reset when a party starts or ends.
void SetTimers(Server& server, const Star& star, qint64 seconds) {
    Room& room = server.rooms.Of(star);
    // The app reads the countdown together with the duration, so the countdown goes first.
    server.rooms.SetVariable(room, RoomVariable::TimeUntilNextCheck,
                             static_cast<double>(seconds > 0 ? checkSeconds - seconds % checkSeconds : 0));
    server.rooms.SetVariable(room, RoomVariable::StreamingDuration, static_cast<double>(seconds));
}

void EndParty(Server& server, const Star& star) {
    // Does nothing if no party runs. The erase destroys the Party, so a caller that holds a
    // reference must not touch it afterwards.
    if (!parties.erase(star.index)) return;
    qInfo() << "the streaming party of" << star.name << "ends";
    PushToRoom(server, star, Packet::PACKET_STREAMING_NEXT, Object().PutInt(Flag::FLAG_TYPE, int(NextType::Clear)));
    PushToRoom(server, star, Packet::PACKET_STREAMING_END);
    SetTimers(server, star, 0);
}

void StartEntry(Server& server, const Star& star, Party& party, const Entry& entry) {
    // Has to be worked out before the new index is stored. A new party still has noEntry here and
    // so no announced title to clear.
    const bool isChange = party.playing != noEntry && party.playing != entry.index;
    party.playing = entry.index;
    party.isPaused = false;
    party.isNextAnnounced = false;
    // Set before Describe below, so that the room is told to play from 0.
    SetPosition(party, 0);
    if (isChange)
        PushToRoom(server, star, Packet::PACKET_STREAMING_NEXT, Object().PutInt(Flag::FLAG_TYPE, int(NextType::Clear)));
    PushToRoom(server, star, Packet::PACKET_STREAMING_PLAY, Describe(entry, &party));
}

// Two requests in one: index -1 asks for the state and is open to anyone in the room, while any
// other index starts that entry and needs a star administrator.
void Play(Server& server, const Request& request) {
    const Star& star = StarOfRoom(request);
    const int index = request.params.GetInt(Flag::FLAG_INDEX);
    const auto found = parties.find(star.index);
    if (index == noEntry) {
        // Held until the position is at a whole second, so that the app's cut to whole seconds loses nothing.
        if (found == parties.end()) return request.session.Push(Packet::PACKET_STREAMING_END);
        const qint64 position = PositionMs(found->second);
        // At 12,300 ms the wait is 700, and the 2 ms added below put the answer just past the
        // second. A paused video or one at a whole second is answered without a wait.
        const qint64 waitMs = found->second.isPaused || position % 1000 == 0 ? 0 : 1000 - position % 1000;
        // The session is the timer's context, so nothing fires once it is destroyed. The star is
        // captured by index and the party looked up again, since the party may have ended or moved
        // to another video during the wait.
        QTimer::singleShot(waitMs + (waitMs ? 2 : 0), Qt::PreciseTimer, &request.session,
                           [&server, session = &request.session, starIndex = star.index] {
                               const auto party = parties.find(starIndex);
                               const Star* star = server.catalogue.FindStar(starIndex);
                               const std::optional<Entry> entry = party == parties.end() || !star
                                                                      ? std::nullopt
                                                                      : FindEntry(server, *star, party->second.playing);
                               if (!entry) return session->Push(Packet::PACKET_STREAMING_END);
                               session->Push(Packet::PACKET_STREAMING_PLAY, Describe(*entry, &party->second));
                           });
        return;
    }
    RequireStarAdministrator(server, request, star);
    const std::optional<Entry> entry = FindEntry(server, star, index);
    if (!entry) throw Failure(QString("there is no entry %1").arg(index));
    if (found == parties.end()) {
        Party& party = parties[star.index];
        // Needed before the first tick, which measures the party's running time from it.
        party.startedAt = server.clock.NowMs();
        party.starter = request.session.midx;
        qInfo() << "the streaming party of" << star.name << "begins";
        StartEntry(server, star, party, *entry);
        SetTimers(server, star, 0);
        return;
    }
    Party& party = found->second;
    // A second tap of the same Start must not send the room back to 0.
    if (party.playing == index) throw Failure("that entry plays already");
    // The replaced entry leaves the list as if it had played out. This comes first because
    // StartEntry overwrites party.playing.
    DeleteEntry(server, star, party.playing);
    StartEntry(server, star, party, *entry);
}

Party& PlayingParty(const Request& request, const Star& star) {
    const auto found = parties.find(star.index);
    if (found == parties.end()) throw Failure("no party runs");
    // The index has to name the playing entry, so a request sent just before a change of video
    // does not act on the new one.
    if (found->second.playing != request.params.GetInt(Flag::FLAG_INDEX)) throw Failure("that entry does not play");
    return found->second;
}

Object EntryKeys(const Star& star, int index) {
    return Object().PutText(Flag::FLAG_STAR_NAME, star.name).PutInt(Flag::FLAG_INDEX, index);
}

void Pause(Server& server, const Request& request) {
    const Star& star = StarOfRoom(request);
    RequireStarAdministrator(server, request, star);
    Party& party = PlayingParty(request, star);
    // The apps toggle at each push, so only a change goes out; the one who asked learns why nothing changed.
    const bool pause = request.params.GetBool(Flag::FLAG_PAUSE);
    if (pause == party.isPaused) throw Failure(pause ? "the video is paused already" : "the video plays already");
    // Fixes the position while the old pause state still holds. At 4000 ms plus 2500 elapsed,
    // pausing stores 6500; with the flag set first it would store 4000. On resuming, the position
    // stays and only the steady time is renewed, so the length of the pause does not count.
    SetPosition(party, PositionMs(party));
    party.isPaused = pause;
    PushToRoom(server, star, Packet::PACKET_STREAMING_PAUSE, EntryKeys(star, party.playing));
}

void Restart(Server& server, const Request& request) {
    const Star& star = StarOfRoom(request);
    RequireStarAdministrator(server, request, star);
    Party& party = PlayingParty(request, star);
    party.isPaused = false;
    // Back at the start, the video nears its end a second time, and the next title is then
    // announced again.
    party.isNextAnnounced = false;
    SetPosition(party, 0);
    PushToRoom(server, star, Packet::PACKET_STREAMING_RESTART, EntryKeys(star, party.playing));
}

void Register(Server& server, const Request& request) {
    const Star& star = StarOfRoom(request);
    RequireRoomAdministrator(server, request, star);
    const QString url = request.params.GetText(Flag::FLAG_STREAMING_URL);
    // Only a canonical address that belongs to a known video gets further, and the still must be
    // that video's own. The title and length come from the catalogue, not from the request.
    const std::optional<SiteVideo> video = VideoOfCanonicalUrl(server, url);
    if (!video) throw Failure("not a video of the site's catalogue: " + url.left(200));
    if (request.params.GetText(Flag::FLAG_THUMBNAIL_URL) != StillUrl(server, video->id))
        throw Failure("the still is not the video's own");
    server.database.Transaction([&] {
        // Numbers come from a counter, not from the list, so a deleted one is not given out again:
        // after entry 5 is deleted, the next is 6. A star without a counter row reads as 0 and
        // starts at 1. Counter and entry change in one transaction to stay in step.
        const qint64 last =
            server.database.Scalar("SELECT last FROM streaming_counters WHERE star = ?", {star.index}).toLongLong();
        server.database.Run("REPLACE INTO streaming_counters VALUES (?, ?)", {star.index, last + 1});
        server.database.Run(
            "INSERT INTO streaming_entries VALUES (?, ?, ?, ?, ?, ?)",
            {star.index, last + 1, url, StillUrl(server, video->id), video->title, video->DurationMs()});
    });
    // Sent after the transaction, so an app that asks for the list in response finds the new entry
    // there.
    PushToRoom(server, star, Packet::PACKET_STREAMING_REGIST);
}

void Delete(Server& server, const Request& request) {
    const Star& star = StarOfRoom(request);
    RequireStarAdministrator(server, request, star);
    const int index = request.params.GetInt(Flag::FLAG_INDEX);
    const auto party = parties.find(star.index);
    // Tick takes a missing playing entry for a finished one and would move the party on.
    if (party != parties.end() && party->second.playing == index) throw Failure("the playing entry stays");
    if (!FindEntry(server, star, index)) throw Failure(QString("there is no entry %1").arg(index));
    DeleteEntry(server, star, index);
    PushToRoom(server, star, Packet::PACKET_STREAMING_DELETE);
}

void List(Server& server, const Request& request) {
    const Star& star = StarOfRoom(request);
    // Negative pages become 0, and the 64-bit type keeps page * pageSize from overflowing for
    // large pages.
    const qint64 page = std::max(request.params.GetInt(Flag::FLAG_PAGE), 0);
    // Asks for one row more than a page holds. A 21st row shows that the list goes on and is cut
    // off before the reply, so no separate count is needed.
    const QList<Database::Row> rows = server.database.Run(
        "SELECT idx, url, still, title, duration_ms FROM streaming_entries WHERE star = ? ORDER BY idx LIMIT ? OFFSET "
        "?",
        {star.index, pageSize + 1, page * pageSize});
    const auto found = parties.find(star.index);
    const Party* party = found == parties.end() ? nullptr : &found->second;
    QList<Object> entries;
    for (const Database::Row& row : rows.mid(0, pageSize))
        entries.append(Describe(
            {row[0].toInt(), row[1].toString(), row[2].toString(), row[3].toString(), row[4].toLongLong()}, party));
    // The playing and paused fields carry the entry's index, with -1 for none, instead of yes or
    // no.
    request.Reply(Object()
                      .PutText(Flag::FLAG_STAR_NAME, star.name)
                      .PutBool(Flag::FLAG_END_OF_LIST, rows.size() <= pageSize)
                      .PutObjectArray(Flag::FLAG_STREAMING_URL_LIST, entries)
                      .PutInt(Flag::FLAG_IS_PLAYING, party ? party->playing : noEntry)
                      .PutInt(Flag::FLAG_IS_PAUSED, party && party->isPaused ? party->playing : noEntry));
}

void ScreenChat(Server& server, const Request& request) {
    const Star& star = StarOfRoom(request);
    if (!parties.contains(star.index)) throw Failure("no party runs");
    QString line = request.params.GetText(Flag::FLAG_CHAT_MESSAGE).left(maxLineLength);
    // Line breaks, tabs and other control characters become spaces, so that the message stays on
    // one line of the screen.
    for (QChar& character : line)
        if (character.category() == QChar::Other_Control || character == QChar::LineSeparator ||
            character == QChar::ParagraphSeparator)
            character = ' ';
    line = line.trimmed();
    // The cut at 1000 units can split a surrogate pair and leave its first half at the end, which
    // is no character by itself. The test for an empty line comes after this, since the removal
    // may leave nothing.
    if (!line.isEmpty() && line.back().isHighSurrogate()) line.chop(1);
    if (line.isEmpty()) throw Failure("an empty line");
    // One count for all rooms, so no two lines share a number while the process runs. It starts
    // over with the process.
    static qint64 lines = 0;
    const Member sender = server.members.Get(request.session.midx);
    PushToRoom(server, star, Packet::PACKET_STREAMING_SCREEN_CHAT,
               Object()
                   .PutLong(Flag::FLAG_USER_MIDX, sender.midx)
                   .PutInt(Flag::FLAG_CHAT_USER_PERMISSION, static_cast<int>(RoleIn(sender, star)))
                   .PutText(Flag::FLAG_SENDER_USER_NAME, sender.name)
                   .PutText(Flag::FLAG_CHAT_MESSAGE, line)
                   .PutText(Flag::FLAG_MESSAGE_IDX, QString::number(++lines)));
}

/// What a party does as time passes: the next video, the timers, the checks and the hour shows.
void Tick(Server& server, const Star& star, Party& party) {
    const std::optional<Entry> playing = FindEntry(server, star, party.playing);
    const qint64 position = PositionMs(party);
    // An entry that is gone counts as finished. Time past the end is not carried over: the next
    // video starts at 0. A paused video's position stands still, so waiting does not bring it to
    // its end.
    if (!playing || position >= playing->durationMs) {
        if (playing) DeleteEntry(server, star, playing->index);
        const std::optional<Entry> next = NextEntry(server, star, party.playing);
        // The party is destroyed by this call, so the tick has to stop here, as it does below when
        // the last administrator leaves.
        if (!next) return EndParty(server, star);
        StartEntry(server, star, party, *next);
    } else if (!party.isNextAnnounced && playing->durationMs - position <= nextNoticeMs) {
        // The flag is set only if there is a next entry, so one registered during the last 15
        // seconds is still announced by a later tick.
        if (const std::optional<Entry> next = NextEntry(server, star, party.playing)) {
            party.isNextAnnounced = true;
            PushToRoom(
                server, star, Packet::PACKET_STREAMING_NEXT,
                Object().PutInt(Flag::FLAG_TYPE, int(NextType::Title)).PutText(Flag::FLAG_VIDEO_TITLE, next->title));
        }
    }

    Room& room = server.rooms.Of(star);
    const bool hasJoiningAdmin = !room.variables.GetLongArray(RoomVariable::StreamingAdminList).isEmpty();
    // Ends the party when the list of joining administrators goes from filled to empty, not merely
    // because it is empty.
    if (party.hadJoiningAdmin && !hasJoiningAdmin) return EndParty(server, star);
    party.hadJoiningAdmin = hasJoiningAdmin;

    // The backend's clock can be moved, so a start that lies ahead of it counts as 0 seconds.
    const qint64 seconds = std::max<qint64>(server.clock.NowMs() - party.startedAt, 0) / 1000;
    SetTimers(server, star, seconds);
    // With 8 users in the room a check is worth 5 * 8 = 40 points. If the clock jumps over several
    // checks at once, they are booked together and bring one gain, for the users present at that
    // tick.
    if (const qint64 checks = seconds / checkSeconds; checks > party.checksBooked) {
        party.checksBooked = checks;
        const qint64 points = pointsPerUser * static_cast<qint64>(room.users.size());
        // The gain tells the room itself.
        GainVitaPoints(server, star, points);
    }
    if (const qint64 hours = seconds / 3600; hours > party.hoursShown) {
        party.hoursShown = hours;
        // Shows the hours that end in 0, 1, 3 or 6: 1, 3, 6, 10, 11, 13, 16, 20 and so on. Hour 0
        // does not come up, since the hour must exceed hoursShown.
        if (QList<qint64>{0, 1, 3, 6}.contains(hours % 10))
            PushToRoom(server, star, Packet::PACKET_STREAMING_ACHIEVEMENT_POPUP,
                       Object()
                           .PutLong(Flag::FLAG_STAR_SCORE, VitaPoints(server, star))
                           .PutLong(Flag::FLAG_ACHIEVEMENT_MINUTES, hours * 60)
                           .PutText(Flag::FLAG_STAR_NAME, star.name));
    }
}

QString ShowParty(Server& server, const QStringList& arguments) {
    const Star& star = server.ParseStar(arguments[0]);
    const auto found = parties.find(star.index);
    const Party* party = found == parties.end() ? nullptr : &found->second;
    QStringList lines{party ? QString("playing %1 at %2 s%3, for %4 s")
                                  .arg(party->playing)
                                  .arg(PositionMs(*party) / 1000.0, 0, 'f', 1)
                                  .arg(party->isPaused ? ", paused" : "")
                                  .arg((server.clock.NowMs() - party->startedAt) / 1000)
                            : QString("no party")};
    for (const Database::Row& row : server.database.Run(
             "SELECT idx, title, duration_ms, url FROM streaming_entries WHERE star = ? ORDER BY idx", {star.index}))
        lines << TabSeparated({row[0].toString(), row[1].toString(), QString::number(row[2].toLongLong() / 1000) + " s",
                               row[3].toString()});
    return lines.join('\n');
}

// The admin's counterpart of Register: it needs no session or role, and it builds the address from
// the video found, so there is none to check. The numbering follows the same counter.
QString AddEntry(Server& server, const QStringList& arguments) {
    const Star& star = server.ParseStar(arguments[0]);
    const std::optional<SiteVideo> video = FindSiteVideo(server, arguments[1]);
    if (!video) throw Failure("the video site has no video " + arguments[1]);
    server.database.Transaction([&] {
        const qint64 last =
            server.database.Scalar("SELECT last FROM streaming_counters WHERE star = ?", {star.index}).toLongLong();
        server.database.Run("REPLACE INTO streaming_counters VALUES (?, ?)", {star.index, last + 1});
        server.database.Run("INSERT INTO streaming_entries VALUES (?, ?, ?, ?, ?, ?)",
                            {star.index, last + 1, CanonicalWatchUrl(server, video->id), StillUrl(server, video->id),
                             video->title, video->DurationMs()});
    });
    PushToRoom(server, star, Packet::PACKET_STREAMING_REGIST);
    return {};
}

QString End(Server& server, const QStringList& arguments) {
    const Star& star = server.ParseStar(arguments[0]);
    // EndParty passes over a star without a party in silence, so the admin is told here.
    if (!parties.contains(star.index)) throw Failure("no party runs for " + star.name);
    EndParty(server, star);
    return {};
}

}  // namespace

bool IsStreamingPartyOn(const Star& star) { return parties.contains(star.index); }

int StreamingActiveType(const Star& star) {
    return static_cast<int>(IsStreamingPartyOn(star) ? StreamingState::PartyOn : StreamingState::None);
}

// Follows the catalogue's order and points at its stars, so the result must not outlive them. A
// title is empty if the playing entry has just gone and no tick has moved the party on yet.
QList<LiveStreamingParty> LiveStreamingParties(Server& server) {
    QList<LiveStreamingParty> live;
    for (const Star& star : server.catalogue.Stars()) {
        const auto found = parties.find(star.index);
        if (found == parties.end()) continue;
        const std::optional<Entry> playing = FindEntry(server, star, found->second.playing);
        live.append({&star, playing ? playing->title : QString(), found->second.starter,
                     static_cast<int>(server.rooms.Of(star).users.size())});
    }
    return live;
}

// Starts a party from the first entry of the list without a request, so no role is checked here;
// that is left to the caller. False means that a party runs already or the list is empty, and
// nothing has changed.
bool StartStreamingParty(Server& server, const Star& star, Midx starter) {
    if (parties.contains(star.index)) return false;
    const std::optional<Entry> first = NextEntry(server, star, noEntry);
    if (!first) return false;
    Party& party = parties[star.index];
    party.startedAt = server.clock.NowMs();
    party.starter = starter;
    qInfo() << "the streaming party of" << star.name << "begins, as reminded";
    StartEntry(server, star, party, *first);
    SetTimers(server, star, 0);
    return true;
}

void AddStreaming(Server& server) {
    server.database.Run(
        "CREATE TABLE IF NOT EXISTS streaming_entries (star INTEGER NOT NULL, idx INTEGER NOT NULL, url TEXT NOT NULL, "
        "still TEXT NOT NULL, title TEXT NOT NULL, duration_ms INTEGER NOT NULL, PRIMARY KEY (star, idx))");
    server.database.Run(
        "CREATE TABLE IF NOT EXISTS streaming_counters (star INTEGER PRIMARY KEY, last INTEGER NOT NULL)");
    // The map belongs to the process, not to the server, so a server set up later in the same
    // process would otherwise inherit parties.
    parties.clear();

    // A refusal would reach the app as an answer under the request's name, and start an empty party or show a blank
    // line, so these are refused without a word.
    Commands& commands = server.commands;
    const auto silent = [&server](auto handler) { return Commands::Route{server.Bind(handler), Commands::Silently}; };
    commands.Add(Packet::PACKET_STREAMING_PLAY, silent(Play));
    // The app keeps the paused state it shows until the room's push, and tells a refusal by its reason.
    commands.Add(Packet::PACKET_STREAMING_PAUSE, {server.Bind(Pause)});
    commands.Add(Packet::PACKET_STREAMING_RESTART, silent(Restart));
    commands.Add(Packet::PACKET_STREAMING_REGIST, silent(Register));
    commands.Add(Packet::PACKET_STREAMING_DELETE, silent(Delete));
    commands.Add(Packet::PACKET_STREAMING_LIST, silent(List));
    commands.Add(Packet::PACKET_STREAMING_SCREEN_CHAT, silent(ScreenChat));

    // The HTTP server is the timer's parent and deletes it, which stops the ticks that use
    // `server`.
    auto* ticker = new QTimer(&server.http);
    ticker->callOnTimeout([&server] {
        // The iterator moves on before the tick, because ending a party erases the element it
        // stood on. A party whose star the catalogue does not know is passed over.
        for (auto party = parties.begin(); party != parties.end();) {
            const int star = (party++)->first;  // a tick may end the party
            if (const Star* found = server.catalogue.FindStar(star)) Tick(server, *found, parties.at(star));
        }
    });
    // Once a second is also how finely videos change: the next one may start up to about a second
    // after the last has run out.
    ticker->start(1000);

    server.admin.Add("streaming STAR", "show a room's streaming party and its list", server.Bind(ShowParty));
    server.admin.Add("streaming-add STAR VIDEO", "add a video of the site to a room's list", server.Bind(AddEntry));
    server.admin.Add("streaming-end STAR", "end a room's streaming party", server.Bind(End));
}

}  // namespace backend
