/*
 * Journeys through the main screen: chat and its bubbles, emotes, screen captures, the menu
 * buttons, the tips and the way out. The fixture adds three helpers to the common journey: one
 * reads the analytics that an app has written, one proves that the avatar still obeys the
 * keyboard, and one takes a picture for comparing pixels. Several tests end by walking, because a
 * window or text field that keeps the focus would swallow the key. What others see is checked from
 * a second app or a Bot in the same lobby.
 */
#include <QDir>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>

#include "journeys/Journey.h"
#include "support/Bot.h"

using support::Bot;
using testing::IsSupersetOf;

namespace {

class Hud : public Journey {
protected:
    // The log holds one JSON object per line and is read from its start at each call. The result
    // thus has the events of the whole run so far, in order and with repeats, and a line without
    // an event name gives an empty string.
    static std::vector<std::string> Events(const App& app) {
        QFile file(app.ProfileFolder() + "/events/analytics.jsonl");
        file.open(QIODevice::ReadOnly);
        std::vector<std::string> names;
        while (!file.atEnd())
            names.push_back(QJsonDocument::fromJson(file.readLine())["event"].toString().toStdString());
        return names;
    }

    // Holds W until z has changed by more than 0.3 in either direction. Only z is watched, so the
    // avatar must not be facing straight along x.
    static void ExpectToWalk(App& app) {
        const double before = app.Do({"me"})["z"].toDouble();
        app.Do({"keydown", "W"});
        app.Until({"me"}, [&](const QJsonValue& me) { return std::abs(me["z"].toDouble() - before) > 0.3; });
        // The key stays down until this line, so it has to follow the wait.
        app.Do({"keyup", "W"});
    }

    // Every grab overwrites the same file. The returned image is already loaded into memory, so an
    // earlier one stays valid.
    QImage Grab(App& app) {
        const QString file = folder.filePath("grab.png");
        app.Do({"shot", file});
        return QImage(file);
    }
};

// The share of the opaque pixels of `part` that the picture has too, with `part` laid at `corner`.
double Likeness(const QImage& picture, const QImage& part, QPoint corner) {
    int opaque = 0, same = 0;
    for (int y = 0; y < part.height(); ++y)
        for (int x = 0; x < part.width(); ++x) {
            opaque += qAlpha(part.pixel(x, y)) == 255;
            // The compared values include alpha. A translucent pixel can therefore not equal one
            // of an opaque picture, which keeps this count to the opaque pixels. The part must lie
            // wholly inside the picture.
            same += part.pixel(x, y) == picture.pixel(corner + QPoint(x, y));
        }
    // The factor 1.0 makes this a floating division; whole numbers would give 0 for any partial
    // match. A part with no opaque pixel gives NaN, which fails EXPECT_GT and EXPECT_LT alike.
    return 1.0 * same / opaque;
}

}  // namespace

TEST_F(Hud, ChatArrivesAsWrittenButMaskedInTheLogAndInABubble) {
    App& minari = SignedIn("Minari");
    App& junho = SignedIn("Junho", {"--block", "darn", "--gender", "Male"});
    // Minari moves 2 back in z from where she is, and Junho waits until she is in his view, since
    // her bubble is to be read on his screen.
    minari.Do({"stand", "1.5", QString::number(minari.Do({"me"})["z"].toDouble() - 2), "0"});
    junho.Until({"avatars"}, [](const QJsonValue& all) { return all["Minari"]["inView"].toBool(); });
    junho.Shot("hud");

    minari.Key("Return");
    EXPECT_EQ(minari.Do({"read", "ChatInputField", "activeFocus"}), true);
    // The line tests three things at once: tags must stay plain text, Korean and an emoji must
    // survive, and the blocked word must become four stars for Junho while Minari's own log keeps
    // it.
    minari.Type("ChatInputField", "<b>hi</b> 안녕하세요 💜 darn");
    minari.Key("Return");
    EXPECT_EQ(junho.Read("speechText"), "<b>hi</b> 안녕하세요 💜 ****");
    junho.WaitFor("chatAlertImage");
    junho.Shot("hud-bubble", 0.3);
    junho.Do({"pass", "3"});
    EXPECT_FALSE(junho.Has("speechText"));
    EXPECT_EQ(minari.Read("ChatText#1"), "You: <b>hi</b> 안녕하세요 💜 darn");
    EXPECT_EQ(minari.Read("ChatInputField"), "");

    junho.Tap("chatBtn");
    junho.WaitFor("=Minari: <b>hi</b> 안녕하세요 💜 ****");
    Bot fan(backend, "Sorano");
    fan.Enter("Lobby");
    for (int line = 1; line <= 12; ++line) fan.Say(QString("Only %1 minutes until the encore!").arg(13 - line));
    junho.Type("ChatInputField", "Welcome to the plaza! Who is coming to the party tonight?");
    junho.Tap("sendButton");
    junho.WaitFor("~You: Welcome to the plaza!");
    minari.WaitFor("~Junho: Welcome to the plaza!");
    junho.Shot("hud-chat");
    junho.Tap("chatBackBtn");
    junho.WaitFor("chatBtn");
    EXPECT_FALSE(junho.Has("chatAlertImage"));

    // With the field empty, Return has nothing to send and must give up the focus; otherwise the W
    // that follows would be typed instead of walked.
    minari.Key("Return");
    ExpectToWalk(minari);
    EXPECT_THAT(Events(minari), IsSupersetOf({"LobbyChat Opened", "LobbyChat Typed"}));
}

TEST_F(Hud, ALineTypedWhileAToastAppearsArrivesWhole) {
    App& minari = SignedIn("Minari");
    App& junho = SignedIn("Junho", {"--gender", "Male"});
    minari.Do({"stand", "1.5", QString::number(minari.Do({"me"})["z"].toDouble() - 2), "0"});
    junho.Until({"avatars"}, [](const QJsonValue& all) { return all["Minari"]["inView"].toBool(); });

    minari.Key("Return");
    // The text is written without naming a field, so it goes wherever the focus is. If the toast
    // took the focus, the second half would be missing from the line.
    minari.Do({"write", "See you all at the "});
    minari.Do({"show", "toast", "Copied! Paste it wherever you like."});
    minari.WaitFor("L_NoticePopup");
    minari.Do({"write", "encore, wasd friends"});
    minari.Shot("hud-chat-under-toast");
    minari.Key("Return");
    EXPECT_EQ(junho.Read("speechText"), "See you all at the encore, wasd friends");
    EXPECT_EQ(minari.Read("ChatText#1"), "You: See you all at the encore, wasd friends");
}

TEST_F(Hud, OthersSeeWhatIsChosenInTheEmoteMenu) {
    App& app = SignedIn("Minari", {"--gender", "Female"});
    Bot fan(backend, "Sorano");
    fan.Enter("Lobby");
    // The bot reads the action as another member receives it. Its peer is looked up anew each
    // time, as Minari may not be known to it yet.
    const auto awaitAction = [&](int id) {
        Bot::WaitUntil([&] { return fan.Peer("Minari") && fan.Peer("Minari")->variables.GetInt("action") == id; });
    };

    app.Tap("emoteBtn");
    app.Tap("emoteContent/=Hi");
    awaitAction(100);
    app.Shot("hud-emotes");
    // The action falls back to 0 when the emote is over. Waiting for that keeps the pose below
    // from being mixed up with it.
    awaitAction(0);
    app.Tap("emote/tab2");
    EXPECT_EQ(app.Read("emote/titleText"), "Poses");
    app.Tap("emoteContent/=Big heart");
    awaitAction(128);
    app.Shot("hud-poses");
    app.Tap("emote/closeButton");
    app.WaitFor("emoteBtn");
    EXPECT_THAT(Events(app), testing::Contains("Emotes Opened1"));
}

TEST_F(Hud, ACaptureHasTheWatermarkButNoHudAndIsNeverSavedOver) {
    App& app = SignedIn("Minari");
    app.Do({"resize", "1280", "1000"});
    app.Tap("emoteBtn");
    app.Do({"reach", "emote/tab1"});
    app.Shot("hud-letterboxed");
    // A 1280 by 720 picture in a window 1000 high leaves 280 over, a bar of 140 above and below.
    // The copy cuts out just the picture, to match the saved file in size and position.
    const QImage withHud = Grab(app).copy(0, 140, 1280, 720);

    app.Tap("captureBtn");
    app.WaitFor("screenShotImage");
    EXPECT_FALSE(app.Has("MainHUD"));
    app.Do({"resize", "1280", "720"});
    app.Shot("screenshot");
    app.Tap("saveButton");
    app.WaitFor("~Image.png");
    // Saving the same capture again must take a new name, so the album ends up with two files.
    app.Tap("saveButton");
    app.WaitFor("~Image 2.png");
    app.Shot("screenshot-saved");
    app.Tap("shareButton");
    app.WaitFor("~Copied");

    const QDir album(app.ProfileFolder() + "/Gallery/Quov_Gallery");
    EXPECT_EQ(album.entryList(QDir::Files).size(), 2);
    const QImage saved(album.filePath("Image.png"));
    // An assertion that stops the test, because the comparisons below use fixed positions in a
    // picture of this size.
    ASSERT_EQ(saved.size(), QSize(1280, 720));
    const QImage watermark = QImage(QCoreApplication::applicationDirPath() + "/content/Images/Watermark.png")
                                 .scaledToWidth(256, Qt::SmoothTransformation);
    // The watermark, 256 wide, sits 30 from the right edge and 10 from the bottom, so its left
    // edge is at 1280 - 30 - 256 = 994.
    EXPECT_GT(Likeness(saved, watermark, {1280 - 30 - 256, 720 - 10 - watermark.height()}), 0.95);
    const QRect emoteMenu(800, 40, 440, 500);
    // Where the open menu was in the earlier grab, hardly a pixel may agree, or the HUD got into
    // the capture.
    EXPECT_LT(Likeness(saved, withHud.copy(emoteMenu), emoteMenu.topLeft()), 0.05);
    const QRect sky(300, 0, 400, 8);
    EXPECT_GT(Likeness(saved, withHud.copy(sky), sky.topLeft()), 0.3) << "the picture starts below the bar";

    app.Tap("UIScreenShot/closeButton");
    app.WaitFor("emoteBtn");
    EXPECT_FALSE(app.Has("blurScript"));
}

TEST_F(Hud, NoEntryOfTheMenuSticks) {
    App& app = SignedIn("Minari");
    const std::pair<QString, QString> windows[]{{"profileBtn", "UIMyProfilePopup"},
                                                {"friendBtn", "UIFriendSystemPopup"},
                                                {"noticeBtn", "UINotificationPopup"},
                                                {"partyListBtn", "UIPartyListPopup"},
                                                {"dmBtn", "UIPrivateChatListPopup"}};
    // The second round shows that a window closed once can be opened and closed again.
    for (int round = 0; round < 2; ++round) {
        for (const auto& [button, window] : windows) {
            app.Tap(button);
            app.Tap(window + "/backButton");
            app.WaitGone(window);
        }
    }
    ExpectToWalk(app);

    app.Tap("leaderBoardBtn");
    app.Tap("UILeaderBoard/buttonClose");
    app.WaitGone("UILeaderBoard");
    app.Tap("checkInBtn");
    app.WaitFor("=Event coming soon!");
    app.WaitGone("L_NoticePopup");
    ExpectToWalk(app);
    // This window is left open, so it comes after the last walk.
    app.Tap("partyroomListBtn");
    app.WaitFor("UIPartyroomListPopup");

    EXPECT_THAT(Events(app), IsSupersetOf({"My Profile Opened", "Friendlist Opened", "DM Opened",
                                           "Notifications Opened", "Quov Chart Opened"}));
    EXPECT_THAT(Events(app), testing::Not(testing::Contains("Checkin Opened")));
}

TEST_F(Hud, TheTipsComeFromTheCdnAndTheBackKeyAsksBeforeItQuits) {
    App& app = SignedIn("Minari");
    app.Tap("eventBtn");
    app.WaitFor("=Welcome to the Starlight Cup");
    app.Shot("tips-first");
    // Seven taps lead from the first of eight pages to the last, where the confirm button is used
    // instead.
    for (int page = 1; page < 8; ++page) app.Tap("nextButton");
    app.WaitFor("=Celebrate your star");
    app.Shot("tips-last");
    app.Tap("confirmButton");
    app.WaitGone("UITipPopup");
    // Without an event star, the server is asked for the choice, which opens.
    app.Tap("UIChooseEventStar/selectLaterButton");
    app.WaitGone("UIChooseEventStar");

    app.Key("Esc");
    app.WaitFor("TapExitPopup");
    app.Shot("exit-prompt");
    app.Tap("=Stay");
    ExpectToWalk(app);
    app.Key("Esc");
    app.WaitFor("TapExitPopup");
    // With the prompt already open, a second Esc means yes: the app ends, and its exit code must
    // be 0.
    EXPECT_EQ(app.EndWith({"key", "Esc"}), 0);
}
