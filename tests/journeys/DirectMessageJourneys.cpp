#include <QDir>
#include <QImage>

#include "journeys/Journey.h"

namespace {

class DirectMessages : public Journey {
protected:
    static constexpr char star[] = "VOLTHERRA";

    // Two friends in the lobby.
    std::pair<App*, App*> Friends(const QString& a, const QString& b) {
        App& first = SignedIn(a);
        App& second = SignedIn(b);
        backend.Admin({"friend", a, b});
        return {&first, &second};
    }

    // Opens the conversation with a friend from the search of the list.
    static void OpenWith(App& app, const QString& name) {
        app.Tap("dmBtn");
        app.WaitFor("UIPrivateChatListPopup");
        app.Type("searchInputfield", name.left(4).toLower());
        app.Tap("searchFriend0");
        app.WaitFor("UIPrivateChatPopup/=" + name);
    }

    static void Say(App& app, const QString& text) {
        app.Type("UIPrivateChatPopup/inputField", text);
        app.Tap("UIPrivateChatPopup/sendButton");
    }

    static void SendPhoto(App& app, const QSize& size) {
        const QString album = app.ProfileFolder() + "/Gallery/Camera";
        ASSERT_TRUE(QDir().mkpath(album));
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(QColor("#8fd3ff"));
        ASSERT_TRUE(picture.save(album + "/wide.png"));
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

    Say(amy, "<b>hi</b>");
    amy.WaitFor("UIPrivateChatPopup/=<b>hi</b>");
    amy.Tap("UIPrivateChatPopup/emoticonButton");
    amy.Tap("emoticon3");
    amy.WaitFor("emoticonField");
    amy.Tap("emoticon3");  // the second tap sends it
    amy.WaitGone("emoticonField");
    amy.Tap("emoticon5");
    amy.Type("UIPrivateChatPopup/inputField", "with a smile");
    amy.Tap("UIPrivateChatPopup/sendButton");
    amy.WaitFor("UIPrivateChatPopup/=with a smile");
    amy.Tap("UIPrivateChatPopup/emoticonButton");
    Say(amy, "www.example.test");
    amy.WaitFor("UIPrivateChatPopup/=www.example.test");
    SendPhoto(amy, {3000, 1500});
    amy.Until({"read", "mPicImage", "isLoaded"}, [](const QJsonValue& loaded) { return loaded.toBool(); });
    amy.Shot("dm-conversation");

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
    bob.Until({"pass", "0.2"}, [&](const QJsonValue&) { return !saved.entryList(QDir::Files).isEmpty(); });
    EXPECT_EQ(QImage(saved.filePath("Image.png")).size(), QSize(1024, 512)) << "sent at most 1024 on its longer side";
}

}  // namespace
