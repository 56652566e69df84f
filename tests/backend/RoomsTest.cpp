/*
 * Drives the backend through two signed-in bots and checks what members in a room learn of one
 * another: bodies, moves, chat, room variables, and the answers to the requests around a join. The
 * fixture signs both bots in anew for each test, and a test changes the server's side through
 * backend.Admin or by replacing a content file. Results come back in two ways, as state the bots
 * gather (peers, heard, inbox, lostReason) and as replies to Request. As pushes arrive on their
 * own, a test calls Settle, Sync, Await or WaitUntil before it looks at gathered state.
 */
#include "backend/BackendTest.h"

using namespace Flag;
using namespace Packet;
using namespace protocol;
using support::Bot;

namespace {

class Rooms : public BackendTest {
protected:
    /// Both have handled all that either has sent.
    void Settle() {
        // Alice comes twice because one pass is not enough: her first Sync gets her messages
        // handled, Bobby's brings him their effects and gets his own handled, and her second
        // brings her the effects of his.
        for (Bot* bot : {&alice, &bobby, &alice}) bot->Sync();
    }

    Bot alice{backend, "Alice", {"--star", "3", "--block", "spoiler"}};
    Bot bobby{backend, "Bobby"};
    // Must stay below alice: members are initialised in the order of declaration, and this one
    // reads the character she received at sign-in.
    const QString partyRoom = alice.character.GetText(FLAG_STAR_NAME);
};

TEST_F(Rooms, UsersSeeEachOtherFromPublishingUntilLeaving) {
    alice.Enter("Lobby", {1, 2, 3});
    // Set before Bobby is in the room, so the 7 he finds below must come from what the server
    // keeps of Alice and not from a live update.
    alice.SetAction(7);
    bobby.Enter(partyRoom);
    ASSERT_TRUE(bobby.Join("Lobby"));
    // A move alone publishes no body in the Lobby. Bobby's body was published in the party room,
    // so neither bot may list the other yet, although both are in the same room.
    bobby.MoveTo({4, 0, 0});
    Settle();
    EXPECT_TRUE(alice.peers.isEmpty() && bobby.peers.isEmpty()) << "a body from another room does not count";

    bobby.Appear({5, 0, 0});
    Settle();
    ASSERT_EQ(alice.peers.size(), 1);
    ASSERT_EQ(bobby.peers.size(), 1);
    EXPECT_EQ(alice.Peer("Bobby")->entryPoint.x, 5);
    EXPECT_EQ(bobby.Peer("Alice")->variables.GetInt(UserVariable::action), 7);

    // Waits for the echo of values that have not changed.
    bobby.Appear({5, 0, 0});
    bobby.MoveTo({6, 0, 0});
    // The second Appear repeats x = 5, which Alice already has, so its arrival could not be told
    // from the old state. The move to 6 is a new value, and seeing it shows that the updates
    // before it did no harm.
    Bot::WaitUntil([&] { return alice.Peer("Bobby")->variables.GetDouble(UserVariable::x) == 6; });

    ASSERT_TRUE(bobby.Join(partyRoom));
    Bot::WaitUntil([&] { return alice.peers.isEmpty(); });
    bobby.Enter("Lobby");
    Bot::WaitUntil([&] { return alice.peers.size() == 1; });
    // The second way to leave: the first was a join to another room, this is a lost connection.
    // Bobby had to enter again in between, or the empty peer list would prove nothing.
    bobby.client.Disconnect();
    Bot::WaitUntil([&] { return alice.peers.isEmpty(); });
}

TEST_F(Rooms, ABodyMustBeTheSendersOwnAndFlat) {
    alice.Enter("Lobby");
    bobby.Enter("Lobby");
    // Each body breaks one rule: another member's id, another member's name, an object nested
    // where a flat value belongs, a text instead of an object, and no value.
    for (const Value& body :
         QList<Value>{bobby.Body().PutLong(FLAG_USER_MIDX, alice.midx), bobby.Body().PutText(FLAG_USER_NAME, "Alice"),
                      bobby.Body().PutObject(FLAG_USER_HAIR, bobby.Body()), "text", Value()}) {
        bobby.client.SetUserVariables(Object().Put(UserVariable::body, body));
        Settle();
        // Alice must still hold the body from Bobby's Enter. Since no round restores it, a wrong
        // body let through once would also show in the rounds after it.
        EXPECT_TRUE(alice.Peer("Bobby")->variables.GetObject(UserVariable::body) == bobby.Body());
    }
}

TEST_F(Rooms, ChatReachesTheRoomWithItsSenderAndNoOther) {
    Bot carol(backend, "Carol");
    carol.Enter(partyRoom);
    alice.Enter("Lobby");
    bobby.Enter("Lobby");
    alice.Say("<b>안녕</b> 😀");
    // Sent to the old room by a client that has not yet heard of its own move.
    bobby.client.JoinRoom(partyRoom);
    bobby.Say("too late");
    // Once settled, Bobby's client knows its new room, so the long message below goes to the party
    // room, where Carol is.
    Settle();
    carol.Sync();
    // The one message is Alice's own, echoed to her; "too late" reached neither the room Bobby
    // left nor the one he was moving to.
    ASSERT_EQ(alice.heard.size(), 1);
    EXPECT_TRUE(alice.heard[0].sender->isItMe);
    EXPECT_TRUE(carol.heard.isEmpty());

    bobby.Say(QString(100'000, 'a'));
    Bot::WaitUntil([&] { return !carol.heard.isEmpty(); });
    EXPECT_EQ(carol.heard[0].sender->name, "Bobby");
    // A long message is cut and still delivered: 100,000 characters go in and the first 1,000 come
    // out.
    EXPECT_EQ(carol.heard[0].message.size(), 1000);
    EXPECT_EQ(alice.heard[0].message, "<b>안녕</b> 😀");
}

TEST_F(Rooms, RoomVariablesComeWithTheJoinAndChangeOneAtATime) {
    EXPECT_FALSE(alice.Join("No such star"));
    ASSERT_TRUE(alice.Join(partyRoom));
    const platform::RoomPtr room = alice.client.LastJoinedRoom();
    EXPECT_EQ(room->groupId, "PartyRoom");
    EXPECT_EQ(room->variables.Get(RoomVariable::Administrators).GetType(), Type::ObjectArray);
    EXPECT_EQ(room->variables.Get(RoomVariable::StreamingAdminList).GetType(), Type::LongArray);

    QStringList events;
    // Subscribed after the join, so the variables that came with it are not recorded. Names within
    // one event are joined by '+' and events by a blank, so two variables changed in one event
    // would read "A+B" and fail the comparison below.
    alice.client.onRoomVariablesUpdate.Subscribe(this,
                                                 [&](const auto& event) { events << event.changedVars.join('+'); });
    backend.Admin({"vita", partyRoom, "1200"});
    backend.Admin({"role", "Bobby", "moderator", partyRoom});
    ASSERT_TRUE(bobby.Join(partyRoom));
    // Both ask to be listed, but only Bobby holds a role here. Alice's request must add nothing to
    // the list and raise no event, which is why StreamingAdminList appears once.
    for (Bot* bot : {&alice, &bobby})
        bot->Request(PACKET_STREAMING_JOINING_ADMINS, Object().PutBool(FLAG_STREAMING_JOINING, true));
    Settle();
    EXPECT_EQ(events.join(' '), "FandomVita Administrators UserCount StreamingAdminList");
    EXPECT_EQ(room->variables.GetDouble(RoomVariable::FandomVita), 1200);
    EXPECT_EQ(room->variables.GetInt(RoomVariable::UserCount), 2);
    EXPECT_EQ(room->variables.GetLongArray(RoomVariable::StreamingAdminList), QList{bobby.midx});

    bobby.client.Disconnect();
    Bot::WaitUntil([&] { return room->variables.GetInt(RoomVariable::UserCount) == 1; });
    // Read without a wait of its own, so the server must take Bobby off the list no later than it
    // sends the lowered count.
    EXPECT_TRUE(room->variables.GetLongArray(RoomVariable::StreamingAdminList).isEmpty());
}

TEST_F(Rooms, TheJoinChainsAreAnsweredFromWhatIsStored) {
    backend.Admin({"role", "Bobby", "ambassador", partyRoom});
    // No star is named, so the role is for Alice's own. A star has one ambassador, hence Bobby
    // loses the role he was given a line earlier: his type goes from 0 to 3.
    backend.Admin({"role", "Alice", "ambassador"});
    backend.Admin({"vita", partyRoom, "50"});
    bobby.Enter(partyRoom);
    alice.Enter("Lobby");

    // Each change of role is pushed to the signed-in member: Bobby's own, then its loss to Alice.
    EXPECT_EQ(bobby.Await(PACKET_USER_ADMIN_INFO).GetInt(FLAG_USER_ADMIN_TYPE), 0);
    EXPECT_EQ(bobby.Await(PACKET_USER_ADMIN_INFO).GetInt(FLAG_USER_ADMIN_TYPE), 3);
    EXPECT_EQ(alice.Await(PACKET_USER_ADMIN_INFO).GetText(FLAG_STAR_NAME), partyRoom);
    EXPECT_EQ(alice.Request(PACKET_USER_ADMIN_INFO).GetText(FLAG_STAR_NAME), partyRoom);
    EXPECT_EQ(bobby.Request(PACKET_USER_ADMIN_INFO).GetInt(FLAG_USER_ADMIN_TYPE), 3);
    const QList<Object> portals = alice.Request(PACKET_LOBBY_PARTY_ROOM_LIST).GetObjectArray(FLAG_LIST);
    ASSERT_EQ(portals.size(), 5);
    EXPECT_EQ(portals[0].GetText(FLAG_STAR_NAME), partyRoom);
    // The one person counted is Bobby; Alice is in the Lobby.
    EXPECT_EQ(portals[0].GetInt(FLAG_COUNT), 1);
    EXPECT_EQ(alice.Request(PACKET_CHECK_VITAPOINTS).GetLong(FLAG_VITAPOINTS), 50);
    const QList<Object> blocked = alice.Request(PACKET_WORD_BLOCK_LIST).GetObjectArray(FLAG_WORD_BLOCK_LIST);
    EXPECT_EQ(blocked.value(0).GetText(FLAG_WORD_BLOCK), "spoiler");
    EXPECT_FALSE(alice.Request(PACKET_EVENT_STATUS).Contains(FLAG_ERROR_CODE));

    // The four years are the shop's opening and closing, then the start and end of purchases.
    // State 0 means purchases are running, 1 that the shop is open but they start later (2998),
    // and 2 that it is closed.
    const std::pair<QByteArray, int> shopTimes[] = {
        {"2000,2999,2000,2999", 0}, {"2000,2999,2998,2999", 1}, {"2000,2001,2000,2001", 2}};
    // Taken by value, because append changes the text. With the comma added at the end, the
    // replacement completes the last date too: "2000,2999" becomes
    // "2000-01-01T00:00:00Z,2999-01-01T00:00:00Z,".
    for (auto [years, state] : shopTimes) {
        backend.ReplaceCdnFile("ContentData/FandomShopOperation.txt",
                               "header\n1," + years.append(',').replace(",", "-01-01T00:00:00Z,"));
        EXPECT_EQ(alice.Request(PACKET_FANDOMSHOP_STATUS).GetInt(FLAG_STATUS), state);
    }

    // The shop reads the backend's clock, which the admin moves on, never back, and resets.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    backend.ReplaceCdnFile(
        "ContentData/FandomShopOperation.txt",
        "header\n1," + QStringList({now.addSecs(3600).toString(Qt::ISODate), now.addSecs(7200).toString(Qt::ISODate),
                                    now.addSecs(3600).toString(Qt::ISODate), now.addSecs(7200).toString(Qt::ISODate)})
                           .join(',')
                           .toUtf8());
    EXPECT_EQ(alice.Request(PACKET_FANDOMSHOP_STATUS).GetInt(FLAG_STATUS), 2);
    // The window runs from 60 to 120 minutes ahead, so 90 minutes lands inside it.
    backend.Admin({"clock", "+90m"});
    EXPECT_EQ(alice.Request(PACKET_FANDOMSHOP_STATUS).GetInt(FLAG_STATUS), 0);
    // In turn: a step back, a sign without a number, a number without a sign, and a unit that is
    // not known.
    for (const QString wrong : {"-1h", "+", "90", "+1w"}) EXPECT_ANY_THROW(backend.Admin({"clock", wrong}));
    backend.Admin({"clock", "now"});
    EXPECT_EQ(alice.Request(PACKET_FANDOMSHOP_STATUS).GetInt(FLAG_STATUS), 2);

    EXPECT_FALSE(bobby.Request(PACKET_CHAT_PARTY_ENTRANCE).Contains(FLAG_ERROR_CODE));
    // The id in the answer is that of the star's ambassador, Alice, not of Bobby who asks.
    EXPECT_EQ(bobby.Request(PACKET_PARTY_ROOM_INFO).GetLong(FLAG_USER_MIDX), alice.midx);
    const Object figures = bobby.Request(PACKET_SMART_INFO, Object().PutInt(FLAG_TYPE, 2));
    EXPECT_EQ(figures.GetInt(FLAG_TYPE), 2);
    EXPECT_EQ(figures.GetInt(FLAG_MEMBERSHIP), 1);
}

TEST_F(Rooms, TheDirectoryListsEveryStarOnceAndSearchesInAnyCase) {
    QStringList names;
    for (int page = 0;; ++page) {
        const Object reply = alice.Request(PACKET_PARTY_ROOM_LIST, Object().PutInt(FLAG_PAGE, page));
        const QList<Object> rows = reply.GetObjectArray(FLAG_PARTY_ROOM_LIST);
        for (const Object& row : rows) names.append(row.GetText(FLAG_STAR_NAME));
        ASSERT_FALSE(rows.isEmpty());
        if (reply.GetBool(FLAG_END_OF_LIST)) break;
        // Pages count from 0 and hold ten rows; just the one flagged as the end may be shorter.
        // The check also stops the test if a short page comes without the flag.
        ASSERT_EQ(rows.size(), 10);
    }
    EXPECT_EQ(names.first(), partyRoom);
    EXPECT_EQ(names.removeDuplicates(), 0);
    // The trimmed table has one line break fewer than it has lines, which leaves out the header: a
    // header and 30 stars give 30.
    EXPECT_EQ(names.size(), Content("Data/StarDatas.tsv").trimmed().count('\n'));

    // One word is in lower case with a blank behind it, the other is a fandom's name in upper
    // case. Both must find the star, yet the reply repeats the word exactly as sent.
    for (const QString& word : {partyRoom.toLower() + ' ', alice.character.GetText(FLAG_FANDOM_NAME).toUpper()}) {
        const Object reply = bobby.Request(PACKET_PARTY_ROOM_LIST_SEARCH, Object().PutText(FLAG_WORD, word));
        EXPECT_EQ(reply.GetText(FLAG_WORD), word);
        EXPECT_EQ(reply.GetObjectArray(FLAG_PARTY_ROOM_LIST).value(0).GetText(FLAG_STAR_NAME), partyRoom);
    }
    // Pages outside the list are answered as its end. INT32_MAX times ten rows does not fit in 32
    // bits, so a row offset worked out in an int would overflow.
    for (const int page : {-1, INT32_MAX})
        EXPECT_TRUE(alice.Request(PACKET_PARTY_ROOM_LIST, Object().PutInt(FLAG_PAGE, page)).GetBool(FLAG_END_OF_LIST));
}

TEST_F(Rooms, ReconnectionFindsTheLastRoomAndPosition) {
    const auto member = backend.AddMember("Carol");
    Bot before(backend, member);
    EXPECT_EQ(before.Request(PACKET_RECONNECTION).GetInt(FLAG_RESULT), 0);
    before.Enter(partyRoom, {1, 2, 3});
    backend.Admin({"drop", "Carol"});

    // A new connection of the same member, so room and position must come from the server and not
    // from the bot.
    const Object place = Bot(backend, member).Request(PACKET_RECONNECTION);
    EXPECT_EQ(place.GetInt(FLAG_RESULT), 1);
    EXPECT_EQ(place.GetInt(FLAG_ROOM_TYPE), 1);
    EXPECT_EQ(place.GetText(FLAG_ROOM_NAME), partyRoom);
    EXPECT_EQ(place.GetInt(FLAG_STATE), 0);
    EXPECT_EQ(place.GetObject(FLAG_POSITION).GetFloat(FLAG_Z), 3);
}

// What the app's journeys cut connections with: the goodbye comes instead of the answer, or right behind it.
TEST_F(Rooms, AFaultEndsTheConnectionAtARequestOrBehindItsAnswer) {
    for (const auto& [fault, isAnswered] : {std::pair{"disconnect", false}, {"disconnect-after", true}}) {
        Bot carol(backend, isAnswered ? "Carol_2" : "Carol_1");
        backend.Admin({"fault", PACKET_RECONNECTION, fault});
        carol.Send(PACKET_RECONNECTION);
        // Waits for the loss and not for an answer, since in the first round no answer comes.
        Bot::WaitUntil([&] { return !carol.lostReason.isEmpty(); }, "the end of the connection");
        EXPECT_EQ(carol.lostReason, (isAnswered ? "dropped after " : "dropped at ") + PACKET_RECONNECTION);
        EXPECT_EQ(std::ranges::count(carol.inbox, PACKET_RECONNECTION, &platform::ExtensionResponseEvent::cmd),
                  isAnswered ? 1 : 0);
        backend.Admin({"fault", PACKET_RECONNECTION, "off"});
    }
    EXPECT_EQ(alice.Request(PACKET_RECONNECTION).GetInt(FLAG_RESULT), 0) << "the fault is off";
}

}  // namespace
