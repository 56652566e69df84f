/*
 * Runs scripted members against the backend and checks friendships from request to block, along
 * with reports, chat invitations, following a friend into a room, profiles and star ranks. A
 * member acts through Request and the test checks the reply, while what the other side is told
 * arrives as a push and is picked up with Await. Admin commands set up friendships, roles,
 * invitations and scores directly, or read back what was stored. One list command serves both as
 * reply and as push, so older pushes have to be cleared before the list is read.
 */
#include "backend/BackendTest.h"

using namespace Flag;
using namespace Packet;
using namespace protocol;
using support::Bot;

namespace {

// GoogleTest builds a new fixture object for each test, so Alice and Bobby are constructed anew
// every time; a test that needs a third member creates it itself.
class Friends : public BackendTest {
protected:
    // Returns the reply unchecked, so a test that depends on the request being taken passes it
    // through Refused or checks its effect.
    Object Ask(Bot& from, const Bot& to) {
        return from.Request(PACKET_REQUEST_FRIEND, Object().PutLong(FLAG_USER_TO_MIDX, to.midx));
    }
    // One command carries both answers: FLAG_FLAG true accepts the request and false ignores it.
    // The midx sent is that of the member who asked, not of the one answering.
    Object Answer(Bot& self, const Bot& requester, bool accept) {
        return self.Request(PACKET_ADD_FRIEND,
                            Object().PutLong(FLAG_USER_MIDX, requester.midx).PutBool(FLAG_FLAG, accept));
    }
    // The body shared by commands that act on one other member, such as block, unblock, unfriend,
    // join and profile.
    static Object On(const Bot& other) { return Object().PutLong(FLAG_USER_MIDX, other.midx); }
    // Keeps the order of the reply's rows, so comparing the result with a QList checks the order
    // as well as the members.
    QList<qint64> FriendsOf(Bot& bot, int page = 1) {
        QList<qint64> midxs;
        for (const Object& row :
             bot.Request(PACKET_FRIEND_LIST, Object().PutInt(FLAG_PAGE, page)).GetObjectArray(FLAG_USER_LIST))
            midxs.append(row.GetLong(FLAG_USER_MIDX));
        return midxs;
    }
    /// Leaves out the requests pushed before.
    QList<qint64> RequestsTo(Bot& bot) {
        // Sync comes before the removal so that pushes still under way are in the inbox when it is
        // swept. Push and reply have the same command, and a leftover push could otherwise be
        // taken for the reply requested below.
        bot.Sync();
        bot.inbox.removeIf([](const auto& event) { return event.cmd == PACKET_LIST_REQUEST_FRIEND; });
        QList<qint64> midxs;
        const Object reply = bot.Request(PACKET_LIST_REQUEST_FRIEND);
        // Type 0 marks the full list given as a reply; the push for a new request carries 1, so
        // this also proves that the right one was read.
        EXPECT_EQ(reply.GetInt(FLAG_TYPE), 0);
        for (const Object& row : reply.GetObjectArray(FLAG_FRIEND_LIST)) midxs.append(row.GetLong(FLAG_USER_MIDX));
        return midxs;
    }
    // A reply counts as refused when it carries a non-empty error code, whatever its other fields
    // say.
    static bool Refused(const Object& reply) { return !reply.GetText(FLAG_ERROR_CODE).isEmpty(); }

    Bot alice{backend, "Alice"};
    Bot bobby{backend, "Bobby"};
};

TEST_F(Friends, ARequestReachesItsTargetAndAnAcceptMakesBothFriends) {
    // Bobby is in the lobby before Alice asks, so the request reaches him as pushes: first the
    // list row, then a notice.
    bobby.Enter("Lobby");
    EXPECT_FALSE(Refused(Ask(alice, bobby)));
    const Object pushed = bobby.Await(PACKET_LIST_REQUEST_FRIEND);
    EXPECT_EQ(pushed.GetInt(FLAG_TYPE), 1);
    // An assertion rather than an expectation, because the next line indexes row 0.
    ASSERT_EQ(pushed.GetObjectArray(FLAG_FRIEND_LIST).size(), 1);
    EXPECT_EQ(pushed.GetObjectArray(FLAG_FRIEND_LIST)[0].GetText(FLAG_USER_NAME), "Alice");
    const Object notice = bobby.Await(PACKET_NOTI_MESSAGE);
    EXPECT_EQ(notice.GetInt(FLAG_NOTI_TYPE), 1);
    EXPECT_EQ(notice.GetLong(FLAG_USER_MIDX), alice.midx);
    // The stored list has to agree with the push: exactly one request, from Alice.
    EXPECT_EQ(RequestsTo(bobby), QList{alice.midx});

    // Accepting has three results to check: Bobby's reply names Alice, and Alice gets both a
    // friend row and a notice that name Bobby. Notice type 3 tells of an acceptance, where type 1
    // told of a request.
    const Object accepted = Answer(bobby, alice, true);
    EXPECT_EQ(accepted.GetLong(FLAG_USER_MIDX), alice.midx);
    EXPECT_TRUE(accepted.GetBool(FLAG_FLAG));
    const Object row = alice.Await(PACKET_ADD_FRIEND);
    EXPECT_EQ(row.GetLong(FLAG_USER_MIDX), bobby.midx) << "the asker's card learns of its new friend";
    EXPECT_TRUE(row.GetBool(FLAG_FLAG));
    const Object told = alice.Await(PACKET_NOTI_MESSAGE);
    EXPECT_EQ(told.GetInt(FLAG_NOTI_TYPE), 3);
    EXPECT_EQ(told.GetLong(FLAG_USER_MIDX), bobby.midx);
    EXPECT_EQ(told.GetText(FLAG_NOTI_MESSAGE), "Bobby accepted your friend request");
    EXPECT_EQ(FriendsOf(alice), QList{bobby.midx});
    const Object list = bobby.Request(PACKET_FRIEND_LIST, Object().PutInt(FLAG_PAGE, 1));
    // Alice's bot is still connected, so the one friend is also counted as online.
    EXPECT_EQ(list.GetLong(FLAG_COUNT), 1);
    EXPECT_EQ(list.GetLong(FLAG_FRIEND_ONLINE_COUNT), 1);
    EXPECT_EQ(list.GetObjectArray(FLAG_USER_LIST)[0].GetInt(FLAG_USER_ONLINE), 1);
    // An accepted request is used up and must not stay in the list beside the new friendship.
    EXPECT_TRUE(RequestsTo(bobby).isEmpty());
}

TEST_F(Friends, AcceptAllPassesOverARequestABlockDroppedAndTellsTheAccepted) {
    Bot carol(backend, "Carol");
    Ask(carol, alice);
    Ask(bobby, alice);
    // Bobby blocks the very member he has asked, which drops his own pending request; Carol's
    // stays.
    bobby.Request(PACKET_FRIEND_BLOCK_ADD, On(alice));
    // Alice did not withdraw anything herself, so she learns of it by a push with FLAG_FLAG 0. A
    // requester's own cancel is answered with 1.
    const Object dropped = alice.Await(PACKET_FRIEND_RQUEST_CANCEL);
    EXPECT_EQ(dropped.GetInt(FLAG_FLAG), 0) << "her open inbox loses the blocker's row";
    EXPECT_EQ(dropped.GetLong(FLAG_USER_FROM_MIDX), bobby.midx);

    // An inbox that still lists him.
    EXPECT_FALSE(
        Refused(alice.Request(PACKET_CS_FRIEND_REQUEST_ALL_ACCEPT,
                              Object().PutLongArray(FLAG_USER_LIST, {bobby.midx, carol.midx}).PutInt(FLAG_TYPE, 0))));
    // The list sent named Bobby and Carol with type 0. Bobby's request was gone, so he is skipped
    // without failing the whole command, and Carol alone becomes a friend.
    EXPECT_EQ(FriendsOf(alice), QList{carol.midx});
    EXPECT_EQ(carol.Await(PACKET_NOTI_MESSAGE).GetText(FLAG_NOTI_MESSAGE), "Alice accepted your friend request");
    EXPECT_TRUE(RequestsTo(alice).isEmpty());
}

TEST_F(Friends, RequestsThatCameInWhileAwayLightTheAlertsAtTheFirstLobbyEntry) {
    Bot carol(backend, "Carol");
    Ask(carol, alice);
    Ask(bobby, alice);
    // The first Sync and the clear remove the pushes that the two Ask calls caused. What the inbox
    // holds afterwards stems from the notice request, and the second Sync makes sure it has
    // arrived.
    for (Bot* bot : {&alice, &carol}) {
        bot->Sync();
        bot->inbox.clear();
        bot->Request(PACKET_QUOVARA_NOTICE);
        bot->Sync();
    }
    const Object notice = alice.Await(PACKET_NOTI_MESSAGE);
    EXPECT_EQ(notice.GetInt(FLAG_NOTI_TYPE), 1);
    // Two waiting requests give one notice with their number, not one notice each.
    EXPECT_EQ(notice.GetText(FLAG_NOTI_MESSAGE), "2 friend requests are waiting");
    // Looks at the inbox as it stands instead of waiting, which proves absence because Carol's bot
    // was synced after her request.
    EXPECT_FALSE(std::ranges::any_of(carol.inbox, [](const auto& event) { return event.cmd == PACKET_NOTI_MESSAGE; }))
        << "nothing waits for her";
}

TEST_F(Friends, AnIgnoreOrAWithdrawalLeavesNoRequest) {
    Ask(alice, bobby);
    // An ignore is a valid answer: the reply carries false, the request disappears and no
    // friendship comes of it.
    const Object ignored = Answer(bobby, alice, false);
    EXPECT_FALSE(ignored.GetBool(FLAG_FLAG));
    EXPECT_TRUE(RequestsTo(bobby).isEmpty());
    EXPECT_TRUE(FriendsOf(alice).isEmpty());

    // Alice asks again after being ignored, so that there is a new request for her to withdraw.
    Ask(alice, bobby);
    const Object cancelled =
        alice.Request(PACKET_FRIEND_RQUEST_CANCEL,
                      Object().PutLong(FLAG_USER_FROM_MIDX, alice.midx).PutLong(FLAG_USER_TO_MIDX, bobby.midx));
    // The two sides are told apart by FLAG_FLAG: 1 in the reply to the one who cancels, 0 in the
    // push to the one who was asked.
    EXPECT_EQ(cancelled.GetInt(FLAG_FLAG), 1);
    const Object told = bobby.Await(PACKET_FRIEND_RQUEST_CANCEL);
    EXPECT_EQ(told.GetInt(FLAG_FLAG), 0);
    EXPECT_EQ(told.GetLong(FLAG_USER_FROM_MIDX), alice.midx);
    EXPECT_TRUE(RequestsTo(bobby).isEmpty());
}

TEST_F(Friends, CrossingRequestsMakeFriendsAndAnUnfriendReachesBoth) {
    Ask(alice, bobby);
    // Bobby asks while Alice's request to him is pending. This counts as accepting it, so no
    // Answer is sent and Alice still gets her friend row.
    Ask(bobby, alice);
    EXPECT_TRUE(alice.Await(PACKET_ADD_FRIEND).GetBool(FLAG_FLAG));
    EXPECT_EQ(FriendsOf(alice), QList{bobby.midx});

    // Each side is given the midx of the other: the reply to Alice names Bobby, and the push to
    // Bobby names Alice.
    EXPECT_EQ(alice.Request(PACKET_FRIEND_DELETE, On(bobby)).GetLong(FLAG_USER_MIDX), bobby.midx);
    EXPECT_EQ(bobby.Await(PACKET_FRIEND_DELETE).GetLong(FLAG_USER_MIDX), alice.midx);
    EXPECT_TRUE(FriendsOf(bobby).isEmpty());
}

TEST_F(Friends, RequestsThatNobodyMayMakeAreRefusedAndKeepNothing) {
    Bot carol(backend, "Carol");
    // Two real requests are left pending, Carol to Alice and Alice to Bobby. Several cases below
    // need them to differ from a valid call in just one point, and the end of the test checks that
    // both survived.
    Ask(carol, alice);
    Ask(alice, bobby);
    // Each request is sent while the list is being built, from top to bottom, so all have run
    // before the first check. The direction of a request matters: Alice cannot accept Bobby when
    // she is the one who asked, and Bobby cannot cancel what Alice sent him. The accept without a
    // midx stands for member 0. Carol's request does exist, so the answer-all fails for its type 2
    // and not for its list.
    const QList<std::pair<QString, Object>> cases{
        {"a request to oneself", alice.Request(PACKET_REQUEST_FRIEND, Object().PutLong(FLAG_USER_TO_MIDX, alice.midx))},
        {"a request twice", Ask(alice, bobby)},
        {"a request to nobody", alice.Request(PACKET_REQUEST_FRIEND, Object().PutLong(FLAG_USER_TO_MIDX, 99999))},
        {"accepting what nobody asked", Answer(alice, bobby, true)},
        {"accepting member 0", alice.Request(PACKET_ADD_FRIEND, Object().PutBool(FLAG_FLAG, true))},
        {"answering all in no known way",
         alice.Request(PACKET_CS_FRIEND_REQUEST_ALL_ACCEPT,
                       Object().PutLongArray(FLAG_USER_LIST, {carol.midx}).PutInt(FLAG_TYPE, 2))},
        {"a cancel naming another requester",
         bobby.Request(PACKET_FRIEND_RQUEST_CANCEL,
                       Object().PutLong(FLAG_USER_FROM_MIDX, alice.midx).PutLong(FLAG_USER_TO_MIDX, bobby.midx))},
        {"unfriending a stranger", alice.Request(PACKET_FRIEND_DELETE, On(carol))},
        {"a wrong-typed member", alice.Request(PACKET_FRIEND_BLOCK_ADD, Object().PutText(FLAG_USER_MIDX, "1"))},
    };
    for (const auto& [what, reply] : cases) EXPECT_TRUE(Refused(reply)) << what.toStdString();
    EXPECT_EQ(RequestsTo(alice), QList{carol.midx}) << "the refused answer-all kept it";
    // Bobby's list still has a single row, so the second request added no duplicate.
    EXPECT_EQ(RequestsTo(bobby), QList{alice.midx});
    EXPECT_TRUE(FriendsOf(alice).isEmpty());
}

TEST_F(Friends, ABlockKeepsTheFriendshipDropsRequestsAndHidesTheBlocker) {
    Bot carol(backend, "Carol");
    // Makes the friendship directly, without a request or the pushes that go with it.
    backend.Admin({"friend", "Alice", "Bobby"});
    Ask(carol, alice);
    // Two blocks with different starting points: Carol has a pending request, which is dropped,
    // and Bobby is a friend, who is hidden but kept.
    alice.Request(PACKET_FRIEND_BLOCK_ADD, On(carol));
    alice.Request(PACKET_FRIEND_BLOCK_ADD, On(bobby));
    EXPECT_TRUE(RequestsTo(alice).isEmpty());
    EXPECT_TRUE(Refused(Ask(carol, alice))) << "a request to one's blocker";
    EXPECT_TRUE(FriendsOf(alice).isEmpty()) << "the blocker's list leaves the blocked out";
    // Alice is connected and in a room, so the offline state that Bobby sees below can come from
    // the block alone.
    alice.Enter("Lobby");
    const Object row =
        bobby.Request(PACKET_FRIEND_LIST, Object().PutInt(FLAG_PAGE, 1)).GetObjectArray(FLAG_USER_LIST)[0];
    EXPECT_EQ(row.GetLong(FLAG_USER_MIDX), alice.midx) << "still friends";
    EXPECT_EQ(row.GetInt(FLAG_USER_ONLINE), 0) << "the blocked see the blocker offline";

    alice.Send(PACKET_FRIEND_BLOCK_LIST, Object().PutLong(Flag::QVPID, 5));
    const Object blocked = alice.Await(PACKET_FRIEND_BLOCK_LIST);
    // The reply is keyed by the blocked members' midx, written as text. Comparing the whole key
    // list shows that nothing else is among the keys, such as the QVPID sent along. Carol, blocked
    // first, is expected first.
    EXPECT_EQ(blocked.Keys(), (QStringList{QString::number(carol.midx), QString::number(bobby.midx)}));
    EXPECT_EQ(blocked.GetObject(QString::number(bobby.midx)).GetText(FLAG_USER_NAME), "Bobby");

    // Lifting the block is enough to bring Bobby back into the list; no new request is made, since
    // the friendship had stayed.
    alice.Request(PACKET_FRIEND_BLOCK_DELETE, On(bobby));
    EXPECT_EQ(FriendsOf(alice), QList{bobby.midx});
}

TEST_F(Friends, PagesOfTwentyByNameAndSearchesWithoutCase) {
    QStringList words{"friend", "Alice"};
    std::vector<std::unique_ptr<Bot>> others;
    // Zero-padding to two digits makes order by name the same as order by number: Pal02 sorts
    // before Pal10, whereas Pal2 would sort after it. The pointers keep each bot alive and in
    // place while the vector grows.
    for (int i = 0; i < 45; ++i) {
        others.push_back(std::make_unique<Bot>(backend, QString("Pal%1").arg(i, 2, 10, QChar('0'))));
        words.append(QString::number(others.back()->midx));
    }
    // One command with 45 midxs makes them all friends of Alice.
    backend.Admin(words);
    const QList<qint64> first = FriendsOf(alice, 1);
    ASSERT_EQ(first.size(), 20);
    EXPECT_EQ(first[0], others[0]->midx);
    // 45 friends in pages of twenty give 20, 20 and 5, so page 3 holds five and page 4 is empty
    // but not refused. This list counts from 1, which makes page 0 an error.
    EXPECT_EQ(FriendsOf(alice, 3).size(), 5);
    EXPECT_TRUE(FriendsOf(alice, 4).isEmpty());
    EXPECT_TRUE(Refused(alice.Request(PACKET_FRIEND_LIST, Object().PutInt(FLAG_PAGE, 0))));

    const auto search = [&](const QString& command, int page, const QString& word) {
        return alice.Request(command, Object().PutInt(FLAG_PAGE, page).PutText(FLAG_SEARCH_WORD, word));
    };
    // Searches count pages from 0, unlike the friend list. AL1 is found inside Pal10 to Pal19, ten
    // names that fit on page 0, so page 1 is empty. Pal01 does not match, as a 0 follows its
    // letters.
    const Object found = search(PACKET_FRIEND_LIST_SEARCH, 0, "AL1");
    EXPECT_EQ(found.GetText(FLAG_SEARCH_WORD), "AL1");
    EXPECT_EQ(found.GetObjectArray(FLAG_USER_LIST).size(), 10);
    EXPECT_TRUE(search(PACKET_FRIEND_LIST_SEARCH, 1, "AL1").GetObjectArray(FLAG_USER_LIST).isEmpty());
    // The prefix in lower case matches Pal40 to Pal44, which makes five.
    EXPECT_EQ(search(PACKET_SUGGEST_FRIEND_SEARCH, 0, "pal4").GetObjectArray(FLAG_USER_LIST).size(), 5);
    // Five rows on page 2 fit a count from 0: pages 0 and 1 take forty of the 45. Counted from 1,
    // page 2 would hold twenty.
    EXPECT_EQ(alice.Request(PACKET_SUGGEST_FRIEND, Object().PutInt(FLAG_PAGE, 2)).GetObjectArray(FLAG_USER_LIST).size(),
              5);
}

TEST_F(Friends, ReportsAreKeptOnlyWhenWhole) {
    const auto report = [&](qint64 midx, int reason, const QString& comment) {
        return alice.Request(PACKET_REPORT_USER, Object()
                                                     .PutLong(FLAG_USER_MIDX, midx)
                                                     .PutInt(FLAG_REPORT_TYPE, reason)
                                                     .PutText(FLAG_REPORT_MESSAGE, comment));
    };
    // The reasons 6 and 0 lie outside the accepted range, while 3 is valid and is used below, so
    // that each later case fails for one cause: a comment too long, no member, or oneself.
    EXPECT_TRUE(Refused(report(bobby.midx, 6, "")));
    EXPECT_TRUE(Refused(report(bobby.midx, 0, "")));
    EXPECT_TRUE(Refused(report(bobby.midx, 3, QString(201, u'가'))));
    EXPECT_TRUE(Refused(report(0, 3, "")));
    EXPECT_TRUE(Refused(report(alice.midx, 3, "")));
    // None of the five refused reports may have left a row behind.
    EXPECT_TRUE(backend.Admin({"reports"}).isEmpty());

    // The comment limit is 200 characters, not bytes: this letter takes three bytes in UTF-8, so
    // the accepted text is 600 bytes long.
    const Object reply = report(bobby.midx, 3, QString(200, u'가'));
    EXPECT_FALSE(Refused(reply)) << reply.GetText(FLAG_ERROR_MESSAGE).toStdString();
    EXPECT_EQ(reply.GetLong(FLAG_USER_MIDX), bobby.midx);
    const QStringList fields = backend.Admin({"reports"}).split('\t');
    // Eight tab-separated fields also mean a single report, since a second row would bring the
    // split to fifteen. The size is asserted because the fields are then read by index.
    ASSERT_EQ(fields.size(), 8);
    EXPECT_EQ(fields[2], QString::number(alice.midx));
    EXPECT_EQ(fields[3], QString::number(bobby.midx));
    EXPECT_EQ(fields[4], "user");
    EXPECT_EQ(fields[5], "3");
    // trimmed removes the white space that may follow the last field, such as a line end.
    EXPECT_EQ(fields[7].trimmed(), QString(200, u'가'));
}

TEST_F(Friends, InvitationsWaitUntilAnsweredAndNameTheirChatParty) {
    // The arguments are inviter, invitee, chat party and role.
    backend.Admin({"invite", "Bobby", "Alice", "chat-1", "talker"});
    backend.Admin({"invite", "Bobby", "Alice", "chat-2", "moderator"});
    // Asks the backend anew at each call, so the result follows the answers given in between.
    const auto invitations = [&] { return alice.Request(PACKET_CHATROOM_NOTI_LIST).GetObjectArray(FLAG_LIST); };
    ASSERT_EQ(invitations().size(), 2);
    EXPECT_EQ(invitations()[1].GetInt(FLAG_NOTI_TYPE), 2);
    EXPECT_EQ(invitations()[0].GetText(FLAG_UID), "chat-1");
    EXPECT_EQ(invitations()[0].GetLong(FLAG_USER_MIDX), bobby.midx);

    const auto read = [&](const QString& chat, int type) {
        return alice.Request(
            PACKET_CHATROOM_NOTI_READ,
            Object().PutInt(FLAG_TYPE, type).PutLong(FLAG_USER_MIDX, bobby.midx).PutText(FLAG_UID, chat));
    };
    EXPECT_FALSE(Refused(read("chat-2", 1)));
    // An answer removes the invitation, so a second one to the same chat finds nothing, even with
    // the other type.
    EXPECT_TRUE(Refused(read("chat-2", 0))) << "answered already";
    EXPECT_TRUE(Refused(read("chat-9", 0)));
    // Answering for chat-2 leaves the invitation to chat-1 from the same inviter untouched.
    ASSERT_EQ(invitations().size(), 1);
    EXPECT_TRUE(bobby.Request(PACKET_CHATROOM_NOTI_LIST).GetObjectArray(FLAG_LIST).isEmpty()) << "only the invitee's";
    // Admin throws when a command fails, here for an invitation to oneself and for an unknown
    // role.
    EXPECT_THROW(backend.Admin({"invite", "Bobby", "Bobby", "chat-3", "talker"}), std::runtime_error);
    EXPECT_THROW(backend.Admin({"invite", "Bobby", "Alice", "chat-3", "boss"}), std::runtime_error);
}

TEST_F(Friends, OnlyAFriendInAPartyRoomOrAChatPartyCanBeJoined) {
    const QString partyRoom = bobby.character.GetText(FLAG_STAR_NAME);
    const auto join = [&] { return alice.Request(PACKET_JOIN_TO_FRIEND_ROOM, On(bobby)); };
    bobby.Enter(partyRoom);
    // Bobby is already in a party room, so the missing friendship is what refuses this.
    EXPECT_TRUE(Refused(join())) << "a stranger";
    backend.Admin({"friend", "Alice", "Bobby"});
    // Sent without waiting for a reply of the same command: on success the answer comes as a party
    // entry, which Await picks up. A refusal does come back under the join command, so join can
    // use Request.
    alice.Send(PACKET_JOIN_TO_FRIEND_ROOM, On(bobby));
    EXPECT_EQ(alice.Await(PACKET_STAR_PARTY_ENTER).GetText(FLAG_STAR_NAME), partyRoom);
    bobby.Enter("Lobby");
    EXPECT_TRUE(Refused(join())) << "the lobby is no room to follow into";

    // Into a chat party the answer is that of asking to enter it, with the same checks.
    backend.Admin({"role", "Bobby", "ambassador"});
    // Bobby leaves the lobby for the party room again before he creates the chat party there.
    bobby.Enter(partyRoom);
    const QString party =
        bobby.Request(PACKET_STAR_CHAT_CREATE, Object().PutText(FLAG_CHAT_TITLE, "Follow me")).GetText(FLAG_UID);
    ASSERT_TRUE(bobby.Join(party));
    alice.Send(PACKET_JOIN_TO_FRIEND_ROOM, On(bobby));
    const Object entry = alice.Await(PACKET_STAR_CHAT_ENTER);
    EXPECT_EQ(entry.GetInt(FLAG_RESULT), 0);
    EXPECT_EQ(entry.GetText(FLAG_UID), party);
    // Alice has to be in the chat party before Bobby can kick her from it.
    EXPECT_TRUE(alice.Join(party));
    ASSERT_EQ(bobby.Request(PACKET_CHAT_KICK_USER, On(alice)).GetInt(FLAG_RESULT), 0);
    alice.Send(PACKET_JOIN_TO_FRIEND_ROOM, On(bobby));
    // The friendship still holds, but after the kick the entry gives result 1 instead of 0.
    EXPECT_EQ(alice.Await(PACKET_STAR_CHAT_ENTER).GetInt(FLAG_RESULT), 1) << "the entry's checks hold";
}

TEST_F(Friends, ProfilesTellTheCallersSideOfTheRelation) {
    Ask(alice, bobby);
    // The value depends on who asks about whom, so the tests call it from both sides.
    const auto relation = [&](Bot& self, const Bot& other, const QString& command) {
        return self.Request(command, On(other)).GetInt(FLAG_USER_RELATION);
    };
    for (const Name command : {PACKET_QUOVITE_INFO, PACKET_QUOVITE_PROFILE}) {
        EXPECT_EQ(relation(alice, bobby, command), 1) << "the caller asked";
        EXPECT_EQ(relation(bobby, alice, command), 2) << "the other asked";
    }
    // The block replaces the pending request in what both see: the blocker now reads 4 and the
    // blocked member 6.
    alice.Request(PACKET_FRIEND_BLOCK_ADD, On(bobby));
    EXPECT_EQ(relation(alice, bobby, PACKET_QUOVITE_INFO), 4);
    EXPECT_EQ(relation(bobby, alice, PACKET_QUOVITE_INFO), 6);

    const Object data = alice.Request(PACKET_USER_DATA, Object().PutLong("userId", bobby.midx));
    EXPECT_EQ(data.GetText("userName"), "Bobby");
    // Where the app puts the picture: in the folder of the server type that the gateway names.
    const QString folder = Http("gateway", "/Android/1.0.0/Korean").Json()["endPoint"].toString();
    // This form of arg fills all four places in one pass, so a percent sign within the URL or
    // bucket is not taken for another place.
    EXPECT_EQ(data.GetText("userPicture"), QString("%1/%2/UserProfileImage/%3/%4.png")
                                               .arg(backend.Setting("store/url"), backend.Setting("store/bucket"),
                                                    folder, QString::number(bobby.midx)));
    // The user data carries the same relation number as the profile, under another key.
    EXPECT_EQ(data.GetInt("userRelationship"), 4);
    EXPECT_TRUE(Refused(alice.Request(PACKET_USER_DATA, Object().PutLong("userId", 99999))));

    // Alice has blocked Bobby, yet she can still look at his character.
    const Object looks = alice.Request(PACKET_CHARACTER_PROFILE, On(bobby));
    EXPECT_EQ(looks.GetLong(FLAG_USER_MIDX), bobby.midx);
    EXPECT_FALSE(looks.GetText(FLAG_USER_GENDER).isEmpty());
}

TEST_F(Friends, AStarsScoreAndAProfilesStarRankAreItsPlaceOnTheChart) {
    // Male event stars 31 ("Pengo Frostwick"), 1 ("Aurelio Vayne") and 3; 39 ("Kitewright") is no event star and
    // 2 is female: neither moves a male star down its chart.
    for (const auto& [star, points] :
         {std::pair{"31", "5000"}, {"1", "1000"}, {"3", "500"}, {"39", "99999"}, {"2", "70000"}})
        backend.Admin({"vita", star, points});
    // The star may be given by name or by its number as text, as with 3 below.
    const auto score = [&](const QString& star) {
        return alice.Request(PACKET_STAR_SCORE, Object().PutText(FLAG_STAR_NAME, star));
    };
    EXPECT_EQ(score("Aurelio Vayne").GetDouble(FLAG_STAR_SCORE), 1000);
    // Among the male event stars the points are 5000, 1000 and 500, so star 1 comes second. The
    // 99999 of star 39 and the 70000 of star 2 would push it to fourth if they counted.
    EXPECT_EQ(score("Aurelio Vayne").GetLong(FLAG_STAR_RANK), 2);
    EXPECT_EQ(score("Pengo Frostwick").GetLong(FLAG_STAR_RANK), 1);
    EXPECT_EQ(score("3").GetLong(FLAG_STAR_RANK), 3);
    // Rank 0 means that the star has no place on the chart, however many points it has.
    EXPECT_EQ(score("Kitewright").GetLong(FLAG_STAR_RANK), 0);
    EXPECT_TRUE(Refused(score("Nobody")));

    // A profile ranks its member's own star the same way, as does the star's panel.
    for (const auto& [star, rank] : {std::pair{"1", 2}, {"31", 1}, {"39", 0}, {"2", 1}}) {
        // Star 2 ranks first here, on the chart of its own gender. Each fan is a new member whose
        // star is chosen at creation and whose bot lasts for one pass.
        const Bot fan(backend, QString("Fanof") + star, {"--star", star});
        const Object profile = alice.Request(PACKET_QUOVITE_PROFILE, On(fan));
        EXPECT_EQ(profile.GetLong(FLAG_STAR_RANK), rank) << "star " << star;
        const QString name = profile.GetText(FLAG_STAR_NAME);
        EXPECT_EQ(alice.Request(PACKET_STAR_INFO, Object().PutText(FLAG_STAR_NAME, name)).GetLong(FLAG_STAR_RANK), rank)
            << qPrintable(name);
    }
}

TEST_F(Friends, AProfileAndTheUserDataCarryTheEventStarOnceOneIsChosen) {
    // Bobby does the asking, so the values are those that another member sees of Alice.
    const auto eventStar = [&] {
        const Object profile = bobby.Request(PACKET_QUOVITE_PROFILE, Object().PutLong(FLAG_USER_MIDX, alice.midx));
        return std::tuple{profile.GetText(FLAG_EVENT_STAR_NAME), profile.GetInt(FLAG_EVENT_STAR_INDEX),
                          profile.GetDouble(FLAG_EVENT_STAR_SCORE)};
    };
    const auto userData = [&] {
        return bobby.Request(PACKET_USER_DATA, Object().PutLong("userId", alice.midx)).GetText("eventStar");
    };
    // Without a chosen star the reply gives an empty name, index 0 and score 0.
    EXPECT_EQ(eventStar(), std::tuple(QString(), 0, 0.0));
    EXPECT_EQ(userData(), "");
    backend.Admin({"event", "1"});
    backend.Admin({"event-star", "Alice", "Arcoira"});
    backend.Admin({"vita", "Arcoira", "1234"});
    // Asked once more after the choice and the 1234 points; the index has to be above 0, the value
    // that stood for no star.
    const auto [name, index, score] = eventStar();
    EXPECT_EQ(name, "Arcoira");
    EXPECT_GT(index, 0);
    EXPECT_EQ(score, 1234);
    EXPECT_EQ(userData(), "Arcoira");
}

}  // namespace
