/*
 * Tests roles, role offers, invitations, blocked words and friend suggestions by letting bots talk
 * to a backend of the test's own. Each test starts with Amber as ambassador and with Bobby and
 * Carol as her friends. Replies come back from Request, while pushes are taken from a bot's inbox
 * with Await. Where the point is that nothing arrives, the bot calls Sync first and then looks
 * through its inbox.
 */
#include "backend/BackendTest.h"

using namespace Flag;
using namespace Packet;
using namespace protocol;
using support::Bot;

namespace {

class Administration : public BackendTest {
protected:
    // The bots are members, so they are constructed before this body runs and their characters
    // exist when the commands name them.
    Administration() {
        backend.Admin({"role", "Amber", "ambassador"});
        backend.Admin({"friend", "Amber", "Bobby", "Carol"});
    }

    static QStringList Names(const Object& reply, const QString& key = FLAG_USER_LIST) {
        QStringList names;
        for (const Object& user : reply.GetObjectArray(key)) names.append(user.GetText(FLAG_USER_NAME));
        return names;
    }

    // Each change is a character's id, a kind (1 for co-creator, 2 for moderator) and 1 to give
    // the role or 0 to take it. For example, {bobby.midx, 1, 0} ends Bobby's time as co-creator.
    // All changes travel in one request.
    Object Update(Bot& sender, const QList<std::tuple<qint64, int, int>>& changes) {
        QList<Object> entries;
        for (const auto& [midx, kind, change] : changes)
            entries.append(
                Object().PutLong(FLAG_USER_MIDX, midx).PutInt(FLAG_USER_ADMIN_TYPE, kind).PutInt(FLAG_TYPE, change));
        return sender.Request(PACKET_ADMIN_UPDATE,
                              Object().PutText(FLAG_STAR_NAME, star).PutObjectArray(FLAG_USER_LIST, entries));
    }

    /// Opens Amy's chat party and brings the others in. Returns its id.
    QString OpenParty(std::initializer_list<Bot*> guests) {
        amy.Enter(star);
        const QString id =
            amy.Request(PACKET_STAR_CHAT_CREATE, Object().PutText(FLAG_CHAT_TITLE, "Admins")).GetText(FLAG_UID);
        EXPECT_TRUE(amy.Join(id));
        // A guest is first admitted by the backend, with result 0, and only then joins the room
        // itself; the creator joins directly with the id from the reply.
        for (Bot* guest : guests) {
            EXPECT_EQ(guest->Request(PACKET_STAR_CHAT_ENTER, Object().PutText(FLAG_UID, id)).GetInt(FLAG_RESULT), 0);
            EXPECT_TRUE(guest->Join(id));
        }
        return id;
    }

    Bot amy{backend, "Amber", {"--star", "3"}};
    Bot bobby{backend, "Bobby", {"--star", "3"}};
    Bot carol{backend, "Carol", {"--star", "3"}};
    // Read from amy, so it has to stay declared after her.
    const QString star = amy.character.GetText(FLAG_STAR_NAME);
};

TEST_F(Administration, TheAmbassadorIsOfferedFriendsWithoutARoleAndFindsThemInAnyCase) {
    backend.Admin({"role", "Carol", "moderator"});
    // A null word asks for the plain list and any other word for a search, so `{}` and an empty
    // literal are different requests.
    const auto suggest = [&](Bot& bot, const QString& word, int page = 0) {
        Object request = Object().PutText(FLAG_STAR_NAME, star).PutInt(FLAG_PAGE, page);
        if (word.isNull()) return bot.Request(PACKET_SUGGEST_ADMIN, request);
        return bot.Request(PACKET_SUGGEST_ADMIN_SEARCH, request.PutText(FLAG_SEARCH_WORD, word));
    };
    // Carol was made a moderator above, which leaves Bobby as the only friend without a role.
    EXPECT_EQ(Names(suggest(amy, {})), QStringList{"Bobby"});
    // The match is inside the name as well as blind to case: "OBB" is the middle of "Bobby".
    EXPECT_EQ(Names(suggest(amy, "OBB")), QStringList{"Bobby"});
    EXPECT_EQ(suggest(amy, "OBB").GetText(FLAG_SEARCH_WORD), "OBB");
    EXPECT_TRUE(Names(suggest(amy, "car")).isEmpty()) << "a role already";
    EXPECT_TRUE(suggest(bobby, {}).Contains(FLAG_ERROR_CODE)) << "not the ambassador";

    QStringList many;
    // Gives Fan_00 to Fan_34; the padding to two digits makes the order by name the same as the
    // order of creation.
    for (int i = 0; i < 35; ++i) many.append(QString("Fan_%1").arg(i, 2, 10, QChar('0')));
    for (const QString& name : many) backend.AddMember(name, {"--star", "3"});
    backend.Admin(QStringList{"friend", "Amber"} + many);
    // A page holds 30 names, so the 35 fans fill page 0 and leave Fan_30 to Fan_34 for page 1.
    EXPECT_EQ(Names(suggest(amy, "fan")).size(), 30);
    EXPECT_EQ(Names(suggest(amy, "fan", 1)), many.mid(30));
}

TEST_F(Administration, AnUpdateIsMadeWholeOrNotAtAllAndEveryAnswerHoldsTheLists) {
    Bot dan(backend, "Daniel", {"--star", "4"});
    backend.Admin({"role", "Daniel", "moderator"});
    // Bobby's change would be allowed by itself. Daniel is a moderator of another star, and his
    // entry makes the whole request fail.
    const Object refused = Update(amy, {{bobby.midx, 2, 1}, {dan.midx, 2, 1}});
    EXPECT_TRUE(refused.Contains(FLAG_ERROR_CODE)) << "one of them has a role elsewhere";
    EXPECT_TRUE(refused.GetObjectArray(FLAG_CHAT_CHANGE_MODER).isEmpty()) << "Bobby was not made either";
    // The list is there even in a refusal, so the sender can redraw from any answer.
    EXPECT_TRUE(refused.Contains(FLAG_CHAT_CHANGE_COCREATOR));
    EXPECT_EQ(refused.GetObject(FLAG_AMBASSADOR).GetLong(FLAG_USER_MIDX), amy.midx);

    // Daniel's role belongs to star 4, while Update names Amber's star, where he has no say. The
    // answer still tells who the ambassador is.
    const Object byModerator = Update(dan, {{carol.midx, 2, 1}});
    EXPECT_TRUE(byModerator.Contains(FLAG_ERROR_CODE));
    EXPECT_EQ(byModerator.GetObject(FLAG_AMBASSADOR).GetLong(FLAG_USER_MIDX), amy.midx);

    // One request may mix kinds: Carol becomes a moderator and so does not show among the
    // co-creators.
    EXPECT_EQ(Names(Update(amy, {{bobby.midx, 1, 1}, {carol.midx, 2, 1}}), FLAG_CHAT_CHANGE_COCREATOR),
              QStringList{"Bobby"});
    // Past the four co-creator places: the lists as they were, then the notice.
    QList<std::tuple<qint64, int, int>> four;
    for (const QString name : {"Filler_1", "Filler_2", "Filler_3", "Filler_4"})
        four.append({backend.AddMember(name, {"--star", "3"}).midx, 1, 1});
    // Bobby already has one place, so four more would make five. None of the four is made,
    // although three would have fitted.
    const Object full = Update(amy, four);
    EXPECT_EQ(Names(full, FLAG_CHAT_CHANGE_COCREATOR), QStringList{"Bobby"});
    // The notice is a push of its own beside the reply, hence the Await.
    EXPECT_EQ(amy.Await(PACKET_PACKET_CHAT_NOTI_ADMIN_FULL).GetInt(FLAG_TYPE), 0);
    EXPECT_EQ(Names(Update(amy, {{bobby.midx, 1, 0}}), FLAG_CHAT_CHANGE_COCREATOR), QStringList{});
}

TEST_F(Administration, AnOfferedRoleWaitsInTheInboxAndIsTakenOnlyAsOffered) {
    const QString id = OpenParty({&bobby, &carol});
    // The sender is separate from the two people named in the message, so that a bot can send one
    // about others. The ambassador sending it makes an offer; the receiver sending it accepts one.
    // Sync follows because Send does not wait for an answer.
    const auto permission = [&](Bot& sender, Bot& granter, Bot& receiver, int role) {
        sender.Send(PACKET_CHAT_PERMISSION, Object()
                                                .PutLong(FLAG_USER_TO_MIDX, granter.midx)
                                                .PutLong(FLAG_USER_FROM_MIDX, receiver.midx)
                                                .PutInt(FLAG_CHAT_USER_PERMISSION, role));
        sender.Sync();
    };
    permission(amy, amy, bobby, 2);
    EXPECT_EQ(bobby.Await(PACKET_NOTI_MODERATOR).GetText(FLAG_UID), id);
    const QList<Object> inbox = bobby.Request(PACKET_CHATROOM_NOTI_LIST).GetObjectArray(FLAG_LIST);
    ASSERT_EQ(inbox.size(), 1);
    EXPECT_EQ(inbox[0].GetInt(FLAG_NOTI_TYPE), 2);
    EXPECT_EQ(inbox[0].GetText(FLAG_CHAT_TITLE), "Admins");

    // Neither for another member, nor another role, nor without an offer.
    permission(carol, amy, bobby, 2);
    // The pending offer is for role 2, so accepting it as role 1 must not work.
    permission(bobby, amy, bobby, 1);
    permission(carol, amy, carol, 2);
    // 3 is the answer for a member without a role, so all three attempts above changed nothing.
    EXPECT_EQ(bobby.Request(PACKET_USER_ADMIN_INFO).GetInt(FLAG_USER_ADMIN_TYPE), 3);
    EXPECT_EQ(carol.Request(PACKET_USER_ADMIN_INFO).GetInt(FLAG_USER_ADMIN_TYPE), 3);

    // Read with type 0 from the inbox, the offer is taken, once.
    bobby.Request(PACKET_CHATROOM_NOTI_READ,
                  Object().PutInt(FLAG_TYPE, 0).PutLong(FLAG_USER_MIDX, amy.midx).PutText(FLAG_UID, id));
    EXPECT_EQ(bobby.Request(PACKET_USER_ADMIN_INFO).GetInt(FLAG_USER_ADMIN_TYPE), 2);
    EXPECT_TRUE(bobby.Request(PACKET_CHATROOM_NOTI_LIST).GetObjectArray(FLAG_LIST).isEmpty());

    // Accepted where it was made, the same way as the banner does.
    permission(amy, amy, carol, 1);
    // Waiting for the push makes sure that the offer has reached Carol before she accepts it.
    carol.Await(PACKET_NOTI_COCREATOR);
    // Carol is now both sender and receiver, and Amber stays the granter, which makes this the
    // acceptance of the offer just made.
    permission(carol, amy, carol, 1);
    EXPECT_EQ(carol.Request(PACKET_USER_ADMIN_INFO).GetInt(FLAG_USER_ADMIN_TYPE), 1);
    EXPECT_TRUE(carol.Request(PACKET_CHATROOM_NOTI_LIST).GetObjectArray(FLAG_LIST).isEmpty());
}

// Covers who may be invited, what the invited receive, and how one of them then follows the
// inviter into the party.
TEST_F(Administration, FriendsAreInvitedFromAChatPartyWithAPushAndARow) {
    Bot dan(backend, "Daniel", {"--star", "3"});
    const auto invite = [&](const QList<qint64>& midxs) {
        return amy.Request(PACKET_INVITE_FRIEND, Object().PutLongArray(FLAG_MIDX_LIST, midxs));
    };
    EXPECT_TRUE(invite({bobby.midx}).Contains(FLAG_ERROR_CODE)) << "not from a chat party";
    const QString id = OpenParty({});
    // One stranger in the list spoils all of it: Bobby is a friend, yet the next check finds no
    // row in his inbox.
    EXPECT_TRUE(invite({bobby.midx, dan.midx}).Contains(FLAG_ERROR_CODE)) << "Daniel is no friend";
    EXPECT_TRUE(bobby.Request(PACKET_CHATROOM_NOTI_LIST).GetObjectArray(FLAG_LIST).isEmpty());

    // Three ids go in and two come back: the repeated one is dropped and the order is kept.
    EXPECT_EQ(invite({bobby.midx, carol.midx, bobby.midx}).GetLongArray(FLAG_MIDX_LIST),
              (QList<qint64>{bobby.midx, carol.midx}));
    // Repeats Carol's invitation in a request of its own, for the check of her rows below.
    invite({carol.midx});
    const Object push = bobby.Await(PACKET_NOTI_INVITE_FRIEND);
    EXPECT_EQ(push.GetText(FLAG_UID), id);
    EXPECT_EQ(push.GetLong(FLAG_USER_MIDX), amy.midx);
    EXPECT_EQ(push.GetText(FLAG_CHAT_TITLE), "Admins");
    const QList<Object> rows = carol.Request(PACKET_CHATROOM_NOTI_LIST).GetObjectArray(FLAG_LIST);
    ASSERT_EQ(rows.size(), 1) << "invited twice, listed once";
    // An invitation is a row of type 3, while the moderator offer in the previous test had type 2.
    EXPECT_EQ(rows[0].GetInt(FLAG_NOTI_TYPE), 3);
    EXPECT_EQ(rows[0].GetText(FLAG_UID), id);

    // Following the friend there is admitted as an enter is.
    bobby.Send(PACKET_JOIN_TO_FRIEND_ROOM, Object().PutLong(FLAG_USER_MIDX, amy.midx));
    // The answer arrives under the enter command and not under the one that was sent, so Request
    // would not fit here.
    const Object joined = bobby.Await(PACKET_STAR_CHAT_ENTER);
    EXPECT_EQ(joined.GetInt(FLAG_RESULT), 0);
    EXPECT_EQ(joined.GetText(FLAG_UID), id);
    EXPECT_TRUE(bobby.Join(id));
}

TEST_F(Administration, BlockedWordsToggleWithinTheirLimitsAndAreKept) {
    // Returns 1 when the word was added, 0 when it was removed and -1 when no answer came.
    const auto toggle = [&](const QString& word) {
        bobby.Send(PACKET_WORD_BLOCK, Object().PutText(FLAG_WORD_BLOCK, word));
        bobby.Sync();
        // A refused word gets no answer, so the inbox is searched after the Sync instead of
        // waiting for something that never comes.
        const auto answer =
            std::ranges::find(bobby.inbox, QString(PACKET_WORD_BLOCK), &platform::ExtensionResponseEvent::cmd);
        if (answer == bobby.inbox.end()) return -1;
        const Object reply = answer->params;
        // The reply is copied before its event is erased. Left in the inbox, the event would be
        // taken for the answer to the next word.
        bobby.inbox.erase(answer);
        EXPECT_EQ(reply.GetText(FLAG_WORD_BLOCK), word);
        return reply.GetInt(FLAG_TYPE);
    };
    // Words of 2 and 16 characters are refused, those of 3 and 15 accepted. Case matters:
    // "Spoiler" and "spoiler" are two words. "spoiler" goes on, off and on again, and "abc" on and
    // off, so three words remain at the end.
    const std::pair<QString, int> cases[] = {
        {"ab", -1},     {QString(16, 'x'), -1}, {"", -1},   {"spoiler", 1},        {"Spoiler", 1},
        {"spoiler", 0}, {"spoiler", 1},         {"abc", 1}, {QString(15, 'y'), 1}, {"abc", 0},
    };
    for (const auto& [word, expected] : cases) EXPECT_EQ(toggle(word), expected) << word.toStdString();
    const QList<Object> words = bobby.Request(PACKET_WORD_BLOCK_LIST).GetObjectArray(FLAG_WORD_BLOCK_LIST);
    QStringList listed;
    for (const Object& word : words) listed.append(word.GetText(FLAG_WORD_BLOCK));
    EXPECT_EQ(listed, (QStringList{"Spoiler", "spoiler", QString(15, 'y')}));

    // Three words are kept already, so the loop adds word3 to word99, 97 of them, to reach exactly
    // 100.
    for (int i = listed.size(); i < 100; ++i) toggle(QString("word%1").arg(i));
    EXPECT_EQ(toggle("onemore"), -1) << "a hundred at most";
    EXPECT_EQ(toggle("spoiler"), 0) << "and removing one still works";
}

// Of the four guests, Bobby is a friend already, Evelyn follows another star and Fay has a request
// pending, so Daniel alone is left to suggest.
TEST_F(Administration, FansOfTheStarWhoMayBeAskedToBeFriendsAreSuggestedOnceAParty) {
    Bot dan(backend, "Daniel", {"--star", "3"});
    Bot eve(backend, "Evelyn", {"--star", "4"});
    Bot fay(backend, "Fay_asked", {"--star", "3"});
    amy.Request(PACKET_REQUEST_FRIEND, Object().PutLong(FLAG_USER_TO_MIDX, fay.midx));
    OpenParty({&bobby, &dan, &eve, &fay});
    const Object suggested = amy.Request(PACKET_BOARD_NOTI_SEND, Object().PutText(FLAG_STAR_NAME, star));
    // The star has no pinned post, so the id in the reply is empty; the suggestions come as a
    // separate push.
    EXPECT_TRUE(suggested.GetText(FLAG_CHAT_BOARD_ID).isEmpty());
    EXPECT_EQ(Names(amy.Await(PACKET_CHATROOM_SUGGESTED_FRIEND_LIST), FLAG_SAME_FANDOM_LIST), QStringList{"Daniel"});
    amy.Request(PACKET_BOARD_NOTI_SEND, Object().PutText(FLAG_STAR_NAME, star));
    amy.Sync();
    // The first list was taken out by the Await above, so even one found here would be a second
    // suggestion in the same party.
    EXPECT_EQ(std::ranges::count(amy.inbox, QString(PACKET_CHATROOM_SUGGESTED_FRIEND_LIST),
                                 &platform::ExtensionResponseEvent::cmd),
              0);
}

}  // namespace
