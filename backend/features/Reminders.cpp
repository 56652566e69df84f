/*
 * Keeps the parties that a star's ambassador or co-creator plans ahead, from planning and editing
 * through subscription to the start or the dropping of an old plan. Packet handlers check a
 * request and throw Failure to refuse it; the refusal function registered beside each one decides
 * whether the app hears of it. Plans, subscribers and edit locks live in three database tables,
 * which the handlers read afresh for each request. A tick, run every second and whenever the clock
 * is moved, drops old plans, tells creators of due ones and frees abandoned locks. Which session
 * was last told of a plan is kept in memory.
 */
#include "features/Reminders.h"

#include "core/Secrets.h"
#include "features/ChatParties.h"
#include "features/Streaming.h"

#include <QTimer>
#include "protocol/Limits.h"

namespace backend {
namespace {

using namespace protocol;

/// The app shows the clock's values as Korean time: UTC and nine hours, without a zone.
constexpr qint64 shownOffsetMs = 9 * 3'600'000;
// With the grace below, CheckPlan accepts a plan from 59 minutes ahead: at 12:00:00 a party at
// 12:59:00 passes and one a millisecond earlier is refused.
constexpr qint64 leadMs = 3'600'000;
/// The app checks the lead against the server time it heard last, which may be a moment behind.
constexpr qint64 leadGraceMs = 60'000;
// The LL makes the product 64-bit; 7,776,000,000 does not fit in a 32-bit int.
constexpr qint64 farthestMs = 90LL * 86'400'000;
/// A plan that its creator has not started is dropped a day after its time.
constexpr qint64 keptAfterDueMs = 86'400'000;
constexpr qsizetype maxTitle = Limit::reminderTitle;
constexpr qsizetype maxPreview = Limit::reminderPreview;
// Rows in one answer of ReplyWithList; pages count from 0, so page 2 skips the first 20 plans.
constexpr qsizetype reminderPage = 10;
constexpr int accepted = 0;
constexpr int refused = 1;
// The numbers go out as FLAG_NOTI_TYPE, so they are part of the wire format and must keep their
// values.
enum NotiType { NotSubscribed = 0, Subscribed = 1, Creator = 3 };

// One row of the reminders table, read into memory. SelectReminders leaves out rows whose star is
// not found, so code that gets a Reminder from it may dereference star without a check.
struct Reminder {
    QString id;
    const Star* star = nullptr;
    PartyKind kind = PartyKind::Chat;
    Midx creator = 0;
    QString title;
    QString preview;
    qint64 dueMs = 0;
    bool isStarted = false;
};

// Relies on the column order of the SELECT in SelectReminders; a column added or moved there must
// change the indexes here too. The star may come back null, which the caller filters.
Reminder ReadReminder(Server& server, const Database::Row& row) {
    return {row[0].toString(),         server.catalogue.FindStar(row[1].toInt()),
            PartyKind(row[2].toInt()), row[3].toLongLong(),
            row[4].toString(),         row[5].toString(),
            row[6].toLongLong(),       row[7].toBool()};
}

/// The plans that the rest of a statement, a literal, picks.
QList<Reminder> SelectReminders(Server& server, const char* rest, const QVariantList& values = {}) {
    // The text is joined into the statement as it stands, so values from a request must go through
    // the bound values and never through rest. The named string also keeps the pointer from
    // c_str() valid during the call.
    const std::string statement =
        std::string("SELECT id, star, kind, creator, title, preview, due_ms, started FROM reminders ") + rest;
    QList<Reminder> reminders;
    for (const Database::Row& row : server.database.Run(statement.c_str(), values)) {
        Reminder reminder = ReadReminder(server, row);
        // A plan whose star the catalogue does not know is passed over, because Describe, Notice
        // and List read the star's name through the pointer.
        if (reminder.star) reminders.append(reminder);
    }
    return reminders;
}

// The id is the primary key, so there is at most one match.
std::optional<Reminder> FindReminder(Server& server, const QString& id) {
    const QList<Reminder> found = SelectReminders(server, "WHERE id = ?", {id});
    if (found.isEmpty()) return std::nullopt;
    return found.first();
}

// Checks before casting, since a cast alone would let a number such as 2 become a PartyKind that
// names no kind and be stored or locked under it.
PartyKind ParseKind(qint32 number) {
    if (number != int(PartyKind::Chat) && number != int(PartyKind::Streaming))
        throw Failure(QString("there is no kind of party %1").arg(number));
    return PartyKind(number);
}

/// The star of the sender's role, when it lets them plan its parties: an ambassador's or a co-creator's.
const Star& PlannersStar(Server& server, const Request& request) {
    // The star comes from the member's stored role and not from the request, so a sender cannot
    // name another star to plan for. The result refers to the catalogue's entry, not to the local
    // copy of the member.
    const Member member = server.members.Get(request.session.midx);
    const Star* star = member.roleStar ? server.catalogue.FindStar(*member.roleStar) : nullptr;
    if (!star || (member.role != Role::Ambassador && member.role != Role::CoCreator))
        throw Failure("only an ambassador or a co-creator plans a party");
    return *star;
}

// Shared by Schedule and Modify, so a changed plan meets the same limits as a new one, counted
// from the moment of the change. Both time limits are inclusive and use one reading of the clock.
void CheckPlan(Server& server, qint64 dueMs, const QString& title, const QString& preview) {
    const qint64 now = server.clock.NowMs();
    if (dueMs < now + leadMs - leadGraceMs) throw Failure("a party is planned at least an hour ahead");
    if (dueMs > now + farthestMs) throw Failure("a party is planned at most 90 days ahead");
    // Counts code points, so an emoji outside the basic plane is one character here although
    // QString stores it as two units. The preview below is measured with size(), where the same
    // emoji counts as two.
    const qsizetype characters = title.toUcs4().size();
    if (characters < 1 || characters > maxTitle)
        throw Failure(QString("a title has 1 to 40 characters, not %1").arg(characters));
    if (preview.size() > maxPreview) throw Failure(QString("a preview has at most %1 characters").arg(maxPreview));
}

// Builds one row of either list as the viewer sees it; the subscription, the star type and the
// notice type depend on who asks. Each row costs several look-ups, which the page size bounds in
// ReplyWithList.
Object Describe(Server& server, const Reminder& reminder, Midx viewer) {
    // The statement yields a value just when the subscription row exists, so the validity of the
    // result is the answer and its content does not matter.
    const bool isSubscribed =
        server.database
            .Scalar("SELECT 1 FROM reminder_subscribers WHERE reminder = ? AND midx = ?", {reminder.id, viewer})
            .isValid();
    const int subscribers =
        server.database.Scalar("SELECT COUNT(*) FROM reminder_subscribers WHERE reminder = ?", {reminder.id}).toInt();
    const Member creator = server.members.Get(reminder.creator);
    // Being the creator is tested before being subscribed, so the creator's own plan is shown as
    // Creator in any case. The stored time is true UTC and gets the nine hours only on its way
    // out: a party due at 03:00 UTC is sent as 12:00.
    return Object()
        .PutInt(Flag::FLAG_PARTY_TYPE, int(reminder.kind))
        .PutText(Flag::FLAG_UID, reminder.id)
        .PutText(Flag::FLAG_USER_NAME, creator.name)
        .PutText(Flag::FLAG_STAR_NAME, reminder.star->name)
        .PutText(Flag::FLAG_FANDOM_NAME, reminder.star->fandom)
        .PutText(Flag::FLAG_CHAT_TITLE, reminder.title)
        .PutText(Flag::FLAG_PREVIEW, reminder.preview)
        .PutInt(Flag::FLAG_STAR_TYPE, StarTypeFor(server, viewer, *reminder.star))
        .PutLong(Flag::FLAG_USER_MIDX, reminder.creator)
        .PutInt(Flag::FLAG_NOTI_TYPE, viewer == reminder.creator ? Creator
                                      : isSubscribed             ? Subscribed
                                                                 : NotSubscribed)
        .PutLong(Flag::FLAG_TIMESTAMP, reminder.dueMs + shownOffsetMs)
        .PutInt(Flag::FLAG_REMINDER_NOTI_TOTAL_COUNT, subscribers);
}

/// What both notices of a planned party say of it.
Object Notice(const Reminder& reminder) {
    return Object()
        .PutText(Flag::FLAG_UID, reminder.id)
        .PutText(Flag::FLAG_CHAT_TITLE, reminder.title)
        .PutText(Flag::FLAG_STAR_NAME, reminder.star->name)
        .PutText(Flag::FLAG_FANDOM_NAME, reminder.star->fandom)
        .PutInt(Flag::FLAG_PARTY_TYPE, int(reminder.kind));
}

// Takes the refusal by value so that it can add the result to its own copy, keeping the error
// fields that are already there.
void ReplyWithResult(const Request& request, Object why) { request.Reply(why.PutInt(Flag::FLAG_RESULT, refused)); }

// Holds the packet handlers and the timer together. The handlers capture this as a raw pointer, so
// the object has to stay alive for as long as commands can arrive.
class Reminders : public QObject {
public:
    explicit Reminders(Server& server);

private:
    void Schedule(const Request& request);
    void Modify(const Request& request);
    void Subscribe(const Request& request);
    void StartEditing(const Request& request);
    void StopEditing(const Request& request);
    void ReplyWithList(const Request& request);
    void ReplyWithStarsPlans(const Request& request);
    void Start(const Request& request);
    void RefuseStart(const Request& request, Object why);

    /// Drops old plans, tells creators of those that are due, and frees the locks of members who have gone.
    void Tick();
    QString List(const QStringList& arguments);

    Server& server;
    QTimer ticker;
    /// The session of the creator that was last told of a due plan, by plan.
    QHash<QString, qint32> toldSession;
};

// The game object is the Qt parent and deletes this one. The tables are created before the timer
// starts, because Tick queries them.
Reminders::Reminders(Server& server) : QObject(&server.game), server(server) {
    Database& database = server.database;
    database.Run(
        "CREATE TABLE IF NOT EXISTS reminders (id TEXT PRIMARY KEY, star INTEGER NOT NULL, kind INTEGER NOT NULL, "
        "creator INTEGER NOT NULL, title TEXT NOT NULL, preview TEXT NOT NULL, due_ms INTEGER NOT NULL, "
        "started INTEGER NOT NULL DEFAULT 0)");
    // The cascade removes the subscriptions when Tick deletes a plan; SQLite applies it only on a
    // connection with foreign keys switched on. The two-column key allows a member one
    // subscription to a plan, which lets Subscribe insert with OR IGNORE.
    database.Run(
        "CREATE TABLE IF NOT EXISTS reminder_subscribers (reminder TEXT NOT NULL REFERENCES reminders (id) "
        "ON DELETE CASCADE, midx INTEGER NOT NULL, PRIMARY KEY (reminder, midx))");
    // The key on star and kind allows one holder for each pair, and StartEditing depends on that
    // to settle who gets the lock.
    database.Run(
        "CREATE TABLE IF NOT EXISTS reminder_locks (star INTEGER NOT NULL, kind INTEGER NOT NULL, "
        "holder INTEGER NOT NULL, PRIMARY KEY (star, kind))");
    // No session outlives the process, and so no lock.
    database.Run("DELETE FROM reminder_locks");

    using Handler = void (Reminders::*)(const Request&);
    // Turns a member function into the plain callable that a command route needs and pairs it with
    // the function that handles a refusal.
    const auto route = [this](Handler handler, std::function<void(const Request&, Object)> refuse = {}) {
        return Commands::Route{[this, handler](const Request& request) { (this->*handler)(request); },
                               std::move(refuse)};
    };
    Commands& commands = server.commands;
    commands.Add(Packet::PACKET_STAR_CHAT_REMINDER, route(&Reminders::Schedule, ReplyWithResult));
    commands.Add(Packet::PACKET_REMINDER_ACCEPT_NOTI, route(&Reminders::Subscribe, ReplyWithResult));
    // The app waits for no answer to these.
    commands.Add(Packet::PACKET_REMINDER_MODIFY, route(&Reminders::Modify, Commands::Silently));
    commands.Add(Packet::PACKET_CS_REMINDER_CREATE_START, route(&Reminders::StartEditing, Commands::Silently));
    commands.Add(Packet::PACKET_CS_REMINDER_CREATE_CANCEL, route(&Reminders::StopEditing, Commands::Silently));
    commands.Add(Packet::PACKET_STAR_CHAT_REMINDER_CREATE,
                 route(&Reminders::Start, [this](const Request& request, Object why) { RefuseStart(request, why); }));
    // A refused list would read as an empty page, so a refusal goes unanswered.
    commands.Add(Packet::PACKET_PARTY_REMINDER_LIST, route(&Reminders::ReplyWithList, Commands::Silently));
    commands.Add(Packet::PACKET_PARTY_REMINDER_INFO, route(&Reminders::ReplyWithStarsPlans, Commands::Silently));
    // Carries the same nine hours as the times in Describe, so the app can compare the two
    // directly.
    commands.Add(Packet::PACKET_TIMESTAMP_SEND, {[&server](const Request& request) {
                     request.Reply(Object().PutLong(Flag::FLAG_TIMESTAMP, server.clock.NowMs() + shownOffsetMs));
                 }});

    // A member who goes to another room, or away, has left the form.
    connect(&server.rooms, &Rooms::Leaving, this, [&server](const Session& user) {
        // Frees the locks of the member for every star and kind, since the row is matched by
        // holder alone.
        server.database.Run("DELETE FROM reminder_locks WHERE holder = ?", {user.midx});
    });
    // A moved clock can make plans due or old at once, so they are handled without waiting for the
    // next second.
    connect(&server.clock, &Clock::Moved, this, &Reminders::Tick);
    ticker.callOnTimeout(this, &Reminders::Tick);
    ticker.start(1000);

    server.admin.Add("reminders", "list the planned parties: id, star, kind, creator, time, subscribers, state",
                     std::bind_front(&Reminders::List, this));
}

void Reminders::Schedule(const Request& request) {
    const Star& star = PlannersStar(server, request);
    const PartyKind kind = ParseKind(request.params.GetInt(Flag::FLAG_PARTY_TYPE));
    // Milliseconds since the epoch in UTC, compared with the server's clock as they are; the nine
    // hours are not taken off here.
    const qint64 dueMs = request.params.GetLong(Flag::FLAG_DATE);
    const QString title = request.params.GetText(Flag::FLAG_CHAT_TITLE);
    const QString preview = request.params.GetText(Flag::FLAG_PREVIEW);
    CheckPlan(server, dueMs, title, preview);
    const QString id = "plan" + RandomText(16, QLatin1String("0123456789abcdefghijklmnopqrstuvwxyz"));
    // The check and the insert share a transaction, so no other plan can come between them. The
    // table itself does not forbid two plans for one star and kind; this check is what keeps it to
    // one that has not started. Started plans do not count, so a new party can be planned while
    // the row of the last one still exists.
    server.database.Transaction([&] {
        if (PlannedPartyOf(server, star, kind)) throw Failure("the star has a planned party of that kind already");
        // The values follow the column order of the CREATE TABLE statement, and the final 0 marks
        // the plan as not started.
        server.database.Run("INSERT INTO reminders VALUES (?, ?, ?, ?, ?, ?, ?, 0)",
                            {id, star.index, int(kind), request.session.midx, title, preview, dueMs});
    });
    qInfo().noquote() << "member" << request.session.midx << "planned" << id << "of" << star.name;
    request.Reply(Object().PutInt(Flag::FLAG_RESULT, accepted).PutText(Flag::FLAG_UID, id));
}

// Changes the time, title and preview only. Star, kind and creator stay as they were, so the rule
// of one waiting plan per star and kind holds without being checked again, and subscribers keep
// their subscriptions.
void Reminders::Modify(const Request& request) {
    const std::optional<Reminder> reminder = FindReminder(server, request.params.GetText(Flag::FLAG_UID));
    if (!reminder || reminder->isStarted) throw Failure("no such planned party");
    if (reminder->creator != request.session.midx) throw Failure("only its creator changes a plan");
    // Compares addresses: both pointers come from the catalogue's FindStar, so the same star means
    // the same entry. A creator who has since moved to another star's role is refused here, and
    // one without a planner's role is refused inside PlannersStar.
    if (&PlannersStar(server, request) != reminder->star) throw Failure("the creator has no role in its star now");
    if (ParseKind(request.params.GetInt(Flag::FLAG_PARTY_TYPE)) != reminder->kind)
        throw Failure("a plan keeps its kind");
    const qint64 dueMs = request.params.GetLong(Flag::FLAG_DATE);
    const QString title = request.params.GetText(Flag::FLAG_CHAT_TITLE);
    const QString preview = request.params.GetText(Flag::FLAG_PREVIEW);
    CheckPlan(server, dueMs, title, preview);
    server.database.Run("UPDATE reminders SET title = ?, preview = ?, due_ms = ? WHERE id = ?",
                        {title, preview, dueMs, reminder->id});
    // The creator is told again when the new time comes.
    toldSession.remove(reminder->id);
}

// Repeating a request does no harm: a second subscription is ignored, and removing one that does
// not exist deletes nothing, and both are answered as accepted.
void Reminders::Subscribe(const Request& request) {
    const std::optional<Reminder> reminder = FindReminder(server, request.params.GetText(Flag::FLAG_UID));
    if (!reminder || reminder->isStarted) throw Failure("no such planned party");
    const qint32 flag = request.params.GetInt(Flag::FLAG_FLAG);
    if (flag != 0 && flag != 1) throw Failure("a subscription is 1 or 0");
    if (flag == 1 && reminder->creator == request.session.midx) throw Failure("the creator is told anyway");
    if (flag == 1)
        server.database.Run("INSERT OR IGNORE INTO reminder_subscribers VALUES (?, ?)",
                            {reminder->id, request.session.midx});
    else
        server.database.Run("DELETE FROM reminder_subscribers WHERE reminder = ? AND midx = ?",
                            {reminder->id, request.session.midx});
    request.Reply(Object().PutInt(Flag::FLAG_RESULT, accepted));
}

/// The app numbers the kinds from -1 here.
PartyKind EditedKind(const Request& request) {
    // Widened before adding, because 2147483647 + 1 would overflow 32 bits. The clamp then brings
    // the sum back into range without making a wrong number valid: -1 becomes 0 (Chat), 0 becomes
    // 1 (Streaming), while 2147483647 becomes 2 and -5 becomes -1, which ParseKind refuses.
    const qint64 number = qint64(request.params.GetInt(Flag::FLAG_PARTY_TYPE)) + 1;
    return ParseKind(static_cast<qint32>(std::clamp<qint64>(number, -1, 2)));
}

void Reminders::StartEditing(const Request& request) {
    const Star& star = PlannersStar(server, request);
    const PartyKind kind = EditedKind(request);
    // Inserts first and looks afterwards, so the table's key decides between two members who ask
    // together. If the sender already holds the lock, the insert is ignored and the check passes;
    // if another member does, the check throws and that member's lock stays.
    server.database.Run("INSERT OR IGNORE INTO reminder_locks VALUES (?, ?, ?)",
                        {star.index, int(kind), request.session.midx});
    if (IsPlanLockedByOther(server, star, kind, request.session.midx))
        throw Failure("another administrator is planning that party");
}

// Matches by holder and not by star, so the lock can still be given up by a member who has lost
// the role since taking it.
void Reminders::StopEditing(const Request& request) {
    server.database.Run("DELETE FROM reminder_locks WHERE kind = ? AND holder = ?",
                        {int(EditedKind(request)), request.session.midx});
}

void Reminders::ReplyWithList(const Request& request) {
    const qint32 page = request.params.GetInt(Flag::FLAG_PAGE);
    if (page < 0) throw Failure("pages count from 0");
    QList<Object> rows;
    // The id breaks ties between plans due at the same moment; without it their order could differ
    // between queries, and a plan could show on two pages or on none. The page is widened before
    // multiplying so that a huge number cannot overflow. A page past the end is an empty list.
    for (const Reminder& reminder : SelectReminders(server, "WHERE started = 0 ORDER BY due_ms, id LIMIT ? OFFSET ?",
                                                    {reminderPage, qint64(page) * reminderPage}))
        rows.append(Describe(server, reminder, request.session.midx));
    request.Reply(Object().PutObjectArray(Flag::FLAG_REMINDER_LIST, rows));
}

void Reminders::ReplyWithStarsPlans(const Request& request) {
    const Star* star = server.catalogue.FindStar(request.params.GetText(Flag::FLAG_STAR_NAME));
    if (!star) throw Failure("no such star");
    QList<Object> rows;
    // Schedule allows one waiting plan of each kind, so this gives at most two rows and needs no
    // paging.
    for (const Reminder& reminder :
         SelectReminders(server, "WHERE started = 0 AND star = ? ORDER BY kind", {star->index}))
        rows.append(Describe(server, reminder, request.session.midx));
    request.Reply(Object().PutObjectArray(Flag::FLAG_REMINDER_LIST, rows));
}

// Opens the party first, then marks the plan started, then tells the subscribers. A failure while
// opening therefore leaves the plan waiting, and nobody hears of a party that did not open.
void Reminders::Start(const Request& request) {
    const std::optional<Reminder> reminder = FindReminder(server, request.params.GetText(Flag::FLAG_UID));
    if (!reminder) throw Failure("NotExistChatRoom");
    // Returns instead of throwing, so a repeated start neither opens a second party, nor notifies
    // the subscribers again, nor sends the app a refusal.
    if (reminder->isStarted) {
        qInfo().noquote() << "member" << request.session.midx << "started" << reminder->id << "again";
        return;
    }
    if (reminder->creator != request.session.midx) throw Failure("only its creator starts a planned party");
    if (&PlannersStar(server, request) != reminder->star) throw Failure("the creator has no role in its star now");
    // For streaming, a start that returns false still counts when a party of the star is already
    // on. Otherwise the plan stays unstarted, and its creator can try again until Tick drops it.
    if (reminder->kind == PartyKind::Chat) {
        OpenChatPartyAs(server, request, reminder->id, reminder->title);
    } else if (!StartStreamingParty(server, *reminder->star, reminder->creator) &&
               !IsStreamingPartyOn(*reminder->star)) {
        qInfo().noquote() << "the planned party" << reminder->id << "has nothing to play";
        return;
    }
    // The row is kept and not deleted, so that a repeated start is recognised; Tick removes it a
    // day after the planned time.
    server.database.Run("UPDATE reminders SET started = 1 WHERE id = ?", {reminder->id});
    toldSession.remove(reminder->id);
    const Object notice = Notice(*reminder);
    for (const Database::Row& row :
         server.database.Run("SELECT midx FROM reminder_subscribers WHERE reminder = ?", {reminder->id})) {
        // Subscribers without a session at this moment are skipped, and nothing is stored to tell
        // them later.
        if (Session* subscriber = server.game.SessionOf(row[0].toLongLong()))
            subscriber->Push(Packet::PACKET_REMINDER_PARTY_CREATED_NOTI, notice);
    }
}

/// A chat party's start is answered where the app waits for the party; a streaming party's start has no answer.
void Reminders::RefuseStart(const Request& request, Object why) {
    // A refusal can also concern a request whose id is missing, is not text or matches no plan.
    // The reminder then stays empty and the request is answered as a chat party's start.
    std::optional<Reminder> reminder;
    if (const QString* id = request.params.Get(Flag::FLAG_UID).If<QString>()) reminder = FindReminder(server, *id);
    if (reminder && reminder->kind == PartyKind::Streaming) return;
    request.ReplyAs(Packet::PACKET_STAR_CHAT_CREATE,
                    Object()
                        .PutInt(Flag::FLAG_RESULT, refused)
                        .PutText(Flag::FLAG_RESULT_MSG, why.GetText(Flag::FLAG_ERROR_MESSAGE))
                        .PutText(Flag::FLAG_ERROR_CODE, why.GetText(Flag::FLAG_ERROR_CODE))
                        .PutText(Flag::FLAG_ERROR_MESSAGE, why.GetText(Flag::FLAG_ERROR_MESSAGE)));
}

// Old plans go first, so a creator is not told of a plan that is being dropped. One reading of the
// clock serves the whole tick, which makes the plans logged below the same ones that the DELETE
// removes. A plan due on Monday at 10:00 goes at the first tick from Tuesday 10:00, whether it was
// started or not.
void Reminders::Tick() {
    const qint64 now = server.clock.NowMs();
    for (const Database::Row& row :
         server.database.Run("SELECT id FROM reminders WHERE due_ms <= ?", {now - keptAfterDueMs})) {
        qInfo().noquote() << "the planned party" << row[0].toString() << "is dropped";
        // Without this the entries of dropped plans would stay in the hash for as long as the
        // process runs.
        toldSession.remove(row[0].toString());
    }
    server.database.Run("DELETE FROM reminders WHERE due_ms <= ?", {now - keptAfterDueMs});

    // Told once a session, once the app is in a room to show it.
    for (const Reminder& reminder : SelectReminders(server, "WHERE started = 0 AND due_ms <= ?", {now})) {
        Session* creator = server.game.SessionOf(reminder.creator);
        // A creator who is away or in no room is passed over without being recorded, so a later
        // tick tries again. The default of -1 stands for never told. A creator told in session 7
        // is not told again on the following ticks, but is after signing in anew as session 8.
        if (!creator || !creator->room || toldSession.value(reminder.id, -1) == creator->id) continue;
        toldSession[reminder.id] = creator->id;
        creator->Push(Packet::PACKET_STAR_CHAT_REMINDER_NOTI, Notice(reminder));
    }

    // Catches locks whose holder has no session any more. The query's rows are already a complete
    // list in memory, so deleting inside the loop does not disturb it.
    for (const Database::Row& row : server.database.Run("SELECT DISTINCT holder FROM reminder_locks")) {
        if (!server.game.SessionOf(row[0].toLongLong()))
            server.database.Run("DELETE FROM reminder_locks WHERE holder = ?", {row[0]});
    }
}

// Unlike the lists sent to the app, this includes started plans and shows the time in plain UTC,
// without the nine hours.
QString Reminders::List(const QStringList&) {
    QStringList lines;
    for (const Reminder& reminder : SelectReminders(server, "ORDER BY due_ms, id")) {
        const int subscribers =
            server.database.Scalar("SELECT COUNT(*) FROM reminder_subscribers WHERE reminder = ?", {reminder.id})
                .toInt();
        lines << TabSeparated({reminder.id, reminder.star->name,
                               reminder.kind == PartyKind::Chat ? "chat" : "streaming",
                               server.members.Get(reminder.creator).name,
                               QDateTime::fromMSecsSinceEpoch(reminder.dueMs, Qt::UTC).toString(Qt::ISODate),
                               QString::number(subscribers), reminder.isStarted ? "started" : "planned"});
    }
    return lines.join('\n');
}

}  // namespace

// Reads the table directly, and Schedule calls it inside its transaction. That check is also why
// taking the first row is enough.
std::optional<PlannedParty> PlannedPartyOf(Server& server, const Star& star, PartyKind kind) {
    const QList<Database::Row> rows = server.database.Run(
        "SELECT id, title FROM reminders WHERE star = ? AND kind = ? AND started = 0", {star.index, int(kind)});
    if (rows.isEmpty()) return std::nullopt;
    return PlannedParty{rows.first()[0].toString(), rows.first()[1].toString()};
}

// False both when nobody holds the lock and when midx holds it, so a member's own lock does not
// stand in the way.
bool IsPlanLockedByOther(Server& server, const Star& star, PartyKind kind, Midx midx) {
    return server.database
        .Scalar("SELECT 1 FROM reminder_locks WHERE star = ? AND kind = ? AND holder != ?",
                {star.index, int(kind), midx})
        .isValid();
}

// The pointer is not kept, because the constructor hands the object to its Qt parent, which
// deletes it.
void AddReminders(Server& server) { new Reminders(server); }

}  // namespace backend
