/*
 * Plays private conversations between two running apps, or between one app and protocol bots, and
 * checks what each side sees of the other's actions. The fixture's helpers bring members to a
 * conversation and send lines or photos, mostly without waiting for delivery, so a test waits for
 * the row before it relies on it. Selectors start with the popup's name because the same text can
 * stand both in a conversation and in the list's preview. Checks that something is absent come
 * after a wait for something else, since an app that has not caught up yet would pass them too.
 */
#include <QDir>
#include <QImage>

#include "journeys/Journey.h"
#include "protocol/Commands.h"
#include "protocol/Keys.h"
#include "support/Bot.h"

namespace {

class DirectMessages : public Journey {
protected:
    static constexpr char star[] = "VOLTHERRA";

    // Two friends in the lobby.
    std::pair<App*, App*> Friends(const QString& a, const QString& b) {
        App& first = SignedIn(a);
        App& second = SignedIn(b);
        // Both apps are already running here, so the new friendship has to reach them without a
        // restart.
        backend.Admin({"friend", a, b});
        return {&first, &second};
    }

    // Opens the conversation with a friend from the search of the list.
    static void OpenWith(App& app, const QString& name) {
        app.Tap("dmBtn");
        app.WaitFor("UIPrivateChatListPopup");
        // Four lower-case letters are enough: "Bobbyjoe" is searched as "bobb", which also needs
        // the search to ignore case. The first hit is opened, and the wait on the full name proves
        // that it was the right one.
        app.Type("searchInputfield", name.left(4).toLower());
        app.Tap("searchFriend0");
        app.WaitFor("UIPrivateChatPopup/=" + name);
    }

    // Holds a row of the conversation list until its options open.
    static void HoldRow(App& app, int row) {
        // The last argument is how long the press lasts; a plain tap would open the conversation
        // instead.
        app.Do({"tap", QString("privateChatContent%1").arg(row), "0.6"});
        app.WaitFor("UIPrivateChatOptionPopup");
    }

    // Returns right after the tap on send. A caller that needs the line to have arrived waits for
    // its row.
    static void Say(App& app, const QString& text) {
        app.Type("UIPrivateChatPopup/inputField", text);
        app.Tap("UIPrivateChatPopup/sendButton");
    }

    // Puts the picture in the gallery before the picker opens, so that file0 is there to tap. It
    // ends with the confirmation; callers wait for the loaded image themselves.
    static void SendPhoto(App& app, const QSize& size) {
        PutInGallery(app, "wide", QColor("#8fd3ff"), size);
        app.Tap("UIPrivateChatPopup/imageButton");
        app.Tap("file0");
        app.WaitFor("P_UINoticePopup/=Do you want to send photos?");
        app.Tap("P_UINoticePopup/okButton");
    }
};

TEST_F(DirectMessages, FiveKindsArriveInOrderWithTheBadgeAndTheAlbum) {
    App& amy = SignedIn("Amberlynn");
    const support::MemberKey bob_ = backend.AddMember("Bobbyjoe", {"--star", "3"});
    App& bob = SignedIn("Bobbyjoe", bob_);
    backend.Admin({"friend", "Amberlynn", "Bobbyjoe"});
    // Bob stays in a party room, so the badge and the list are checked outside the lobby. The
    // transition has to be gone before his screen is used.
    bob.Do({"join", star});
    bob.Until({"room"}, [](const QJsonValue& name) { return name == star; });
    bob.WaitGone("Transition");

    amy.Tap("dmBtn");
    amy.WaitFor("UIPrivateChatListPopup/messageListView/emptyState");
    amy.Shot("dm-list-empty");
    amy.Type("searchInputfield", "bobby");
    amy.WaitFor("searchFriend0/=Bobbyjoe");
    amy.Shot("dm-search");
    amy.Tap("searchFriend0");
    amy.WaitFor("UIPrivateChatPopup/=Bobbyjoe");
    amy.Shot("dm-conversation-empty");

    // The tags must appear as typed on both sides, which shows that the text is not rendered as
    // markup.
    Say(amy, "<b>hi</b>");
    amy.WaitFor("UIPrivateChatPopup/=<b>hi</b>");
    amy.Tap("UIPrivateChatPopup/emoticonButton");
    amy.Tap("emoticon3");
    amy.WaitFor("emoticonField");
    amy.Tap("emoticon3");  // the second tap sends it
    amy.WaitGone("emoticonField");
    // The emoticon panel is still open after the send, so the next one is tapped directly. This
    // one waits in the field and goes out together with the text typed below.
    amy.Tap("emoticon5");
    amy.Type("UIPrivateChatPopup/inputField", "with a smile");
    amy.Tap("UIPrivateChatPopup/sendButton");
    amy.WaitFor("UIPrivateChatPopup/=with a smile");
    amy.Tap("emoticon4");
    amy.Tap("emoticonFieldClose");  // put away unsent
    amy.WaitGone("emoticonField");
    amy.Tap("UIPrivateChatPopup/emoticonButton");
    Say(amy, "www.example.test");
    amy.WaitFor("UIPrivateChatPopup/=www.example.test");
    // A refused character leaves the field at once, and the field still empties once a line is sent.
    Say(amy, QString::fromUtf8("ok\u2605"));
    amy.WaitFor("UIPrivateChatPopup/=ok");
    EXPECT_EQ(amy.Do({"read", "UIPrivateChatPopup/inputField", "text"}).toString(), "") << "sent text stays behind";
    // Twice as wide as high and well over the size limit, so that the saved copy at the end can
    // prove the scaling.
    SendPhoto(amy, {3000, 1500});
    amy.Until({"read", "mPicImage", "isLoaded"}, [](const QJsonValue& loaded) { return loaded.toBool(); });
    amy.Shot("dm-conversation");

    // The badge has to light before Bob opens anything; opening the list first would hide a
    // missing notification.
    bob.WaitFor("dmAlertImage");
    bob.Tap("dmBtn");
    bob.WaitFor("privateChatContent0/=Photo");
    EXPECT_TRUE(bob.Has("privateChatContent0/unreadDot")) << "an unread row stands out";
    bob.Shot("dm-list");
    bob.Tap("privateChatContent0");
    bob.WaitFor("UIPrivateChatPopup/=Amberlynn");
    bob.Until({"read", "mPicImage", "isLoaded"}, [](const QJsonValue& loaded) { return loaded.toBool(); });
    bob.WaitFor("UIPrivateChatPopup/=<b>hi</b>");
    bob.WaitFor("UIPrivateChatPopup/=with a smile");
    bob.WaitFor("UIPrivateChatPopup/=www.example.test");
    // Amy tapped three different emoticons: the third went alone, the fifth with text, and the
    // fourth was put away, which leaves two.
    EXPECT_EQ(bob.Count("mAnimatedImage"), 2) << "the emoticon alone and the one with text";
    bob.Shot("dm-conversation-peer");

    bob.Tap("UIPrivateChatPopup/menuButton");
    bob.WaitFor("UIPrivateChatMenuPopup");
    bob.Shot("dm-menu");
    bob.Tap("UIPrivateChatMenuPopup/photoListButton");
    bob.WaitFor("photo0");
    bob.Tap("photo0");
    bob.WaitFor("UIChatImagePopup");
    bob.Tap("downloadButton");
    bob.WaitFor("checkImage");
    const QDir saved(bob.ProfileFolder() + "/Gallery/Quov_Gallery");
    // The answer to the command is ignored. It only spaces out the looks at the folder, until the
    // saved file is there.
    bob.Until({"pass", "0.2"}, [&](const QJsonValue&) { return !saved.entryList(QDir::Files).isEmpty(); });
    // 3000 by 1500 is reduced by 1024/3000, which makes the shorter side 512.
    EXPECT_EQ(QImage(saved.filePath("Image.png")).size(), QSize(1024, 512)) << "sent at most 1024 on its longer side";
}

TEST_F(DirectMessages, BothOpenTheBannerADeleteAndARestart) {
    App& amy = SignedIn("Amberlynn");
    const support::MemberKey bob_ = backend.AddMember("Bobbyjoe");
    // A pointer, because Bob's app is replaced by a new one after the restart below. The same
    // member key makes the second sign-in the same person.
    App* bob = &SignedIn("Bobbyjoe", bob_);
    backend.Admin({"friend", "Amberlynn", "Bobbyjoe"});

    OpenWith(amy, "Bobbyjoe");
    // 600 characters a line, ten times over, make the conversation far taller than the screen, so
    // there is something to scroll. The leading digit keeps the lines distinct.
    const QString line = QString("la ").repeated(200);
    for (int i = 0; i < 10; ++i) Say(amy, QString::number(i) + line);
    Say(amy, "delete me");
    amy.WaitFor("UIPrivateChatPopup/=delete me");

    bob->Tap("dmBtn");
    bob->Tap("privateChatContent0");
    bob->WaitFor("UIPrivateChatPopup/=delete me");
    // Drags towards older messages until the button shows that the end is out of view. The limit
    // of eight keeps a failure from looping forever; the wait that follows then reports it.
    for (int drags = 0; drags < 8 && !bob->Has("moveToLastMessageButton"); ++drags)
        bob->Do({"drag", "UIPrivateChatPopup/messageListView", "0", "900"});
    bob->WaitFor("moveToLastMessageButton");
    // Must be sent while Bob is scrolled away from the end, since the banner stands in for a
    // message he cannot see.
    Say(amy, "are you there?");
    bob->WaitFor("moveToLastMessageNotice/=Amberlynn");
    EXPECT_EQ(bob->Read("noticeComment"), "are you there?");
    bob->Shot("dm-banner");
    bob->Tap("moveToLastMessageNotice");
    bob->WaitGone("moveToLastMessageNotice");
    bob->WaitFor("UIPrivateChatPopup/=are you there?");

    amy.Do({"tap", "UIPrivateChatPopup/=delete me", "0.6"});
    amy.Tap("UIChatMsgOptionPopup/deleteButton");
    amy.WaitFor("UIPrivateChatPopup/=deleted message");
    // Bob has the conversation open, so the deletion must replace the row he is already looking
    // at.
    bob->WaitFor("UIPrivateChatPopup/=deleted message");
    bob->Do({"tap", "UIPrivateChatPopup/=are you there?", "0.6"});
    bob->WaitFor("UIChatMsgOptionPopup");
    EXPECT_FALSE(bob->Has("UIChatMsgOptionPopup/deleteButton")) << "only the author deletes";
    bob->Tap("UIChatMsgOptionPopup/closeButton");

    bob->Quit();
    bob = &SignedIn("Bobbyjoe", bob_);
    bob->Tap("dmBtn");
    bob->Tap("privateChatContent0");
    bob->WaitFor("UIPrivateChatPopup/=are you there?");
    // The new run has to load the conversation again, so the placeholder must come from what was
    // kept and not from the earlier screen.
    EXPECT_TRUE(bob->Has("UIPrivateChatPopup/=deleted message"));
}

TEST_F(DirectMessages, MuteUnreadAndDeleteAConversation) {
    auto [amy, bob] = Friends("Amberlynn", "Bobbyjoe");
    OpenWith(*amy, "Bobbyjoe");
    Say(*amy, "first");
    bob->WaitFor("dmAlertImage");
    bob->Tap("dmBtn");
    bob->Do({"drag", "privateChatContent0", "0", "200", "0.6"});
    // Gives a wrongly started hold time to open its popup before the two checks for absence.
    bob->Do({"pass", "0.5"});
    EXPECT_FALSE(bob->Has("UIPrivateChatOptionPopup")) << "a drag of the list cancels the hold";
    EXPECT_FALSE(bob->Has("UIPrivateChatPopup")) << "and is no tap";
    HoldRow(*bob, 0);
    // The label names what the button will do: "Turn off" while notifications are on and "Turn on"
    // once the conversation is muted. It is the only sign of the state checked here.
    bob->WaitFor("UIPrivateChatOptionPopup/=Turn off message notifications");
    bob->Shot("dm-row-options");
    bob->Tap("UIPrivateChatOptionPopup/unNotiButton");
    bob->WaitGone("UIPrivateChatOptionPopup");
    HoldRow(*bob, 0);
    bob->WaitFor("UIPrivateChatOptionPopup/=Turn on message notifications");
    bob->Tap("UIPrivateChatOptionPopup/closeButton");
    bob->Tap("UIPrivateChatListPopup/backButton");
    bob->WaitGone("UIPrivateChatListPopup");

    Say(*amy, "quiet");
    amy->WaitFor("UIPrivateChatPopup/=quiet");
    // Amy's own row shows that her line went out; the extra second lets a badge reach Bob if one
    // were coming.
    bob->Do({"pass", "1"});
    EXPECT_FALSE(bob->Has("dmAlertImage")) << "a muted conversation lights nothing";

    bob->Tap("dmBtn");
    HoldRow(*bob, 0);
    bob->Tap("UIPrivateChatOptionPopup/unNotiButton");
    // Held again only to read the label, which confirms that the second tap on the same button
    // lifted the mute.
    HoldRow(*bob, 0);
    bob->WaitFor("UIPrivateChatOptionPopup/=Turn off message notifications");
    bob->Tap("UIPrivateChatOptionPopup/unreadButton");
    HoldRow(*bob, 0);
    bob->Tap("UIPrivateChatOptionPopup/deleteButton");
    bob->WaitFor("UIPrivateChatDeletePopup");
    bob->Shot("dm-delete");
    bob->Tap("UIPrivateChatDeletePopup/okButton");
    bob->WaitFor("UIPrivateChatListPopup/messageListView/emptyState");

    // Esc goes back as the back button does, from the field too, and asks nothing.
    amy->Type("UIPrivateChatPopup/inputField", "draft");
    amy->Key("Esc");
    amy->WaitGone("UIPrivateChatPopup");
    EXPECT_FALSE(amy->Has("TapExitPopup"));
    // OpenWith left "bobb" in the search field. Clearing it brings back the conversation list,
    // where Amy still has "quiet": Bob's delete emptied his side only.
    amy->Tap("UIPrivateChatListPopup/clearButton");
    amy->WaitFor("privateChatContent0/=quiet");
    amy->Tap("privateChatContent0");
    Say(*amy, "back again");
    // A new message brings the deleted conversation back into Bob's list, with its history
    // starting at that message.
    bob->WaitFor("privateChatContent0/=back again");
    bob->Tap("privateChatContent0");
    bob->WaitFor("UIPrivateChatPopup/=back again");
    EXPECT_FALSE(bob->Has("UIPrivateChatPopup/=first")) << "only what came after the delete";
    bob->Key("Esc");
    bob->WaitGone("UIPrivateChatPopup");
    bob->WaitFor("UIPrivateChatListPopup");
    EXPECT_FALSE(bob->Has("TapExitPopup"));
}

TEST_F(DirectMessages, UnfriendAskAgainAcceptThenBlockAndReport) {
    auto [amy, bob] = Friends("Amberlynn", "Bobbyjoe");
    OpenWith(*amy, "Bobbyjoe");
    Say(*amy, "hello");
    bob->Tap("dmBtn");
    bob->Tap("privateChatContent0");
    bob->WaitFor("UIPrivateChatPopup/=hello");

    bob->Tap("UIPrivateChatPopup/profileImage");
    bob->WaitFor("UIPrivateChatUserOptionPopup/unfriend");
    bob->Shot("dm-peer-options");
    bob->Tap("UIPrivateChatUserOptionPopup/unfriend");
    bob->Tap("UIUnfriendUserPopup/okButton");
    bob->WaitFor("UIPrivateChatPopup/notFriendText");
    // Bob ended the friendship, yet Amy's open conversation has to change as well.
    amy->WaitFor("UIPrivateChatPopup/notFriendText");
    amy->Shot("dm-not-friend");

    amy->Tap("UIPrivateChatPopup/menuButton");
    amy->Tap("UIPrivateChatMenuPopup/addFriendButton");
    amy->Tap("UIPrivateChatMenuPopup/friendContent");
    // The pending request's button only closes the options.
    amy->Tap("UIPrivateChatUserOptionPopup/PendingFriend");
    amy->WaitGone("UIPrivateChatUserOptionPopup");
    amy->Tap("UIPrivateChatMenuPopup/closeButton");

    bob->Tap("UIPrivateChatPopup/profileImage");
    // The other end of Amy's request: her options show it as pending, while his offer to accept
    // it.
    bob->Tap("UIPrivateChatUserOptionPopup/RecieveFriend");
    bob->WaitGone("UIPrivateChatUserOptionPopup");
    bob->Tap("UIPrivateChatPopup/backButton");
    HoldRow(*bob, 0);
    bob->Tap("UIPrivateChatOptionPopup/blockButton");
    bob->Tap("P_UIBlockUserPopup/okButton");
    bob->WaitGone("P_UIBlockUserPopup");

    amy->Tap("UIPrivateChatPopup/backButton");
    // The search text from OpenWith is still there and would hide the conversation rows.
    amy->Tap("UIPrivateChatListPopup/clearButton");
    amy->Tap("privateChatContent0");
    Say(*amy, "can you see this?");
    // Amy's line appears on her own side as usual, so nothing there tells her that she was
    // blocked.
    amy->WaitFor("UIPrivateChatPopup/=can you see this?");
    bob->Tap("privateChatContent0");
    // Waiting for the block text makes sure the conversation has opened before the check that the
    // line is missing.
    bob->WaitFor("UIPrivateChatPopup/blockText");
    EXPECT_FALSE(bob->Has("UIPrivateChatPopup/=can you see this?")) << "a blocked member's messages do not arrive";
    bob->Shot("dm-blocked");
    // A message from before the block stays visible and can still be reported.
    bob->Do({"tap", "UIPrivateChatPopup/=hello", "0.6"});
    bob->Tap("UIChatMsgOptionPopup/reportButton");
    bob->Tap("UIReportPopup/reasonButton1");
    bob->Tap("UIReportPopup/sendButton");
    bob->WaitFor("UIReportCompletePopup");
    // The completion popup only shows the app's side, so the backend is asked whether the report
    // arrived.
    EXPECT_THAT(backend.Admin({"reports"}).toStdString(), testing::HasSubstr("dm-"));
}

TEST_F(DirectMessages, OneOpeningAtATimeBadBodiesAndALostConnection) {
    // Amy is created without an app, so that the bots' messages are already waiting when she signs
    // in.
    const support::MemberKey amy_ = backend.AddMember("Amberlynn");
    support::Bot bobby(backend, "Bobbybot");
    support::Bot carol(backend, "Carolbot");
    backend.Admin({"friend", "Amberlynn", "Bobbybot", "Carolbot"});
    // Sends the body exactly as given, which lets a bot send things the app's own input field
    // would never produce.
    const auto send = [&](support::Bot& bot, const QString& body) {
        return bot.Request(
            Packet::PACKET_PRIVATECHAT_MESSAGE,
            protocol::Object().PutLong(Flag::FLAG_USER_MIDX, amy_.midx).PutText(Flag::FLAG_CHAT_MESSAGE, body));
    };
    // Carol writes first and Bobby second. The newest conversation is listed on top, so Bobby
    // becomes row 0 and Carol row 1 below.
    send(carol, R"({"text":"from carol"})");
    send(bobby, R"({"text":"from bobby"})");
    // One body is no JSON at all and the other names a picture on a foreign host. The server must
    // answer both with an error code.
    for (const QString body : {"not json", R"({"pic":"http://evil.test/a.png"})"})
        EXPECT_TRUE(send(bobby, body).Contains(Flag::FLAG_ERROR_CODE)) << body.toStdString();

    App& amy = SignedIn("Amberlynn", amy_);
    amy.Tap("dmBtn");
    amy.WaitFor("privateChatContent1/=from carol");
    amy.Tap("privateChatContent0");
    amy.WaitFor("UIPrivateChatPopup/=Bobbybot");
    EXPECT_TRUE(amy.Has("UIPrivateChatPopup/=from bobby"));
    EXPECT_FALSE(amy.Has("UIPrivateChatPopup/=from carol"));
    EXPECT_FALSE(amy.Has("UIWaitingForReceiveData"));
    Say(amy, "hi bobby");
    // Pins the form the app sends: a JSON object with just the text.
    EXPECT_EQ(bobby.Await(Packet::PACKET_PRIVATECHAT_MESSAGE).GetText(Flag::FLAG_CHAT_MESSAGE),
              R"({"text":"hi bobby"})");

    amy.Tap("UIPrivateChatPopup/backButton");
    // Set before the tap, so that the connection is cut at the very request that opens the
    // conversation.
    backend.Admin({"fault", "PACKET_PRIVATECHAT_MESSAGE_LIST", "disconnect"});
    amy.Tap("privateChatContent1");
    amy.WaitFor("~Connection was lost");
    EXPECT_FALSE(amy.Has("UIWaitingForReceiveData")) << "a lost connection leaves no indicator";
    amy.Shot("dm-connection-lost");
}

}  // namespace
