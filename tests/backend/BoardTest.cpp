/*
 * Tests a star's notice board through bots: posting, votes, likes, replies, editing, pinning, and
 * the star's texts and figures. Amber is the ambassador in every test and Bobby starts as a plain
 * member, so most checks compare what the two may do. Create, Body and Choice build the requests,
 * and Posts reads the board back to show what was really stored. Pushed lists arrive in a bot's
 * inbox beside the replies, which is why several checks first empty it or wait for a particular
 * event.
 */
#include "backend/BackendTest.h"

#include <QJsonDocument>

using namespace Flag;
using namespace Packet;
using namespace protocol;
using support::Bot;

namespace {

class Board : public BackendTest {
protected:
    Board() { backend.Admin({"role", "Amber", "ambassador"}); }

    static qsizetype Count(const Bot& bot, const QString& command) {
        return std::ranges::count(bot.inbox, command, &platform::ExtensionResponseEvent::cmd);
    }

    /// An id for a notice picture, issued to the bot.
    static QString IssuedPicture(Bot& bot) {
        return "ChatNoticeImage/" +
               bot.Request(PACKET_IMAGE_UUID, Object().PutInt(FLAG_TYPE, 2)).GetText(FLAG_IMAGE_UUID);
    }

    // Gives the JSON text that a post travels as; without a picture the key "picURL" is left out
    // altogether.
    static QString Body(const QString& comment, const QString& picture = {}) {
        QJsonObject body{{"comment", comment}};
        if (!picture.isEmpty()) body["picURL"] = picture;
        return QString::fromUtf8(QJsonDocument(body).toJson());
    }

    static Object Choice(const QString& text, const QString& picture = {}) {
        Object choice = Object().PutText(FLAG_CHAT_BOARD_VOTE_COMMENT, text);
        // A choice without a picture still sends the key, with a null value.
        return picture.isEmpty() ? choice.PutNull(FLAG_CHAT_BOARD_VOTE_IMAGE)
                                 : choice.PutText(FLAG_CHAT_BOARD_VOTE_IMAGE, picture);
    }

    // A pin of 0 pins the post and 1 does not, so posts are unpinned by default.
    Object Create(Bot& writer, const QString& body, const QList<Object>& choices = {}, int pin = 1) {
        return writer.Request(PACKET_NOTICE_BOARD_CREATE, Object()
                                                              .PutText(FLAG_STAR_NAME, star)
                                                              .PutText(FLAG_CHAT_BOARD_COMMENT, body)
                                                              .PutText(FLAG_CHAT_BOARD_VOTE_TITLE, "Which one?")
                                                              .PutInt(FLAG_CHAT_BOARD_NOTICE_SET, pin)
                                                              .PutObjectArray(FLAG_CHAT_BOARD_VOTE, choices));
    }

    /// The board as a request finds it, past the lists pushed to the bot's room before.
    QList<Object> Posts(Bot& bot) {
        // Pushed lists use the same command as the answer to the request below. The Sync brings in
        // those still on their way, and removing them keeps an older list from being taken for the
        // answer.
        bot.Sync();
        bot.inbox.removeIf([](const auto& event) { return event.cmd == PACKET_NOTICE_BOARD_LIST; });
        return bot.Request(PACKET_NOTICE_BOARD_LIST, Object().PutText(FLAG_STAR_NAME, star))
            .GetObjectArray(FLAG_CHAT_BOARD_LIST);
    }

    Bot amy{backend, "Amber", {"--star", "3"}};
    Bot bobby{backend, "Bobby", {"--star", "3"}};
    const QString star = amy.character.GetText(FLAG_STAR_NAME);
};

TEST_F(Board, OnlyAdministratorsPostAndOnlyWhatTheyMayLeavesTheBoardAsItWas) {
    // Both pictures are properly issued; they differ only in whom they were issued to.
    const QString own = IssuedPicture(amy);
    const QString others = IssuedPicture(bobby);
    const QList<Object> six{Choice("1"), Choice("2"), Choice("3"), Choice("4"), Choice("5"), Choice("6")};
    // Each row is valid but for the one thing its label names. The writer is held by reference,
    // because the request has to go out through the fixture's own bot.
    const struct {
        const char* what;
        Bot& writer;
        QString body;
        QList<Object> choices;
    } refused[] = {
        {"a member's post", bobby, Body("hello"), {}},
        {"six choices", amy, Body("vote"), six},
        {"2,001 characters", amy, Body(QString(2001, 'x')), {}},
        {"a picture issued to another", amy, Body("pic", others), {}},
        {"a picture outside the board's folder", amy, Body("pic", "ChatNoticeImage/../x"), {}},
        {"an address for a picture", amy, Body("pic", "http://example.org/a.png"), {}},
        {"a choice's unissued picture", amy, Body("vote"), {Choice("a", others), Choice("b")}},
        {"a vote with one choice that is not blank", amy, Body("vote"), {Choice("red"), Choice(" "), Choice("")}},
        {"a body that is not an object", amy, "[\"comment\"]", {}},
        {"a numeric comment", amy, "{\"comment\": 5}", {}},
    };
    // In the vote row with blanks, only "red" counts as a choice, and a single choice makes no
    // vote. Result 1 stands for a refusal.
    for (const auto& [what, writer, body, choices] : refused)
        EXPECT_EQ(Create(writer, body, choices).GetInt(FLAG_RESULT), 1) << what;
    // Shows that none of the refused requests left a post behind.
    EXPECT_TRUE(Posts(amy).isEmpty());

    // The body is written here: only the comment and, for a picture post, the picture go in.
    EXPECT_EQ(
        Create(amy, "{\"comment\": \"<b>hi</b>\", \"extra\": 1, \"picURL\": \"" + own + "\"}").GetInt(FLAG_RESULT), 0);
    // Read by Bobby, so this also shows that a plain member sees the board.
    const QList<Object> posts = Posts(bobby);
    ASSERT_EQ(posts.size(), 1);
    // Type 1 is a post without a vote; the vote in the next test has type 2.
    EXPECT_EQ(posts[0].GetInt(FLAG_TYPE), 1);
    // Comparing parsed objects ignores spacing and the order of keys. The key "extra" is gone,
    // while the markup in the comment is kept as it was typed.
    EXPECT_EQ(QJsonDocument::fromJson(posts[0].GetText(FLAG_CHAT_BOARD_COMMENT).toUtf8()).object(),
              (QJsonObject{{"comment", "<b>hi</b>"}, {"picURL", own}}));
    EXPECT_EQ(posts[0].GetLong(FLAG_USER_MIDX), amy.midx);
    // 0 is the role of the writer, here the ambassador.
    EXPECT_EQ(posts[0].GetInt(FLAG_CHAT_USER_PERMISSION), 0);
}

// Follows one post through its life: votes, likes, a reply, a report and its deletion. The steps
// build on each other, so their order matters.
TEST_F(Board, AVoteIsCastOnceEachLikesToggleAndRepliesReachThePostsViewers) {
    const QString picture = IssuedPicture(amy);
    // Empty choices are dropped; two with text make a vote.
    ASSERT_EQ(Create(amy, Body("Pick"), {Choice("Red", picture), Choice(""), Choice("Blue")}).GetInt(FLAG_RESULT), 0);
    // On an empty board value(0) gives an empty object, so the test fails at the checks below
    // instead of reading past the end.
    const QString id = Posts(bobby).value(0).GetText(FLAG_CHAT_BOARD_ID);
    const Object view = bobby.Request(PACKET_NOTICE_BOARD_VIEW, Object().PutText(FLAG_CHAT_BOARD_ID, id));
    EXPECT_EQ(view.GetInt(FLAG_RESULT), 0);
    EXPECT_EQ(view.GetInt(FLAG_TYPE), 2);
    const QList<Object> choices = view.GetObjectArray(FLAG_CHAT_BOARD_VOTE_LIST);
    // Three choices were sent, and the blank one between the others was dropped, so Blue is now at
    // index 1.
    ASSERT_EQ(choices.size(), 2);
    EXPECT_EQ(choices[0].GetText(FLAG_CHAT_BOARD_VOTE_IMAGE), picture);
    // Taking this list out of the inbox also matters for the reply below, whose Await would
    // otherwise find this empty one first.
    EXPECT_TRUE(bobby.Await(PACKET_BOARD_REPLY_LIST).GetObjectArray(FLAG_CHAT_BOARD_REPLY_LIST).isEmpty())
        << "a view is followed by its replies, even none";

    // Only the id is read from the choice, so a made-up object with an unknown id can be passed as
    // well.
    const auto vote = [&](Bot& voter, const Object& choice) {
        return voter.Request(PACKET_NOTICE_BOARD_VOTE,
                             Object()
                                 .PutText(FLAG_STAR_NAME, star)
                                 .PutText(FLAG_CHAT_BOARD_ID, id)
                                 .PutText(FLAG_CHAT_BOARD_VOTE_ID, choice.GetText(FLAG_CHAT_BOARD_VOTE_ID)));
    };
    vote(bobby, choices[0]);
    vote(amy, choices[0]);
    // Bobby and Amber both chose Red, which made 2 and 0. Bobby's second vote moves his first
    // instead of adding one, so the counts become 1 and 1.
    const Object changed = vote(bobby, choices[1]);
    // This field carries the id of the choice that the voter now holds.
    EXPECT_EQ(changed.GetText(FLAG_CHAT_BOARD_VOTE_TYPE), choices[1].GetText(FLAG_CHAT_BOARD_VOTE_ID));
    const QList<Object> counts = changed.GetObjectArray(FLAG_CHAT_BOARD_VOTE_LIST);
    ASSERT_EQ(counts.size(), 2) << "every choice, voted for or not";
    EXPECT_EQ(counts[0].GetInt(FLAG_COUNT), 1);
    EXPECT_EQ(counts[1].GetInt(FLAG_COUNT), 1);
    // A vote that is not counted is answered with the reason, and no counts.
    const Object refused = vote(bobby, Object().PutText(FLAG_CHAT_BOARD_VOTE_ID, "none"));
    EXPECT_EQ(refused.GetText(FLAG_ERROR_MESSAGE), "no such choice");
    EXPECT_FALSE(refused.Contains(FLAG_CHAT_BOARD_VOTE_LIST));

    const auto like = [&](Bot& bot) {
        return bot.Request(PACKET_BOARD_LIKE, Object().PutText(FLAG_CHAT_BOARD_ID, id));
    };
    // Bobby's like gives 1, Amber's raises the count to 2, and Bobby's second call takes his own
    // back, leaving type 0 and a count of 1.
    EXPECT_EQ(like(bobby).GetInt(FLAG_CHAT_BOARD_LIKE_TYPE), 1);
    EXPECT_EQ(like(amy).GetInt(FLAG_CHAT_BOARD_LIKE_COUNT), 2);
    const Object unliked = like(bobby);
    EXPECT_EQ(unliked.GetInt(FLAG_CHAT_BOARD_LIKE_TYPE), 0);
    EXPECT_EQ(unliked.GetInt(FLAG_CHAT_BOARD_LIKE_COUNT), 1);

    // Bobby views the post; Amy's reply reaches him.
    bobby.Request(PACKET_BOARD_REPLY_WRITE,
                  Object().PutText(FLAG_CHAT_BOARD_ID, id).PutText(FLAG_CHAT_BOARD_REPLY, "Red!"));
    // Bobby wrote the reply himself. He has been a viewer of the post since his request above, so
    // the new list is pushed to him too.
    const QList<Object> replies = bobby.Await(PACKET_BOARD_REPLY_LIST).GetObjectArray(FLAG_CHAT_BOARD_REPLY_LIST);
    ASSERT_EQ(replies.size(), 1);
    EXPECT_EQ(replies[0].GetText(FLAG_USER_NAME), "Bobby");
    const QString reply = replies[0].GetText(FLAG_CHAT_BOARD_REPLY_ID);

    Bot carol(backend, "Carol", {"--star", "3"});
    const auto deleteReply = [&](Bot& bot) {
        return bot.Request(PACKET_BOARD_REPLY_DELETE,
                           Object().PutText(FLAG_CHAT_BOARD_ID, id).PutText(FLAG_CHAT_BOARD_REPLY_ID, reply));
    };
    // Carol neither wrote the reply nor has a role.
    EXPECT_TRUE(deleteReply(carol).Contains(FLAG_ERROR_CODE)) << "a stranger's deletion";
    // Reporting is open to her, is answered with the reply's id and leaves the reply in place, so
    // that it can still be deleted below.
    EXPECT_EQ(carol
                  .Request(PACKET_REPORT_NOTICE_BOARD_REPLY, Object()
                                                                 .PutText(FLAG_CHAT_BOARD_REPLY_ID, reply)
                                                                 .PutInt(FLAG_REPORT_TYPE, 2)
                                                                 .PutText(FLAG_REPORT_MESSAGE, "rude"))
                  .GetText(FLAG_CHAT_BOARD_REPLY_ID),
              reply);
    // A report is listed with tabs between its kind, its type (the 2 sent above) and the reply's
    // id. Matching a part of the text leaves the other columns open.
    EXPECT_THAT(backend.Admin({"reports"}).toStdString(), testing::HasSubstr("board reply\t2\t" + reply.toStdString()));
    // Amber did not write the reply either; her role is what allows this.
    EXPECT_FALSE(deleteReply(amy).Contains(FLAG_ERROR_CODE)) << "the ambassador's";
    // Bobby still views the post, so the deletion sends him the list again, now empty.
    EXPECT_TRUE(bobby.Await(PACKET_BOARD_REPLY_LIST).GetObjectArray(FLAG_CHAT_BOARD_REPLY_LIST).isEmpty());

    // Once the post is gone, a reply to it is refused and reaches nobody.
    EXPECT_EQ(amy.Request(PACKET_NOTICE_BOARD_DELETE, Object().PutText(FLAG_CHAT_BOARD_ID, id)).GetInt(FLAG_RESULT), 0);
    const Object late = bobby.Request(PACKET_BOARD_REPLY_WRITE,
                                      Object().PutText(FLAG_CHAT_BOARD_ID, id).PutText(FLAG_CHAT_BOARD_REPLY, "Late"));
    EXPECT_TRUE(late.Contains(FLAG_ERROR_CODE));
    EXPECT_FALSE(late.Contains(FLAG_CHAT_BOARD_REPLY_ID));
    // Each earlier list was taken by an Await, after the view, the reply and the deletion. After
    // this Sync, any list still in the inbox would come from later steps.
    bobby.Sync();
    EXPECT_FALSE(
        std::ranges::any_of(bobby.inbox, [](const auto& event) { return event.cmd == PACKET_BOARD_REPLY_LIST; }));
}

// The post is created pinned, then changed so that it is no longer pinned, with a chat party open
// to watch the notice bar.
TEST_F(Board, TheWriterAloneChangesThePostsTextAndThePinFollowsInTheChatParty) {
    const QString picture = IssuedPicture(amy);
    // The last argument, 0, pins the post.
    ASSERT_EQ(Create(amy, Body("Old", picture), {}, 0).GetInt(FLAG_RESULT), 0);
    const QString id = Posts(amy).value(0).GetText(FLAG_CHAT_BOARD_ID);

    amy.Enter(star);
    const Object party = amy.Request(PACKET_STAR_CHAT_CREATE, Object().PutText(FLAG_CHAT_TITLE, "Pins"));
    ASSERT_TRUE(amy.Join(party.GetText(FLAG_UID)));
    // In the chat party this request is answered with the pinned post's id; without a pinned post
    // the id is empty.
    const Object pinned = amy.Request(PACKET_BOARD_NOTI_SEND, Object().PutText(FLAG_STAR_NAME, star));
    EXPECT_EQ(pinned.GetText(FLAG_CHAT_BOARD_ID), id);

    // Bobby gets a role so that the refusals below can only come from his not being the writer.
    backend.Admin({"role", "Bobby", "co-creator"});
    // The modified body carries no picture in either call, which the check of the stored post
    // relies on.
    const auto modify = [&](Bot& bot, const QString& body, int pin) {
        return bot.Request(PACKET_NOTICE_BOARD_MODIFY, Object()
                                                           .PutText(FLAG_STAR_NAME, star)
                                                           .PutText(FLAG_CHAT_BOARD_ID, id)
                                                           .PutText(FLAG_CHAT_BOARD_COMMENT, body)
                                                           .PutInt(FLAG_CHAT_BOARD_NOTICE_SET, pin));
    };
    EXPECT_EQ(modify(bobby, Body("Mine"), 1).GetInt(FLAG_RESULT), 1) << "another administrator's change";
    // Even beginning an edit is refused, so another administrator is turned away before typing.
    EXPECT_EQ(
        bobby.Request(PACKET_NOTICE_BOARD_MODIFY_BEGIN, Object().PutText(FLAG_CHAT_BOARD_ID, id)).GetInt(FLAG_RESULT),
        1);
    // The answer to the writer holds the present pin setting, still 0 because Bobby's attempt
    // changed nothing.
    const Object begun = amy.Request(PACKET_NOTICE_BOARD_MODIFY_BEGIN, Object().PutText(FLAG_CHAT_BOARD_ID, id));
    EXPECT_EQ(begun.GetInt(FLAG_CHAT_BOARD_NOTICE_SET), 0);

    // The text changes, the picture stays, and unpinning empties the chat party's notice bar.
    EXPECT_EQ(modify(amy, Body("New"), 1).GetInt(FLAG_RESULT), 0);
    // Amber is in the chat party, so she is pushed the notice like the rest of the room; an empty
    // id means that nothing is pinned.
    EXPECT_TRUE(amy.Await(PACKET_BOARD_NOTI_SEND).GetText(FLAG_CHAT_BOARD_ID).isEmpty());
    // The new body had no "picURL", yet the stored post still has the old picture.
    EXPECT_EQ(QJsonDocument::fromJson(Posts(amy).value(0).GetText(FLAG_CHAT_BOARD_COMMENT).toUtf8()).object(),
              (QJsonObject{{"comment", "New"}, {"picURL", picture}}));

    // Deleting follows another rule than editing: Carol, without a role, is refused, but Bobby may
    // delete a post that he could not change.
    Bot carol(backend, "Carol", {"--star", "3"});
    EXPECT_EQ(carol.Request(PACKET_NOTICE_BOARD_DELETE, Object().PutText(FLAG_CHAT_BOARD_ID, id)).GetInt(FLAG_RESULT),
              1);
    EXPECT_EQ(bobby.Request(PACKET_NOTICE_BOARD_DELETE, Object().PutText(FLAG_CHAT_BOARD_ID, id)).GetInt(FLAG_RESULT),
              0);
    EXPECT_TRUE(Posts(amy).isEmpty());
    // Viewing by the old id is refused as well, not answered with an empty post.
    EXPECT_EQ(amy.Request(PACKET_NOTICE_BOARD_VIEW, Object().PutText(FLAG_CHAT_BOARD_ID, id)).GetInt(FLAG_RESULT), 1);
}

TEST_F(Board, AboutAndRulesAreTheStarsAndReachTheChatParty) {
    // The two texts have their own commands and keys but the same form of request, so one helper
    // serves both.
    const auto update = [&](Bot& bot, const QString& command, const QString& key, const QString& text) {
        return bot.Request(command, Object().PutText(FLAG_STAR_NAME, star).PutText(key, text));
    };
    // Bobby has no role here. The next check is the ambassador's own, refused for its length of
    // 2,001 characters.
    EXPECT_TRUE(update(bobby, PACKET_CHAT_RULE_UPDATE, FLAG_CHAT_RULES, "mine").Contains(FLAG_ERROR_CODE));
    EXPECT_TRUE(
        update(amy, PACKET_CHAT_ABOUT_UPDATE, FLAG_CHAT_INFOMATION, QString(2001, 'a')).Contains(FLAG_ERROR_CODE));
    EXPECT_FALSE(update(amy, PACKET_CHAT_RULE_UPDATE, FLAG_CHAT_RULES, "<b>x</b>").Contains(FLAG_ERROR_CODE));
    EXPECT_FALSE(update(amy, PACKET_CHAT_ABOUT_UPDATE, FLAG_CHAT_INFOMATION, "All about us").Contains(FLAG_ERROR_CODE));

    // Read by Bobby, so any member sees the texts. The markup in the rules comes back just as it
    // was written.
    const Object detail = bobby.Request(PACKET_PARTY_ROOM_INFO_DETAIL, Object().PutText(FLAG_STAR_NAME, star));
    EXPECT_EQ(detail.GetText(FLAG_CHAT_RULES), "<b>x</b>");
    EXPECT_EQ(detail.GetText(FLAG_CHAT_INFOMATION), "All about us");

    // Whoever is in the star's rooms is told of a change, so that the next edit starts from it.
    bobby.Enter(star);
    // Bobby asked for nothing this time: having entered the star, he gets the details pushed to
    // him.
    update(amy, PACKET_CHAT_ABOUT_UPDATE, FLAG_CHAT_INFOMATION, "Changed");
    EXPECT_EQ(bobby.Await(PACKET_PARTY_ROOM_INFO_DETAIL).GetText(FLAG_CHAT_INFOMATION), "Changed");

    amy.Enter(star);
    // A party created after the change starts with the star's current texts, so "Changed" is
    // expected and not the earlier "All about us".
    const Object party = amy.Request(PACKET_STAR_CHAT_CREATE, Object().PutText(FLAG_CHAT_TITLE, "Texts"));
    EXPECT_EQ(party.GetText(FLAG_CHAT_INFOMATION), "Changed");
    EXPECT_EQ(party.GetText(FLAG_CHAT_RULES), "<b>x</b>");
}

TEST_F(Board, TheStarsDetailAndFiguresAreAnsweredInAChatPartyToo) {
    // Gives the star 500 before anything is asked, which both answers below must reflect.
    backend.Admin({"vita", star, "500"});
    amy.Enter(star);
    const Object party = amy.Request(PACKET_STAR_CHAT_CREATE, Object().PutText(FLAG_CHAT_TITLE, "Figures"));
    // From here on Amber asks from inside the chat party, which is the case under test.
    ASSERT_TRUE(amy.Join(party.GetText(FLAG_UID)));
    const Object detail = amy.Request(PACKET_SMART_INFO_DETAIL, Object().PutText(FLAG_STAR_NAME, star));
    // The type of each value is checked apart from its content: the index is an Int, the rank a
    // Long and the score a Double.
    EXPECT_EQ(detail.Get(FLAG_STAR_INDEX).GetType(), Type::Int);
    EXPECT_EQ(detail.Get(FLAG_STAR_RANK).GetType(), Type::Long);
    EXPECT_EQ(detail.Get(FLAG_STAR_SCORE).GetType(), Type::Double);
    // No other star was given anything in this test, so this one ranks first.
    EXPECT_EQ(detail.GetLong(FLAG_STAR_RANK), 1);
    EXPECT_EQ(detail.GetDouble(FLAG_STAR_SCORE), 500);
    const Object figures = amy.Request(PACKET_SMART_INFO, Object().PutInt(FLAG_TYPE, 1));
    EXPECT_EQ(figures.GetInt(FLAG_TYPE), 1);
    EXPECT_EQ(figures.GetInt(FLAG_COUNT), 1);
    // The same 500 that the detail gives as a Double is a plain Int here.
    EXPECT_EQ(figures.GetInt(FLAG_TOTAL_EXP), 500);
}

}  // namespace
