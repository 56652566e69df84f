/*
 * Plays chat parties from opening to closing with two or more apps: talk, moderation, capacity,
 * event points, links and photos. Usually the ambassador opens a party from the party list, the
 * others walk in at the sign, and a line written in one app is awaited in another. The static
 * helpers do the tapping and leave the outcome to the test, because a refusal is often what is
 * wanted. The backend is shared by the apps of a test and also serves to bring about what takes
 * too long or seldom happens, such as a full party, an hour gone by or a request left unanswered.
 */
#include <QDir>
#include <QImage>

#include "journeys/Journey.h"

namespace {

class ChatParties : public Journey {
protected:
    static constexpr char star[] = "VOLTHERRA";

    static void ArriveInParty(App& app) { ArriveInChatParty(app); }

    // The party list's create menu, which offers a chat party while the star has none open.
    static void OpenCreateMenu(App& app) {
        app.Tap("partyListBtn");
        app.Tap("activationCreateBtn");
    }

    // Returns when the form is confirmed, without waiting for the party, since the star may refuse
    // it. A caller who expects to get in follows with ArriveInParty. With menuIsOpen the steps to
    // the menu are left out, for an app that opened it earlier.
    static void Open(App& app, const QString& title, bool menuIsOpen = false) {
        if (!menuIsOpen) OpenCreateMenu(app);
        app.Tap("chatPartyCreateBtn");
        app.Type("titleIF", title);
        app.Tap("nextButton");
        app.Tap("UICreateRoomConfirmPopup/okButton");
    }

    static void Say(App& app, const QString& text) {
        app.Type("ChatInputField", text);
        app.Tap("sendButton");
    }

    // Two fingers come down that far apart on the item and move apart to the second distance.
    static void Pinch(App& app, const QString& item, int from, int to) {
        // Distances are taken about the item's centre. From 200 to 1400, the fingers come down 100
        // to either side of it and end 700 to either side.
        const QJsonValue centre = app.Do({"centre", item});
        const double x = centre["x"].toDouble(), y = centre["y"].toDouble();
        const auto touch = [&](int finger, double dx) {
            app.Do({"touch", QString::number(finger), QString::number(x + dx), QString::number(y)});
        };
        touch(0, -from / 2.0);
        touch(1, from / 2.0);
        // A touch by a finger that is already down moves it. Both have to be down before either
        // moves, or the first move would be a drag with one finger.
        touch(1, to / 2.0);
        touch(0, -to / 2.0);
        // Both fingers are lifted, so that the next tap does not start with one still down.
        app.Do({"lift", "1"});
        app.Do({"lift", "0"});
    }

    // Walks in at the lit sign and joins on the card.
    static void WalkIn(App& app) { Journey::WalkIn(app, "chat-party-card"); }
};

// Goes through a whole visit: the sign before and after the party opens, walking in, talk in both
// directions, emoticons and reactions, and leaving. Amber has "darn" blocked, so one line reads
// differently in the two apps.
TEST_F(ChatParties, TheAmbassadorOpensAPartyAFanWalksInTheyTalkAndTheFanLeaves) {
    App& amber = InPartyRoom("Annabel", "ambassador", {.memberOptions = {"--block", "darn"}});
    App& bobby = InPartyRoom("Bobby");
    bobby.Do({"tapthing", "ChatPartyEntrance"});
    EXPECT_FALSE(bobby.Has("UIChatRoomInfoPopup")) << "a closed door opens nothing";
    bobby.Shot("chat-party-sign-closed");

    Open(amber, "Night owls");
    // Bobby can walk in only once the party is open, so Amber's arrival is awaited before he tries
    // the door again.
    ArriveInParty(amber);
    EXPECT_EQ(amber.Read("titleText"), " Night owls");
    EXPECT_FALSE(amber.Has("MainHUD")) << "the chat party has no HUD";

    bobby.Shot("chat-party-sign-on-air");
    WalkIn(bobby);
    amber.WaitFor("=Bobby Joined chat!");

    // The keyboard comes up as the field is tapped, lifting the footer without its other buttons.
    bobby.Do({"keyboard", "700"});
    // The markup has to show as typed in both apps, the writer's own included.
    Say(bobby, "<b>hi</b>");
    EXPECT_FALSE(bobby.Has("reaction1"));
    EXPECT_FALSE(bobby.Has("photoButton"));
    amber.WaitFor("=<b>hi</b>");
    bobby.WaitFor("=<b>hi</b>");
    Say(amber, "welcome!");
    bobby.WaitFor("=welcome!");
    EXPECT_TRUE(bobby.Has("hostMark")) << "the ambassador's line carries the host's mark";
    // The blocked word belongs to Amber, so she reads four asterisks for its four letters while
    // Bobby sees his own line whole.
    Say(bobby, "oh darn");
    amber.WaitFor("=oh ****");
    bobby.WaitFor("=oh darn");
    amber.Shot("chat-party-text");

    // The keyboard goes down first because the reactions, tapped further on, are hidden while it
    // is up.
    bobby.Do({"keyboard", "0"});
    bobby.Tap("emoticonButton");
    EXPECT_FALSE(bobby.Has("reaction1")) << "the picker keeps the reactions away";
    bobby.Shot("chat-party-emoticons");
    // The first tap shows a preview and the second, on the same emoticon, sends it.
    bobby.Tap("emoticon3");
    bobby.WaitFor("emoticonPreview");
    bobby.Tap("emoticon3");
    amber.WaitFor("mAnimatedImage");
    bobby.WaitGone("emoticonPreview");
    bobby.Tap("emoticonButton");
    bobby.Tap("reaction1");
    bobby.Do({"pass", "0.2"});
    bobby.Tap("reaction1");
    bobby.Shot("chat-party-reactions", 0.2);

    bobby.Tap("exitButton");
    bobby.Tap("UIChatCheckExitPopup/okButton");
    ArriveIn(bobby, star);
    amber.WaitFor("=Bobby Left the Chat Party.");
}

// Coraline's menu is out of date on purpose: it was opened while the star had no party. The
// refusal therefore has to come as an answer to her form, which keeps its title for another try.
TEST_F(ChatParties, ASecondPartyOfTheStarIsRefusedAndTheFormStays) {
    App& amber = InPartyRoom("Annabel", "ambassador");
    App& cora = InPartyRoom("Coraline", "co-creator");
    OpenCreateMenu(cora);  // before the party opens, so that the menu still offers one
    Open(amber, "Night owls");
    ArriveInParty(amber);

    Open(cora, "Another one", true);
    cora.WaitFor("P_UINoticePopup");
    cora.Tap("P_UINoticePopup/okButton");
    EXPECT_EQ(cora.Read("titleIF"), "Another one");
    EXPECT_FALSE(cora.Has("chatPartyCreateBtn")) << "the create menu does not show behind the form";
    cora.Do({"reach", "nextButton"});
    cora.Shot("chat-party-create");
    cora.Tap("exitButton");
    cora.WaitFor("chatPartyCreateBtn");  // back on the menu that opened the form
}

// Monalisa, a moderator, deals with Bobby step by step: she deletes a line, mutes him, kicks him
// and lets him back in. After each step the test looks at the app of the one it concerns.
TEST_F(ChatParties, AModeratorDeletesMutesAndKicksAndTheKickedReturnsOnceLifted) {
    App& amber = InPartyRoom("Annabel", "ambassador");
    Open(amber, "Night owls");
    ArriveInParty(amber);
    App& mona = InPartyRoom("Monalisa", "moderator");
    WalkIn(mona);
    App& bobby = InPartyRoom("Bobby");
    WalkIn(bobby);

    Say(bobby, "buy my stuff");
    mona.WaitFor("=buy my stuff");
    // Holding a line for 0.8 seconds opens its options, where a tap on a name opens those of the
    // member.
    mona.Do({"tap", "=buy my stuff", "0.8"});
    mona.Shot("chat-party-message-options");
    mona.Tap("deleteButton");
    bobby.WaitFor("=deleted message");
    amber.WaitFor("=deleted message");

    Say(mona, "please be nice");
    bobby.WaitFor("=please be nice");
    bobby.Do({"tap", "=please be nice", "0.8"});
    EXPECT_TRUE(bobby.Has("copyButton"));
    EXPECT_TRUE(bobby.Has("reportButton"));
    EXPECT_FALSE(bobby.Has("deleteButton")) << "a talker deletes no moderator's message";
    bobby.Tap("closeButton");

    mona.Tap("=Bobby");
    mona.Shot("chat-party-user-options");
    // In these options slot9 mutes and, further down, slot10 kicks, as the notices that follow
    // show.
    mona.Tap("slot9");
    bobby.WaitFor("UIChatMuteNoticePopup");
    bobby.Tap("UIChatMuteNoticePopup/okButton");
    Say(bobby, "can you hear me");
    // Amber's line marks the time: it is sent after Bobby's, so once Monalisa has it, his would
    // have reached her too. Without it, the missing line could just be late.
    Say(amber, "after the mute");
    mona.WaitFor("=after the mute");
    EXPECT_FALSE(mona.Has("=can you hear me")) << "a muted member's line goes nowhere";

    mona.Tap("=Bobby");
    mona.Tap("slot10");
    ArriveIn(bobby, star);
    bobby.WaitFor("=An administrator has removed you from this Chat Party.");
    bobby.Shot("chat-party-removed");
    bobby.Tap("ChatBanUserPopup/okButton");
    // The door is tapped again and again until the card offers to join, as Bobby has only just
    // come back to the room. The refusal comes at joining, not at the door.
    bobby.Until({"tapthing", "ChatPartyEntrance"}, [&](const QJsonValue&) { return bobby.Has("joinButton"); });
    bobby.Tap("joinButton");
    bobby.WaitFor("=An administrator has removed you from this Chat Party.");
    bobby.Tap("ChatBanUserPopup/okButton");

    mona.Tap("userListButton");
    mona.Shot("chat-party-participants");
    mona.Tap("settingButton");
    mona.Tap("blocked_Bobby");
    mona.WaitFor("kickSelectImage");  // opened on the member's own state
    // This selects the new state, and confirmButton applies it. Bobby can walk in again once his
    // entry has gone from the list.
    mona.Tap("unblockButton");
    mona.WaitFor("unblockSelectImage");
    EXPECT_FALSE(mona.Has("kickSelectImage"));
    mona.Tap("confirmButton");
    mona.WaitGone("blocked_Bobby");
    WalkIn(bobby);
    amber.WaitFor("~Bobby Joined chat!");

    // A refused entry that reaches him inside tells him so and leaves him where he is.
    backend.Admin(
        {"push", "Bobby", "PACKET_STAR_CHAT_ENTER", "FLAG_RESULT=int:1", "FLAG_RESULT_MSG=text:OverflowUser"});
    bobby.WaitFor("~is MAX");
    bobby.Tap("P_UINoticePopup/okButton");
    // The pushed refusal must not put him out: he has been in the party since before it came.
    EXPECT_EQ(bobby.Do({"state"}), "Chatting");
    bobby.WaitFor("UIChatPartyPopup");
}

// Checks two moments at which a kick meets a move. On the way in, it has to wait until the move
// ends and then put Bobby out. On the way out, it has nothing left to do, and must not catch him
// on his next visit.
TEST_F(ChatParties, AKickDuringAMoveTakesEffectWhenItEndsInThePartyAndIsForgottenOtherwise) {
    App& amber = InPartyRoom("Annabel", "ambassador");
    Open(amber, "Night owls");
    ArriveInParty(amber);
    App& bobby = InPartyRoom("Bobby");
    // Starts with the participants closed and leaves them open. unblock relies on that, as its
    // first button is on that panel, and it closes the panel at the end, so the two are called in
    // turn.
    const auto kick = [&] {
        amber.Tap("userListButton");
        amber.Tap("user_Bobby");
        amber.Tap("slot10");
        amber.WaitFor("~Bobby Left the Chat Party.");
        amber.Do({"pass", "0.5"});
    };
    const auto unblock = [&] {
        amber.Tap("settingButton");
        amber.Tap("blocked_Bobby");
        amber.Tap("unblockButton");
        amber.Tap("confirmButton");
        amber.WaitGone("blocked_Bobby");
        amber.Tap("UIChatBlockManagePopup/exitButton");
        amber.Tap("UIChatPartyUserListPopup/closeButton");
    };

    // Kicked while his way in waits for the server: once the wait is over, he is put out to the party room.
    backend.Admin({"fault", "PACKET_BOARD_NOTI_SEND", "ignore"});
    // With one of the server's answers held back, the entry stays unfinished after this join. That
    // gives Amber the time to kick him in the middle of it.
    bobby.Until({"tapthing", "ChatPartyEntrance"}, [&](const QJsonValue&) { return bobby.Has("joinButton"); });
    bobby.Tap("joinButton");
    amber.WaitFor("~Bobby Joined chat!");
    ASSERT_EQ(bobby.Do({"state"}), "Chatting+") << "the move in is still under way";
    kick();
    // The request already ignored gets no answer by this. It serves the later visits, which need
    // theirs.
    backend.Admin({"fault", "PACKET_BOARD_NOTI_SEND", "off"});
    bobby.Do({"speed", "10"});  // through the wait for the answer that never comes
    ArriveIn(bobby, star);
    bobby.Do({"speed", "1"});
    bobby.WaitFor("ChatBanUserPopup");
    EXPECT_TRUE(bobby.Has("MainHUD"));
    bobby.Shot("chat-party-kicked-on-the-way-in");
    bobby.Tap("ChatBanUserPopup/okButton");
    unblock();

    // Kicked while he leaves by himself: he is out already, and the kick is not kept for his next visit.
    WalkIn(bobby);
    bobby.Do({"speed", "0.05"});  // the cover comes down slowly, and he is still in the party meanwhile
    bobby.Tap("exitButton");
    bobby.Tap("UIChatCheckExitPopup/okButton");
    // The plus sign marks a move under way. If it had already ended, the kick would meet a member
    // who is gone and the test would show nothing, so it stops here.
    ASSERT_EQ(bobby.Do({"state"}), "Chatting+");
    kick();
    bobby.Do({"speed", "1"});
    ArriveIn(bobby, star);
    unblock();
    WalkIn(bobby);
    // A kick wrongly kept would show soon after he arrives, so two seconds go by before the
    // checks.
    bobby.Do({"pass", "2"});
    EXPECT_EQ(bobby.Do({"state"}), "Chatting");
    EXPECT_TRUE(bobby.Has("UIChatPartyPopup")) << "he stays in the party he was let back into";
    EXPECT_FALSE(bobby.Has("ChatBanUserPopup"));
}

// Runs a party during an event, where points are counted by the number of members present, and
// brings its first hour to an end without waiting for it. The last part uses the same party for
// the notice that a new line gives to someone reading further up.
TEST_F(ChatParties, InAnEventTheBoardCountsAndAnHourIsCelebrated) {
    backend.Admin({"event", "1"});
    App& amber = InPartyRoom("Annabel", "ambassador");
    Open(amber, "Night owls");
    ArriveInParty(amber);
    App& bobby = InPartyRoom("Bobby");
    WalkIn(bobby);
    // Two members at five points make the 10 read next. Bobby's entry has to be counted first,
    // hence the wait.
    amber.Until({"read", "onUserCountText"}, [](const QJsonValue& text) { return text == "2x5P"; });
    EXPECT_EQ(amber.Read("pointText"), "+10P");
    amber.Until({"read", "fiveTimerText"}, [](const QJsonValue& text) { return !text.toString().isEmpty(); });

    // 3,598 seconds is 59 minutes and 58 seconds, so the timer still reads 00:59 and the hour is
    // full two seconds later.
    backend.Admin({"chat-time", star, "3598"});
    amber.Until({"read", "totalTimerText"}, [](const QJsonValue& text) { return text.toString().startsWith("00:59"); });
    amber.WaitFor("confetti");
    amber.WaitFor("~1 hours of partying!");
    amber.Tap("userListButton");
    amber.WaitFor("UIChatPartyUserListPopup");
    amber.Do({"reach", "confetti"});  // nothing covers it: the celebration shows over the panel
    amber.Shot("chat-party-confetti-over-panel");
    amber.Tap("UIChatPartyUserListPopup/closeButton");
    bobby.WaitFor("~1 hours of partying!");
    amber.Shot("chat-party-achievement");
    // The celebration ends by itself, and its going is checked after 16 seconds.
    amber.Do({"pass", "16"});
    amber.WaitGone("confetti");

    // Bobby reads back up the chat; Amber's next line is told to him at the foot of the list.
    const QString longLine = QString("la ").repeated(95);
    // "la " 95 times is 285 characters, and ten such lines make the list long enough to scroll.
    // The digit at the end keeps them apart, so waiting for the one with 9 means the last has
    // come.
    for (int line = 0; line < 10; ++line) Say(amber, longLine + QString::number(line));
    bobby.WaitFor("~" + longLine + "9");
    // Dragged until the button to the last message shows, which means that Bobby is away from the
    // foot of the list. There a new line would need no notice.
    bobby.Until({"drag", "chatScrollView", "0", "600"},
                [&](const QJsonValue&) { return bobby.Has("moveToLastMessageButton"); });
    Say(amber, "look down here");
    bobby.WaitFor("newMessageNotice");
    EXPECT_EQ(bobby.Read("newMessageName"), "Annabel");
    bobby.Shot("chat-party-new-message");
    bobby.Tap("newMessageNotice");
    bobby.WaitGone("newMessageNotice");
    bobby.WaitFor("=look down here");
}

// A link is tried against a full party and, at the end, against one that is gone. In between,
// Coraline enters by the door and becomes Annabel's friend, Dorothea enters by way of the chooser,
// and Amber's leaving puts both of them out.
TEST_F(ChatParties, ALinkSharedBringsAFanInAndThePartyClosesWithItsLastAdministrator) {
    App& amber = InPartyRoom("Annabel", "ambassador");
    Open(amber, "Night owls");
    ArriveInParty(amber);
    amber.Tap("userListButton");
    amber.Tap("shareButton");
    amber.WaitFor("~Copied!");
    amber.Tap("P_UINoticePopup/okButton");
    amber.Tap("closeButton");

    // The first column of the list is the party's id. The links below are built from it, so an
    // empty one stops the test.
    const QString id = backend.Admin({"chat-parties"}).section('\t', 0, 0);
    ASSERT_FALSE(id.isEmpty());
    // With room for one, Amber alone fills the party and the link is refused. The limit is raised
    // again before Coraline tries the door.
    backend.Admin({"chat-max", star, "1"});
    const support::MemberKey cora = backend.AddMember("Coraline", {"--star", "3"});
    App& late = SignedIn("Coraline", cora, {.link = "quovara://open?chatRoomIndex=" + id});
    late.WaitFor("~is MAX");
    late.Tap("P_UINoticePopup/okButton");

    backend.Admin({"chat-max", star, "10"});
    late.Do({"join", star});
    ArriveIn(late, star);
    WalkIn(late);
    amber.WaitFor("~Coraline Joined chat!");

    // Coraline asks Annabel to be friends from the participants; Annabel accepts from hers.
    late.Tap("userListButton");
    late.Tap("user_Annabel");
    late.Tap("slot3");
    // The request has to be there before Amber opens her panel and looks for it. slot3 asked for
    // the friendship, and slot13 accepts it.
    amber.Tap("userListButton");
    amber.Tap("user_Coraline");
    amber.Tap("slot13");
    amber.Tap("UIChatPartyUserListPopup/closeButton");
    late.Tap("user_Annabel");  // the panel is still open beneath
    late.WaitFor("slot5");     // Unfriend: they are friends now
    late.Tap("UIChatPartyUserOptionPopup/closeButton");
    late.Tap("UIChatPartyUserListPopup/closeButton");

    // The chooser's Back leads to the welcome, whose Join enters a room of the fandom.
    App& dora = InPartyRoom("Dorothea");
    // After the command come pairs of id and title: the real party first, then three made-up ones.
    // The last of them is looked for after moving right.
    dora.Do({"chooser", id, "Night owls", "x-1", "Not there", "x-2", "Nor there", "x-3", "Nor here"});
    dora.WaitFor("SelectChatRoomButton0");
    dora.Shot("chat-party-chooser");
    dora.Tap("rightButton");
    dora.WaitFor("~Nor here");
    dora.Tap("previousButton");
    dora.WaitFor("UIWelcomePopup");
    dora.Shot("chat-party-welcome");
    dora.Tap("UIWelcomePopup/joinButton");
    ArriveInParty(dora);
    amber.WaitFor("~Dorothea Joined chat!");

    amber.Tap("exitButton");
    // Amber is the last administrator, so her leaving ends the party, and she is told so before
    // she confirms.
    amber.WaitFor("~permanently close");
    amber.Tap("UIChatCheckExitPopup/okButton");
    ArriveIn(amber, star);
    // Coraline has done nothing to leave: the closing party sends her back to the room.
    ArriveIn(late, star);
    late.Do({"tapthing", "ChatPartyEntrance"});
    EXPECT_FALSE(late.Has("UIChatRoomInfoPopup")) << "the door is closed again";

    // The link, tried again, leads nowhere now.
    late.Quit();
    // The app is started anew with the same link and member, so the one thing that has changed is
    // the party.
    App& again = SignedIn("Coraline", cora, {.link = "quovara://open?chatRoomIndex=" + id});
    again.WaitFor("~already disappeared");
    again.Shot("chat-party-link-gone");
    again.Tap("P_UINoticePopup/okButton");
}

// Sends a link and two photos through the party and looks at them in other members' apps. The
// sizes are chosen so that a photo made smaller on sending can be told by its measurements, and
// Coraline comes late to see what is kept for her.
TEST_F(ChatParties, LinksShowTheirCardsAndPhotosGoRoundWhole) {
    App& amber = InPartyRoom("Annabel", "ambassador");
    Open(amber, "Night owls");
    ArriveInParty(amber);
    App& bobby = InPartyRoom("Bobby");
    WalkIn(bobby);

    Say(bobby, backend.Setting("cdn/url") + "/Pages/kittens.html");
    amber.WaitFor("URLRect");
    EXPECT_EQ(amber.Read("URLRect/TitleText"), "Kittens of the week");
    // The card shows an address other than the one that was sent, so it has to come from the page
    // itself.
    EXPECT_EQ(amber.Read("URLRect/URLText"), "https://kittens.quovara.invalid/week");
    amber.Tap("URLRect");
    amber.WaitFor("UIWebview");
    amber.Tap("UIWebview/exitButton");
    amber.WaitGone("UIWebview");
    // Also serves further down, where Coraline must not find this line.
    Say(bobby, "awww so cute");
    amber.WaitFor("=awww so cute");
    amber.Shot("chat-party-link");

    // Twice the size that is sent: 2048 by 1000 arrives as 1024 by 500, which the saved file shows
    // below.
    PutInGallery(bobby, "wide", QColor("#ff8fb1"), {2048, 1000});
    bobby.Tap("photoButton");
    bobby.Shot("chat-party-picker");
    bobby.Tap("file0");
    bobby.Tap("P_UINoticePopup/okButton");
    // The picture can be in the list before its content has loaded, so the tap that opens the
    // viewer waits for it.
    amber.Until({"read", "mPicImage", "isLoaded"}, [](const QJsonValue& loaded) { return loaded.toBool(); });
    amber.Shot("chat-party-photo");

    amber.Tap("mPicImage");
    amber.WaitFor("UIChatImagePopup");
    EXPECT_EQ(amber.Read("userNameText"), "Bobby");
    // A pinch is measured in the window's pixels, so how far it zooms depends on the window's size: in a
    // landscape window the portrait canvas is small.
    Pinch(amber, "middleArea", 200, 1400);
    EXPECT_GT(amber.Do({"read", "middleArea", "zoom"}).toDouble(), 1.02) << "two fingers apart zoom in";
    amber.Tap("downloadButton");
    amber.WaitFor("checkImage");
    // Saved a second time on purpose: the folder has to hold two files afterwards, so the second
    // must not replace the first.
    amber.Tap("downloadButton");
    amber.WaitFor("checkImage");
    const QDir saved(amber.ProfileFolder() + "/Gallery/Quov_Gallery");
    // Files reach the folder a little after the tick, so it is looked at repeatedly, with a pause
    // of 0.2 seconds, until both are there.
    amber.Until({"pass", "0.2"}, [&](const QJsonValue&) { return saved.entryList(QDir::Files).size() == 2; });
    EXPECT_EQ(QImage(saved.filePath("Image.png")).size(), QSize(1024, 500)) << "sent at most 1024 on its longer side";
    amber.Shot("chat-party-viewer");
    amber.Tap("UIChatImagePopup/reportButton");
    amber.Tap("UIReportPopup/reasonButton2");
    amber.Tap("UIReportPopup/sendButton");
    amber.WaitFor("UIReportCompletePopup");
    amber.Tap("UIReportCompletePopup/okButton");
    EXPECT_TRUE(backend.Admin({"reports"}).contains("ChatImage/")) << "the report names the picture";
    amber.Tap("UIChatImagePopup/exitButton");

    // A second photo, from Annabel, for the late comer to swipe to.
    PutInGallery(amber, "tall", QColor("#8fd3ff"), {600, 900});
    amber.Tap("photoButton");
    amber.Tap("file0");
    amber.Tap("P_UINoticePopup/okButton");

    App& cora = InPartyRoom("Coraline");
    WalkIn(cora);
    EXPECT_FALSE(cora.Has("=awww so cute")) << "no history for who comes late";
    cora.Tap("userListButton");
    cora.Tap("photoListButton");
    // Photos are kept for the late comer although the lines are not. photo0 is the older one,
    // Bobby's, so Annabel's lies one swipe on.
    cora.WaitFor("photo0");
    cora.Shot("chat-party-photos");
    cora.Tap("photo0");
    EXPECT_EQ(cora.Read("userNameText"), "Bobby");
    const QJsonValue middle = cora.Do({"centre", "middleArea"});
    const QString x = QString::number(middle["x"].toDouble()), y = QString::number(middle["y"].toDouble());
    cora.Do({"touch", "0", x, y});
    // The finger goes 500 to the left at the same height before it is lifted, which makes it a
    // swipe to the next photo.
    cora.Do({"touch", "0", QString::number(middle["x"].toDouble() - 500), y});
    cora.Do({"lift", "0"});
    cora.Until({"read", "userNameText"}, [](const QJsonValue& name) { return name == "Annabel"; });
}

}  // namespace
