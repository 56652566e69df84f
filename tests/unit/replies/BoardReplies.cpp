/*
 * Checks how the chat room's notice board and its About and Rules editor take the server's
 * answers: saved, refused or never given. The helpers bring the app to the point of sending, a
 * case then awaits the answer or lets the reply time run out, and its second step looks at the
 * widgets afresh. The cases share one rule: nothing shows as done before the server has said so. A
 * refusal is told by a toast with the server's reason, a missing answer by the error popup.
 */
#include "chatroom/ChatRoomAdminInfos.h"
#include "chatroom/board/BoardPopups.h"
#include "chatroom/board/UIChatNotice.h"
#include "unit/RoundTrip.h"

namespace {

using namespace Packet;

// Searches the UI's child objects on every call, so no pointer outlives its board. With several
// boards it takes the last one found, and with none it gives null, which OpenBoard uses as its
// waiting condition.
UIChatNotice* Board() {
    const QList<UIChatNotice*> boards = UIInstance::Instance()->findChildren<UIChatNotice*>();
    return boards.isEmpty() ? nullptr : boards.last();
}

// Returns nothing because ASSERT_TRUE leaves the function with a plain return, which compiles only
// in a void function.
void OpenBoard(RoundTrip& app) {
    app.OpenChatParty();
    board::MoveToSmartInfoboardNotice();
    ASSERT_TRUE(app.RunUntil([] { return Board() != nullptr; })) << "the board";
}

// Posts a vote of two choices on the open board and opens it; returns its id. The first choice is picked.
QString OpenVote(RoundTrip& app) {
    OpenBoard(app);
    // Opening the board also asks for the list of posts; that exchange is let finish before the
    // vote is posted.
    app.Settle();
    const protocol::Object posted =
        app.Request(PACKET_NOTICE_BOARD_CREATE,
                    protocol::Object()
                        .PutText(Flag::FLAG_STAR_NAME, chatroom::StarOfRoom())
                        .PutText(Flag::FLAG_CHAT_BOARD_COMMENT, board::WriteBody("Which one?"))
                        .PutText(Flag::FLAG_CHAT_BOARD_VOTE_TITLE, "Encore")
                        .PutInt(Flag::FLAG_CHAT_BOARD_NOTICE_SET, 1)
                        .PutObjectArray(Flag::FLAG_CHAT_BOARD_VOTE,
                                        {protocol::Object().PutText(Flag::FLAG_CHAT_BOARD_VOTE_COMMENT, "Starfall"),
                                         protocol::Object().PutText(Flag::FLAG_CHAT_BOARD_VOTE_COMMENT, "Neon rain")}));
    const QString id = posted.GetText(Flag::FLAG_CHAT_BOARD_ID);
    EXPECT_FALSE(id.isEmpty()) << posted.GetText(Flag::FLAG_ERROR_MESSAGE).toStdString();
    // The row is opened by the id that the server gave the new post. The choices are filled from
    // the view's answer, so they may be read only after the Await.
    Board()->OnClick_Row(id);
    app.Await(PACKET_NOTICE_BOARD_VIEW);
    EXPECT_EQ(Board()->choices->Count(), 2);
    // The click takes the choice's voteID, not its place in the list, and voteIndex later holds
    // that same id.
    Board()->OnClick_Content(Board()->choices->At<board::VoteInfo>(0).voteID);
    return id;
}

// The vote was not taken: the picked choice stays, and the button sends it again.
void ExpectTheVoteToBeSentAgain() {
    EXPECT_FALSE(Board()->bVote.value());
    EXPECT_TRUE(Board()->voteButtonEnabled.value());
    EXPECT_EQ(Board()->voteButtonText.value(), "Touch to vote");
    EXPECT_EQ(Board()->voteIndex.value(), Board()->choices->At<board::VoteInfo>(0).voteID);
}

// Null once the editor has closed. The cases rely on this to tell a saved edit from one that is
// still open.
UIChatNoticeEditRules* Editor() { return UIInstance::Instance()->GetPopup<UIChatNoticeEditRules>(); }

// The chat party's About (or Rules) edited to `text` and saved by the confirmation's OK.
void SaveEdit(RoundTrip& app, UIChatNoticeEditRules::NoticeEditRulesData::eChatNoticeType kind, const QString& text) {
    app.OpenChatParty();
    UIChatNoticeEditRules::NoticeEditRulesData opened;
    opened.chatNoticeType = kind;
    // Unlike the texts that the cases save, so that the edit is a real change.
    opened._rulesDesc = "Before";
    UIInstance::Instance()->ShowPopupUI<UIChatNoticeEditRules>(ePopupType::ChatNoticeEditRules, opened);
    ASSERT_TRUE(Editor());
    Editor()->OnValueChange(text);
    // OK sends nothing yet: it brings up a confirmation, whose own button closes it and starts the
    // save. The editor stays behind it until the answer decides whether it closes.
    Editor()->OnClick_OkBtn();
    auto* confirm = UIInstance::Instance()->GetPopup<UIChatNoticeEditPopup>();
    ASSERT_TRUE(confirm);
    confirm->OnClick_Confirm();
    EXPECT_FALSE(UIInstance::Instance()->GetPopup<UIChatNoticeEditPopup>());
    EXPECT_TRUE(Editor()) << "the editor waits for the answer";
}

using enum UIChatNoticeEditRules::NoticeEditRulesData::eChatNoticeType;

const ReplyCase cases[]{
    {"AnAboutEditClosesOnceTheServerHasSavedIt",
     [](RoundTrip& app) {
         SaveEdit(app, About, "We talk about songs");
         app.Await(PACKET_CHAT_ABOUT_UPDATE);
     },
     [](RoundTrip& app) {
         EXPECT_FALSE(Editor());
         EXPECT_EQ(app.Toast(), "");
     }},
    {"ARefusedRulesEditKeepsTheEditorAndSaysWhy",
     [](RoundTrip& app) {
         // One character more than the 2,000 that the server's message allows.
         SaveEdit(app, Rules, QString(2001, 'r'));
         app.Await(PACKET_CHAT_RULE_UPDATE);
     },
     [](RoundTrip& app) {
         ASSERT_TRUE(Editor());
         EXPECT_TRUE(Editor()->okButton.value()) << "to be saved again";
         EXPECT_EQ(app.Toast(), "at most 2,000 characters");
     }},
    {"AnUnansweredAboutEditKeepsTheEditorAndSaysSo",
     [](RoundTrip& app) {
         // The fault is set before the edit is sent, so the backend leaves this command unanswered
         // and only the passing of the reply time can end the wait.
         app.Admin({"fault", PACKET_CHAT_ABOUT_UPDATE, "ignore"});
         SaveEdit(app, About, "We talk about songs");
         app.Settle();
         app.PassReplyTimeout();
     },
     [](RoundTrip& app) {
         EXPECT_TRUE(Editor());
         EXPECT_EQ(app.Error(), "The server did not answer. Please try again.");
     }},
    {"TheListOfPostsComes",
     [](RoundTrip& app) {
         OpenBoard(app);
         app.Settle();
     },
     [](RoundTrip&) {
         ASSERT_TRUE(Board());
         EXPECT_FALSE(Board()->listLoading.value());
     }},
    {"AnUnansweredListOfPostsEndsItsLoadingDotsInTime",
     [](RoundTrip& app) {
         // Must come before the board opens, because opening it is what asks for the list.
         app.Admin({"fault", PACKET_NOTICE_BOARD_LIST, "ignore"});
         OpenBoard(app);
         app.Settle();
         EXPECT_TRUE(Board()->listLoading.value());
         app.PassReplyTimeout();
     },
     [](RoundTrip& app) {
         EXPECT_FALSE(Board()->listLoading.value());
         EXPECT_EQ(app.Error(), "The server did not answer. Please try again.");
     }},
    {"AVoteShowsAsCastOnceTheServerHasCountedIt",
     [](RoundTrip& app) {
         OpenVote(app);
         Board()->OnClick_VoteButton();
         EXPECT_FALSE(Board()->bVote.value()) << "not before the answer";
         // The button is off while the vote is under way. A refusal or a timeout has to turn it on
         // again, or the member could not retry.
         EXPECT_FALSE(Board()->voteButtonEnabled.value());
         app.Await(PACKET_NOTICE_BOARD_VOTE);
     },
     [](RoundTrip&) {
         EXPECT_TRUE(Board()->bVote.value());
         EXPECT_EQ(Board()->voteButtonText.value(), "Vote again");
         EXPECT_EQ(Board()->participantsText.value(), "1 participants");
     }},
    // Another administrator deletes the post meanwhile: the backend refuses the vote, and says why at once.
    {"ARefusedVoteLeavesThePickedChoiceToBeSentAgainAndSaysWhy",
     [](RoundTrip& app) {
         const QString post = OpenVote(app);
         const std::unique_ptr<support::Bot> helper = app.Member("Helper");
         app.Admin({"role", "Helper", "co-creator"});
         // Request hands back the helper's reply, and a result of 0 confirms the deletion. The
         // post is therefore gone before the vote goes out.
         EXPECT_EQ(
             helper->Request(PACKET_NOTICE_BOARD_DELETE, protocol::Object().PutText(Flag::FLAG_CHAT_BOARD_ID, post))
                 .GetInt(Flag::FLAG_RESULT),
             0);
         Board()->OnClick_VoteButton();
         app.Await(PACKET_NOTICE_BOARD_VOTE);
     },
     [](RoundTrip& app) {
         ExpectTheVoteToBeSentAgain();
         EXPECT_EQ(app.Toast(), "the post is gone");
         // The refusal came in time, so the message for a missing answer must not show as well.
         EXPECT_EQ(app.Error(), "");
     }},
    {"AnUnansweredVoteLeavesThePickedChoiceToBeSentAgainAndSaysSo",
     [](RoundTrip& app) {
         OpenVote(app);
         app.Admin({"fault", PACKET_NOTICE_BOARD_VOTE, "ignore"});
         Board()->OnClick_VoteButton();
         app.Settle();
         app.PassReplyTimeout();
     },
     [](RoundTrip& app) {
         ExpectTheVoteToBeSentAgain();
         EXPECT_EQ(app.Error(), "The server did not answer. Please try again.");
     }},
};

INSTANTIATE_TEST_SUITE_P(Boards, Replies, testing::ValuesIn(cases), ReplyCaseName);

}  // namespace
