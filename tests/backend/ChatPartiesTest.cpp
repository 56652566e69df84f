/*
 * Drives a backend through connected test members and checks how a star's chat party behaves for
 * its creator, its talkers and those outside. The fixture gives each test an ambassador and an
 * ordinary fan of the same star, and its helpers open a party, enter it and read what was pushed.
 * Tests act through requests or through administrative commands, then take pushes from a bot's
 * inbox and compare them. Since pushes arrive on their own time, the code waits for an expected
 * one with Await or WaitUntil, and calls Sync before it counts those that should be absent.
 * Permission numbers run from 0 for the ambassador through 1 for a co-creator and 2 for a
 * moderator to 3 for a talker, so a lower number is a higher rank.
 */
#include "backend/BackendTest.h"

#include <QJsonDocument>
#include <QThread>

using namespace Flag;
using namespace Packet;
using namespace protocol;
using support::Bot;

namespace {

class ChatParties : public BackendTest {
protected:
    // The members below are constructed before this body runs, so Amber already exists when the
    // role is given.
    ChatParties() { backend.Admin({"role", "Amber", "ambassador"}); }

    // Counts only what lies untaken in the inbox. Await takes a push out, so pushes that a test
    // has already awaited no longer count.
    static qsizetype Count(const Bot& bot, const QString& command) {
        return std::ranges::count(bot.inbox, command, &platform::ExtensionResponseEvent::cmd);
    }

    /// Opens a party from the star's party room and walks in. Returns its id.
    QString Open(Bot& creator, const QString& title = "Late night listening") {
        creator.Enter(partyRoom);
        const Object reply = creator.Request(PACKET_STAR_CHAT_CREATE, Object().PutText(FLAG_CHAT_TITLE, title));
        EXPECT_EQ(reply.GetInt(FLAG_RESULT), 0) << reply.GetText(FLAG_RESULT_MSG).toStdString();
        const QString id = reply.GetText(FLAG_UID);
        // Being accepted and being in are two steps: the create reply gives the id, and the
        // creator still has to join the room. EXPECT is used because the ASSERT macros cannot
        // stand in a function that returns a value.
        EXPECT_TRUE(creator.Join(id));
        return id;
    }

    /// Asks to enter and, when let in, joins. Returns the refusal's reason, or empty when in.
    static QString Enter(Bot& bot, const QString& id) {
        const Object reply = bot.Request(PACKET_STAR_CHAT_ENTER, Object().PutText(FLAG_UID, id));
        if (reply.GetInt(FLAG_RESULT) != 0) {
            // A refusal has the result 1 and gives its reason as text, so any other nonzero code
            // fails here even if the caller ignores the returned string.
            EXPECT_EQ(reply.GetInt(FLAG_RESULT), 1);
            return reply.GetText(FLAG_RESULT_MSG);
        }
        EXPECT_TRUE(bot.Join(id));
        return {};
    }

    // Reads the room variable held by the bot's own client, so the value is as fresh as the last
    // update that reached that bot. The order of the list counts when it is compared.
    static QList<qint64> Administrators(const Bot& bot) {
        return bot.client.LastJoinedRoom()->variables.GetLongArray(RoomVariable::ChatAdminList);
    }

    /// The permissions in the newest user list that the bot has, by name, after taking all of them.
    static QMap<QString, int> Users(Bot& bot) {
        // Each push replaces the one before, so the last list taken is the one that remains.
        // Callers sync the bot first, as the loop does not wait for a list that is still on its
        // way.
        Object list;
        while (Count(bot, PACKET_NOTI_CHAT_USER_LIST)) list = bot.Await(PACKET_NOTI_CHAT_USER_LIST);
        QMap<QString, int> users;
        for (const Object& user : list.GetObjectArray(FLAG_USER_LIST))
            users[user.GetText(FLAG_USER_NAME)] = user.GetInt(FLAG_CHAT_USER_PERMISSION);
        // The map is keyed by name, so this also fails if two entries share a name: three talkers
        // with one name twice would give 3 against 2.
        EXPECT_EQ(list.GetInt(FLAG_CHAT_TALKER_CNT), users.size());
        return users;
    }

    // Declaration order matters from here on: bobby is built from bobbyKey and partyRoom is read
    // from amy's character, so each must stay below what it uses.
    Bot amy{backend, "Amber", {"--star", "3"}};
    // The key is kept apart from the bot so that a test can connect the same member again after a
    // lost connection.
    const support::MemberKey bobbyKey = backend.AddMember("Bobby", {"--star", "3"});
    Bot bobby{backend, bobbyKey};
    const QString partyRoom = amy.character.GetText(FLAG_STAR_NAME);
};

TEST_F(ChatParties, APartyIsOpenedEnteredAndLeftWithTheRoomAndTheDoorTold) {
    bobby.Enter(partyRoom);
    // Type 0 is a door with no party behind it; the same field becomes 2 once one is open.
    EXPECT_EQ(bobby.Request(PACKET_CHAT_PARTY_ENTRANCE).GetInt(FLAG_ACTIVE_TYPE), 0);
    const QString id = Open(amy, "Late night listening");
    EXPECT_EQ(amy.Request(PACKET_STAR_CHAT_CREATE, Object().PutText(FLAG_CHAT_TITLE, "Another")).GetInt(FLAG_RESULT), 1)
        << "one open party a star";

    // The door in the party room follows the party.
    Object door;
    // Opening and joining may push the door more than once, so the loop keeps the newest state and
    // waits for the one that counts the creator as a talker.
    Bot::WaitUntil([&] {
        while (Count(bobby, PACKET_CHAT_PARTY_ENTRANCE)) door = bobby.Await(PACKET_CHAT_PARTY_ENTRANCE);
        return door.GetInt(FLAG_CHAT_TALKER_CNT) == 1;
    });
    EXPECT_EQ(door.GetInt(FLAG_ACTIVE_TYPE), 2);
    EXPECT_EQ(door.GetText(FLAG_CHAT_TITLE), "Late night listening");
    EXPECT_EQ(door.GetInt(FLAG_CHAT_TALKER_MAX), 1000);
    EXPECT_EQ(door.GetText(FLAG_CHAT_ROOM_ID), id);

    // The request is sent directly instead of through Enter because the fields of the acceptance
    // are checked here.
    const Object accepted = bobby.Request(PACKET_STAR_CHAT_ENTER, Object().PutText(FLAG_UID, id));
    EXPECT_EQ(accepted.GetInt(FLAG_RESULT), 0);
    EXPECT_EQ(accepted.GetText(FLAG_UID), id);
    EXPECT_EQ(accepted.GetInt(FLAG_CHAT_USER_PERMISSION), 3);
    EXPECT_EQ(accepted.GetLong(FLAG_AMBASSADOR), amy.midx);
    EXPECT_EQ(accepted.GetText(FLAG_STAR_NAME), partyRoom);
    EXPECT_EQ(accepted.GetText(FLAG_USER_NAME), "Amber");
    // Only Amber is counted, as Bobby has been accepted but has not yet joined.
    EXPECT_EQ(accepted.GetInt(FLAG_CHAT_TALKER_CNT), 1);
    ASSERT_TRUE(bobby.Join(id));
    EXPECT_EQ(bobby.client.LastJoinedRoom()->groupId, "StarChat");

    const Object entered = amy.Await(PACKET_NOTI_ENTER_CHAT);
    EXPECT_EQ(entered.GetLong(FLAG_USER_MIDX), bobby.midx);
    EXPECT_EQ(entered.GetText(FLAG_USER_NAME), "Bobby");
    // Without the sync a count of zero could just mean that the push had not arrived yet.
    bobby.Sync();
    EXPECT_EQ(Count(bobby, PACKET_NOTI_ENTER_CHAT), 0) << "told to the others";
    amy.Sync();
    EXPECT_EQ(Users(amy), (QMap<QString, int>{{"Amber", 0}, {"Bobby", 3}}));
    EXPECT_EQ(Users(bobby), (QMap<QString, int>{{"Amber", 0}, {"Bobby", 3}}));
    // The list holds Amber alone, since a talker with permission 3 is not an administrator.
    EXPECT_EQ(Administrators(bobby), QList{amy.midx});

    // One accepted enter lets in one join.
    ASSERT_TRUE(bobby.Join(partyRoom));
    EXPECT_EQ(amy.Await(PACKET_NOTI_LEAVE_CHAT).GetText(FLAG_USER_NAME), "Bobby");
    // The admission was used up by the first join, so going back needs a new enter. Carol, below,
    // never asked for one.
    EXPECT_FALSE(bobby.Join(id));
    Bot carol(backend, "Carol", {"--star", "3"});
    EXPECT_FALSE(carol.Join(id));
    EXPECT_EQ(Enter(bobby, id), "");

    // A lost connection is a leave, and the last administrator's leave closes the party for all.
    Bot::WaitUntil([&] { return Count(amy, PACKET_NOTI_ENTER_CHAT) == 1; });
    // Carol has to stand in the party room before Amber leaves, so that she is there to see the
    // door change back.
    carol.Enter(partyRoom);
    // Joining another room leaves the party. Amber is its only administrator, so this closes it
    // while Bobby is still inside, and he is sent out with the push awaited next.
    ASSERT_TRUE(amy.Join(partyRoom));
    bobby.Await(PACKET_GOOH);
    Bot::WaitUntil([&] {
        while (Count(carol, PACKET_CHAT_PARTY_ENTRANCE)) door = carol.Await(PACKET_CHAT_PARTY_ENTRANCE);
        return door.GetInt(FLAG_ACTIVE_TYPE) == 0;
    });
    // A closed party gives the same reason as an id that never existed.
    EXPECT_EQ(Enter(carol, id), "NotExistChatRoom");
    EXPECT_EQ(amy.Request(PACKET_STAR_CHAT_CHECK).GetInt(FLAG_CHAT_CHECK_RESULT), 0) << "the star may have another";

    const QString next = Open(amy);
    EXPECT_EQ(Enter(bobby, next), "");
    amy.Await(PACKET_NOTI_ENTER_CHAT);
    bobby.client.Disconnect();
    // The leave is awaited before Bobby connects again, so the server has dealt with the lost
    // connection by the time it is asked where he was.
    EXPECT_EQ(amy.Await(PACKET_NOTI_LEAVE_CHAT).GetLong(FLAG_USER_MIDX), bobby.midx);
    // Coming back, the member is named the party, which is still open.
    const Object place = Bot(backend, bobbyKey).Request(PACKET_RECONNECTION);
    EXPECT_EQ(place.GetText(FLAG_ROOM_NAME), next);
    EXPECT_EQ(place.GetInt(FLAG_STATE), 1);
}

// The server names the party that a member's lost connection left, for as long as it is open and the member has gone
// nowhere else, and lets the member join it again; otherwise the star's room, where the party stands.
TEST_F(ChatParties, AReconnectionNamesThePartyThatTheLostConnectionLeftWhileItIsOpen) {
    const QString id = Open(amy);
    EXPECT_EQ(Enter(bobby, id), "");
    amy.Await(PACKET_NOTI_ENTER_CHAT);
    // Here the server side ends the connection, where the test above had the client do it.
    backend.Admin({"drop", "Bobby"});
    EXPECT_EQ(amy.Await(PACKET_NOTI_LEAVE_CHAT).GetLong(FLAG_USER_MIDX), bobby.midx);

    Bot back(backend, bobbyKey);
    const Object place = back.Request(PACKET_RECONNECTION);
    // In this reply 1 is the good result, unlike the create and enter replies, where 0 means
    // success.
    EXPECT_EQ(place.GetInt(FLAG_RESULT), 1);
    // Room type 2 is a chat party and 1 is the star's room, as the last part of this test shows.
    EXPECT_EQ(place.GetInt(FLAG_ROOM_TYPE), 2);
    EXPECT_EQ(place.GetText(FLAG_ROOM_NAME), id);
    EXPECT_EQ(place.GetInt(FLAG_STATE), 1) << "no position in a chat party";
    ASSERT_TRUE(back.Join(id)) << "admitted without an enter of its own";
    EXPECT_EQ(amy.Await(PACKET_NOTI_ENTER_CHAT).GetLong(FLAG_USER_MIDX), bobby.midx);

    // Left by choice, the party is not named again.
    ASSERT_TRUE(back.Join(partyRoom));
    EXPECT_EQ(back.Request(PACKET_RECONNECTION).GetText(FLAG_ROOM_NAME), partyRoom);

    // A party that has closed since is not named: its last administrator has left it.
    EXPECT_EQ(Enter(back, id), "");
    // Bobby is dropped while the party is open and Amber leaves only afterwards. In this order the
    // server has a party to remember, and only its closing can explain why it is not named.
    backend.Admin({"drop", "Bobby"});
    amy.Await(PACKET_NOTI_LEAVE_CHAT);
    ASSERT_TRUE(amy.Join(partyRoom));
    // This answer confirms that the party is gone before the reconnection asks, so the result
    // below does not depend on timing.
    EXPECT_EQ(amy.Request(PACKET_STAR_CHAT_CHECK).GetInt(FLAG_CHAT_CHECK_RESULT), 0) << "the party has closed";
    const Object gone = Bot(backend, bobbyKey).Request(PACKET_RECONNECTION);
    EXPECT_EQ(gone.GetInt(FLAG_ROOM_TYPE), 1);
    EXPECT_EQ(gone.GetText(FLAG_ROOM_NAME), partyRoom);
}

// A leave that reaches the server as the connection ends (the request taken, no answer sent) is a leave all the same.
TEST_F(ChatParties, ALeaveThatArrivesAsTheConnectionEndsIsNotUndoneByTheReconnection) {
    // Amber stays inside through both rounds, so the party remains open and only Bobby's own leave
    // can keep it from being named.
    const QString id = Open(amy);
    // The two ways of leaving by choice: leaving the room outright, and joining another one.
    for (const char* leave : {"LeaveRoom", "JoinRoom"}) {
        Bot leaving(backend, bobbyKey);
        ASSERT_EQ(Enter(leaving, id), "") << leave;
        amy.Await(PACKET_NOTI_ENTER_CHAT);
        // The fault is set only after Enter, which joins a room itself and would otherwise be cut
        // off in the JoinRoom round.
        backend.Admin({"fault", leave, "disconnect"});
        if (QString(leave) == "LeaveRoom")
            leaving.client.LeaveRoom();
        else
            leaving.client.JoinRoom(partyRoom);
        Bot::WaitUntil([&] { return !leaving.lostReason.isEmpty(); }, "the end of the connection");
        // Switched off before the next connection is made, so that the fault hits only the request
        // under test.
        backend.Admin({"fault", leave, "off"});
        EXPECT_EQ(amy.Await(PACKET_NOTI_LEAVE_CHAT).GetLong(FLAG_USER_MIDX), bobby.midx) << leave;

        const Object place = Bot(backend, bobbyKey).Request(PACKET_RECONNECTION);
        EXPECT_EQ(place.GetInt(FLAG_ROOM_TYPE), 1) << leave;
        EXPECT_EQ(place.GetText(FLAG_ROOM_NAME), partyRoom) << leave;
    }
}

TEST_F(ChatParties, OnlyAnAmbassadorOrCoCreatorOpensAPartyWithATitleOfOneToFortyCharacters) {
    Bot carol(backend, "Carol", {"--star", "3"});
    backend.Admin({"role", "Carol", "moderator"});
    // The accepted case has to come last: a star has one open party at a time, so anything after
    // it would be refused for that reason and prove nothing about role or title.
    const struct {
        Bot* creator;
        QString title;
        int result;
    } cases[] = {
        {&bobby, "A title", 1},
        {&carol, "A title", 1},
        {&amy, "", 1},
        {&amy, QString(41, 'a'), 1},
        {&amy, QString("😀").repeated(40), 0},
    };
    bobby.Enter(partyRoom);
    // The check result is 1 for a talker, who may not open a party. For the ambassador it is 0
    // when one may be opened and 3, further down, when one is already open.
    EXPECT_EQ(bobby.Request(PACKET_STAR_CHAT_CHECK).GetInt(FLAG_CHAT_CHECK_RESULT), 1);
    for (const auto& [creator, title, result] : cases) {
        const Object reply = creator->Request(PACKET_STAR_CHAT_CREATE, Object().PutText(FLAG_CHAT_TITLE, title));
        // The size printed on failure is in UTF-16 units. The forty emoji have a size of 80 and
        // are still accepted, so the limit of forty counts whole characters.
        EXPECT_EQ(reply.GetInt(FLAG_RESULT), result) << title.size();
    }
    EXPECT_EQ(amy.Request(PACKET_STAR_CHAT_CHECK).GetInt(FLAG_CHAT_CHECK_RESULT), 3);

    // A fan of the fandom finds it; an admission that is never used keeps nobody out for long.
    const QList<Object> open = bobby.Request(PACKET_RANDOM_FANDOM_CHAT_LIST).GetObjectArray(FLAG_STAR_CHAT_INFO_LIST);
    // Exactly one party is listed, so the four refused requests left nothing behind.
    ASSERT_EQ(open.size(), 1);
    EXPECT_EQ(open[0].GetText(FLAG_CHAT_TITLE), QString("😀").repeated(40));
    EXPECT_EQ(open[0].GetInt(FLAG_CHAT_TALKER_MAX), 1000);
    // Daniel belongs to another star, and the party is not in the list he gets.
    Bot dan(backend, "Daniel", {"--star", "4"});
    EXPECT_TRUE(dan.Request(PACKET_RANDOM_FANDOM_CHAT_LIST).GetObjectArray(FLAG_STAR_CHAT_INFO_LIST).isEmpty());
}

TEST_F(ChatParties, AnEnterIsRefusedForAnUnknownPartyAFullOneOrTheKicked) {
    const QString id = Open(amy);
    Bot carol(backend, "Carol", {"--star", "3"});
    EXPECT_EQ(Enter(bobby, "chat0000"), "NotExistChatRoom");
    // The limit is lowered to two so that Amber and Bobby fill the party and Carol is the one too
    // many.
    backend.Admin({"chat-max", partyRoom, "2"});
    EXPECT_EQ(Enter(bobby, id), "");
    EXPECT_EQ(Enter(carol, id), "OverflowUser");
    // A limit of zero and a party that does not exist make the command itself fail, which shows
    // here as an exception.
    EXPECT_THROW(backend.Admin({"chat-max", partyRoom, "0"}), std::runtime_error);
    EXPECT_THROW(backend.Admin({"chat-time", "no such party", "1"}), std::runtime_error);

    EXPECT_EQ(amy.Request(PACKET_CHAT_KICK_USER, Object().PutLong(FLAG_USER_MIDX, bobby.midx)).GetInt(FLAG_RESULT), 0);
    bobby.Await(PACKET_CHAT_NOTI_KICK_USER);
    EXPECT_EQ(amy.Await(PACKET_NOTI_LEAVE_CHAT).GetLong(FLAG_USER_MIDX), bobby.midx);
    // With Bobby gone one of the two places is free, so the reason can only be the kick. Carol
    // then takes that place, which gives the 2/2 below.
    EXPECT_EQ(Enter(bobby, id), "Kicked");
    EXPECT_EQ(Enter(carol, id), "");
    EXPECT_TRUE(backend.Admin({"chat-parties"}).contains("2/2"));
}

TEST_F(ChatParties, MessagesReachEveryoneWithTheirIdTimeRankAndName) {
    const QString id = Open(amy);
    Enter(bobby, id);
    // Taken before the message is sent, so the message's timestamp may not be earlier.
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    // The markup in the text has to come back unchanged, as the whole body is compared below.
    const QString body = R"({"text":"<b>hi</b>"})";
    amy.Send(PACKET_CHAT, Object().PutText(FLAG_CHAT_MESSAGE, body));
    QStringList ids;
    // The sender is in this loop too: a message comes back to its author like to anyone else in
    // the party.
    for (Bot* bot : {&amy, &bobby}) {
        const Object message = bot->Await(PACKET_CHAT);
        EXPECT_EQ(message.GetLong(FLAG_USER_MIDX), amy.midx);
        EXPECT_EQ(message.GetText(FLAG_SENDER_USER_NAME), "Amber");
        EXPECT_EQ(message.GetInt(FLAG_CHAT_USER_PERMISSION), 0);
        EXPECT_EQ(message.GetByte(FLAG_MESSAGE_HIDE), 0);
        EXPECT_EQ(message.GetText(FLAG_CHAT_MESSAGE), body);
        EXPECT_GE(message.GetLong(FLAG_TIMESTAMP), before);
        ids << message.GetText(FLAG_MESSAGE_IDX);
    }
    bobby.Send(PACKET_CHAT, Object().PutText(FLAG_CHAT_MESSAGE, R"({"emo":12})"));
    for (Bot* bot : {&amy, &bobby}) {
        const Object message = bot->Await(PACKET_CHAT);
        EXPECT_EQ(message.GetInt(FLAG_CHAT_USER_PERMISSION), 3);
        ids << message.GetText(FLAG_MESSAGE_IDX);
    }
    // The loops filled the list as Amber then Bobby for each message, so entries 0 and 1 are the
    // first message and 2 and 3 the second. One message has one id for everybody, and two messages
    // differ.
    EXPECT_EQ(ids[0], ids[1]);
    EXPECT_EQ(ids[2], ids[3]);
    EXPECT_NE(ids[0], ids[2]);

    // Refused without a word: too long, or from outside the party.
    bobby.Send(PACKET_CHAT, Object().PutText(FLAG_CHAT_MESSAGE, QString(4097, 'a')));
    // Sent right after the overlong one by the same bot. Had the message of 4,097 characters been
    // delivered, it would be the first one Bobby takes below and its size would not match.
    bobby.Send(PACKET_CHAT, Object().PutText(FLAG_CHAT_MESSAGE, QString(4096, 'a')));
    Bot carol(backend, "Carol", {"--star", "3"});
    carol.Enter(partyRoom);
    carol.Send(PACKET_CHAT, Object().PutText(FLAG_CHAT_MESSAGE, "hello"));
    carol.Sync();
    EXPECT_EQ(bobby.Await(PACKET_CHAT).GetText(FLAG_CHAT_MESSAGE).size(), 4096);
    for (Bot* bot : {&amy, &bobby, &carol}) bot->Sync();
    // Bobby has taken his copy, so the one left is Amber's copy of the long message. Carol's would
    // add to the sum if it had gone anywhere.
    EXPECT_EQ(Count(amy, PACKET_CHAT) + Count(bobby, PACKET_CHAT) + Count(carol, PACKET_CHAT), 1);
    EXPECT_TRUE(backend.Log().contains("a message has at most 4,096 characters, not 4097"));
}

TEST_F(ChatParties, AMemberReactsOnceEachHalfSecond) {
    const QString id = Open(amy);
    Enter(bobby, id);
    // Types 0 and 5 are refused and do not start the half second, or the 2 after them would be
    // lost as well. The 3 comes too soon after the 2 and is dropped.
    for (const int type : {0, 5, 2, 3}) bobby.Send(PACKET_REACTION, Object().PutInt(FLAG_REACTION_TYPE, type));
    bobby.Sync();
    // Amber reacts within Bobby's half second and is still heard, so the limit is kept for each
    // member apart.
    amy.Send(PACKET_REACTION, Object().PutInt(FLAG_REACTION_TYPE, 4));
    // Amber syncs first so that the server has taken her reaction, and Bobby syncs after that to
    // collect it. The other way round he could count too early.
    amy.Sync();
    bobby.Sync();
    QList<int> seen;
    while (Count(bobby, PACKET_REACTION)) seen << bobby.Await(PACKET_REACTION).GetInt(FLAG_REACTION_TYPE);
    EXPECT_EQ(seen, (QList{2, 4}));
    // A little more than the half second, so that Bobby's next reaction is allowed.
    QThread::msleep(550);
    bobby.Send(PACKET_REACTION, Object().PutInt(FLAG_REACTION_TYPE, 1));
    EXPECT_EQ(amy.Await(PACKET_REACTION).GetInt(FLAG_REACTION_TYPE), 2);
    EXPECT_EQ(amy.Await(PACKET_REACTION).GetInt(FLAG_REACTION_TYPE), 4);
    EXPECT_EQ(amy.Await(PACKET_REACTION).GetInt(FLAG_REACTION_TYPE), 1);
}

// Who may delete, mute and kick whom: an administrator those of lower rank, anyone their own messages.
TEST_F(ChatParties, DeletesAndRestrictionsFollowTheRankRule) {
    Bot carol(backend, "Carol", {"--star", "3"});
    Bot dan(backend, "Daniel", {"--star", "3"});
    Bot erin(backend, "Erin_", {"--star", "3"});
    // Roles are given before anyone enters. The ranks are then Amber 0, Carol 1, Daniel and Erin_
    // 2, and Bobby 3.
    backend.Admin({"role", "Carol", "co-creator"});
    backend.Admin({"role", "Daniel", "moderator"});
    backend.Admin({"role", "Erin_", "moderator"});
    const QString id = Open(amy);
    for (Bot* bot : {&bobby, &carol, &dan, &erin}) Enter(*bot, id);
    // Lets the table below name its actors and senders as text, and lets the loops reach the whole
    // party.
    const QHash<QString, Bot*> bots{
        {"amy", &amy}, {"bobby", &bobby}, {"carol", &carol}, {"dan", &dan}, {"erin", &erin}};

    // Takes one chat message from each of the five inboxes, the sender's included, so that a round
    // of the table leaves none behind for the next.
    const auto say = [&](Bot& sender) {
        sender.Send(PACKET_CHAT, Object().PutText(FLAG_CHAT_MESSAGE, R"({"text":"hello"})"));
        Object message;
        for (Bot* bot : bots) message = bot->Await(PACKET_CHAT);
        return message.GetText(FLAG_MESSAGE_IDX);
    };
    // A delete needs a strictly higher rank or one's own message. Daniel (2) may delete Bobby's
    // (3) but not Carol's (1), and Erin_ (2) may not delete Daniel's, as equal rank is not enough.
    const struct {
        const char* actor;
        const char* sender;
        bool mayDelete;
    } deletes[] = {
        {"dan", "bobby", true},  {"dan", "carol", false}, {"dan", "dan", true},
        {"bobby", "dan", false}, {"erin", "dan", false},  {"carol", "dan", true},
        {"carol", "amy", false}, {"amy", "carol", true},  {"bobby", "bobby", true},
    };
    for (const auto& [actor, sender, mayDelete] : deletes) {
        const QString message = say(*bots[sender]);
        // The member named in the request is not the actor.
        bots[actor]->Send(PACKET_CHATPARTY_DELETE_MESSAGE,
                          Object().PutText(FLAG_MESSAGE_IDX, message).PutLong(FLAG_USER_MIDX, amy.midx));
        for (Bot* bot : bots) bot->Sync();
        EXPECT_EQ(Count(bobby, PACKET_CHATPARTY_DELETE_MESSAGE), mayDelete ? 1 : 0) << actor << " " << sender;
        // Bobby's notice is taken in the round that caused it, so the count in the next round
        // starts from zero again.
        if (mayDelete) {
            const Object deleted = bobby.Await(PACKET_CHATPARTY_DELETE_MESSAGE);
            EXPECT_EQ(deleted.GetText(FLAG_MESSAGE_IDX), message);
            EXPECT_EQ(deleted.GetByte(FLAG_MESSAGE_HIDE), 1);
        }
    }

    // A moderator mutes a talker, whose messages then go nowhere; a talker mutes nobody.
    EXPECT_TRUE(
        bobby.Request(PACKET_CHAT_MUTE_USER, Object().PutLong(FLAG_USER_MIDX, dan.midx)).Contains(FLAG_ERROR_CODE));
    // A refused mute is answered with an error code, while refused chat messages and deletes get
    // no answer.
    EXPECT_TRUE(
        dan.Request(PACKET_CHAT_MUTE_USER, Object().PutLong(FLAG_USER_MIDX, carol.midx)).Contains(FLAG_ERROR_CODE));
    EXPECT_FALSE(
        dan.Request(PACKET_CHAT_MUTE_USER, Object().PutLong(FLAG_USER_MIDX, bobby.midx)).Contains(FLAG_ERROR_CODE));
    EXPECT_EQ(bobby.Await(PACKET_CHAT_NOTI_MUTE_USER).GetLong(FLAG_USER_MIDX), bobby.midx);
    // Even the muted sender gets no copy back, so the count of zero holds for his own inbox too.
    bobby.Send(PACKET_CHAT, Object().PutText(FLAG_CHAT_MESSAGE, R"({"text":"let me speak"})"));
    bobby.Sync();
    EXPECT_EQ(Count(bobby, PACKET_CHAT), 0);
    EXPECT_EQ(Count(dan, PACKET_CHAT_NOTI_MUTE_USER), 0) << "told to the target alone";

    // The list and the restriction request, with the list's id yielding to the sender's party.
    const auto restrict = [&](Bot& actor, Bot& target, int state) {
        return actor.Request(PACKET_CHAT_USER_RESTRICTION, Object()
                                                               .PutText(FLAG_UID, "another party")
                                                               .PutLong(FLAG_USER_MIDX, target.midx)
                                                               .PutInt(FLAG_CHAT_USERRESTRICTION_TYPE, state));
    };
    EXPECT_TRUE(restrict(dan, carol, 2).Contains(FLAG_ERROR_CODE));
    EXPECT_EQ(restrict(carol, dan, 2).GetInt(FLAG_CHAT_USERRESTRICTION_TYPE), 2);
    dan.Await(PACKET_CHAT_NOTI_KICK_USER);
    const Object list = carol.Request(PACKET_CHAT_USER_RESTRICTION_LIST, Object().PutText(FLAG_UID, "x"));
    EXPECT_EQ(list.GetText(FLAG_UID), id);
    // One kick and one mute. The mute came from its own request and the kick from the restriction
    // request, yet both are in the one list.
    EXPECT_EQ(list.GetInt(FLAG_COUNT), 2);
    // Taking value(0) gives an empty object when the list is empty, so a missing entry fails the
    // comparison instead of stopping the program.
    EXPECT_EQ(list.GetObjectArray(FLAG_CHAT_KICK_LIST).value(0).GetText(FLAG_USER_NAME), "Daniel");
    EXPECT_EQ(list.GetObjectArray(FLAG_CHAT_MUTE_LIST).value(0).GetLong(FLAG_USER_MIDX), bobby.midx);
    // Sent without waiting for a reply, because a talker's request is not answered. The sync shows
    // that it has been dealt with.
    bobby.Send(PACKET_CHAT_USER_RESTRICTION_LIST);
    bobby.Sync();
    EXPECT_EQ(Count(bobby, PACKET_CHAT_USER_RESTRICTION_LIST), 0) << "a talker sees no list";
    EXPECT_EQ(Enter(dan, id), "Kicked");
    // Daniel is outside the party when his kick is lifted, so the target need not be present.
    restrict(carol, dan, 0);
    restrict(amy, bobby, 0);
    EXPECT_EQ(Enter(dan, id), "");
    bobby.Send(PACKET_CHAT, Object().PutText(FLAG_CHAT_MESSAGE, R"({"text":"free"})"));
    EXPECT_EQ(bobby.Await(PACKET_CHAT).GetText(FLAG_CHAT_MESSAGE), R"({"text":"free"})");

    // An administrator deletes the message of someone who has left, whatever their rank.
    const QString left = say(carol);
    ASSERT_TRUE(carol.Join(partyRoom));
    dan.Send(PACKET_CHATPARTY_DELETE_MESSAGE, Object().PutText(FLAG_MESSAGE_IDX, left));
    EXPECT_EQ(bobby.Await(PACKET_CHATPARTY_DELETE_MESSAGE).GetText(FLAG_MESSAGE_IDX), left);
}

TEST_F(ChatParties, AnOfferedRoleIsTakenByTheOneOfferedWithinThePlaces) {
    Bot carol(backend, "Carol", {"--star", "3"});
    const QString id = Open(amy);
    Enter(bobby, id);
    Enter(carol, id);
    // An offer and its acceptance are the same packet with the same fields, the granter in the To
    // field and the receiver in the From field. Who sends it decides which it is: the granter
    // offers and the receiver takes.
    const auto permission = [&](Bot& sender, Bot& granter, Bot& receiver, int role) {
        sender.Send(PACKET_CHAT_PERMISSION, Object()
                                                .PutLong(FLAG_USER_TO_MIDX, granter.midx)
                                                .PutLong(FLAG_USER_FROM_MIDX, receiver.midx)
                                                .PutInt(FLAG_CHAT_USER_PERMISSION, role));
        // Makes sure the server has handled this step before another bot sends the next one, as
        // packets from different connections have no order between them.
        sender.Sync();
    };

    permission(bobby, bobby, carol, 2);  // a talker offers nothing
    permission(bobby, amy, bobby, 1);    // nor takes what was not offered
    permission(amy, amy, bobby, 1);
    const Object offer = bobby.Await(PACKET_NOTI_COCREATOR);
    EXPECT_EQ(offer.GetLong(FLAG_CHAT_OWNER), amy.midx);
    EXPECT_EQ(offer.GetText(FLAG_UID), id);
    EXPECT_EQ(offer.GetText(FLAG_USER_NAME), "Amber");
    // Each of the next three differs from the open offer in one point, namely who takes it, who
    // granted it or which role, and none may bring a role.
    permission(carol, amy, carol, 1);    // another's offer
    permission(bobby, carol, bobby, 1);  // from another granter
    permission(bobby, amy, bobby, 2);    // another role
    for (Bot* bot : {&amy, &bobby, &carol}) {
        bot->Sync();
        EXPECT_EQ(Count(*bot, PACKET_CHAT_PERMISSION), 0);
    }
    EXPECT_EQ(Count(carol, PACKET_NOTI_MODERATOR) + Count(carol, PACKET_NOTI_COCREATOR), 0);

    permission(amy, amy, bobby, 1);
    bobby.Await(PACKET_NOTI_COCREATOR);
    permission(bobby, amy, bobby, 1);
    // Awaited at Carol, who has no part in the offer, to show that the new role is told to the
    // party.
    const Object taken = carol.Await(PACKET_CHAT_PERMISSION);
    EXPECT_EQ(taken.GetLong(FLAG_USER_MIDX), bobby.midx);
    EXPECT_EQ(taken.GetText(FLAG_USER_NAME), "Bobby");
    EXPECT_EQ(taken.GetInt(FLAG_CHAT_USER_PERMISSION), 1);
    carol.Sync();
    EXPECT_EQ(Users(carol)["Bobby"], 1);
    EXPECT_EQ(Administrators(carol), (QList{amy.midx, bobby.midx}));
    // The role also shows in Bobby's own admin info, so it is a role with the star and not just a
    // rank inside this party.
    EXPECT_EQ(bobby.Request(PACKET_USER_ADMIN_INFO).GetInt(FLAG_USER_ADMIN_TYPE), 1);

    // The new co-creator offers a moderator's place; the places of co-creators are full.
    permission(bobby, bobby, carol, 2);
    EXPECT_EQ(carol.Await(PACKET_NOTI_MODERATOR).GetLong(FLAG_CHAT_OWNER), bobby.midx);
    // Bobby is now a co-creator and may offer a lower role, but not his own.
    permission(bobby, bobby, carol, 1);
    // With Bobby these make four co-creators. The three never connect, so the places are counted
    // over the star's members and not over those in the party.
    for (const QString name : {"Filler_1", "Filler_2", "Filler_3"}) {
        backend.AddMember(name, {"--star", "3"});
        backend.Admin({"role", name, "co-creator"});
    }
    permission(amy, amy, carol, 1);
    // The one who offers is told that there is no place left, and no offer goes out.
    EXPECT_EQ(amy.Await(PACKET_PACKET_CHAT_NOTI_ADMIN_FULL).GetInt(FLAG_TYPE), 0);
    EXPECT_EQ(Count(carol, PACKET_NOTI_COCREATOR), 0);

    // A role given from outside shows in the party too.
    backend.Admin({"role", "Carol", "moderator"});
    // The change comes from a command and not from a bot's request, so there is no reply to wait
    // for and the room variable is watched instead.
    Bot::WaitUntil([&] { return Administrators(amy).contains(carol.midx); });
    amy.Sync();
    EXPECT_EQ(Users(amy)["Carol"], 2);
}

TEST_F(ChatParties, TheAmbassadorAloneAppointsAndTheListsFollow) {
    // Asked by an ordinary fan with no party open: the list of administrators belongs to the star
    // and can be read without a role. The ambassador stands in a field of its own.
    const Object empty = bobby.Request(PACKET_ADMIN_INFO, Object().PutText(FLAG_STAR_NAME, partyRoom));
    EXPECT_TRUE(empty.GetObjectArray(FLAG_CHAT_CHANGE_COCREATOR).isEmpty());
    EXPECT_EQ(empty.GetObject(FLAG_AMBASSADOR).GetLong(FLAG_USER_MIDX), amy.midx);
    EXPECT_EQ(empty.GetObject(FLAG_AMBASSADOR).GetInt(FLAG_CHAT_USER_PERMISSION), 0);

    // Kind 1 is a co-creator and 2 a moderator; change 1 gives the role and 0 takes it away. The
    // reply holds the lists as they stand afterwards, so the checks need no second request.
    const auto update = [&](Bot& sender, Bot& target, int kind, int change) {
        const Object entry =
            Object().PutLong(FLAG_USER_MIDX, target.midx).PutInt(FLAG_USER_ADMIN_TYPE, kind).PutInt(FLAG_TYPE, change);
        return sender.Request(PACKET_ADMIN_UPDATE,
                              Object().PutText(FLAG_STAR_NAME, partyRoom).PutObjectArray(FLAG_USER_LIST, {entry}));
    };
    EXPECT_TRUE(update(bobby, bobby, 2, 1).Contains(FLAG_ERROR_CODE));
    const Object added = update(amy, bobby, 2, 1);
    EXPECT_EQ(added.GetObjectArray(FLAG_CHAT_CHANGE_MODER).value(0).GetLong(FLAG_USER_MIDX), bobby.midx);
    EXPECT_EQ(added.GetObjectArray(FLAG_CHAT_CHANGE_MODER).value(0).GetInt(FLAG_CHAT_USER_PERMISSION), 2);
    // Daniel is the ambassador of another star, so making him a co-creator here would cost him
    // that role.
    Bot dan(backend, "Daniel", {"--star", "4"});
    backend.Admin({"role", "Daniel", "ambassador"});
    EXPECT_TRUE(update(amy, dan, 1, 1).GetObjectArray(FLAG_CHAT_CHANGE_COCREATOR).isEmpty())
        << "a role elsewhere is not taken away";
    EXPECT_TRUE(update(amy, bobby, 2, 0).GetObjectArray(FLAG_CHAT_CHANGE_MODER).isEmpty());
    // Back to 3, the same as a fan who never had a role.
    EXPECT_EQ(bobby.Request(PACKET_USER_ADMIN_INFO).GetInt(FLAG_USER_ADMIN_TYPE), 3);
}

TEST_F(ChatParties, TheClockBringsPointsInAnEventAndAMilestoneAtEachHour) {
    backend.Admin({"event", "1"});
    const QString id = Open(amy);
    Enter(bobby, id);
    const auto variable = [&](const QString& name) { return bobby.client.LastJoinedRoom()->variables.GetDouble(name); };
    const qint64 vita = amy.Request(PACKET_CHECK_VITAPOINTS).GetLong(FLAG_VITAPOINTS);
    // The clock is set in seconds, one short of the 300 at which points are due, so that it
    // crosses the mark by itself.
    backend.Admin({"chat-time", id, "299"});
    Bot::WaitUntil([&] { return variable(RoomVariable::ChatDuration) >= 300; });
    const Object points = bobby.Await(PACKET_VITA_METER_POINT_LOG);
    EXPECT_EQ(points.GetInt(FLAG_VITA_METER_POINT_TYPE), 0);
    EXPECT_EQ(points.GetLong(FLAG_VITAPOINTS), 10);
    // The ten points show in the total that Amber reads as well, so the log push goes with a real
    // change.
    EXPECT_EQ(amy.Request(PACKET_CHECK_VITAPOINTS).GetLong(FLAG_VITAPOINTS), vita + 10);
    // The countdown has started again from about 300 seconds, which gives the length of the
    // interval.
    EXPECT_GT(variable(RoomVariable::TimeUntilNextCheck), 290);

    // The command takes the star's room as well as the party's id, which was used above.
    backend.Admin({"chat-time", partyRoom, "3599"});
    // The value counts hours: 3,600 seconds give 1.
    EXPECT_EQ(bobby.Await(PACKET_CHAT_ACHIEVEMENT).GetLong(FLAG_ACHIEVEMENT_MINUTES), 1);
    backend.Admin({"chat-time", partyRoom, "22000"});
    // 22,000 seconds are a little over six hours. The next milestone Bobby takes is 6, so a jump
    // past several hours announces only the one reached and not 2 to 5.
    EXPECT_EQ(bobby.Await(PACKET_CHAT_ACHIEVEMENT).GetLong(FLAG_ACHIEVEMENT_MINUTES), 6);

    // Outside the event the clock runs on and brings no points.
    bobby.Sync();
    // The jumps above may have brought points of their own while the event was on. They are
    // cleared so that the count at the end covers only the time after it.
    bobby.inbox.removeIf([](const auto& push) { return push.cmd == PACKET_VITA_METER_POINT_LOG; });
    backend.Admin({"event", "2"});
    backend.Admin({"chat-time", id, "599"});
    Bot::WaitUntil([&] {
        const double seconds = variable(RoomVariable::ChatDuration);
        // The variable still holds about 22,000 until the new clock arrives, which the upper bound
        // keeps out. The lower bound makes sure that the mark at 600 has passed.
        return seconds >= 601 && seconds < 1000;
    });
    bobby.Sync();
    EXPECT_EQ(Count(bobby, PACKET_VITA_METER_POINT_LOG), 0);
}

TEST_F(ChatParties, PicturesAreListedFromTheSendersOwnIdsAndTheLinkIsTheCreators) {
    const QString id = Open(amy);
    Enter(bobby, id);
    const QString picture =
        "ChatImage/" + bobby.Request(PACKET_IMAGE_UUID, Object().PutInt(FLAG_TYPE, 1)).GetText(FLAG_IMAGE_UUID);
    const QString amys =
        "ChatImage/" + amy.Request(PACKET_IMAGE_UUID, Object().PutInt(FLAG_TYPE, 4)).GetText(FLAG_IMAGE_UUID);
    // Only the last key is an id handed out to Bobby for a picture. The first two are no such ids
    // and the third was given to Amber, so those messages are dropped.
    for (const QString& key : {QString("ChatImage/../quovara.sqlite"), QString("file:///etc/passwd"), amys, picture}) {
        const QString body = QString::fromUtf8(QJsonDocument(QJsonObject{{"pic", key}}).toJson(QJsonDocument::Compact));
        bobby.Send(PACKET_CHAT, Object().PutText(FLAG_CHAT_MESSAGE, body));
    }
    // The good message was sent last, so if another had been let through, Amber would take that
    // one first and the check would fail.
    const Object sent = amy.Await(PACKET_CHAT);
    EXPECT_TRUE(sent.GetText(FLAG_CHAT_MESSAGE).contains(picture));
    amy.Sync();
    EXPECT_EQ(Count(amy, PACKET_CHAT), 0);

    Bot carol(backend, "Carol", {"--star", "3"});
    Enter(carol, id);
    // The id in the request is ignored: Carol gets the pictures of the party that she is in.
    const QList<Object> photos =
        carol.Request(PACKET_PICTURE_LIST, Object().PutText(FLAG_UID, "another")).GetObjectArray(FLAG_PHOTOINFO_LIST);
    ASSERT_EQ(photos.size(), 1);
    EXPECT_EQ(photos[0].GetText(FLAG_PHOTO_URL), picture);
    EXPECT_EQ(photos[0].GetText(FLAG_USER_NAME), "Bobby");
    EXPECT_EQ(photos[0].GetText(FLAG_MESSAGE_IDX), sent.GetText(FLAG_MESSAGE_IDX));
    carol.Sync();
    EXPECT_EQ(Count(carol, PACKET_CHAT), 0) << "a late comer gets no earlier messages";
    amy.Send(PACKET_CHATPARTY_DELETE_MESSAGE, Object().PutText(FLAG_MESSAGE_IDX, sent.GetText(FLAG_MESSAGE_IDX)));
    // Waiting for the notice makes sure that the delete is done before the list is asked for. A
    // deleted message takes its picture off the list.
    carol.Await(PACKET_CHATPARTY_DELETE_MESSAGE);
    EXPECT_TRUE(carol.Request(PACKET_PICTURE_LIST).GetObjectArray(FLAG_PHOTOINFO_LIST).isEmpty());

    const auto share = [&](Bot& bot) {
        return bot.Request(PACKET_CHAT_DEEP_LINK_SHARE, Object().PutText(FLAG_UID, id));
    };
    bobby.Send(PACKET_CHAT_DEEP_LINK_SHARE);
    bobby.Sync();
    EXPECT_EQ(Count(bobby, PACKET_CHAT_DEEP_LINK_SHARE), 0) << "no link yet";
    const QString link = "quovara://open?chatRoomIndex=" + id;
    // Bobby tries once while there is no link and once after Amber has set hers, and neither
    // attempt may count.
    bobby.Send(PACKTE_CHAT_DEEP_LINK, Object().PutText(FLAG_CHAT_DEEP_LINK_URL, "quovara://elsewhere"));
    amy.Send(PACKTE_CHAT_DEEP_LINK, Object().PutText(FLAG_CHAT_DEEP_LINK_URL, link).PutText(FLAG_UID, id));
    // Puts Amber's link in place before Bobby's second attempt, which would otherwise not be sure
    // to come after it.
    amy.Sync();
    bobby.Send(PACKTE_CHAT_DEEP_LINK, Object().PutText(FLAG_CHAT_DEEP_LINK_URL, "quovara://elsewhere"));
    EXPECT_EQ(share(bobby).GetText(FLAG_CHAT_DEEP_LINK_URL), link);
    // Setting a link is not echoed to anybody; it is only given out when asked for.
    EXPECT_EQ(Count(amy, PACKTE_CHAT_DEEP_LINK) + Count(bobby, PACKTE_CHAT_DEEP_LINK), 0);
}

TEST_F(ChatParties, TheRelationAndTheReportsNameTheTargetAndTrustThePartysRecord) {
    const QString id = Open(amy);
    Enter(bobby, id);
    // The friend request goes from Bobby to Amber and stays unanswered, so the two sides see
    // different relations: 1 for the one who was asked and 2 for the one who asked.
    bobby.Request(PACKET_REQUEST_FRIEND, Object().PutLong(FLAG_USER_TO_MIDX, amy.midx));
    const auto relation = [&](Bot& caller, Bot& target) {
        // The star and the party named here are wrong on purpose. The answer is right all the
        // same, since the server goes by the party that the caller is in.
        return caller.Request(PACKET_CHAT_USER_RELATION, Object()
                                                             .PutText(FLAG_STAR_NAME, "another star")
                                                             .PutText(FLAG_UID, "another party")
                                                             .PutLong(FLAG_USER_MIDX, target.midx));
    };
    const Object asked = relation(amy, bobby);
    EXPECT_EQ(asked.GetInt(FLAG_USER_RELATION), 1) << "the target asked the caller";
    // The permission is the target's and not the caller's: 3 for Bobby here, and 0 for Amber in
    // the other direction.
    EXPECT_EQ(asked.GetInt(FLAG_CHAT_USER_PERMISSION), 3);
    EXPECT_EQ(asked.GetText(FLAG_USER_NAME), "Bobby");
    EXPECT_EQ(asked.GetLong(FLAG_USER_MIDX), bobby.midx);
    const Object asking = relation(bobby, amy);
    EXPECT_EQ(asking.GetInt(FLAG_USER_RELATION), 2);
    EXPECT_EQ(asking.GetInt(FLAG_CHAT_USER_PERMISSION), 0);
    Bot carol(backend, "Carol", {"--star", "3"});
    carol.Send(PACKET_CHAT_USER_RELATION, Object().PutLong(FLAG_USER_MIDX, amy.midx));
    carol.Sync();
    EXPECT_EQ(Count(carol, PACKET_CHAT_USER_RELATION), 0) << "outside a party";

    const QString picture =
        "ChatImage/" + bobby.Request(PACKET_IMAGE_UUID, Object().PutInt(FLAG_TYPE, 1)).GetText(FLAG_IMAGE_UUID);
    // The key has to be one given to Bobby, or the message would be dropped and there would be
    // nothing to report.
    bobby.Send(PACKET_CHAT, Object().PutText(FLAG_CHAT_MESSAGE, R"({"pic":")" + picture + R"("})"));
    const QString message = amy.Await(PACKET_CHAT).GetText(FLAG_MESSAGE_IDX);
    // The report blames Carol and names another picture, but the message id is Bobby's. The record
    // checked below has Bobby and the real picture, so the server looks both up by the message.
    const Object complete = amy.Request(PACKET_REPORT_CHAT_IMAGE, Object()
                                                                      .PutLong(FLAG_USER_MIDX, carol.midx)
                                                                      .PutInt(FLAG_REPORT_TYPE, 2)
                                                                      .PutText(FLAG_PHOTO_URL, "ChatImage/other")
                                                                      .PutText(FLAG_MESSAGE_IDX, message)
                                                                      .PutText(FLAG_REPORT_MESSAGE, "not nice"));
    // A report that succeeds says so in the field otherwise used for an error's text.
    EXPECT_EQ(complete.GetText(FLAG_ERROR_MESSAGE), "complete");
    const Object reported = amy.Request(
        PACKET_REPORT_MESSAGE,
        Object().PutText(FLAG_MESSAGE_IDX, message).PutInt(FLAG_REPORT_TYPE, 1).PutText(FLAG_REPORT_MESSAGE, ""));
    EXPECT_EQ(reported.GetText(FLAG_MESSAGE_IDX), message);
    // An unknown report type is refused and leaves no record, which is why exactly two are
    // expected below.
    EXPECT_TRUE(amy.Request(PACKET_REPORT_MESSAGE, Object().PutInt(FLAG_REPORT_TYPE, 9)).Contains(FLAG_ERROR_CODE));

    const QStringList reports = backend.Admin({"reports"}).split('\n');
    ASSERT_EQ(reports.size(), 2);
    const QStringList first = reports[0].split('\t');
    // Columns 2 to 6 are the reporter, the reported member, the kind, the report type and the
    // thing reported. The columns before them are not compared.
    EXPECT_EQ(first.mid(2, 5),
              (QStringList{QString::number(amy.midx), QString::number(bobby.midx), "chat picture", "2", picture}));
    const QStringList second = reports[1].split('\t');
    // Starts one column later, at the reported member. This request named nobody, so Bobby was
    // found through the message here as well.
    EXPECT_EQ(second.mid(3, 4), (QStringList{QString::number(bobby.midx), "message", "1", message}));
}

}  // namespace
