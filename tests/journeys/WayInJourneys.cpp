#include <QDir>
#include <QImage>
#include <QPainter>

#include "journeys/Journey.h"

namespace {

constexpr char room[] = "Lunavelle";

class WayIn : public Journey {
protected:
    // Rings of dots of growing size over the photo, so that a shot shows where a zoom or a pan has taken it.
    static void DrawRings(const QString& file) {
        QImage picture(file);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        for (int row = 0; row < 10; ++row)
            for (int column = 0; column < 20; ++column) {
                painter.setBrush(QColor::fromHsv((column * 18 + row * 36) % 360, 160, 255));
                const int size = 20 + 4 * column;
                painter.drawEllipse(QPoint(column * 102 + 51, row * 100 + 50), size / 2, size / 2);
            }
        painter.end();
        ASSERT_TRUE(picture.save(file));
    }

    // What the closed chat-party door says under its sign.
    static std::string Hint(App& app) {
        return app.Do({"thing", "ChatPartyEntrance", "closedHint"}).toString().toStdString();
    }

    // The window is as large as it was, and the canvas stands in it at its full height with that aspect, centred.
    static void ExpectCanvasAtFullHeight(App& app, QSize window, double aspect) {
        const QJsonValue now = app.Do({"window"});
        EXPECT_EQ(QSize(now["width"].toInt(), now["height"].toInt()), window);
        const QJsonValue canvas = now["canvas"];
        EXPECT_NEAR(canvas["height"].toDouble(), window.height(), 1);
        EXPECT_NEAR(canvas["y"].toDouble(), 0, 1);
        EXPECT_NEAR(canvas["width"].toDouble(), window.height() * aspect, 1);
        EXPECT_NEAR(canvas["x"].toDouble(), (window.width() - canvas["width"].toDouble()) / 2, 1);
    }
};

TEST_F(WayIn, ARoleGivenWhileSignedInOpensTheWayToStartingPartiesAtOnce) {
    backend.AddMember("Carmody", {"--star", "2"});
    EXPECT_EQ(backend.Admin({"role", "Carmody", "co-creator"}),
              "Carmody is now Lunavelle's co-creator; their app learns it when it next enters the lobby");

    App& app = InPartyRoom("Bellamy", {}, {.star = room, .starIndex = "2"});
    const QJsonValue opened = app.Do({"window"});
    const QSize window(opened["width"].toInt(), opened["height"].toInt());
    ExpectCanvasAtFullHeight(app, window, 16.0 / 9);
    EXPECT_EQ(Hint(app), "The fandom's ambassador or a co-creator starts one from the party list");
    app.Do({"tapthing", "ChatPartyEntrance"});
    app.WaitFor("=No chat party right now. The fandom's ambassador or a co-creator starts one from the party list.");
    app.Shot("door-closed-without-role");
    app.WaitGone("L_NoticePopup");
    app.Do({"look", "Portal7"});
    app.Shot("party-room-portal");
    app.Tap("partyListBtn");
    app.WaitFor("UIPartyListPopup");
    EXPECT_FALSE(app.Has("activationCreateBtn"));
    EXPECT_TRUE(app.Has("roleHint"));
    // A tall screen turns neither the window nor its size: the canvas is 9:16 at the window's full height.
    ExpectCanvasAtFullHeight(app, window, 9.0 / 16);
    app.Shot("party-list-without-role");

    EXPECT_EQ(backend.Admin({"role", "Bellamy", "ambassador"}),
              "Bellamy is now Lunavelle's ambassador; their app was told");
    app.WaitFor("activationCreateBtn");
    EXPECT_FALSE(app.Has("roleHint"));
    app.Tap("tab1");
    app.WaitFor("reminderCreateBtn");
    app.Tap("UIPartyListPopup/backButton");
    app.WaitGone("UIPartyListPopup");
    ExpectCanvasAtFullHeight(app, window, 16.0 / 9);
    EXPECT_EQ(Hint(app), "Start one from the party list");

    // The streaming party starts from the big screen in the same run.
    backend.Admin({"streaming-add", room, "qvNeonTide2"});
    app.Do({"walk", "InsideStreamingZonePoint"});
    app.Do({"tapthing", "StreamingScreen"});
    app.Tap("StreamingPartyBtn");
    app.WaitFor("StreamingContent");
    app.Tap("StartBtn");
    app.Tap("okButton");
    app.Until({"read", "TitleText"}, [](const QJsonValue& title) { return title == "The Streaming Party has begun!"; });
    EXPECT_TRUE(backend.Admin({"streaming", room}).contains("qvNeonTide2"))
        << backend.Admin({"streaming", room}).toStdString();

    // Taking the role away is told too.
    EXPECT_EQ(backend.Admin({"role", "Bellamy", "none"}), "Bellamy has no role now; their app was told");
    app.Until({"thing", "ChatPartyEntrance", "closedHint"},
              [](const QJsonValue& hint) { return hint.toString().startsWith("The fandom's"); });
}

TEST_F(WayIn, AnEmptyGalleryOffersTheComputersPicturesThroughAFileChooser) {
    const QString home = folder.filePath("home");
    ASSERT_TRUE(QDir().mkpath(home + "/Pictures/Trips"));
    QImage picture(640, 480, QImage::Format_RGB32);
    picture.fill(QColor("#ffb38f"));
    ASSERT_TRUE(picture.save(home + "/Pictures/Trips/beach.jpg"));
    QFile notes(home + "/Pictures/Trips/notes.txt");
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));

    App& amy = SignedIn("Amberlynn", QStringList(), {.environment = {"HOME=" + home}});
    SignedIn("Bobbyjoe");
    backend.Admin({"friend", "Amberlynn", "Bobbyjoe"});
    amy.Tap("dmBtn");
    amy.Type("searchInputfield", "bobby");
    amy.Tap("searchFriend0");
    amy.WaitFor("UIPrivateChatPopup/=Bobbyjoe");
    amy.Tap("UIPrivateChatPopup/imageButton");
    amy.WaitFor("UIGalleryPickerPopup/emptyState");
    amy.Shot("gallery-empty");

    amy.Tap("browseEmptyButton");
    EXPECT_EQ(amy.Read("folderText"), (home + "/Pictures  ·  folders, PNG and JPEG").toStdString());
    amy.Tap("entry0");
    amy.WaitFor("entry0/=beach.jpg");
    EXPECT_FALSE(amy.Has("entry1")) << "only pictures are offered";
    amy.Shot("gallery-file-chooser");
    amy.Tap("backButton");
    amy.WaitFor("browseEmptyButton");
    amy.Tap("browseEmptyButton");
    amy.WaitFor("entry0/=beach.jpg");  // where it was last
    amy.Tap("entry0");
    amy.Tap("P_UINoticePopup/okButton");
    amy.Until({"read", "mPicImage", "isLoaded"}, [](const QJsonValue& loaded) { return loaded.toBool(); });
}

TEST_F(WayIn, TheViewersWheelZoomsAboutThePointerAndADragPansTheZoomedPhoto) {
    App& amber = InPartyRoom("Annabel", "ambassador");
    amber.Tap("partyListBtn");
    amber.Tap("activationCreateBtn");
    amber.Tap("chatPartyCreateBtn");
    amber.Type("titleIF", "Night owls");
    amber.Tap("nextButton");
    amber.WaitFor("UICreateRoomConfirmPopup");
    EXPECT_FALSE(amber.Has("titleIF")) << "the form does not show behind its confirmation";
    EXPECT_FALSE(amber.Has("chatPartyCreateBtn")) << "nor the create menu";
    amber.Shot("chat-party-confirm");
    amber.Tap("UICreateRoomConfirmPopup/okButton");
    ArriveInChatParty(amber);
    for (const auto& [name, colour] : {std::pair{"first", "#ff8fb1"}, {"second", "#8fd3ff"}}) {
        PutInGallery(amber, name, QColor(colour), {2048, 1000});
        DrawRings(amber.ProfileFolder() + "/Gallery/Camera/" + name + ".png");
        amber.Tap("photoButton");
        amber.Tap("file0");
        amber.Tap("P_UINoticePopup/okButton");
        amber.Until({"read", "mPicImage#" + QString::number(name == std::string("first") ? 0 : 1), "isLoaded"},
                    [](const QJsonValue& loaded) { return loaded.toBool(); });
    }
    amber.Tap("mPicImage");
    amber.WaitFor("UIChatImagePopup");
    const auto left = [&] { return amber.Do({"read", "ChatPhotoRawImage0/currentChatImage", "x"}).toDouble(); };
    const double unzoomed = left();

    // Three notches 200 right of the middle: the photo's point there stays under the pointer (give or take the
    // window's whole pixels, each near three units of the canvas here); zooming about the middle would move it 0.
    amber.Do({"wheel", "middleArea", "3", "200", "0"});
    const double zoom = amber.Do({"read", "middleArea", "zoom"}).toDouble();
    EXPECT_NEAR(zoom, 1.25 * 1.25 * 1.25, 1e-6);
    EXPECT_NEAR(left() - unzoomed, -200 * (zoom - 1), 8);
    amber.Shot("viewer-wheel-zoomed");

    // A drag to the left pans the photo; it does not slide on to the next one.
    const double before = left();
    amber.Do({"drag", "middleArea", "-300", "0"});
    EXPECT_LT(left(), before - 100);
    EXPECT_EQ(amber.Do({"read", "middleArea", "zoom"}).toDouble(), zoom);
    amber.Shot("viewer-dragged");
    amber.Do({"pass", "0.5"});
    EXPECT_EQ(amber.Do({"read", "photoList", "currentIndex"}).toInt(), 0);

    // Unzoomed, the same drag goes on to the next photo.
    amber.Do({"wheel", "middleArea", "-5"});
    amber.Do({"drag", "middleArea", "-500", "0"});
    amber.Until({"read", "photoList", "currentIndex"}, [](const QJsonValue& index) { return index.toInt() == 1; });
}

TEST_F(WayIn, TheChatFollowsItsNewestRowAsItGrowsAndOpensTheLinksInItsSentences) {
    App& amber = InPartyRoom("Annabel", "ambassador");
    OpenChatParty(amber, "Night owls");
    App& bobby = InPartyRoom("Bobby");
    ASSERT_EQ(bobby.Do({"upload-picture", "#8fd3ff"}), true);
    WalkIn(bobby);
    for (int line = 1; line <= 6; ++line) {
        bobby.Type("ChatInputField", QString("line %1").arg(line));
        bobby.Tap("sendButton");
    }
    amber.WaitFor("=line 6");
    // The sender's own picture stands beside the run, and in the list of those in the party.
    const auto isLoaded = [](const QJsonValue& loaded) { return loaded.toBool(); };
    amber.Until({"read", "chatScrollView/profileImage", "isLoaded"}, isLoaded);
    amber.Tap("userListButton");
    amber.Until({"read", "user_Bobby/profileImage", "isLoaded"}, isLoaded);
    amber.Shot("chat-party-participants-pictures");
    amber.Tap("UIChatPartyUserListPopup/closeButton");
    amber.WaitGone("UIChatPartyUserListPopup");

    PutInGallery(bobby, "tall", QColor("#8fd3ff"), {600, 900});
    bobby.Tap("photoButton");
    bobby.Tap("file0");
    bobby.Tap("P_UINoticePopup/okButton");
    amber.Until({"read", "mPicImage", "isLoaded"}, [](const QJsonValue& loaded) { return loaded.toBool(); });
    amber.Do({"pass", "0.3"});
    EXPECT_TRUE(amber.Do({"read", "chatScrollView", "atYEnd"}).toBool()) << "the photo's row shows whole";
    amber.Shot("chat-party-photo-followed");

    // Once a long message has been deleted, the content is shorter than it was: a row that grows is followed still.
    const QString story = QString("a long story told at length ").repeated(20).trimmed();
    bobby.Type("ChatInputField", story);
    bobby.Tap("sendButton");
    amber.Do({"tap", "=" + story, "0.8"});
    amber.Tap("deleteButton");
    amber.WaitFor("=deleted message");

    bobby.Type("ChatInputField", backend.Setting("cdn/url") + "/Pages/kittens.html");
    bobby.Tap("sendButton");
    amber.WaitFor("URLRect/TitleText");
    amber.Do({"pass", "0.3"});
    EXPECT_TRUE(amber.Do({"read", "chatScrollView", "atYEnd"}).toBool()) << "the link's card shows whole";
    amber.Shot("chat-party-link-followed");

    // A link inside a sentence gets its card; one whose page does not answer opens from its text.
    bobby.Type("ChatInputField", "look: " + backend.Setting("cdn/url") + "/Pages/kittens.html, so cute");
    bobby.Tap("sendButton");
    amber.WaitFor("URLRect#1/TitleText");
    bobby.Type("ChatInputField", "and http://127.0.0.1:1/gone too");
    bobby.Tap("sendButton");
    amber.Tap("=and http://127.0.0.1:1/gone too");
    amber.WaitFor("UIWebview");
    EXPECT_EQ(amber.Read("LinkIF"), "127.0.0.1") << "the field shows the site";
    EXPECT_EQ(amber.Do({"read", "LinkIF", "cursorPosition"}).toInt(), 0);
    // A page is drawn at the window's own scale: one pixel of the page is one of the window, not one canvas unit. In
    // the small window of a run without shots that would be 5.33, past the most that a page can be zoomed.
    const double pixelsPerUnit = amber.Do({"window"})["canvas"]["height"].toDouble() / 1920;
    amber.Until({"read", "webPage", "loading"}, [](const QJsonValue& loading) { return !loading.toBool(); });
    EXPECT_NEAR(amber.Do({"read", "webPage", "zoomFactor"}).toDouble(), std::min(1 / pixelsPerUnit, 5.0), 1e-3);
    amber.Shot("web-view-unanswered");
    amber.Tap("LinkIF");
    EXPECT_EQ(amber.Read("LinkIF"), "http://127.0.0.1:1/gone") << "edited, it holds the whole address";
    amber.Tap("UIWebview/exitButton");
    amber.WaitGone("UIWebview");
}

// A long site's name reads whole in the browser's field, beside the buttons in landscape, on a line of its own in
// portrait.
TEST_F(WayIn, TheBrowserShowsALongSitesNameWholeEitherWayRound) {
    App& app = SignedIn("Browsing");
    for (const QString orientation : {"landscape", "portrait"}) {
        app.Do({"show", orientation});
        app.Do({"browse", "https://kittens.quovara.invalid/week"});
        app.Until({"read", "LinkIF"}, [](const QJsonValue& site) { return site == "kittens.quovara.invalid"; });
        const auto number = [&](const char* property) { return app.Do({"read", "LinkIF", property}).toDouble(); };
        EXPECT_LE(number("contentWidth"), number("width") - number("leftPadding") - number("rightPadding"))
            << orientation.toStdString();
        app.Shot("web-view-long-site-" + orientation);
        app.Tap("UIWebview/exitButton");
        app.WaitGone("UIWebview");
    }
    app.Do({"show", "landscape"});
}

}  // namespace
