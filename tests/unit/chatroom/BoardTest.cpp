/*
 * Checks the chat room's notice board from the reading of raw posts up to the page, the editor and
 * the info board around it. The plain tests call the board functions and the paged model directly.
 * The fixture tests play both sides: they click on the UI, read the request that went out, let a
 * reply arrive and look at the values the layouts bind to. Reading requests takes them off the
 * list, so a later read sees only what was sent since. A page opened by the fixture is disposed of
 * by the test, while popups belong to the UI singleton and are closed there.
 */
#include <QQmlComponent>

#include "app/GameInstance.h"
#include "chatroom/board/BoardData.h"
#include "chatroom/board/BoardNotice.h"
#include "chatroom/board/BoardPopups.h"
#include "chatroom/board/UIChatNotice.h"
#include "chatroom/board/UIChatNoticeWrite.h"
#include "chatroom/info/UISmartInfoBoard.h"
#include "engine/Resources.h"
#include "net/ExtensionRequestManager.h"
#include "platform/Device.h"
#include "social/friends/FriendDialogs.h"
#include "ui/kit/PagedRowModel.h"
#include "ui/popups/P_UINoticePopup.h"
#include "unit/app/InState.h"
#include "unit/net/ConnectedApp.h"
#include "world/rooms/PartyMaister.h"

namespace {

using namespace Flag;
using namespace Packet;
using protocol::Object;

// The body is the raw string the server stores, normally JSON with a comment and perhaps a picURL,
// not the text shown. Types used here are 0 for text, 1 for a picture and 2 for a vote. The
// default writer 7 is also the user of the page tests, so a post is the user's own unless another
// writer is given.
Object Post(const QString& id, qint64 at, const QString& body, int type = 0, qint64 writer = 7) {
    return Object()
        .PutText(FLAG_CHAT_BOARD_ID, id)
        .PutLong(FLAG_USER_MIDX, writer)
        .PutText(FLAG_CHAT_BOARD_COMMENT, body)
        .PutLong(FLAG_TIMESTAMP, at)
        .PutInt(FLAG_TYPE, type)
        .PutText(FLAG_USER_NAME, "Amy")
        .PutInt(FLAG_CHAT_USER_PERMISSION, 0);
}

Object Choice(const QString& id, const QString& text, int count, const QString& picture = {}) {
    return Object()
        .PutText(FLAG_CHAT_BOARD_VOTE_ID, id)
        .PutText(FLAG_CHAT_BOARD_VOTE_COMMENT, text)
        .PutText(FLAG_CHAT_BOARD_VOTE_IMAGE, picture)
        .PutInt(FLAG_COUNT, count);
}

// Bodies and pictures from outside

TEST(BoardBody, OnlyTheCommentAndABoardKeyAreTaken) {
    // Each row gives a raw body, the text the list should show and the picture that may be loaded.
    // A body that is no JSON object with a string comment is shown as it came, so nothing a user
    // wrote disappears. A picURL counts only as a key under ChatNoticeImage/ without steps to a
    // parent folder; addresses, file paths, other folders and numbers are dropped while the
    // comment is kept.
    struct Case {
        QString body;
        QString listText;
        QString picture;
    } const cases[] = {
        {R"({"comment":"hello","picURL":"ChatNoticeImage/abc-1"})", "hello", "ChatNoticeImage/abc-1"},
        {"not json at all", "not json at all", ""},
        {R"(["comment","x"])", R"(["comment","x"])", ""},
        {R"({"comment":42})", R"({"comment":42})", ""},
        {R"({"comment":"<b>x</b>"})", "<b>x</b>", ""},
        {R"({"comment":"🎉 party"})", "🎉 party", ""},
        {R"({"comment":"a","picURL":"http://evil.test/p.png"})", "a", ""},
        {R"({"comment":"a","picURL":"file:///etc/passwd"})", "a", ""},
        {R"({"comment":"a","picURL":"ChatNoticeImage/../x"})", "a", ""},
        {R"({"comment":"a","picURL":"ChatImage/abc"})", "a", ""},
        {R"({"comment":"a","picURL":7})", "a", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(board::ListText(c.body), c.listText) << c.body.toStdString();
        EXPECT_EQ(board::ReadBody(c.body).picURL, c.picture) << c.body.toStdString();
    }
    // A long text must survive writing and reading back whole; neither direction may cut it.
    const QString huge = board::WriteBody(QString(100'000, u'x'));
    EXPECT_EQ(board::ReadBody(huge).comment.size(), 100'000);
    // The quote and the brace would end the string and the object early if the body were pasted
    // together by hand, so the round trip works only with proper escaping.
    EXPECT_EQ(board::ReadBody(board::WriteBody("a\"}", "ChatNoticeImage/k")).comment, "a\"}")
        << "written by a JSON writer";
}

TEST(BoardList, PostsAreOrderedReadAndBadRowsSkipped) {
    // Putting text under the timestamp key replaces the number. Such a row cannot be placed in
    // time, so it is left out while the rows around it are kept: five go in and four come out.
    Object bad = Post("bad", 5, "{}");
    bad.PutText(FLAG_TIMESTAMP, "yesterday");
    // The rows come with times 1, unreadable, 3, 2 and 4 and are returned oldest first. The 7 at
    // the end is the user's midx: "three" was written by 9 and so is not the user's own.
    const QList<board::NoticeBoardInfo> posts = board::ParseList(
        Object().PutObjectArray(FLAG_CHAT_BOARD_LIST,
                                {Post("one", 1, R"({"comment":"first"})"), bad,
                                 Post("three", 3, R"({"comment":"pic","picURL":"ChatNoticeImage/p"})", 1, 9),
                                 Post("two", 2, R"({"comment":"vote"})", 2), Post("odd", 4, "{}", 17)}),
        7);
    ASSERT_EQ(posts.size(), 4);
    EXPECT_EQ(posts[0].boardID, "one");
    EXPECT_EQ(posts[1].boardID, "two");
    EXPECT_EQ(posts[2].boardID, "three");
    EXPECT_EQ(posts[2].picture, "ChatNoticeImage/p");
    EXPECT_FALSE(posts[2].own);
    EXPECT_TRUE(posts[0].own);
    EXPECT_EQ(posts[3].picture, "") << "an unknown kind shows no picture";
    // An object without a comment has no text to take out, so the list falls back to the raw body,
    // here the two braces.
    EXPECT_EQ(posts[3].text, "{}");
    // A timestamp of 1 falls in the first minute of 1970, so the expected text shows midnight as
    // 12:00 AM and holds for a clock read as UTC.
    EXPECT_EQ(posts[0].date, "01/01/1970 12:00 AM");

    QList<Object> many;
    // The times run backwards, so the whole list has to be turned round, and its size shows that
    // the number of posts is not capped.
    for (int i = 0; i < 1000; ++i) many.append(Post(QString::number(i), 1000 - i, "{}"));
    EXPECT_EQ(board::ParseList(Object().PutObjectArray(FLAG_CHAT_BOARD_LIST, many), 7).size(), 1000);
}

TEST(BoardVote, CountsSharesAndMissingChoices) {
    // Shares are parts of the total, with the negative count taken as 0 first: 3 + 1 + 0 = 4 gives
    // 0.75 and 0.25. Had -5 entered the sum, the total would be -1 and the shares meaningless.
    QList<board::VoteInfo> choices = board::ParseChoices(
        {Choice("a", "A", 3, "ChatNoticeImage/x"), Choice("b", "B", 1, "https://x.test/y.png"), Choice("c", "C", -5)},
        "a");
    ASSERT_EQ(choices.size(), 3);
    EXPECT_DOUBLE_EQ(choices[0].share, 0.75);
    EXPECT_DOUBLE_EQ(choices[1].share, 0.25);
    EXPECT_EQ(choices[2].count, 0) << "a negative count reads 0";
    EXPECT_EQ(choices[0].photoURL, "ChatNoticeImage/x");
    EXPECT_EQ(choices[1].photoURL, "") << "only board keys show";
    EXPECT_TRUE(choices[0].bSelect);
    EXPECT_FALSE(choices[1].bSelect);

    // The reply holds the full state, not a difference: "b" becomes 2 and the choices it leaves
    // out become 0. With a total of 2, "b" has the share 1. The user's own mark moves from "a" to
    // "b" by the last argument.
    board::ApplyCounts(choices, {Object().PutText(FLAG_CHAT_BOARD_VOTE_ID, "b").PutInt(FLAG_COUNT, 2)}, "b");
    EXPECT_EQ(choices[0].count, 0) << "a choice missing from the reply counts 0";
    EXPECT_DOUBLE_EQ(choices[1].share, 1);
    EXPECT_TRUE(choices[1].bSelect);
    // With a total of 0 the share has to be set rather than computed, since 0 divided by 0 would
    // give the bars no usable length.
    for (const board::VoteInfo& choice : board::ParseChoices({Choice("z", "Z", 0)}, {}))
        EXPECT_DOUBLE_EQ(choice.share, 0) << "no votes, no bars";
}

TEST(BoardPictures, ThePreviewFitsItsBox) {
    // The longer side is brought to 400 and the other follows in proportion: 800 by 400 is halved,
    // 300 by 600 becomes 200 by 400, and 50 by 50 is enlarged. A size with a zero side has no
    // proportion, so it gets the whole box.
    EXPECT_EQ(board::FitPreview(800, 400), QSizeF(400, 200));
    EXPECT_EQ(board::FitPreview(300, 600), QSizeF(200, 400));
    EXPECT_EQ(board::FitPreview(50, 50), QSizeF(400, 400));
    EXPECT_EQ(board::FitPreview(0, 10), QSizeF(400, 400));
}

TEST(PagedRows, AnEndedPageIsAskedAgain) {
    struct Row {
        qint64 midx;
    };
    // The model hands out the page number to ask for next and is then given the rows. Page 0
    // brings rows, so 1 follows; page 1 comes back empty, so 1 is handed out once more. The member
    // pointer names the key that repeats are found by: rows 1, 2 and then 2, 3 make three.
    PagedRowModel model;
    EXPECT_EQ(model.TakePageNumber(), 0);
    model.AddPage(QList<Row>{{1}, {2}}, true, &Row::midx);
    EXPECT_EQ(model.TakePageNumber(), 1);
    model.AddPage(QList<Row>{}, false, &Row::midx);
    EXPECT_EQ(model.TakePageNumber(), 1) << "the empty page is asked for again";
    model.AddPage(QList<Row>{{2}, {3}}, false, &Row::midx);
    EXPECT_EQ(model.Count(), 3) << "a row listed already is dropped";
}

// The page against a server that only listens

class BoardPage : public ConnectedApp {
protected:
    // The base class sets up first, so these values stand when the test body starts. The user 7 is
    // also the ambassador of the room "Nova", which gives the tests full rights until one of them
    // changes ambassadorMidx.
    void SetUp() override {
        ConnectedApp::SetUp();
        GameInstance::Instance()->MIDX = 7;
        GameInstance::Instance()->ambassadorMidx = 7;
        GameInstance::Instance()->partyRoomStarName = "Nova";
    }
    QObject owner;
    // Mounts the page on the root canvas without the info board around it. Activating it registers
    // its reply handlers and sends the list request, so that request is already waiting to be read
    // when Open returns. The caller has to Dispose of the page at the end.
    UIChatNotice& Open() {
        UIChatNotice* page = UIChatNotice::Mount(&owner, UIInstance::GetRootCanvas(), [] {});
        page->Activate();
        Frames();
        return *page;
    }
    // The body carries a picture whatever the type, so that a test can see a text post ignoring
    // it. A choice left out stands for a user who has not voted yet.
    static Object View(const QString& id, int type, const QString& ownChoice = {}, QList<Object> choices = {}) {
        return Post(id, 1, R"({"comment":"hi","picURL":"ChatNoticeImage/p"})", type)
            .PutInt(FLAG_RESULT, 0)
            .PutText(FLAG_CHAT_BOARD_VOTE_TYPE, ownChoice)
            .PutInt(FLAG_CHAT_BOARD_LIKE_COUNT, 1234)
            .PutInt(FLAG_CHAT_BOARD_LIKE_TYPE, 1)
            .PutObjectArray(FLAG_CHAT_BOARD_VOTE_LIST, choices);
    }
    // Each reply's id is made from its text, "r-one" for "one", so a test can tell which row a
    // request was about. The writer is 9, never the user, and the post's id lets the page turn
    // away replies that belong to another post.
    static Object Replies(const QString& post, const QStringList& texts) {
        QList<Object> rows;
        for (const QString& text : texts)
            rows.append(Object()
                            .PutLong(FLAG_USER_MIDX, 9)
                            .PutText(FLAG_USER_NAME, "Bo")
                            .PutText(FLAG_CHAT_BOARD_REPLY_ID, "r-" + text)
                            .PutText(FLAG_CHAT_BOARD_REPLY, text)
                            .PutLong(FLAG_TIMESTAMP, 5));
        return Object().PutText(FLAG_CHAT_BOARD_ID, post).PutObjectArray(FLAG_CHAT_BOARD_REPLY_LIST, rows);
    }
};

TEST_F(BoardPage, WhileActiveItsProcessorsTakeTheRepliesAndTheStarIsTheRoomsOwn) {
    // A star name from an earlier chat party is still set while the app is not in one. The request
    // must go by the current state and not take whichever name is filled in.
    PartyMaister::ChatParty().chattingInfo.StarName = "Left behind";
    UIChatNotice& page = Open();
    const QList<Object> asked = Requests(PACKET_NOTICE_BOARD_LIST);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0].GetText(FLAG_STAR_NAME), "Nova") << "outside a chat party, the party room's star";
    // ParseList returns oldest first while the page shows newest first, so the page turns the
    // order round: times 1, 3, 2 are shown as c, b, a.
    Arrive(PACKET_NOTICE_BOARD_LIST,
           Object().PutObjectArray(FLAG_CHAT_BOARD_LIST, {Post("a", 1, "{}"), Post("c", 3, "{}"), Post("b", 2, "{}")}));
    ASSERT_EQ(page.posts->Count(), 3);
    EXPECT_EQ(page.posts->At<board::NoticeBoardInfo>(0).boardID, "c") << "newest on top";
    EXPECT_EQ(page.posts->At<board::NoticeBoardInfo>(2).boardID, "a");

    page.Deactivate();
    // An empty list would clear the three rows if it were handled, so the count that stays at 3
    // proves the handlers were taken off.
    Arrive(PACKET_NOTICE_BOARD_LIST, Object().PutObjectArray(FLAG_CHAT_BOARD_LIST, {}));
    EXPECT_EQ(page.posts->Count(), 3) << "an inactive page handles nothing";

    GameInstance::Instance()->partyRoomStarName.clear();
    page.Activate();
    EXPECT_FALSE(Requests(PACKET_NOTICE_BOARD_LIST).value(0).Contains(FLAG_STAR_NAME)) << "no star, no key";
    // From here to the end of the test the app counts as being in a chat party, so the same name
    // that was passed over at the start is now the right one.
    const InState chatting(eQuovaraStates::Chatting);
    page.Activate();
    EXPECT_EQ(Requests(PACKET_NOTICE_BOARD_LIST).value(0).GetText(FLAG_STAR_NAME), "Left behind");
    PartyMaister::ChatParty().chattingInfo = {};
    page.Dispose();
}

TEST_F(BoardPage, AViewShowsThePostWithItsOwnRepliesOnly) {
    UIChatNotice& page = Open();
    page.OnClick_Row("a");
    // The second click falls while the first view is unanswered and is ignored. Otherwise two
    // answers could come in and the slower one would replace the post chosen last.
    page.OnClick_Row("b");
    EXPECT_EQ(Requests(PACKET_NOTICE_BOARD_VIEW).size(), 1) << "one view at a time";
    Arrive(PACKET_NOTICE_BOARD_VIEW, View("a", 1));
    Arrive(PACKET_BOARD_REPLY_LIST, Replies("a", {"one", "two"}));
    EXPECT_TRUE(page.postShown.value());
    EXPECT_EQ(page.postPicture.value(), "ChatNoticeImage/p");
    EXPECT_EQ(page.likeCountText.value(), "1,234");
    EXPECT_EQ(page.replies->Count(), 2);

    page.OnClick_Row("b");
    // Opening another post has to clear what belonged to the last one before its own replies come,
    // or they would stand under the wrong text. The view for "b" does carry a picURL, but type 0
    // means it is not shown.
    Arrive(PACKET_NOTICE_BOARD_VIEW, View("b", 0));
    EXPECT_TRUE(page.postShown.value()) << "a second view shows, never hides";
    EXPECT_EQ(page.replies->Count(), 0) << "the last post's replies are gone";
    EXPECT_EQ(page.postPicture.value(), "") << "a text post has no picture";
    // These replies name post "a" while "b" is open. The page compares the ids, since an answer
    // may come in after the user has moved on.
    Arrive(PACKET_BOARD_REPLY_LIST, Replies("a", {"late"}));
    EXPECT_EQ(page.replies->Count(), 0) << "another post's replies are not shown";

    page.OnClick_Row("gone");
    // A view that fails is told in a notice. The result code decides, as the reply holds no post
    // to show.
    Arrive(PACKET_NOTICE_BOARD_VIEW, Object().PutInt(FLAG_RESULT, 1));
    EXPECT_TRUE(IsOpen(ePopupType::P_UINoticePopup));
    page.Dispose();
}

TEST_F(BoardPage, AReplyGoesOnlyWithAConnectionAndTheFieldKeepsItOtherwise) {
    UIChatNotice& page = Open();
    page.OnClick_Row("a");
    Arrive(PACKET_NOTICE_BOARD_VIEW, View("a", 1));
    // The returned bool tells the layout whether the text went out. It may empty the field only on
    // true; a blank text or a lost connection gives false.
    EXPECT_TRUE(page.OnClick_SendReplyWrite("nice"));
    EXPECT_EQ(Requests(PACKET_BOARD_REPLY_WRITE).size(), 1);
    EXPECT_FALSE(page.OnClick_SendReplyWrite("  ")) << "blank";
    Drop();
    EXPECT_FALSE(page.OnClick_SendReplyWrite("still nice")) << "so the layout leaves it in the field";
    // Nothing was sent after the connection dropped, so no waiting popup may appear: there is no
    // reply that would close it again.
    EXPECT_FALSE(UIInstance::Instance()->IsOpen(ePopupType::UIWaitingForReceiveData));
    page.Dispose();
}

TEST_F(BoardPage, VotingSendsOnceAndBarsGrowToTheirShares) {
    UIChatNotice& page = Open();
    page.OnClick_Row("v");
    // Two choices without votes and no choice of the user's own: the page starts in its voting
    // state, with a cover that stays until something is picked.
    Arrive(PACKET_NOTICE_BOARD_VIEW, View("v", 2, {}, {Choice("x", "X", 0), Choice("y", "Y", 0)}));
    EXPECT_EQ(page.voteButtonText.value(), "Touch to vote");
    EXPECT_TRUE(page.voteCover.value());
    EXPECT_TRUE(page.participantsShown.value()) << "the count shows before anyone votes";
    EXPECT_EQ(page.participantsText.value(), "0 participants");
    page.OnClick_VoteButton();
    EXPECT_TRUE(Requests(PACKET_NOTICE_BOARD_VOTE).isEmpty()) << "nothing picked, nothing sent";
    page.OnClick_Content("y");
    EXPECT_FALSE(page.voteCover.value());
    // The first click sends the vote and disables the button until the answer is in, so a double
    // click cannot vote twice.
    page.OnClick_VoteButton();
    page.OnClick_VoteButton();
    const QList<Object> votes = Requests(PACKET_NOTICE_BOARD_VOTE);
    ASSERT_EQ(votes.size(), 1);
    EXPECT_EQ(votes[0].GetText(FLAG_CHAT_BOARD_VOTE_ID), "y");
    EXPECT_FALSE(page.voteButtonEnabled.value());

    // The answer brings new counts and the user's choice, which switches the page from voting to
    // results. With 1 and 3 votes there are 4 participants, and "y" gets 3 of 4, or 0.75.
    Arrive(PACKET_NOTICE_BOARD_VOTE,
           Object()
               .PutText(FLAG_CHAT_BOARD_ID, "v")
               .PutText(FLAG_CHAT_BOARD_VOTE_TYPE, "y")
               .PutObjectArray(FLAG_CHAT_BOARD_VOTE_LIST,
                               {Object().PutText(FLAG_CHAT_BOARD_VOTE_ID, "x").PutInt(FLAG_COUNT, 1),
                                Object().PutText(FLAG_CHAT_BOARD_VOTE_ID, "y").PutInt(FLAG_COUNT, 3)}));
    EXPECT_EQ(page.voteButtonText.value(), "Vote again");
    EXPECT_EQ(page.participantsText.value(), "4 participants");
    EXPECT_DOUBLE_EQ(page.choices->At<board::VoteInfo>(1).share, 0.75);
    // barProgress runs from 0 to 1 over one second and is a factor apart from the shares, which
    // are final at once. After 0.5 seconds it is under way; 0.5 + 0.6 = 1.1 seconds is past the
    // end.
    Pass(0.5);
    EXPECT_GT(page.barProgress.value(), 0);
    EXPECT_LT(page.barProgress.value(), 1);
    Pass(0.6);
    EXPECT_DOUBLE_EQ(page.barProgress.value(), 1) << "the bars take a second";

    // After a result the same button leads back to choosing. It takes the result marks off the
    // choices and waits for a new pick, so a request goes out only with the next real vote.
    page.OnClick_VoteButton();
    EXPECT_EQ(page.voteButtonText.value(), "Touch to vote");
    EXPECT_FALSE(page.choices->At<board::VoteInfo>(0).bResult);
    EXPECT_TRUE(Requests(PACKET_NOTICE_BOARD_VOTE).isEmpty()) << "vote again sends nothing by itself";
    page.Dispose();
}

TEST_F(BoardPage, AVoteLeftForAnotherPostIsNotToldAsUnanswered) {
    UIChatNotice& page = Open();
    // The list request sent by Open is answered first. Left open, it could run into its own
    // timeout during the long wait below and raise the very error this test rules out.
    Arrive(PACKET_NOTICE_BOARD_LIST, Object().PutObjectArray(FLAG_CHAT_BOARD_LIST, {}));
    page.OnClick_Row("v");
    Arrive(PACKET_NOTICE_BOARD_VIEW, View("v", 2, {}, {Choice("x", "X", 0), Choice("y", "Y", 0)}));
    page.OnClick_Content("y");
    page.OnClick_VoteButton();
    // The vote for "v" is still unanswered when "w" is opened. Moving on has to end that wait, so
    // that no error pops up over a post it has nothing to do with once the timeout has passed.
    page.OnClick_Row("w");
    Arrive(PACKET_NOTICE_BOARD_VIEW, View("w", 2, {}, {Choice("a", "A", 0), Choice("b", "B", 0)}));
    Pass(ExtensionRequestManager::ReplyTimeout + 1);
    EXPECT_FALSE(UIInstance::Instance()->IsOpen(ePopupType::Error));
    page.Dispose();
}

TEST_F(BoardPage, MenusShowWhatTheRoleMayDo) {
    UIChatNotice& page = Open();
    page.OnClick_Row("p");
    Arrive(PACKET_NOTICE_BOARD_VIEW, View("p", 0));
    Arrive(PACKET_BOARD_REPLY_LIST, Replies("p", {"mine?"}));
    // The argument is the row in the reply list. Row 0 was written by 9, so the right to delete it
    // comes from the user's role as ambassador and not from being its author.
    page.OnHold_Reply(0);
    auto* replyMenu = UIInstance::Instance()->GetPopup<UIReplyOptionPopup>();
    ASSERT_TRUE(replyMenu);
    EXPECT_TRUE(replyMenu->reportButton.value()) << "another's reply can be reported";
    EXPECT_TRUE(replyMenu->deleteButton.value()) << "and deleted by the ambassador";
    replyMenu->OnClick_Delete();
    const QList<Object> deleted = Requests(PACKET_BOARD_REPLY_DELETE);
    ASSERT_EQ(deleted.size(), 1);
    EXPECT_EQ(deleted[0].GetText(FLAG_CHAT_BOARD_REPLY_ID), "r-mine?");

    // Only the ambassador changes; the reply and the user stay the same. The menu works out the
    // rights as it opens, so it has to be opened again to see the difference.
    GameInstance::Instance()->ambassadorMidx = 1;
    page.OnHold_Reply(0);
    EXPECT_FALSE(UIInstance::Instance()->GetPopup<UIReplyOptionPopup>()->deleteButton.value());
    UIInstance::Instance()->ClosePopupUI();

    // The post belongs to 9 and the user is 7, so the writer's menu is hidden as well and no entry
    // is left for the user.
    UIBoardOptionPopup::InInfo theirs;
    theirs.midx = 9;
    theirs.boardID = "p";
    auto* postMenu = UIInstance::Instance()->ShowPopupUI<UIBoardOptionPopup>(ePopupType::BoardOption, theirs);
    ASSERT_TRUE(postMenu);
    EXPECT_FALSE(postMenu->writterMenu.value());
    EXPECT_FALSE(postMenu->adminMenu.value()) << "an administrator who is no ambassador has no menu on another's post";
    page.Dispose();
}

TEST_F(BoardPage, AReportedReplyIsConfirmedUnlessRefused) {
    UIReportPopup::ReportData report;
    report.replyID = "r1";
    UIReportPopup::Open(report);
    // The reference stays good through the refusal because the form remains open. The accepted
    // answer closes the form, so it must not be used after that.
    auto& form = *UIInstance::Instance()->GetPopup<UIReportPopup>();
    form.OnClick_Button(1);
    form.OnClick_Send();
    Arrive(PACKET_REPORT_NOTICE_BOARD_REPLY, Object().PutText(FLAG_ERROR_CODE, "E1"));
    EXPECT_FALSE(IsOpen(ePopupType::ReportComplete));
    EXPECT_TRUE(IsOpen(ePopupType::Report)) << "the form stays after a refusal";
    // The reason picked before is kept, so the form can be sent again without choosing anew.
    form.OnClick_Send();
    Arrive(PACKET_REPORT_NOTICE_BOARD_REPLY, Object().PutText(FLAG_CHAT_BOARD_REPLY_ID, "r1"));
    EXPECT_TRUE(IsOpen(ePopupType::ReportComplete));
    EXPECT_FALSE(IsOpen(ePopupType::Report));
}

TEST_F(BoardPage, ModifyBeginWithoutAPostOpensNoEditor) {
    UIChatNotice& page = Open();
    // The reply says the post cannot be changed and holds no post. Opening the editor from it
    // would offer an empty text as if it were the old one, so a notice comes instead.
    Arrive(PACKET_NOTICE_BOARD_MODIFY_BEGIN, Object().PutInt(FLAG_RESULT, 1));
    EXPECT_FALSE(IsOpen(ePopupType::ChatNoticeWrite));
    EXPECT_TRUE(IsOpen(ePopupType::P_UINoticePopup));
    UIInstance::Instance()->ClosePopupUI();
    // The editor is opened by the server's answer, filled with the comment taken out of the JSON
    // body. The pin flag is inverted: 0 stands for pinned and 1 for not pinned.
    Arrive(PACKET_NOTICE_BOARD_MODIFY_BEGIN,
           Post("p", 1, R"({"comment":"old"})").PutInt(FLAG_CHAT_BOARD_NOTICE_SET, 0));
    auto* editor = UIInstance::Instance()->GetPopup<UIChatNoticeWrite>();
    ASSERT_TRUE(editor);
    EXPECT_TRUE(editor->bEdit.value());
    EXPECT_EQ(editor->startText.value(), "old");
    EXPECT_TRUE(editor->startPin.value());
    page.Dispose();
}

// The editor

class BoardEditor : public BoardPage {
protected:
    UIChatNoticeWrite& New() {
        return *UIInstance::Instance()->ShowPopupUI<UIChatNoticeWrite>(ePopupType::ChatNoticeWrite);
    }
    // Reads the text first and closes the notice afterwards, because the popup may be gone once it
    // is closed. Closing it also means the next call sees a new notice or none; with none open the
    // result is empty.
    static QString Shown() {
        auto* notice = UIInstance::Instance()->GetPopup<P_UINoticePopup>();
        const QString text = notice ? notice->desc.value() : QString();
        if (notice) UIInstance::Instance()->ClosePopupUI(notice);
        return text;
    }
};

TEST_F(BoardEditor, TheFooterRidesAboveTheKeyboardOnceItTellsItsHeight) {
    struct NoKeyboardAfter {
        ~NoKeyboardAfter() { platform::StandInKeyboardHeight(std::nullopt); }
    } noKeyboardAfter;
    UIChatNoticeWrite& editor = New();
    // Height 0 stands for a keyboard that was asked for but has not reported its size. The editor
    // keeps looking on each frame, so the footer moves on the first frame after 300 is set.
    platform::StandInKeyboardHeight(0);
    editor.OnBegineEdit();
    Frames(3);
    EXPECT_EQ(editor.footerLift.value(), 0) << "no height yet, no keyboard";
    platform::StandInKeyboardHeight(300);
    Frames(1);
    EXPECT_GT(editor.footerLift.value(), 0);
    editor.OnEndEdit();
    EXPECT_EQ(editor.footerLift.value(), 0);

    platform::StandInKeyboardHeight(0);
    editor.OnBegineEdit();
    Frames(1);
    // Editing ends before the height is known. If the editor went on looking, the 300 set next
    // would lift the footer with no field in use.
    editor.OnEndEdit();
    platform::StandInKeyboardHeight(300);
    Frames(2);
    EXPECT_EQ(editor.footerLift.value(), 0) << "the wait ends with the editing";
    UIInstance::Instance()->ClosePopupUI(&editor);
}

TEST_F(BoardEditor, ChecksComeInOrderAndAVoteSendsEveryRow) {
    UIChatNoticeWrite& editor = New();
    editor.OnClick_OK("", false, "");
    EXPECT_EQ(Shown(), "Text is empty");
    // A vote starts with two rows, the fewest allowed, so deleting is possible only once a third
    // has been added.
    editor.OnClick_VoteButton();
    EXPECT_EQ(editor.voteRows->Count(), 2);
    EXPECT_FALSE(editor.canDeleteChoice.value());
    editor.OnClick_AddButton();
    EXPECT_TRUE(editor.canDeleteChoice.value());
    // The checks run in a fixed order and stop at the first that fails: text, then vote title,
    // then the number of filled choices. Each step below mends one thing and meets the next
    // message.
    editor.OnClick_OK("text", false, "");
    EXPECT_EQ(Shown(), "Please input vote title.");
    editor.SetChoiceText(0, "red");
    editor.OnClick_OK("text", false, "Colour?");
    EXPECT_EQ(Shown(), "Please set 2 or more items.");
    editor.SetChoiceText(1, " \t");
    editor.OnClick_OK("text", false, "Colour?");
    EXPECT_EQ(Shown(), "Please set 2 or more items.") << "a blank choice is no choice, as the server counts it";
    // Rows 0 and 2 are now filled and the middle one is empty, which meets the minimum of two
    // without closing the gap.
    editor.SetChoiceText(1, "");
    editor.SetChoiceText(2, "blue");
    for (int i = 0; i < 5; ++i) editor.OnClick_AddButton();
    EXPECT_EQ(editor.voteRows->Count(), 5) << "five at most";
    EXPECT_FALSE(editor.canAddChoice.value());
    // After the first call four rows are left, at positions 0 to 3, yet the second call still
    // removes one: five rows become three.
    editor.DeleteContent(3);
    editor.DeleteContent(4);
    editor.OnClick_OK("text", true, "Colour?");
    const QList<Object> sent = Requests(PACKET_NOTICE_BOARD_CREATE);
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].GetInt(FLAG_CHAT_BOARD_NOTICE_SET), 0) << "pinned";
    const QList<Object> vote = sent[0].GetObjectArray(FLAG_CHAT_BOARD_VOTE);
    ASSERT_EQ(vote.size(), 3) << "the empty middle row goes too";
    EXPECT_EQ(vote[1].GetText(FLAG_CHAT_BOARD_VOTE_COMMENT), "");
    // A choice without a picture sends a null under the image key, not an empty string.
    EXPECT_TRUE(vote[0].Get(FLAG_CHAT_BOARD_VOTE_IMAGE).IsNull());
    EXPECT_EQ(board::ReadBody(sent[0].GetText(FLAG_CHAT_BOARD_COMMENT)).comment, "text");

    Arrive(PACKET_NOTICE_BOARD_CREATE, Object().PutInt(FLAG_RESULT, 1).PutText(FLAG_ERROR_CODE, "E1"));
    EXPECT_TRUE(IsOpen(ePopupType::ChatNoticeWrite)) << "a refusal keeps the editor";
    // The notice about the refusal is closed here, so that the next answer finds the editor alone
    // on top.
    Shown();
    Arrive(PACKET_NOTICE_BOARD_CREATE, Object().PutInt(FLAG_RESULT, 0));
    EXPECT_FALSE(IsOpen(ePopupType::ChatNoticeWrite));
}

TEST_F(BoardEditor, AFailedUploadDropsThePictureAndATextPostCarriesNone) {
    UIChatNoticeWrite& editor = New();
    const QString file = folder.filePath("p.png");
    // 80 by 40 fits the preview box as 400 by 200, hence the height of 200 below. With -1 the
    // picture goes to the post itself, not to a choice of a vote, and the type turns to 1.
    QImage picture(80, 40, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(file));
    editor.PickPicture(file, -1);
    EXPECT_EQ(editor.currentType.value(), 1);
    EXPECT_DOUBLE_EQ(editor.previewHeight.value(), 200);
    EXPECT_EQ(Requests(PACKET_IMAGE_UUID).value(0).GetInt(FLAG_TYPE), 2);
    // Stands for an upload that failed. Preview and type have to go back together: a post still
    // marked as a picture would be sent without one.
    editor.UploadCallback(false, {});
    EXPECT_EQ(editor.preview.value(), "");
    EXPECT_EQ(editor.currentType.value(), 0);
    EXPECT_FALSE(Shown().isEmpty()) << "the user is told";
    editor.OnClick_OK("words", false, "");
    const QList<Object> sent = Requests(PACKET_NOTICE_BOARD_CREATE);
    ASSERT_EQ(sent.size(), 1);
    // The body has no picURL key at all, which is how a text post looks. The pin flag 1 means not
    // pinned.
    EXPECT_EQ(sent[0].GetText(FLAG_CHAT_BOARD_COMMENT), R"({"comment":"words"})");
    EXPECT_EQ(sent[0].GetInt(FLAG_CHAT_BOARD_NOTICE_SET), 1);
}

TEST_F(BoardEditor, ARefusedChangeKeepsTheText) {
    UIChatNoticeWrite::InInfo info;
    // A board id puts the editor into change mode: OK sends a modify request instead of a create
    // request, and an empty text gets a message of its own.
    info.boardID = "p";
    info.desc = "old";
    auto* editor = UIInstance::Instance()->ShowPopupUI<UIChatNoticeWrite>(ePopupType::ChatNoticeWrite, info);
    ASSERT_TRUE(editor);
    editor->OnClick_OK("", false, "");
    EXPECT_EQ(Shown(), "Please input text.");
    editor->OnClick_OK("new", false, "");
    const QList<Object> sent = Requests(PACKET_NOTICE_BOARD_MODIFY);
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].GetText(FLAG_CHAT_BOARD_COMMENT), R"({"comment":"new"})");
    Arrive(PACKET_NOTICE_BOARD_MODIFY, Object().PutInt(FLAG_RESULT, 1).PutText(FLAG_ERROR_CODE, "E404"));
    EXPECT_TRUE(IsOpen(ePopupType::ChatNoticeWrite));
    Shown();
    editor->OnClick_Exit("", false);
    EXPECT_FALSE(IsOpen(ePopupType::ChatNoticeWrite)) << "an emptied text leaves without asking";
}

TEST_F(BoardPage, TheInfoBoardAsksForItsTextsAsItOpensAndTakesThemOnAnyTab) {
    // This answer comes while no info board is open, so there is no page to put the text on and it
    // has to be passed over.
    Arrive(PACKET_PARTY_ROOM_INFO_DETAIL, Object().PutText(FLAG_CHAT_INFOMATION, "nowhere to go"));
    auto* infoBoard =
        UIInstance::Instance()->ShowPopupUI<UISmartInfoBoard>(ePopupType::SmartInfoBoard, UISmartInfoBoard::Ininfo{});
    ASSERT_TRUE(infoBoard && infoBoard->BoardPage());
    QStringList asked;
    // Other requests may be in the list, so the loop picks the three that matter. It appends them
    // as they were sent, which makes the comparison below a check of their order too, and each
    // must name the room's star.
    for (const Object& request : Requests()) {
        const QString command = request.GetText(FLAG_COMMAND);
        if (command == PACKET_SMART_INFO_DETAIL || command == PACKET_PARTY_ROOM_INFO_DETAIL ||
            command == PACKET_ADMIN_INFO) {
            asked.append(command);
            EXPECT_EQ(request.GetText(FLAG_STAR_NAME), "Nova") << command.toStdString();
        }
    }
    EXPECT_EQ(asked, QStringList({PACKET_SMART_INFO_DETAIL, PACKET_PARTY_ROOM_INFO_DETAIL, PACKET_ADMIN_INFO}));
    Arrive(PACKET_PARTY_ROOM_INFO_DETAIL,
           Object().PutText(FLAG_CHAT_INFOMATION, "About us").PutText(FLAG_CHAT_RULES, "be kind"));
    // The board page is not the active tab here. It ignores post lists while inactive, but the two
    // texts have to be taken at any time, because they are asked for once as the board opens and
    // not again by the tab.
    EXPECT_EQ(infoBoard->BoardPage()->aboutText.value(), "About us") << "the first tab shows, the board's waits";

    // Each text block is the text's height, at least 400, and a margin of 244.
    Arrive(PACKET_PARTY_ROOM_INFO_DETAIL, Object()
                                              .PutText(FLAG_CHAT_INFOMATION, "One line")
                                              .PutText(FLAG_CHAT_RULES, QStringList(30, "A rule").join('\n')));
    Frames(2);
    QQuickItem* page = infoBoard->BoardPage()->View();
    ASSERT_TRUE(page);
    const auto height = [&](const char* name) {
        const auto* item = page->findChild<QQuickItem*>(name);
        return item ? item->height() : -1;
    };
    ASSERT_LT(height("aboutDesc"), 400);
    EXPECT_DOUBLE_EQ(height("aboutLayout"), 644);
    ASSERT_GT(height("rulesDesc"), 400);
    EXPECT_DOUBLE_EQ(height("rulesLayout"), height("rulesDesc") + 244);
    UIInstance::Instance()->ClosePopupUI(infoBoard);
}

TEST_F(BoardPage, ARefusedFigureReplyOpensNoInfoBoard) {
    // The refusal carries the same type as a real answer, so the handler must look at the error
    // before it opens anything. The second reply, with figures and no error, opens the board by
    // itself.
    Arrive(PACKET_SMART_INFO, Object().PutInt(FLAG_TYPE, 1).PutText(FLAG_ERROR_CODE, "E1").PutInt(FLAG_RESULT, 1));
    EXPECT_FALSE(IsOpen(ePopupType::SmartInfoBoard)) << "a refusal is no figures";
    Arrive(PACKET_SMART_INFO, Object().PutInt(FLAG_TYPE, 1).PutInt(FLAG_COUNT, 3).PutText(FLAG_GRADE, "B"));
    auto* infoBoard = UIInstance::Instance()->GetPopup<UISmartInfoBoard>();
    ASSERT_TRUE(infoBoard);
    UIInstance::Instance()->ClosePopupUI(infoBoard);
}

TEST_F(BoardEditor, AVoteUnderChangeKeepsItsTitleAndChoices) {
    UIChatNoticeWrite::InInfo info;
    // A post id together with the vote type means a vote that has been posted already, so the
    // editor locks its title and choices. Votes may have been given, and they belong to the
    // choices as they were worded.
    info.boardID = "v";
    info.desc = "Pick one";
    info.announceType = board::eChatAnnounceType::Vote;
    info.voteTitle = "Colour?";
    info.voteInfo = {{"red", {}}, {"blue", {}}};
    auto* editor = UIInstance::Instance()->ShowPopupUI<UIChatNoticeWrite>(ePopupType::ChatNoticeWrite, info);
    ASSERT_TRUE(editor);
    ASSERT_TRUE(editor->voteLocked.value());
    editor->SetChoiceText(0, "green");
    EXPECT_EQ(editor->voteRows->At<ChatVoteContent>(0).desc, "red") << "a posted vote's choices stay";
    // The choice rows are a repeater's, found through the item tree.
    const std::function<QQuickItem*(QQuickItem*, const QString&)> find = [&](QQuickItem* item, const QString& name) {
        if (item->objectName() == name) return item;
        for (QQuickItem* child : item->childItems())
            if (QQuickItem* found = find(child, name)) return found;
        return static_cast<QQuickItem*>(nullptr);
    };
    // The lock is checked in the layout as well. SetChoiceText refuses the change in any case, but
    // a field that still took typing would show a text that is not in the model.
    for (const char* name : {"titleIF", "descText"}) {
        const QQuickItem* field = find(editor->View(), name);
        ASSERT_TRUE(field) << name;
        EXPECT_TRUE(field->property("readOnly").toBool()) << name;
    }
    UIInstance::Instance()->ClosePopupUI(editor);
}

TEST_F(BoardEditor, AboutAndRulesAskBeforeSavingAndTheTextsArrivePlain) {
    auto* infoBoard =
        UIInstance::Instance()->ShowPopupUI<UISmartInfoBoard>(ePopupType::SmartInfoBoard, UISmartInfoBoard::Ininfo{});
    ASSERT_TRUE(infoBoard && infoBoard->BoardPage());
    UIChatNotice& page = *infoBoard->BoardPage();
    // The info board opens on its first tab, so the board page is activated by hand. It belongs to
    // the popup, and closing that popup at the end takes the place of Dispose.
    page.Activate();
    Arrive(PACKET_PARTY_ROOM_INFO_DETAIL,
           Object().PutText(FLAG_CHAT_INFOMATION, "<b>x</b>").PutText(FLAG_CHAT_RULES, "be kind"));
    EXPECT_EQ(page.aboutText.value(), "<b>x</b>");
    page.OnClick_RuleEdit();
    auto* rules = UIInstance::Instance()->GetPopup<UIChatNoticeEditRules>();
    ASSERT_TRUE(rules);
    EXPECT_EQ(rules->titleText.value(), "Rules");
    rules->Onclick_BackBtn();
    EXPECT_FALSE(IsOpen(ePopupType::ChatNoticeEditRules)) << "unchanged, it closes at once";
    page.OnClick_AboutEdit();
    // The popup has to be looked up again, as the one found before was closed.
    rules = UIInstance::Instance()->GetPopup<UIChatNoticeEditRules>();
    rules->OnValueChange("");
    EXPECT_FALSE(rules->okButton.value());
    rules->OnValueChange("new about");
    // OK does not save yet; it opens the confirmation, and confirming sends the request. The
    // editor stays until the reply comes, so the text is not lost if saving fails. Only the
    // changed field, here the about text, is looked for in the request.
    rules->OnClick_OkBtn();
    auto* confirm = UIInstance::Instance()->GetPopup<UIChatNoticeEditPopup>();
    ASSERT_TRUE(confirm);
    confirm->OnClick_Confirm();
    EXPECT_TRUE(IsOpen(ePopupType::ChatNoticeEditRules)) << "until the server has saved it";
    const QList<Object> sent = Requests(PACKET_CHAT_ABOUT_UPDATE);
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].GetText(FLAG_CHAT_INFOMATION), "new about");
    EXPECT_EQ(sent[0].GetText(FLAG_STAR_NAME), "Nova");
    Arrive(PACKET_CHAT_ABOUT_UPDATE, Object());
    EXPECT_FALSE(IsOpen(ePopupType::ChatNoticeEditRules));
    UIInstance::Instance()->ClosePopupUI(infoBoard);
}

TEST_F(BoardPage, ThePinnedPostReachesTheNoticeBarWhichOpensTheInfoBoardOnIt) {
    // The server pushes the pinned post without being asked, and no page is open. BoardNotice
    // takes the comment out of the JSON body and keeps the id for opening the post later.
    Arrive(PACKET_BOARD_NOTI_SEND,
           Object().PutText(FLAG_CHAT_BOARD_ID, "pin").PutText(FLAG_CHAT_BOARD_COMMENT, R"({"comment":"Hello all"})"));
    EXPECT_EQ(BoardNotice::Instance()->PinnedText(), "Hello all");
    BoardNotice::Instance()->Open();
    const QList<Object> asked = Requests(PACKET_SMART_INFO);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0].GetInt(FLAG_TYPE), 2) << "the info board, on its board tab and the pinned post";
    // The page is opened on its own and given the pinned id by hand, which tests the second half
    // of the way: OpenPost asks for that post's view without a click on a row.
    UIChatNotice& page = Open();
    page.OpenPost(BoardNotice::Instance()->PinnedID());
    EXPECT_EQ(Requests(PACKET_NOTICE_BOARD_VIEW).value(0).GetText(FLAG_CHAT_BOARD_ID), "pin");
    // A push without a post means nothing is pinned any more. It clears the id, and since
    // BoardNotice is a singleton, it also keeps the pin out of the next test.
    Arrive(PACKET_BOARD_NOTI_SEND, Object());
    EXPECT_EQ(BoardNotice::Instance()->PinnedID(), "");
    page.Dispose();
}

TEST_F(BoardPage, LayoutsSeeThePinnedPostThatArrives) {
    // The component is built on the app's own QML engine, so that the import finds the types and
    // singletons registered there.
    QQmlComponent component(&engine::Resources::Get().Qml());
    component.setData("import QtQml\nimport Quovara\nQtObject { property string shown: BoardNotice.pinnedText }",
                      QUrl());
    // create gives the object to the caller, so it is held in a unique_ptr. It exists before the
    // push arrives, and so the binding can show the new text only if pinnedText announces its
    // change; a value read once would stay empty.
    std::unique_ptr<QObject> bar(component.create());
    ASSERT_TRUE(bar) << component.errorString().toStdString();
    Arrive(PACKET_BOARD_NOTI_SEND,
           Object().PutText(FLAG_CHAT_BOARD_ID, "pin").PutText(FLAG_CHAT_BOARD_COMMENT, R"({"comment":"Doors at 8"})"));
    EXPECT_EQ(bar->property("shown").toString(), "Doors at 8");
    Arrive(PACKET_BOARD_NOTI_SEND, Object());
}

}  // namespace
