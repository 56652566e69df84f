/*
 * Checks party reminders end to end: signed-in bots send packets to a test backend, and the tests
 * judge its answers, the notices other bots receive and the lists read afterwards. A plan runs
 * through scheduling, subscribing, changing, falling due, and then starting or being dropped, with
 * edit locks and the party list tested beside it. The tests share one fixture of an ambassador, a
 * co-creator and a plain member who all follow the same star. Time is moved with the admin "clock"
 * command, so due times are derived from the backend's clock rather than the machine's. Where a
 * packet has no answer, a test sends it, syncs the bot and then looks at the inbox or the list.
 */
#include "backend/BackendTest.h"

#include <QThread>

using namespace Flag;
using namespace Packet;
using namespace protocol;
using support::Bot;

namespace {

constexpr qint64 hourMs = 3'600'000;
// Times the backend sends out are this far ahead of its own clock: 9 * 3'600'000 = 32'400'000 ms.
// Due times sent to it carry no such offset, so a test adds this to what it expects back and not
// to what it plans.
constexpr qint64 shownOffsetMs = 9 * hourMs;
// The values travel as FLAG_PARTY_TYPE in plans and notices. The edit lock packets carry them one
// lower, see startEditing.
enum Kind { Chat = 0, Streaming = 1 };

// Member order matters here: amber signs in with amberKey, and star is read from amber's
// character, so both must be declared ahead of what uses them.
class Reminders : public BackendTest {
protected:
    // The body runs after the member initialisers, so Amber and Carol are already members and
    // signed in when they get their roles. Bobby gets none and stands for the ordinary member.
    Reminders() {
        backend.Admin({"role", "Amber", "ambassador"});
        backend.Admin({"role", "Carol", "co-creator", "3"});
    }

    /// The backend's time, from what it tells the app.
    qint64 Now() { return bobby.Request(PACKET_TIMESTAMP_SEND).GetLong(FLAG_TIMESTAMP) - shownOffsetMs; }

    // The due time is in the backend's own time, as Now() returns it. The markup in the preview is
    // there so that a test can see it come back unchanged.
    static Object Plan(int kind, qint64 dueMs, const QString& title = "Listening night") {
        return Object()
            .PutInt(FLAG_PARTY_TYPE, kind)
            .PutLong(FLAG_DATE, dueMs)
            .PutText(FLAG_CHAT_TITLE, title)
            .PutText(FLAG_PREVIEW, "<b>bring</b> snacks");
    }

    /// Plans a party as the bot and returns its id.
    QString Schedule(Bot& creator, int kind, qint64 aheadMs = 2 * hourMs) {
        // The time is asked anew on each call, so a plan made after a "clock" command still lies
        // aheadMs in front of the moved clock. A refusal fails the test without stopping it, and
        // the returned id then can't be relied on.
        const Object reply = creator.Request(PACKET_STAR_CHAT_REMINDER, Plan(kind, Now() + aheadMs));
        EXPECT_EQ(reply.GetInt(FLAG_RESULT), 0) << reply.GetText(FLAG_ERROR_MESSAGE).toStdString();
        return reply.GetText(FLAG_UID);
    }

    static QList<Object> Planned(Bot& viewer, int page = 0) {
        return viewer.Request(PACKET_PARTY_REMINDER_LIST, Object().PutInt(FLAG_PAGE, page))
            .GetObjectArray(FLAG_REMINDER_LIST);
    }

    static Object Status(Bot& bot) { return bot.Request(PACKET_PARTY_STATUS_INFO); }

    // Looks at what has already arrived and doesn't wait, so a count of zero means something only
    // after a Sync. A message fetched with Await is no longer counted, which lets a test await the
    // first one and then expect zero repeats.
    static qsizetype Count(const Bot& bot, const QString& command) {
        return std::ranges::count(bot.inbox, command, &platform::ExtensionResponseEvent::cmd);
    }

    // The key is kept apart from the bot so that a test can destroy Amber's connection and sign
    // the same member in again.
    const support::MemberKey amberKey = backend.AddMember("Amber", {"--star", "3"});
    // Held by pointer so that a test can end the connection with reset(). Until it is set again,
    // nothing may use amber.
    std::unique_ptr<Bot> amber = std::make_unique<Bot>(backend, amberKey);
    Bot bobby{backend, "Bobby", {"--star", "3"}};
    Bot carol{backend, "Carol", {"--star", "3"}};
    // A copy, so it stays usable after amber is reset.
    const QString star = amber->character.GetText(FLAG_STAR_NAME);
};

TEST_F(Reminders, APlanIsAnAdministratorsAnHourAheadWithATitleAndOneAStarAndKind) {
    Bot molly(backend, "Molly", {"--star", "3"});
    backend.Admin({"role", "Molly", "moderator", "3"});
    const qint64 now = Now();
    // A row breaks one rule and is otherwise a good plan: under an hour ahead, in the past, too
    // far off, no title, an overlong title, an unknown kind, a date that isn't a number, a plain
    // member, a moderator. The 100 days come to 8'640'000'000 ms, more than 32 bits hold; hourMs
    // being qint64 keeps the product in 64 bits.
    const std::pair<Bot*, Object> refusals[] = {
        {amber.get(), Plan(Chat, now + hourMs / 2)},
        {amber.get(), Plan(Chat, now - hourMs)},
        {amber.get(), Plan(Chat, now + 100 * 24 * hourMs)},
        {amber.get(), Plan(Chat, now + 2 * hourMs, "")},
        {amber.get(), Plan(Chat, now + 2 * hourMs, QString(100'000, 'x'))},
        {amber.get(), Plan(5, now + 2 * hourMs)},
        {amber.get(), Plan(Chat, now + 2 * hourMs).PutText(FLAG_DATE, "tomorrow")},
        {&bobby, Plan(Chat, now + 2 * hourMs)},
        {&molly, Plan(Chat, now + 2 * hourMs)},
    };
    for (const auto& [bot, plan] : refusals) {
        const Object reply = bot->Request(PACKET_STAR_CHAT_REMINDER, plan);
        EXPECT_EQ(reply.GetInt(FLAG_RESULT), 1) << reply.GetText(FLAG_ERROR_MESSAGE).toStdString();
        EXPECT_FALSE(reply.GetText(FLAG_ERROR_CODE).isEmpty());
    }
    // Must come before the first accepted plan, as it relies on the list still being empty.
    EXPECT_TRUE(Planned(bobby).isEmpty()) << "nothing refused is kept";

    const QString chat = Schedule(*amber, Chat);
    // Another creator and another hour make no difference: the limit counts per star and kind, so
    // the streaming plan that follows is accepted.
    EXPECT_EQ(carol.Request(PACKET_STAR_CHAT_REMINDER, Plan(Chat, now + 3 * hourMs)).GetInt(FLAG_RESULT), 1)
        << "the star has its planned chat party";
    // Three hours ahead against the chat plan's two, which fixes the expected order of the list.
    const QString streaming = Schedule(carol, Streaming, 3 * hourMs);

    // Everyone sees both, earliest first, in the clock's shown frame; the creator as such.
    Bot dora(backend, "Doris", {"--star", "4"});
    // Doris and Evelyn both follow another star than the plans' one; this command alone sets them
    // apart, and shows below as star type 1 against 0.
    backend.Admin({"event-star", "Doris", star});
    Bot eve(backend, "Evelyn", {"--star", "4"});
    const QList<Object> seen = Planned(dora);
    ASSERT_EQ(seen.size(), 2);
    EXPECT_EQ(seen[0].GetText(FLAG_UID), chat);
    EXPECT_EQ(seen[1].GetText(FLAG_UID), streaming);
    EXPECT_EQ(seen[1].GetInt(FLAG_PARTY_TYPE), Streaming);
    // Schedule reads the clock a little later than now was taken, hence the 5 seconds of play. The
    // expected value is now + 2 h + 9 h, that is now + 39'600'000 ms.
    EXPECT_NEAR(seen[0].GetLong(FLAG_TIMESTAMP), now + 2 * hourMs + shownOffsetMs, 5'000);
    EXPECT_EQ(seen[0].GetText(FLAG_USER_NAME), "Amber");
    EXPECT_EQ(seen[0].GetLong(FLAG_USER_MIDX), amber->midx);
    EXPECT_EQ(seen[0].GetText(FLAG_STAR_NAME), star);
    EXPECT_EQ(seen[0].GetText(FLAG_PREVIEW), "<b>bring</b> snacks") << "kept as written; the app shows it plainly";
    // The viewer's own relation to the plan: 0 for none, 1 once subscribed, 3 for its creator.
    // Creating a plan doesn't count as a subscription, so the total is 0 as well.
    EXPECT_EQ(seen[0].GetInt(FLAG_NOTI_TYPE), 0);
    EXPECT_EQ(seen[0].GetInt(FLAG_REMINDER_NOTI_TOTAL_COUNT), 0);
    // The same plan is rated per viewer: 2 when it belongs to the viewer's own star, 1 for the
    // star given by "event-star", 0 otherwise.
    const std::pair<Bot*, int> starTypes[] = {{&bobby, 2}, {&dora, 1}, {&eve, 0}};
    for (const auto& [viewer, starType] : starTypes)
        EXPECT_EQ(Planned(*viewer)[0].GetInt(FLAG_STAR_TYPE), starType)
            << viewer->character.GetText(FLAG_USER_NAME).toStdString();
    EXPECT_EQ(Planned(*amber)[0].GetInt(FLAG_NOTI_TYPE), 3);
    EXPECT_EQ(Planned(*amber)[1].GetInt(FLAG_NOTI_TYPE), 0) << "Carol's";
    EXPECT_TRUE(Planned(dora, 1).isEmpty());
    const QStringList listed = backend.Admin({"reminders"}).split('\n');
    ASSERT_EQ(listed.size(), 2);
    EXPECT_TRUE(listed[0].startsWith(chat + '\t' + star + "\tchat\tAmber\t")) << listed[0].toStdString();
    EXPECT_TRUE(listed[1].endsWith("\t0\tplanned")) << listed[1].toStdString();

    const QList<Object> ofStar = eve.Request(PACKET_PARTY_REMINDER_INFO, Object().PutText(FLAG_STAR_NAME, star))
                                     .GetObjectArray(FLAG_REMINDER_LIST);
    EXPECT_EQ(ofStar.size(), 2);
    // A known star without plans does get an answer, with an empty list, unlike the unknown name
    // after it.
    EXPECT_TRUE(
        eve.Request(PACKET_PARTY_REMINDER_INFO, Object().PutText(FLAG_STAR_NAME, eve.character.GetText(FLAG_STAR_NAME)))
            .GetObjectArray(FLAG_REMINDER_LIST)
            .isEmpty());
    // Sent without waiting for an answer, since none is expected; the Sync gives a wrong one time
    // to show up in the inbox.
    eve.Send(PACKET_PARTY_REMINDER_INFO, Object().PutText(FLAG_STAR_NAME, "Nobody at all"));
    eve.Sync();
    EXPECT_EQ(Count(eve, PACKET_PARTY_REMINDER_INFO), 0) << "an unknown star is no empty list";
}

TEST_F(Reminders, SubscriptionsAreTheMembersOwnAndOnlyTheCreatorChangesAPlan) {
    const QString id = Schedule(*amber, Chat);
    // Flag 1 subscribes and 0 withdraws; another value, such as 9, is refused with result 1, as is
    // an unknown id.
    const auto accept = [&](Bot& bot, const QString& uid, int flag) {
        return bot.Request(PACKET_REMINDER_ACCEPT_NOTI, Object().PutText(FLAG_UID, uid).PutInt(FLAG_FLAG, flag))
            .GetInt(FLAG_RESULT);
    };
    EXPECT_EQ(accept(bobby, id, 1), 0);
    EXPECT_EQ(accept(bobby, id, 1), 0) << "twice is once";
    EXPECT_EQ(accept(carol, id, 1), 0);
    EXPECT_EQ(accept(bobby, "plan-unknown", 1), 1);
    EXPECT_EQ(accept(bobby, id, 9), 1);
    EXPECT_EQ(Planned(bobby)[0].GetInt(FLAG_NOTI_TYPE), 1);
    // Bobby's two accepts count once and Carol's once, making 2. Her withdrawal below brings it to
    // 1.
    EXPECT_EQ(Planned(bobby)[0].GetInt(FLAG_REMINDER_NOTI_TOTAL_COUNT), 2);
    EXPECT_EQ(accept(carol, id, 0), 0);
    EXPECT_EQ(Planned(carol)[0].GetInt(FLAG_NOTI_TYPE), 0);
    EXPECT_EQ(Planned(carol)[0].GetInt(FLAG_REMINDER_NOTI_TOTAL_COUNT), 1);

    // A change has no answer: the list shows whether it was taken.
    const auto modify = [&](Bot& bot, qint64 dueMs, const QString& title, int kind = Chat) {
        // The Sync has to come before the list is read: Bobby reads it over his own connection,
        // and the change must have been handled by then. Index 0 is enough as the test has a
        // single plan.
        bot.Send(PACKET_REMINDER_MODIFY, Object()
                                             .PutText(FLAG_UID, id)
                                             .PutLong(FLAG_DATE, dueMs)
                                             .PutText(FLAG_CHAT_TITLE, title)
                                             .PutText(FLAG_PREVIEW, "changed")
                                             .PutInt(FLAG_PARTY_TYPE, kind));
        bot.Sync();
        EXPECT_EQ(Count(bot, PACKET_REMINDER_MODIFY), 0);
        return Planned(bobby)[0];
    };
    const qint64 now = Now();
    EXPECT_EQ(modify(carol, now + 5 * hourMs, "Carol's").GetText(FLAG_CHAT_TITLE), "Listening night")
        << "another administrator's";
    // Ten minutes is 600'000 ms, short of the hour that a new plan needs too. A refused change
    // leaves the old title standing, which is how the refusals here are told from the accepted
    // change.
    EXPECT_EQ(modify(*amber, now + 10 * 60'000, "Too soon").GetText(FLAG_CHAT_TITLE), "Listening night");
    // The time and title would be accepted; the differing kind alone gets the whole change
    // ignored.
    EXPECT_EQ(modify(*amber, now + 5 * hourMs, "Other kind", Streaming).GetText(FLAG_CHAT_TITLE), "Listening night");
    const Object changed = modify(*amber, now + 5 * hourMs, "Later night");
    EXPECT_EQ(changed.GetText(FLAG_CHAT_TITLE), "Later night");
    EXPECT_EQ(changed.GetText(FLAG_PREVIEW), "changed");
    EXPECT_NEAR(changed.GetLong(FLAG_TIMESTAMP), now + 5 * hourMs + shownOffsetMs, 5'000);
    EXPECT_EQ(changed.GetInt(FLAG_REMINDER_NOTI_TOTAL_COUNT), 1) << "subscribers stay";
}

TEST_F(Reminders, AnEditLockShowsAsCreatingToTheOthersUntilCancelledLeftOrLost) {
    const auto chatStatus = [&](Bot& bot) { return Status(bot).GetInt(FLAG_CHAT_REMINDER_TYPE); };
    // The kind goes out one lower than in a plan: Chat as -1 and Streaming as 0.
    const auto startEditing = [](Bot& bot, int kind) {
        bot.Send(PACKET_CS_REMINDER_CREATE_START, Object().PutInt(FLAG_PARTY_TYPE, kind - 1));
    };
    const auto cancel = [](Bot& bot, int kind) {
        bot.Send(PACKET_CS_REMINDER_CREATE_CANCEL, Object().PutInt(FLAG_PARTY_TYPE, kind - 1));
    };
    amber->Enter(star);

    startEditing(bobby, Chat);
    bobby.Sync();
    EXPECT_EQ(chatStatus(carol), 0) << "a member takes no lock";

    // The reminder type in the status reads 0 for nothing, 1 for a plan and 2 while another
    // administrator holds the lock.
    startEditing(*amber, Chat);
    EXPECT_EQ(chatStatus(carol), 2);
    EXPECT_EQ(Status(carol).GetInt(FLAG_STREAMING_REMINDER_TYPE), 0) << "each kind has its lock";
    EXPECT_EQ(chatStatus(*amber), 0) << "not to the holder";
    // A second request doesn't take the lock over. Had it done so, Amber would now see 2 instead
    // of 0.
    startEditing(carol, Chat);
    EXPECT_EQ(chatStatus(*amber), 0) << "Amber keeps it";
    cancel(carol, Chat);
    EXPECT_EQ(chatStatus(carol), 2) << "only the holder frees it";
    cancel(*amber, Chat);
    // The second cancel finds no lock and must do no harm.
    cancel(*amber, Chat);
    EXPECT_EQ(chatStatus(carol), 0);

    startEditing(*amber, Chat);
    EXPECT_EQ(chatStatus(carol), 2);
    amber->Enter("Lobby");
    EXPECT_EQ(chatStatus(carol), 0) << "a room change leaves the form";

    startEditing(*amber, Streaming);
    EXPECT_EQ(Status(carol).GetInt(FLAG_STREAMING_REMINDER_TYPE), 2);
    amber.reset();
    // The backend notices a closed connection in its own time, so the status is polled instead of
    // read once. Amber is null from here on, and the rest of the test uses Carol and Bobby.
    Bot::WaitUntil([&] { return Status(carol).GetInt(FLAG_STREAMING_REMINDER_TYPE) == 0; }, "a lost lock");

    // With a plan and a party the status says so, to the star's administrators only.
    const QString id = Schedule(carol, Chat);
    carol.Enter(star);
    // A party opened directly, not from the plan, leaves the plan in place: the status then
    // reports both, with the plan's id and title.
    ASSERT_EQ(carol.Request(PACKET_STAR_CHAT_CREATE, Object().PutText(FLAG_CHAT_TITLE, "Now")).GetInt(FLAG_RESULT), 0);
    const Object status = Status(carol);
    EXPECT_EQ(status.GetInt(FLAG_CHAT_PARTY_TYPE), 1);
    EXPECT_EQ(status.GetInt(FLAG_STREAMING_PARTY_TYPE), 0);
    EXPECT_EQ(status.GetInt(FLAG_CHAT_REMINDER_TYPE), 1);
    EXPECT_EQ(status.GetText(FLAG_UID), id);
    EXPECT_EQ(status.GetText(FLAG_CHAT_TITLE), "Listening night");
    const Object member = Status(bobby);
    for (const QString key : {FLAG_CHAT_PARTY_TYPE, FLAG_CHAT_REMINDER_TYPE, FLAG_STREAMING_REMINDER_TYPE})
        EXPECT_EQ(member.GetInt(key), 0) << key.toStdString();
    // An ordinary member gets the same fields, but zero or empty, so the id must be present and
    // blank rather than absent.
    EXPECT_TRUE(member.Contains(FLAG_UID));
    EXPECT_EQ(member.GetText(FLAG_UID), "");
}

TEST_F(Reminders, ADueChatPlanTellsItsCreatorAtEachSignInAndOpensAsTheChatParty) {
    const QString id = Schedule(*amber, Chat);
    bobby.Request(PACKET_REMINDER_ACCEPT_NOTI, Object().PutText(FLAG_UID, id).PutInt(FLAG_FLAG, 1));
    amber->Enter("Lobby");
    bobby.Enter(star);
    // The plan was made two hours ahead, so moving the clock by the same two hours makes it due at
    // once.
    backend.Admin({"clock", "+2h"});
    const Object notice = amber->Await(PACKET_STAR_CHAT_REMINDER_NOTI);
    EXPECT_EQ(notice.GetText(FLAG_UID), id);
    EXPECT_EQ(notice.GetText(FLAG_CHAT_TITLE), "Listening night");
    EXPECT_EQ(notice.GetText(FLAG_STAR_NAME), star);
    EXPECT_FALSE(notice.GetText(FLAG_FANDOM_NAME).isEmpty());
    EXPECT_EQ(notice.GetInt(FLAG_PARTY_TYPE), Chat);
    EXPECT_EQ(Count(bobby, PACKET_STAR_CHAT_REMINDER_NOTI), 0) << "the creator's alone";
    // A notice that must not come can't be awaited, so the test gives a repeat 1.5 seconds to
    // appear. The first notice was taken by Await and doesn't count.
    QThread::msleep(1500);
    amber->Sync();
    EXPECT_EQ(Count(*amber, PACKET_STAR_CHAT_REMINDER_NOTI), 0) << "once a sign-in";

    // The reset comes first on purpose: assigning the new bot directly would sign it in while the
    // old connection was still open, as the old object is destroyed only after the new one is
    // built.
    amber.reset();
    amber = std::make_unique<Bot>(backend, amberKey);
    amber->Enter("Lobby");
    EXPECT_EQ(amber->Await(PACKET_STAR_CHAT_REMINDER_NOTI).GetText(FLAG_UID), id) << "again after signing in";

    // Only the creator starts it, and the app learns so where it waits for the party.
    const auto start = [](Bot& bot, const QString& uid) {
        // The answer arrives under the command of an ordinary chat creation, not under the one
        // sent, so sending and awaiting are separate steps.
        bot.Send(PACKET_STAR_CHAT_REMINDER_CREATE, Object().PutText(FLAG_UID, uid));
        return bot.Await(PACKET_STAR_CHAT_CREATE);
    };
    EXPECT_EQ(start(carol, id).GetInt(FLAG_RESULT), 1);
    EXPECT_EQ(start(*amber, "plan-unknown").GetInt(FLAG_RESULT), 1);
    // Bobby subscribed earlier, so he would be told of a start; neither refused attempt may reach
    // him.
    EXPECT_EQ(Count(bobby, PACKET_REMINDER_PARTY_CREATED_NOTI), 0);

    const Object opened = start(*amber, id);
    EXPECT_EQ(opened.GetInt(FLAG_RESULT), 0);
    EXPECT_EQ(opened.GetText(FLAG_UID), id) << "the party has the plan's id";
    EXPECT_EQ(opened.GetText(FLAG_CHAT_TITLE), "Listening night");
    EXPECT_EQ(opened.GetInt(FLAG_CHAT_USER_PERMISSION), 0);
    ASSERT_TRUE(amber->Join(id));
    const Object told = bobby.Await(PACKET_REMINDER_PARTY_CREATED_NOTI);
    EXPECT_EQ(told.GetText(FLAG_UID), id);
    EXPECT_EQ(told.GetInt(FLAG_PARTY_TYPE), Chat);
    EXPECT_EQ(bobby.Request(PACKET_STAR_CHAT_ENTER, Object().PutText(FLAG_UID, id)).GetInt(FLAG_RESULT), 0);
    EXPECT_TRUE(bobby.Join(id));

    // A repeat is ignored, and the plan is done.
    amber->Send(PACKET_STAR_CHAT_REMINDER_CREATE, Object().PutText(FLAG_UID, id));
    // Both bots are synced: Amber's request must have been handled before Bobby's inbox can show
    // whether a second announcement went out.
    amber->Sync();
    bobby.Sync();
    EXPECT_EQ(Count(*amber, PACKET_STAR_CHAT_CREATE), 0);
    EXPECT_EQ(Count(bobby, PACKET_REMINDER_PARTY_CREATED_NOTI), 0);
    EXPECT_TRUE(Planned(bobby).isEmpty());
    EXPECT_EQ(Status(*amber).GetInt(FLAG_CHAT_REMINDER_TYPE), 0);

    // The open party is listed, with its starter's role.
    const Object list = bobby.Request(PACKET_PARTY_LIST, Object().PutInt(FLAG_PAGE, 0));
    EXPECT_TRUE(list.Contains(FLAG_STREAMING_PARTY_LIST));
    const QList<Object> chats = list.GetObjectArray(FLAG_CHAT_PARTY_LIST);
    ASSERT_EQ(chats.size(), 1);
    EXPECT_EQ(chats[0].GetText(FLAG_UID), id);
    EXPECT_EQ(chats[0].GetText(FLAG_USER_NAME), "Amber");
    EXPECT_EQ(chats[0].GetInt(FLAG_PERMISSION), 0);
    EXPECT_EQ(chats[0].GetInt(FLAG_STAR_TYPE), 2);
    // Amber and Bobby have both joined, which makes 2.
    EXPECT_EQ(chats[0].GetInt(FLAG_CHAT_TALKER_CNT), 2);
    EXPECT_EQ(chats[0].GetInt(FLAG_CHAT_TALKER_MAX), 1000);
    EXPECT_TRUE(
        bobby.Request(PACKET_PARTY_LIST, Object().PutInt(FLAG_PAGE, 1)).GetObjectArray(FLAG_CHAT_PARTY_LIST).isEmpty());
}

TEST_F(Reminders, AStreamingPlanStartsWithTheFirstEntryAndAnUnstartedOneIsDroppedADayLater) {
    const QString id = Schedule(*amber, Streaming);
    bobby.Request(PACKET_REMINDER_ACCEPT_NOTI, Object().PutText(FLAG_UID, id).PutInt(FLAG_FLAG, 1));
    bobby.Enter(star);
    // The star has no video yet, so this start does nothing and the plan stays listed for the
    // later attempt.
    amber->Send(PACKET_STAR_CHAT_REMINDER_CREATE, Object().PutText(FLAG_UID, id));
    amber->Sync();
    bobby.Sync();
    EXPECT_EQ(Count(bobby, PACKET_STREAMING_PLAY), 0) << "nothing to play";
    EXPECT_EQ(Count(*amber, PACKET_STAR_CHAT_CREATE), 0) << "a streaming start has no answer";
    EXPECT_EQ(Planned(bobby).size(), 1) << "still to start";

    backend.Admin({"streaming-add", star, "qvStarlit01"});
    carol.Send(PACKET_STAR_CHAT_REMINDER_CREATE, Object().PutText(FLAG_UID, id));
    carol.Sync();
    EXPECT_EQ(Count(carol, PACKET_STAR_CHAT_CREATE), 0) << "another's start of a streaming plan is unanswered";
    // The clock hasn't moved, so the plan is still about two hours off: a streaming plan may be
    // started ahead of its time.
    amber->Send(PACKET_STAR_CHAT_REMINDER_CREATE, Object().PutText(FLAG_UID, id));
    EXPECT_EQ(bobby.Await(PACKET_STREAMING_PLAY).GetInt(FLAG_INDEX), 1);
    const Object told = bobby.Await(PACKET_REMINDER_PARTY_CREATED_NOTI);
    EXPECT_EQ(told.GetInt(FLAG_PARTY_TYPE), Streaming);
    EXPECT_EQ(told.GetText(FLAG_STAR_NAME), star);
    EXPECT_TRUE(backend.Admin({"streaming", star}).startsWith("playing 1"));

    const QList<Object> live =
        carol.Request(PACKET_PARTY_LIST, Object().PutInt(FLAG_PAGE, 0)).GetObjectArray(FLAG_STREAMING_PARTY_LIST);
    ASSERT_EQ(live.size(), 1);
    // A streaming party is listed under its star's name, not under the plan's id as a chat party
    // is.
    EXPECT_EQ(live[0].GetText(FLAG_UID), star);
    EXPECT_EQ(live[0].GetText(FLAG_CHAT_TITLE), "Starlit Rehearsal") << "the video playing";
    EXPECT_EQ(live[0].GetText(FLAG_USER_NAME), "Amber");
    EXPECT_EQ(live[0].GetInt(FLAG_PERMISSION), 0);
    EXPECT_EQ(live[0].GetInt(FLAG_COUNT), 1);
    const Object later = carol.Request(PACKET_PARTY_LIST, Object().PutInt(FLAG_PAGE, 1));
    EXPECT_TRUE(later.Contains(FLAG_STREAMING_PARTY_LIST));
    EXPECT_TRUE(later.GetObjectArray(FLAG_STREAMING_PARTY_LIST).isEmpty()) << "only on the first page";
    EXPECT_EQ(Status(*amber).GetInt(FLAG_STREAMING_PARTY_TYPE), 1);

    // A plan nobody starts is dropped a day after its time, subscriptions and all.
    const QString chat = Schedule(*amber, Chat);
    // The plan is due after 2 hours, so 27 hours on it is 25 hours overdue, past the one day it is
    // kept.
    backend.Admin({"clock", "+27h"});
    // Nobody asks for the removal; the backend does it by itself, so the list is polled until the
    // plan is gone.
    Bot::WaitUntil([&] { return Planned(bobby).isEmpty(); }, "the plan dropped");
    EXPECT_EQ(bobby.Request(PACKET_REMINDER_ACCEPT_NOTI, Object().PutText(FLAG_UID, chat).PutInt(FLAG_FLAG, 1))
                  .GetInt(FLAG_RESULT),
              1);
    EXPECT_EQ(Schedule(*amber, Chat).isEmpty(), false) << "the star may plan again";
}

TEST_F(Reminders, ChatPartiesComeTenAPageAndEachPageHasBothLists) {
    // Keeps the hosts signed in while the pages are read.
    std::vector<std::unique_ptr<Bot>> hosts;
    // Eleven is one more than a page holds. The hosts get stars 4 to 14, one apiece, and the names
    // Host00 to Host10, which double as party titles.
    for (int i = 0; i < 11; ++i) {
        const QString name = QString("Host%1").arg(i, 2, 10, QChar('0'));
        hosts.push_back(std::make_unique<Bot>(backend, name, QStringList{"--star", QString::number(i + 4)}));
        backend.Admin({"role", name, "co-creator"});
        ASSERT_EQ(
            hosts.back()->Request(PACKET_STAR_CHAT_CREATE, Object().PutText(FLAG_CHAT_TITLE, name)).GetInt(FLAG_RESULT),
            0);
    }
    QStringList titles;
    for (int page = 0; page < 3; ++page) {
        const Object reply = bobby.Request(PACKET_PARTY_LIST, Object().PutInt(FLAG_PAGE, page));
        EXPECT_TRUE(reply.Contains(FLAG_STREAMING_PARTY_LIST)) << page;
        const QList<Object> rows = reply.GetObjectArray(FLAG_CHAT_PARTY_LIST);
        EXPECT_EQ(rows.size(), page == 0 ? 10 : page == 1 ? 1 : 0) << page;
        for (const Object& row : rows) {
            titles << row.GetText(FLAG_CHAT_TITLE);
            // 1 is the role of a co-creator, where Amber, an ambassador, is listed with 0.
            EXPECT_EQ(row.GetInt(FLAG_PERMISSION), 1);
        }
    }
    // The pages gave 10 + 1 + 0 = 11 rows, so 11 titles left after dropping duplicates means that
    // no party came twice.
    titles.removeDuplicates();
    EXPECT_EQ(titles.size(), 11) << "no party twice and none left out";
    // A negative page is answered with an error code, unlike a page past the end, which is merely
    // empty.
    bobby.Send(PACKET_PARTY_LIST, Object().PutInt(FLAG_PAGE, -1));
    EXPECT_FALSE(bobby.Await(PACKET_PARTY_LIST).GetText(FLAG_ERROR_CODE).isEmpty());
}

TEST_F(Reminders, TheClockIsShownNineHoursOnAndTheOldListIsUnknown) {
    // The machine's time is read before and after the request, so the shown time must fall between
    // the two readings plus nine hours, with no tolerance to guess.
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    const qint64 shown = bobby.Request(PACKET_TIMESTAMP_SEND).GetLong(FLAG_TIMESTAMP);
    EXPECT_GE(shown, before + shownOffsetMs);
    EXPECT_LE(shown, QDateTime::currentMSecsSinceEpoch() + shownOffsetMs);
    backend.Admin({"clock", "+1h"});
    // Just a lower bound, as time has passed since before was read: at least before + 9 h + 1 h,
    // or before + 36'000'000 ms.
    EXPECT_GE(bobby.Request(PACKET_TIMESTAMP_SEND).GetLong(FLAG_TIMESTAMP), before + shownOffsetMs + hourMs);

    const Object old = bobby.Request(PACKET_STAR_CHAT_REMINDER_LIST);
    EXPECT_EQ(old.GetText(FLAG_ERROR_CODE), "E799");
    EXPECT_FALSE(old.Contains(FLAG_REMINDER_LIST));
}

}  // namespace
