/*
 * Follows posts, votes, replies and rules on a chat party's board, from the member who writes them
 * to those who read them. Amber opens the party first, the others walk in, and what one does on
 * the board is then awaited in another's app. A pinned post also shows in the notice bar outside
 * the board, which the tests use both as a way in and as the sign that a post has arrived. Parts
 * that depend on a role are checked by whether a button is there.
 */
#include <QDir>
#include <QImage>

#include "journeys/Journey.h"

namespace {

class Boards : public Journey {
protected:
    static constexpr char star[] = "VOLTHERRA";

    static void OpenParty(App& app) { OpenChatParty(app, "Encore night"); }
    // The info board from the chat party's header, on its board tab.
    static void OpenBoard(App& app) {
        // The app has to be inside a chat party already. The wait at the end means that the board
        // page itself is up, and not just the panel around it.
        app.Tap("boardButton");
        app.WaitFor("UISmartInfoBoard");
        app.Tap("tabs/tab1");
        app.WaitFor("UIChatNotice");
    }
};

// Takes one post through its life with three members: Amber writes and pins it, Bobby votes, likes
// and replies, Coraline reports the reply, and Amber deletes it. The report has to come before the
// deletion, which takes the reply away.
TEST_F(Boards, APinnedVoteIsAnsweredLikedAndRepliedToAndTheReplyDeletedByHolding) {
    App& amber = InPartyRoom("Annabel", "ambassador");
    OpenParty(amber);
    App& bobby = InPartyRoom("Bobby");
    WalkIn(bobby);
    EXPECT_FALSE(bobby.Has("noticeBar")) << "nothing is pinned yet";

    OpenBoard(amber);
    amber.WaitFor("UIChatNotice/emptyState");
    amber.Shot("board-empty");
    amber.Tap("addNoticeBtn");
    amber.WaitFor("UIChatNoticeWrite");
    amber.Type("UIChatNoticeWrite/inputField", "Which song closes the night?");
    amber.Tap("UIChatNoticeWrite/voteButton");
    amber.Type("titleIF", "Encore");
    amber.Type("voteContent0/descText", "Starfall");
    amber.Type("voteContent1/descText", "Neon rain");
    // The form starts with two choices, and voteContent2 is there to type in after this tap.
    amber.Tap("addContent");
    amber.Type("voteContent2/descText", "Last light");
    // The picture has to be in the gallery before the picker opens, where it is taken as file0.
    PutInGallery(amber, "cover", QColor("#8f7bff"));
    amber.Tap("voteContent0/picButton");
    amber.Tap("file0");
    // The button is enabled again once the picture has been dealt with. The post is not sent
    // before that, so that it does not go out without it.
    amber.Until({"read", "voteContent0/picButton", "enabled"}, [](const QJsonValue& on) { return on.toBool(); });
    amber.Tap("notiToggle");
    amber.Shot("board-editor-vote");
    amber.Tap("UIChatNoticeWrite/okButton");
    amber.WaitGone("UIChatNoticeWrite");
    amber.WaitFor("post0");

    bobby.WaitFor("=Which song closes the night?");
    bobby.Shot("board-notice-bar");
    bobby.Tap("noticeBar");
    bobby.WaitFor("UIChatNotice/voteTitle");
    EXPECT_EQ(bobby.Read("voteTitle"), "Encore");
    EXPECT_EQ(bobby.Read("participantText"), "0 participants") << "the count shows before anyone votes";
    bobby.Shot("board-vote");
    bobby.Tap("choice0");
    bobby.Tap("UIChatNotice/voteButton");
    bobby.WaitFor("=Vote again");
    EXPECT_EQ(bobby.Read("participantText"), "1 participants");
    // After a vote the same button offers to vote again, and this tap opens the choices once more.
    // The move from choice0 to choice2 has to leave the count at 1, where a second vote would make
    // it 2.
    bobby.Tap("UIChatNotice/voteButton");
    bobby.WaitFor("=Touch to vote");
    bobby.Tap("choice2");
    bobby.Tap("UIChatNotice/voteButton");
    bobby.WaitFor("=Vote again");
    EXPECT_EQ(bobby.Read("participantText"), "1 participants") << "one vote each, changed";
    bobby.Tap("likeButton");
    bobby.Until({"read", "likeCount"}, [](const QJsonValue& count) { return count == "1"; });

    // Amber opens the post before the reply is sent, so the reply has to appear in a post that is
    // already on her screen.
    amber.Tap("post0");
    amber.WaitFor("UIChatNotice/postText");
    bobby.Type("commentIF", "Last light, obviously");
    bobby.Tap("commentSendBtn");
    amber.WaitFor("=Last light, obviously");
    bobby.WaitFor("=Last light, obviously");
    bobby.Shot("board-post-vote", 1.2);

    // A third fan reports the reply.
    App& cora = InPartyRoom("Coraline");
    WalkIn(cora);
    cora.Tap("noticeBar");
    cora.WaitFor("=Last light, obviously");
    // The drag scrolls the reply into reach, and the press of 1.2 seconds that follows opens its
    // options.
    cora.Do({"drag", "noticeBoard", "0", "-800", "0.3"});
    cora.Do({"tap", "reply0", "1.2"});
    cora.Tap("UIReplyOptionPopup/reportButton");
    cora.Tap("UIReportPopup/reasonButton2");
    cora.Tap("UIReportPopup/sendButton");
    cora.WaitFor("UIReportCompletePopup");
    EXPECT_TRUE(backend.Admin({"reports"}).contains("board reply"));

    amber.Do({"drag", "noticeBoard", "0", "-800", "0.3"});
    amber.Do({"tap", "reply0", "1.2"});
    amber.WaitFor("UIReplyOptionPopup");
    amber.Shot("board-reply-menu");
    amber.Tap("UIReplyOptionPopup/deleteButton");
    // Bobby still has the post open, so the reply has to go from under his eyes, without
    // reopening.
    bobby.WaitGone("=Last light, obviously");
}

// The rules contain markup on purpose. It has to come through saving, a second edit and another
// member's screen as the same characters, not as bold type.
TEST_F(Boards, RulesAreSavedAsWrittenAndReadLiterally) {
    App& amber = InPartyRoom("Annabel", "ambassador");
    OpenParty(amber);
    App& bobby = InPartyRoom("Bobby");
    WalkIn(bobby);

    OpenBoard(amber);
    amber.Tap("boardTabs/tab0");
    amber.WaitFor("rulesEdit");
    amber.Tap("rulesEdit");
    amber.Type("UIChatNoticeEditRules/inputField", "<b>x</b>");
    amber.Tap("UIChatNoticeEditRules/okButton");
    amber.Shot("board-rules-confirm");
    amber.Tap("UIChatNoticeEditPopup/okButton");
    amber.WaitFor("rulesLayout/=<b>x</b>");
    amber.Tap("rulesEdit");
    EXPECT_EQ(amber.Read("UIChatNoticeEditRules/inputField"), "<b>x</b>") << "a second edit starts from the saved text";
    // Leaves the editor without saving, so Bobby reads what the first edit stored.
    amber.Tap("UIChatNoticeEditRules/backButton");

    OpenBoard(bobby);
    bobby.Tap("boardTabs/tab0");
    bobby.WaitFor("rulesLayout/=<b>x</b>");
    EXPECT_FALSE(bobby.Has("rulesEdit")) << "a member cannot edit";
    bobby.Shot("board-info");
}

// The store's setting is changed for Amber's app alone. Her picture fails while her text still
// goes out, since the post itself does not depend on the store. Later a second editor deletes the
// post she is changing, and her words have to outlast the refusal.
TEST_F(Boards, WithTheStoreDownThePictureGoesAndARefusedChangeKeepsTheText) {
    App& amber = InPartyRoom("Annabel", "ambassador", {.app = With("store/url", "http://127.0.0.1:9")});
    OpenParty(amber);
    // Bobby needs a role here, because he deletes a post that Amber wrote.
    App& bobby = InPartyRoom("Bobby", "co-creator");
    WalkIn(bobby);

    OpenBoard(amber);
    amber.Tap("addNoticeBtn");
    PutInGallery(amber, "stage", QColor("#ff8fb1"));
    amber.Tap("UIChatNoticeWrite/picButton");
    amber.Tap("file0");
    amber.WaitFor("P_UINoticePopup");
    amber.Shot("board-upload-failed");
    amber.Tap("P_UINoticePopup/okButton");
    EXPECT_FALSE(amber.Has("UIChatNoticeWrite/picImage")) << "no preview stays behind a failed upload";
    amber.Type("UIChatNoticeWrite/inputField", "Doors open at eight");
    amber.Tap("notiToggle");
    amber.Tap("UIChatNoticeWrite/okButton");
    amber.WaitGone("UIChatNoticeWrite");
    bobby.WaitFor("noticeBar/=Doors open at eight");

    // Unpinned in an edit, the post leaves the notice bar.
    amber.Tap("post0");
    amber.Tap("editButton");
    amber.Tap("modifyButton");
    amber.WaitFor("UIChatNoticeWrite");
    EXPECT_EQ(amber.Read("UIChatNoticeWrite/inputField"), "Doors open at eight");
    // The editor opens with the post's pin still set, so this one tap takes it off.
    amber.Tap("notiToggle");
    amber.Type("UIChatNoticeWrite/inputField", "Doors open at nine");
    amber.Tap("UIChatNoticeWrite/okButton");
    amber.WaitGone("UIChatNoticeWrite");
    bobby.WaitGone("noticeBar");

    // A co-creator deletes the post while the ambassador edits it: the edit is refused and its text stays.
    amber.Do({"reach", "post0"});
    amber.Do({"drag", "post0/slideFace", "-300", "0", "0.2"});
    amber.Tap("post0/editImage");
    amber.WaitFor("UIChatNoticeWrite");
    // Amber's editor is open by now. The deletion has to fall between her opening the post and her
    // saving it, or there would be no change to refuse.
    OpenBoard(bobby);
    bobby.WaitFor("post0");
    bobby.Shot("board-list");
    bobby.Do({"drag", "post0/slideFace", "-300", "0", "0.2"});
    bobby.Shot("board-row-swiped");
    bobby.Tap("post0/deleteImage");
    bobby.Tap("UIChatNoticeRemovePopup/okButton");
    bobby.WaitFor("UIChatNotice/emptyState");
    // The keyboard comes up with the text field and the footer rides above it.
    const double footerDown = amber.Do({"read", "UIChatNoticeWrite/footerRect", "y"}).toDouble();
    amber.Do({"keyboard", "700"});
    amber.Type("UIChatNoticeWrite/inputField", "Doors open at ten");
    // A smaller y is higher up. For a keyboard of 700 the footer has to rise by more than 600,
    // which leaves some room for the layout.
    amber.Until({"read", "UIChatNoticeWrite/footerRect", "y"},
                [&](const QJsonValue& y) { return y.toDouble() < footerDown - 600; });
    amber.Shot("board-editor-keyboard");
    amber.Do({"keyboard", "0"});
    amber.Tap("UIChatNoticeWrite/okButton");
    amber.WaitFor("P_UINoticePopup");
    amber.Tap("P_UINoticePopup/okButton");
    EXPECT_EQ(amber.Read("UIChatNoticeWrite/inputField"), "Doors open at ten");
}

}  // namespace
