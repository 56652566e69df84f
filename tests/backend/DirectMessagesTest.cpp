/*
 * Drives private conversations through bots and checks replies, pushes and what each side can read
 * back. A test usually writes as one member, then looks at the other's pushes, conversation list
 * or history, because read marks, muting and deletion belong to one side of a conversation. The
 * fixture's helpers take events out of a bot's inbox, so a later look at the same command finds
 * just what came since. Some refusals are answered with an error code and others with silence,
 * which decides whether a test uses `Request` or `Ask`.
 */
#include "backend/BackendTest.h"

using namespace Flag;
using namespace Packet;
using namespace protocol;
using support::Bot;

namespace {

class DirectMessages : public BackendTest {
protected:
    // Members are constructed before this body runs, so both bots exist by the time the command
    // names them.
    DirectMessages() { backend.Admin({"friend", "Alice", "Bobby"}); }

    static Object To(const Bot& peer) { return Object().PutLong(FLAG_USER_MIDX, peer.midx); }
    static Object Write(const Bot& peer, const QString& body) { return To(peer).PutText(FLAG_CHAT_MESSAGE, body); }
    // A refusal is recognised by a non-empty error code; a reply without that key counts as
    // accepted.
    static bool Refused(const Object& reply) { return !reply.GetText(FLAG_ERROR_CODE).isEmpty(); }

    /// The pushes of this name that have come, taken.
    static QList<Object> Pushed(Bot& bot, const QString& command) {
        // Syncing first lets everything that arrived before the bot's earlier requests were
        // answered reach the inbox. Without it, an empty result could just mean that the test
        // looked too early.
        bot.Sync();
        QList<Object> pushed;
        // The predicate copies each match before having it removed, so matches come out in order
        // of arrival and events of other commands stay for later checks.
        bot.inbox.removeIf([&](const auto& event) {
            if (event.cmd != command) return false;
            pushed.append(event.params);
            return true;
        });
        return pushed;
    }
    /// A request whose refusal is not answered: the reply, or none.
    static std::optional<Object> Ask(Bot& bot, const QString& command, const Object& params) {
        // Uses `Send` and then collects, because no answer at all is a valid outcome here. Events
        // of the same command already in the inbox would be taken for the answer, so they have to
        // be taken out beforehand.
        bot.Send(command, params);
        const QList<Object> answers = Pushed(bot, command);
        EXPECT_LE(answers.size(), 1);
        return answers.isEmpty() ? std::nullopt : std::optional(answers[0]);
    }
    static QList<Object> Conversations(Bot& bot) {
        return bot.Request(PACKET_PRIVATECHAT_LIST).GetObjectArray(FLAG_DM_LIST);
    }
    // Reading has a side effect: it marks the caller's side of the conversation as read. A test
    // that checks the read mark has to mind where it calls this.
    static QList<Object> History(Bot& bot, const Bot& peer) {
        return bot.Request(PACKET_PRIVATECHAT_MESSAGE_LIST, To(peer)).GetObjectArray(FLAG_DM_CONTENTS_LIST);
    }
    // Obtains a picture name issued to this bot and puts it in the form a `pic` body carries. The
    // name is tied to the member who asked: another member's body that uses it is refused.
    static QString Picture(Bot& bot) {
        return "ChatImage/" + bot.Request(PACKET_IMAGE_UUID, Object().PutInt(FLAG_TYPE, 4)).GetText(FLAG_IMAGE_UUID);
    }

    Bot alice{backend, "Alice"};
    Bot bobby{backend, "Bobby"};
};

TEST_F(DirectMessages, AMessageIsEchoedAndPushedEachAsItsReceiverSeesTheConversationInWhateverRoom) {
    // Bobby sits in a star's room while Alice enters none, so the push has to find him without a
    // shared room.
    bobby.Enter(bobby.character.GetText(FLAG_STAR_NAME));
    // Muting comes before the first message, so the setting has to be kept for a conversation that
    // has no row yet and then show on the push and on the new row.
    ASSERT_TRUE(bobby.Request(PACKET_DM_NOT_NOTI, To(alice).PutInt(FLAG_UNNOTI_FLAG, 1)).GetInt(FLAG_UNNOTI_FLAG));

    // The value 41 is a marker of the request. It must return in the echo and be missing from the
    // push, which answers no request of Bobby's.
    const Object echo =
        alice.Request(PACKET_PRIVATECHAT_MESSAGE, Write(bobby, R"({"text":"<b>hi</b>"})").PutLong(QVPID, 41));
    const QList<Object> pushed = Pushed(bobby, PACKET_PRIVATECHAT_MESSAGE);
    ASSERT_EQ(pushed.size(), 1);
    const Object& push = pushed[0];
    EXPECT_EQ(echo.GetLong(QVPID), 41);
    EXPECT_FALSE(push.Contains(QVPID));
    // These fields describe the message itself and so agree on both sides: FLAG_USER_MIDX is the
    // sender in the echo as well as in the push.
    for (const Object& message : {echo, push}) {
        EXPECT_EQ(message.GetLong(FLAG_USER_MIDX), alice.midx);
        EXPECT_EQ(message.GetText(FLAG_SENDER_USER_NAME), "Alice");
        EXPECT_EQ(message.GetText(FLAG_CHAT_MESSAGE), R"({"text":"<b>hi</b>"})");
        EXPECT_EQ(message.GetByte(FLAG_MESSAGE_HIDE), 0);
        EXPECT_EQ(message.GetInt(FLAG_CHAT_USER_PERMISSION), 3);
        EXPECT_EQ(message.GetText(FLAG_MESSAGE_IDX), echo.GetText(FLAG_MESSAGE_IDX));
        EXPECT_EQ(message.GetLong(FLAG_TIMESTAMP), echo.GetLong(FLAG_TIMESTAMP));
    }
    EXPECT_FALSE(echo.GetText(FLAG_MESSAGE_IDX).isEmpty());
    // The target fields name the other party as the receiver sees it: Bobby in Alice's echo, Alice
    // in Bobby's push. The read and mute marks likewise belong to the receiver, hence 1 and 0 for
    // Alice but 0 and 1 for Bobby.
    EXPECT_EQ(echo.GetLong(FLAG_TARGET_USER_MIDX), bobby.midx);
    EXPECT_EQ(echo.GetText(FLAG_TARGET_USER_NAME), "Bobby");
    EXPECT_EQ(echo.GetByte(FLAG_MESSAGE_READ), 1);
    EXPECT_EQ(echo.GetInt(FLAG_UNNOTI_FLAG), 0);
    EXPECT_EQ(push.GetLong(FLAG_TARGET_USER_MIDX), alice.midx);
    EXPECT_EQ(push.GetText(FLAG_TARGET_USER_NAME), "Alice");
    EXPECT_EQ(push.GetByte(FLAG_MESSAGE_READ), 0);
    EXPECT_EQ(push.GetInt(FLAG_UNNOTI_FLAG), 1);

    // The recipient's row is unread and muted until the history is read; the sender's is read.
    const QList<Object> rows = Conversations(bobby);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].GetLong(FLAG_USER_MIDX), alice.midx);
    EXPECT_EQ(rows[0].GetText(FLAG_USER_NAME), "Alice");
    EXPECT_EQ(rows[0].GetText(FLAG_MESSAGE_IDX), echo.GetText(FLAG_MESSAGE_IDX));
    EXPECT_EQ(rows[0].GetByte(FLAG_MESSAGE_READ), 0);
    EXPECT_EQ(rows[0].GetInt(FLAG_UNNOTI_FLAG), 1);
    EXPECT_EQ(Conversations(alice)[0].GetByte(FLAG_MESSAGE_READ), 1);
    // This read is what turns the mark from 0 to 1 in the next check, so the two lines cannot
    // change places.
    EXPECT_EQ(History(bobby, alice).size(), 1);
    EXPECT_EQ(Conversations(bobby)[0].GetByte(FLAG_MESSAGE_READ), 1);
}

TEST_F(DirectMessages, OnlyTheFourBodiesAreTakenAndEachGoesOutAsTheAppWritesIt) {
    const QString picture = Picture(alice);
    // Each pair holds the body as sent and as it must go out: compact and with sorted keys. For
    // example, `{"text":"ok","emo":7}` goes out as `{"emo":7,"text":"ok"}`, so the server writes
    // the body anew instead of passing the text on.
    const std::pair<QString, QString> taken[] = {
        {R"({"text":"ok"})", R"({"text":"ok"})"},
        {R"({ "emo": 7 })", R"({"emo":7})"},
        {R"({"text":"ok","emo":7})", R"({"emo":7,"text":"ok"})"},
        {R"({"pic":")" + picture + R"("})", R"({"pic":")" + picture + R"("})"},
        {R"({"text":")" + QString(1000, u'가') + R"("})", R"({"text":")" + QString(1000, u'가') + R"("})"},
        // A thousand characters, each of two UTF-16 units
        {R"({"text":")" + QString("😀").repeated(1000) + R"("})",
         R"({"text":")" + QString("😀").repeated(1000) + R"("})"},
    };
    for (const auto& [body, sent] : taken) {
        const Object echo = alice.Request(PACKET_PRIVATECHAT_MESSAGE, Write(bobby, body));
        EXPECT_FALSE(Refused(echo)) << body.left(40).toStdString() << echo.GetText(FLAG_ERROR_MESSAGE).toStdString();
        EXPECT_EQ(echo.GetText(FLAG_CHAT_MESSAGE), sent);
    }
    // Takes the six pushes out of the inbox, so that the check for an empty inbox after the second
    // loop speaks for the refused bodies alone.
    EXPECT_EQ(Pushed(bobby, PACKET_PRIVATECHAT_MESSAGE).size(), std::size(taken));

    // A well-formed name that was issued to Bobby, so a refusal when Alice sends it can rest on
    // nothing but the owner.
    const QString bobbysPicture = Picture(bobby);
    // The cases sit close to the accepted ones: 1001 characters against 1000, an `emo` that is a
    // string, a fraction, negative or out of range, an extra key, and a picture combined with
    // text. The paths check that a picture cannot name something outside the issued ones.
    const QString refused[] = {
        "hello",
        "[1]",
        "",
        R"({})",
        R"({"text":""})",
        R"({"text":1})",
        R"({"text":")" + QString(1001, u'가') + R"("})",
        R"({"text":")" + QString(100'000, u'a') + R"("})",
        R"({"emo":"7"})",
        R"({"emo":1000000000})",
        R"({"emo":7.5})",
        R"({"emo":-1})",
        R"({"emo":1e300})",
        R"({"emo":99})",
        R"({"text":"ok","link":"x"})",
        R"({"pic":"http://example.test/a.png"})",
        R"({"pic":"../client.ini"})",
        R"({"pic":"ChatImage/../../client.ini"})",
        R"({"pic":")" + bobbysPicture + R"("})",
        R"({"pic":")" + picture + R"(","text":"x"})",
    };
    for (const QString& body : refused) {
        const Object reply = alice.Request(PACKET_PRIVATECHAT_MESSAGE, Write(bobby, body));
        EXPECT_EQ(reply.GetText(FLAG_ERROR_CODE), "E798") << body.left(40).toStdString();
        // An echo carries the target, so its absence shows that the reply is not a half-filled
        // echo.
        EXPECT_FALSE(reply.Contains(FLAG_TARGET_USER_MIDX));
    }
    EXPECT_TRUE(Pushed(bobby, PACKET_PRIVATECHAT_MESSAGE).isEmpty());
    // Bobby's history holds the six accepted messages and no more: a refused body is not stored
    // either.
    EXPECT_EQ(History(bobby, alice).size(), std::size(taken));
}

TEST_F(DirectMessages, MessagesGoToFriendsWhoDoNotBlockTheSender) {
    Bot carol(backend, "Carol");
    // Carol exists but is nobody's friend here, so the valid body leaves friendship as the reason
    // for the refusal.
    const Object stranger = alice.Request(PACKET_PRIVATECHAT_MESSAGE, Write(carol, R"({"text":"hi"})"));
    EXPECT_TRUE(Refused(stranger));
    EXPECT_TRUE(Refused(alice.Request(PACKET_PRIVATECHAT_MESSAGE, Write(alice, R"({"text":"me"})"))));
    EXPECT_TRUE(Refused(alice.Request(PACKET_PRIVATECHAT_MESSAGE,
                                      Object().PutLong(FLAG_USER_MIDX, 999'999).PutText(FLAG_CHAT_MESSAGE, "{}"))));
    EXPECT_TRUE(Pushed(carol, PACKET_PRIVATECHAT_MESSAGE).isEmpty());

    // Bobby blocks Alice: she still sees what she writes, he gets none of it.
    bobby.Request(PACKET_FRIEND_BLOCK_ADD, To(alice));
    // The echo looks like that of a delivered message, so Alice is not told of the block here. The
    // message enters her history but neither Bobby's history nor his list.
    const Object echo = alice.Request(PACKET_PRIVATECHAT_MESSAGE, Write(bobby, R"({"text":"anyone?"})"));
    EXPECT_FALSE(Refused(echo));
    EXPECT_TRUE(Pushed(bobby, PACKET_PRIVATECHAT_MESSAGE).isEmpty());
    EXPECT_EQ(History(alice, bobby).size(), 1);
    EXPECT_TRUE(History(bobby, alice).isEmpty());
    EXPECT_TRUE(Conversations(bobby).isEmpty());
    // The two sides of a block between friends read differently: 4 for the one who blocks, 5 for
    // the one who is blocked.
    EXPECT_EQ(bobby.Request(PACKET_PRIVATECHAT_MESSAGE_LIST, To(alice)).GetInt(FLAG_USER_RELATION), 4);
    EXPECT_EQ(alice.Request(PACKET_PRIVATECHAT_MESSAGE_LIST, To(bobby)).GetInt(FLAG_USER_RELATION), 5);
    // The blocker cannot write, nor read or report what was withheld.
    EXPECT_TRUE(Refused(bobby.Request(PACKET_PRIVATECHAT_MESSAGE, Write(alice, R"({"text":"no"})"))));
    // The id is genuine, taken from Alice's echo, so the refusal cannot be put down to an unknown
    // message. Knowing an id gives no access to a message that was withheld from the caller.
    const Object report =
        bobby.Request(PACKET_REPORT_MESSAGE,
                      Object().PutText(FLAG_MESSAGE_IDX, echo.GetText(FLAG_MESSAGE_IDX)).PutInt(FLAG_REPORT_TYPE, 1));
    EXPECT_TRUE(Refused(report));
    // A refused unread request gets no answer, unlike the report above, hence `Ask`.
    EXPECT_FALSE(Ask(bobby, PACKET_UNREAD_MESSAGE, Object().PutText(FLAG_MESSAGE_IDX, echo.GetText(FLAG_MESSAGE_IDX))));
}

TEST_F(DirectMessages, AHistoryIsTheCallersOwnOldestFirstAfterItsClearMark) {
    Bot carol(backend, "Carol");
    // The first name is befriended with each name after it: Carol with Alice and Carol with Bobby.
    backend.Admin({"friend", "Carol", "Alice", "Bobby"});
    // The order of these three is relied on below. Carol writes last, so her row must head Alice's
    // list, and Alice's words must precede Bobby's in their history.
    alice.Request(PACKET_PRIVATECHAT_MESSAGE, Write(bobby, R"({"text":"one"})"));
    bobby.Request(PACKET_PRIVATECHAT_MESSAGE, Write(alice, R"({"emo":1})"));
    carol.Request(PACKET_PRIVATECHAT_MESSAGE, Write(alice, R"({"text":"not for Bobby"})"));

    const Object reply = bobby.Request(PACKET_PRIVATECHAT_MESSAGE_LIST, To(alice));
    EXPECT_EQ(reply.GetLong(FLAG_USER_MIDX), alice.midx);
    EXPECT_EQ(reply.GetText(FLAG_USER_NAME), "Alice");
    EXPECT_EQ(reply.GetInt(FLAG_USER_RELATION), 3);
    const QList<Object> messages = reply.GetObjectArray(FLAG_DM_CONTENTS_LIST);
    // Carol's message went to Alice too, but belongs to another conversation, so two messages
    // remain and not three.
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages[0].GetLong(FLAG_USER_MIDX), alice.midx);
    EXPECT_EQ(messages[0].GetText(FLAG_SENDER_USER_NAME), "Alice");
    EXPECT_EQ(messages[0].GetText(FLAG_CHAT_MESSAGE), R"({"text":"one"})");
    EXPECT_EQ(messages[1].GetLong(FLAG_USER_MIDX), bobby.midx);
    EXPECT_EQ(messages[1].GetText(FLAG_SENDER_USER_NAME), "Bobby");
    // Equal timestamps are allowed, as both messages may be written within one tick.
    EXPECT_LE(messages[0].GetLong(FLAG_TIMESTAMP), messages[1].GetLong(FLAG_TIMESTAMP));
    EXPECT_TRUE(History(carol, bobby).isEmpty());
    EXPECT_EQ(Conversations(alice).size(), 2);
    EXPECT_EQ(Conversations(alice)[0].GetLong(FLAG_USER_MIDX), carol.midx) << "newest first";

    // Bobby deletes the conversation; Alice keeps it, and her next message brings his row back with it alone.
    ASSERT_EQ(Ask(bobby, PACKET_PRIVATECHAT_DELETE, To(alice))->GetLong(FLAG_USER_MIDX), alice.midx);
    EXPECT_TRUE(Conversations(bobby).isEmpty());
    EXPECT_TRUE(History(bobby, alice).isEmpty());
    // Bobby's deletion leaves both messages in place for Alice, so it has to hide them from him
    // without removing them.
    EXPECT_EQ(History(alice, bobby).size(), 2);
    alice.Request(PACKET_PRIVATECHAT_MESSAGE, Write(bobby, R"({"text":"again"})"));
    const QList<Object> rows = Conversations(bobby);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].GetText(FLAG_CHAT_MESSAGE), R"({"text":"again"})");
    // The conversation now has three messages, and two of them lie before Bobby's mark, so he gets
    // the third alone.
    const QList<Object> after = History(bobby, alice);
    ASSERT_EQ(after.size(), 1);
    EXPECT_EQ(after[0].GetText(FLAG_CHAT_MESSAGE), R"({"text":"again"})");
}

TEST_F(DirectMessages, TheRowOptionsChangeOnlyTheCallersSide) {
    const Object echo = alice.Request(PACKET_PRIVATECHAT_MESSAGE, Write(bobby, R"({"text":"hi"})"));
    const QString id = echo.GetText(FLAG_MESSAGE_IDX);
    // Marks the conversation as read first, so that the 0 found after the unread request can come
    // from that request alone.
    History(bobby, alice);

    EXPECT_EQ(Ask(bobby, PACKET_UNREAD_MESSAGE, Object().PutText(FLAG_MESSAGE_IDX, id))->GetText(FLAG_MESSAGE_IDX), id);
    EXPECT_EQ(Conversations(bobby)[0].GetByte(FLAG_MESSAGE_READ), 0);
    // Alice's mark stays at 1 although Bobby's went back to 0 for the very same message.
    EXPECT_EQ(Conversations(alice)[0].GetByte(FLAG_MESSAGE_READ), 1);
    const auto muted = Ask(bobby, PACKET_DM_NOT_NOTI, To(alice).PutInt(FLAG_UNNOTI_FLAG, 1));
    ASSERT_TRUE(muted);
    EXPECT_EQ(muted->GetLong(FLAG_USER_MIDX), alice.midx);
    EXPECT_EQ(muted->GetInt(FLAG_UNNOTI_FLAG), 1);
    EXPECT_EQ(Conversations(bobby)[0].GetInt(FLAG_UNNOTI_FLAG), 1);
    EXPECT_EQ(Conversations(alice)[0].GetInt(FLAG_UNNOTI_FLAG), 0);
    // Puts the flag back to 0, which also gives the last line of the test a known value: any
    // refused mute that took effect would show there.
    Ask(bobby, PACKET_DM_NOT_NOTI, To(alice).PutInt(FLAG_UNNOTI_FLAG, 0));
    EXPECT_EQ(Conversations(bobby)[0].GetInt(FLAG_UNNOTI_FLAG), 0);

    // Refusals are not answered, and change nothing.
    Bot carol(backend, "Carol");
    // Covers ids that match no message, a flag other than 0 or 1, the caller as their own peer, a
    // missing peer and an unknown member.
    const std::pair<QString, Object> refused[] = {
        {PACKET_UNREAD_MESSAGE, Object().PutText(FLAG_MESSAGE_IDX, "dm-999999")},
        {PACKET_UNREAD_MESSAGE, Object().PutText(FLAG_MESSAGE_IDX, "chat123-1")},
        {PACKET_DM_NOT_NOTI, To(alice).PutInt(FLAG_UNNOTI_FLAG, 2)},
        {PACKET_DM_NOT_NOTI, To(carol).PutInt(FLAG_UNNOTI_FLAG, 2)},
        {PACKET_DM_NOT_NOTI, To(bobby).PutInt(FLAG_UNNOTI_FLAG, 1)},
        {PACKET_PRIVATECHAT_DELETE, Object()},
        {PACKET_PRIVATECHAT_PICTURE_LIST, Object().PutLong(FLAG_USER_MIDX, 999'999)},
        {PACKET_USER_RELATIONSHIP, To(bobby)},
    };
    for (const auto& [command, params] : refused) EXPECT_FALSE(Ask(bobby, command, params)) << command.toStdString();
    // The message exists, but Carol is no party to its conversation, so for her it is as good as
    // unknown.
    EXPECT_FALSE(Ask(carol, PACKET_UNREAD_MESSAGE, Object().PutText(FLAG_MESSAGE_IDX, id)));
    // The app's read mark of another kind has no handler.
    EXPECT_EQ(bobby.Request(PACKET_PRIVATECHAT_MESSAGES_READ).GetText(FLAG_ERROR_CODE), "E799");
    EXPECT_EQ(Conversations(bobby)[0].GetInt(FLAG_UNNOTI_FLAG), 0);
}

TEST_F(DirectMessages, OnlyItsSenderDeletesAMessageAndBothAreTold) {
    const QString picture = Picture(alice);
    const QString text =
        alice.Request(PACKET_PRIVATECHAT_MESSAGE, Write(bobby, R"({"text":"oops"})")).GetText(FLAG_MESSAGE_IDX);
    const QString photo = alice.Request(PACKET_PRIVATECHAT_MESSAGE, Write(bobby, R"({"pic":")" + picture + R"("})"))
                              .GetText(FLAG_MESSAGE_IDX);
    // Empties Bobby's inbox of the two message pushes before the deletions begin.
    Pushed(bobby, PACKET_PRIVATECHAT_MESSAGE);
    ASSERT_EQ(bobby.Request(PACKET_PRIVATECHAT_PICTURE_LIST, To(alice)).GetObjectArray(FLAG_PHOTOINFO_LIST).size(), 1);
    // `value(0)` yields a default object for an empty list, so a missing picture fails the checks
    // below instead of reading past the end.
    const Object shown =
        alice.Request(PACKET_PRIVATECHAT_PICTURE_LIST, To(bobby)).GetObjectArray(FLAG_PHOTOINFO_LIST).value(0);
    // The address is the same string the `pic` body carried, with the ChatImage/ prefix.
    EXPECT_EQ(shown.GetText(FLAG_PHOTO_URL), picture);
    EXPECT_EQ(shown.GetLong(FLAG_USER_MIDX), alice.midx);
    EXPECT_EQ(shown.GetText(FLAG_USER_NAME), "Alice");
    EXPECT_EQ(shown.GetText(FLAG_MESSAGE_IDX), photo);

    // Bobby received this message but did not write it. Being in the conversation is not enough to
    // delete from it.
    EXPECT_FALSE(Ask(bobby, PACKET_PRIVATECHAT_DELETE_MESSAGE, Object().PutText(FLAG_MESSAGE_IDX, text)));
    EXPECT_FALSE(Ask(alice, PACKET_PRIVATECHAT_DELETE_MESSAGE, Object().PutText(FLAG_MESSAGE_IDX, "dm-0")));
    // Alice learns of each deletion as the answer to her request and Bobby by a push with the same
    // id. Taking Bobby's push within the loop ties one push to one deletion.
    for (const QString& id : {text, photo}) {
        EXPECT_EQ(Ask(alice, PACKET_PRIVATECHAT_DELETE_MESSAGE, Object().PutText(FLAG_MESSAGE_IDX, id))
                      ->GetText(FLAG_MESSAGE_IDX),
                  id);
        const QList<Object> told = Pushed(bobby, PACKET_PRIVATECHAT_DELETE_MESSAGE);
        ASSERT_EQ(told.size(), 1);
        EXPECT_EQ(told[0].GetText(FLAG_MESSAGE_IDX), id);
    }
    const QList<Object> history = History(bobby, alice);
    // Deleted messages keep their place in the history and are marked with 1, so the count is
    // still two. The picture list, by contrast, drops the deleted picture altogether.
    ASSERT_EQ(history.size(), 2);
    EXPECT_EQ(history[0].GetByte(FLAG_MESSAGE_HIDE), 1);
    EXPECT_EQ(Conversations(bobby)[0].GetByte(FLAG_MESSAGE_HIDE), 1);
    EXPECT_TRUE(
        bobby.Request(PACKET_PRIVATECHAT_PICTURE_LIST, To(alice)).GetObjectArray(FLAG_PHOTOINFO_LIST).isEmpty());
}

TEST_F(DirectMessages, AHistoryOfMoreThanAFrameHoldsTheNewestMessagesThatFit) {
    // A Hangul syllable takes three bytes in UTF-8, so a body is about 3,000 bytes and 250 of them
    // about 750,000.
    const QString body = R"({"text":")" + QString(1000, u'가') + R"("})";
    constexpr int sent = 250;
    QString newest;
    // Sends without waiting for each reply; the sync inside `Pushed` then gathers all the echoes,
    // in the order the messages were written.
    for (int message = 0; message < sent; ++message) alice.Send(PACKET_PRIVATECHAT_MESSAGE, Write(bobby, body));
    const QList<Object> echoes = Pushed(alice, PACKET_PRIVATECHAT_MESSAGE);
    ASSERT_EQ(echoes.size(), sent);
    const QList<Object> history = History(bobby, alice);
    // The bounds are loose on purpose of the check below: how many messages fit is not fixed here,
    // just that it is more than 100 and fewer than all.
    EXPECT_GT(history.size(), 100);
    EXPECT_LT(history.size(), sent);
    EXPECT_EQ(history.last().GetText(FLAG_MESSAGE_IDX), echoes.last().GetText(FLAG_MESSAGE_IDX));
    // The history must be the unbroken tail of what was sent. If 200 messages fitted, the first
    // would be `echoes[50]`, so the 50 oldest are the ones left out.
    EXPECT_EQ(history.first().GetText(FLAG_MESSAGE_IDX), echoes[sent - history.size()].GetText(FLAG_MESSAGE_IDX));
}

TEST_F(DirectMessages, TheFriendSearchPagesTwentyFriendsByNameInAnyCase) {
    QStringList names;
    for (int friendNo = 0; friendNo < 23; ++friendNo) {
        // Pads the number to two digits, giving Pal00x to Pal22x, so that order by name equals
        // order of creation and slices of `names` can serve as expected pages.
        names << QString("Pal%1x").arg(friendNo, 2, 10, QChar('0'));
        backend.AddMember(names.last());
    }
    QStringList arguments{"friend", "Alice"};
    backend.Admin(arguments + names);
    Bot carol(backend, "Carol");
    backend.Admin({"friend", "Alice", "Carol"});
    // Carol stays a friend but is blocked, which takes her out of the results and out of the page
    // counts below.
    alice.Request(PACKET_FRIEND_BLOCK_ADD, To(carol));
    // Asks for one page and returns its names in the order received. It also checks that the reply
    // repeats the search word.
    const auto page = [&](int number, const QString& word) {
        const Object reply =
            alice.Request(PACKET_DM_FRIEND_LIST, Object().PutInt(FLAG_PAGE, number).PutText(FLAG_SEARCH_WORD, word));
        EXPECT_EQ(reply.GetText(FLAG_SEARCH_WORD), word);
        QStringList found;
        for (const Object& row : reply.GetObjectArray(FLAG_USER_LIST)) found << row.GetText(FLAG_USER_NAME);
        return found;
    };
    // Bobby and the 23 others make 24 friends to list. Page 0 holds Bobby and `names` 0 to 18,
    // page 1 the remaining four, and page 2 is empty without being refused.
    EXPECT_EQ(page(0, ""), QStringList{"Bobby"} + names.mid(0, 19));
    EXPECT_EQ(page(1, ""), names.mid(19));
    EXPECT_TRUE(page(2, "").isEmpty());
    // Matches Pal10x to Pal19x in spite of the capitals. The next two searches match at the end
    // and in the middle of a name.
    EXPECT_EQ(page(0, "PAL1"), names.mid(10, 10));
    EXPECT_EQ(page(0, "0X"), (QStringList{names[0], names[10], names[20]}));
    EXPECT_EQ(page(0, "ob"), QStringList{"Bobby"});
    EXPECT_TRUE(page(0, "Carol").isEmpty()) << "a blocked friend is left out";
    // The percent sign has to be taken literally; as an SQL wildcard it would match every friend.
    EXPECT_TRUE(page(0, "%").isEmpty());
    EXPECT_TRUE(Refused(alice.Request(PACKET_DM_FRIEND_LIST, Object().PutInt(FLAG_PAGE, -1))));

    bobby.Enter("Lobby");
    // Leaves out the page number and still expects the first match.
    const Object row = alice.Request(PACKET_DM_FRIEND_LIST, Object().PutText(FLAG_SEARCH_WORD, "bobby"))
                           .GetObjectArray(FLAG_USER_LIST)
                           .value(0);
    EXPECT_EQ(row.GetLong(FLAG_USER_MIDX), bobby.midx);
    EXPECT_EQ(row.GetInt(FLAG_USER_ONLINE), 1);
    EXPECT_EQ(row.GetText(FLAG_USER_LOCATION), "Lobby");
}

TEST_F(DirectMessages, ThePeerOptionsReadTheRelationAsTheChatPartyOptionsDo) {
    Bot carol(backend, "Carol");
    Bot dave(backend, "Daved");
    // The request stays unanswered, so Alice and Carol are in the state between strangers and
    // friends, seen from either end.
    alice.Request(PACKET_REQUEST_FRIEND, Object().PutLong(FLAG_USER_TO_MIDX, carol.midx));
    dave.Request(PACKET_FRIEND_BLOCK_ADD, To(alice));
    const auto relation = [](Bot& self, const Bot& other) {
        const auto reply = Ask(self, PACKET_USER_RELATIONSHIP, To(other));
        // A missing reply is reported here, and the -1 returned for it then fails the comparison
        // too, so the optional is not read while empty.
        EXPECT_TRUE(reply && reply->GetLong(FLAG_USER_MIDX) == other.midx);
        return reply ? reply->GetInt(FLAG_USER_RELATION) : -1;
    };
    // 1 and 2 the other way from the card's, which the conversation's history gives.
    const std::tuple<Bot*, Bot*, int, int> cases[] = {
        {&alice, &bobby, 3, 3}, {&alice, &carol, 2, 1}, {&carol, &alice, 1, 2},
        {&alice, &dave, 6, 6},  {&dave, &alice, 4, 4},
    };
    for (const auto& [self, other, options, card] : cases) {
        EXPECT_EQ(relation(*self, *other), options) << self->midx << " to " << other->midx;
        EXPECT_EQ(self->Request(PACKET_PRIVATECHAT_MESSAGE_LIST, To(*other)).GetInt(FLAG_USER_RELATION), card);
    }
}

TEST_F(DirectMessages, AReceivedMessageIsReportedUnderItsSender) {
    const QString id =
        alice.Request(PACKET_PRIVATECHAT_MESSAGE, Write(bobby, R"({"text":"rude"})")).GetText(FLAG_MESSAGE_IDX);
    Bot carol(backend, "Carol");
    const auto report = [&](Bot& reporter) {
        return reporter.Request(PACKET_REPORT_MESSAGE, Object()
                                                           .PutText(FLAG_MESSAGE_IDX, id)
                                                           .PutInt(FLAG_REPORT_TYPE, 2)
                                                           .PutText(FLAG_REPORT_MESSAGE, "not nice"));
    };
    EXPECT_TRUE(Refused(report(carol))) << "not in her conversations";
    EXPECT_TRUE(Refused(report(alice))) << "her own";
    // Both refusals must leave no trace, which also makes Bobby's report the first line below.
    EXPECT_TRUE(backend.Admin({"reports"}).isEmpty());
    EXPECT_EQ(report(bobby).GetText(FLAG_MESSAGE_IDX), id);
    // A report is one line of tab-separated fields. The ones checked are the reporter at 2, the
    // reported member at 3, the kind at 4 and what was reported at 6.
    const QStringList fields = backend.Admin({"reports"}).split('\t');
    ASSERT_EQ(fields.size(), 8);
    EXPECT_EQ(fields[2].toLongLong(), bobby.midx);
    EXPECT_EQ(fields[3].toLongLong(), alice.midx);
    EXPECT_EQ(fields[4], "message");
    EXPECT_EQ(fields[6], id);

    // A picture is reported as the conversation knows it, whatever the request says of its sender and address.
    const QString picture = Picture(alice);
    const QString photo = alice.Request(PACKET_PRIVATECHAT_MESSAGE, Write(bobby, R"({"pic":")" + picture + R"("})"))
                              .GetText(FLAG_MESSAGE_IDX);
    // The request names Carol and a foreign address on purpose. The message id is the one true
    // part, so the right sender and picture in the report must have been looked up from it.
    const auto reportPicture = [&](const QString& messageId) {
        return bobby.Request(PACKET_REPORT_CHAT_IMAGE, Object()
                                                           .PutLong(FLAG_USER_MIDX, carol.midx)
                                                           .PutInt(FLAG_REPORT_TYPE, 1)
                                                           .PutText(FLAG_PHOTO_URL, "ChatImage/other")
                                                           .PutText(FLAG_MESSAGE_IDX, messageId));
    };
    // This id belongs to the text message, which Bobby may report as a message but not as a
    // picture.
    EXPECT_TRUE(Refused(reportPicture(id))) << "no picture";
    EXPECT_FALSE(Refused(reportPicture(photo)));
    const QStringList lines = backend.Admin({"reports"}).split('\n');
    ASSERT_EQ(lines.size(), 2);
    const QStringList second = lines[1].split('\t');
    // Alice, who sent the picture, and not Carol, whom the request named.
    EXPECT_EQ(second[3].toLongLong(), alice.midx);
    EXPECT_EQ(second[4], "chat picture");
    EXPECT_EQ(second[6], picture);
}

}  // namespace
