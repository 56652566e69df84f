#include <QDir>
#include <QImage>

#include "journeys/Journey.h"

namespace {

class Boards : public Journey {
protected:
    static constexpr char star[] = "VOLTHERRA";

    App& InPartyRoom(const QString& name, const QString& role = {}) {
        const support::MemberKey member = backend.AddMember(name, {"--star", "3"});
        if (!role.isEmpty()) backend.Admin({"role", name, role});
        App& app = SignedIn(name, member);
        app.Do({"join", star});
        app.Until({"room"}, [&](const QJsonValue& room) { return room == star; });
        app.WaitGone("Transition");
        return app;
    }
    static void OpenParty(App& app) {
        app.Tap("partyListBtn");
        app.Type("titleIF", "Encore night");
        app.Tap("nextButton");
        app.Tap("UICreateRoomConfirmPopup/okButton");
        ArriveInChatParty(app);
    }
    static void WalkIn(App& app) {
        app.Until({"tapthing", "ChatPartyEntrance"}, [&](const QJsonValue&) { return app.Has("joinButton"); });
        app.Tap("joinButton");
        ArriveInChatParty(app);
    }
    static void PutInGallery(App& app, const QString& name, const QColor& colour) {
        const QString album = app.ProfileFolder() + "/Gallery/Camera";
        ASSERT_TRUE(QDir().mkpath(album));
        QImage picture(640, 480, QImage::Format_RGB32);
        picture.fill(colour);
        ASSERT_TRUE(picture.save(album + "/" + name + ".png"));
    }
};

TEST_F(Boards, APinnedVoteIsAnsweredLikedAndRepliedToAndTheReplyDeletedByHolding) {
    App& amber = InPartyRoom("Annabel", "ambassador");
    OpenParty(amber);
    App& bobby = InPartyRoom("Bobby");
    WalkIn(bobby);
    EXPECT_FALSE(bobby.Has("noticeBar")) << "nothing is pinned yet";

    amber.Tap("boardButton");
    amber.WaitFor("UIChatNotice/emptyState");
    amber.Shot("board-empty");
    amber.Tap("addNoticeBtn");
    amber.WaitFor("UIChatNoticeWrite");
    amber.Type("UIChatNoticeWrite/inputField", "Which song closes the night?");
    amber.Tap("UIChatNoticeWrite/voteButton");
    amber.Type("titleIF", "Encore");
    amber.Type("voteContent0/descText", "Starfall");
    amber.Type("voteContent1/descText", "Neon rain");
    amber.Tap("addContent");
    amber.Type("voteContent2/descText", "Last light");
    PutInGallery(amber, "cover", QColor("#8f7bff"));
    amber.Tap("voteContent0/picButton");
    amber.Tap("file0");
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
    bobby.Tap("choice0");
    bobby.Tap("UIChatNotice/voteButton");
    bobby.WaitFor("=Vote again");
    EXPECT_EQ(bobby.Read("participants"), "1 participants");
    bobby.Tap("UIChatNotice/voteButton");
    bobby.WaitFor("=Touch to vote");
    bobby.Tap("choice2");
    bobby.Tap("UIChatNotice/voteButton");
    bobby.WaitFor("=Vote again");
    EXPECT_EQ(bobby.Read("participants"), "1 participants") << "one vote each, changed";
    bobby.Tap("likeButton");
    bobby.Until({"read", "likeCount"}, [](const QJsonValue& count) { return count == "1"; });

    amber.Tap("post0");
    amber.WaitFor("UIChatNotice/postText");
    bobby.Type("commentIF", "Last light, obviously");
    bobby.Tap("commentSendBtn");
    amber.WaitFor("=Last light, obviously");
    bobby.WaitFor("=Last light, obviously");
    bobby.Shot("board-post-vote", 1.2);

    amber.Do({"tap", "reply0", "1.2"});
    amber.WaitFor("UIReplyOptionPopup");
    amber.Shot("board-reply-menu");
    amber.Tap("UIReplyOptionPopup/deleteButton");
    bobby.WaitGone("=Last light, obviously");
}

TEST_F(Boards, RulesAreSavedAsWrittenAndReadLiterally) {
    App& amber = InPartyRoom("Annabel", "ambassador");
    OpenParty(amber);
    App& bobby = InPartyRoom("Bobby");
    WalkIn(bobby);

    amber.Tap("boardButton");
    amber.Tap("tab0");
    amber.WaitFor("rulesEdit");
    amber.Tap("rulesEdit");
    amber.Type("UIChatNoticeEditRules/inputField", "<b>x</b>");
    amber.Tap("UIChatNoticeEditRules/okButton");
    amber.Shot("board-rules-confirm");
    amber.Tap("UIChatNoticeEditPopup/okButton");
    amber.WaitFor("rulesBlock/=<b>x</b>");
    amber.Tap("rulesEdit");
    EXPECT_EQ(amber.Read("UIChatNoticeEditRules/inputField"), "<b>x</b>") << "a second edit starts from the saved text";
    amber.Tap("UIChatNoticeEditRules/backButton");

    bobby.Tap("boardButton");
    bobby.Tap("tab0");
    bobby.WaitFor("rulesBlock/=<b>x</b>");
    EXPECT_FALSE(bobby.Has("rulesEdit")) << "a member cannot edit";
    bobby.Shot("board-info");
}

}  // namespace
