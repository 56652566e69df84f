/*
 * Checks what the lobby shows by reading pixels from screenshots and counting the video frames its
 * screens have played. Tests place the avatar with "stand" so that the wanted thing is in view,
 * then wait on a frame count, a colour share or the log before they compare. Pictures served in
 * plain green or blue make a download recognisable in a view.
 */
#include <QBuffer>
#include <QImage>
#include <QJsonObject>

#include "journeys/Journey.h"

class Lobby : public Journey {
protected:
    QImage Picture(App& app) const {
        const QString file = folder.filePath("view.png");
        app.Do({"shot", file});
        return QImage(file);
    }

    // Of the pixels that are pure green or pure blue, which nothing in the lobby is.
    double Share(App& app, Qt::GlobalColor pure) const {
        const QImage view = Picture(app);
        int count = 0;
        for (int y = 0; y < view.height(); ++y)
            for (int x = 0; x < view.width(); ++x) {
                const QRgb pixel = view.pixel(x, y);
                const auto [own, other] =
                    pure == Qt::green ? std::pair(qGreen(pixel), qBlue(pixel)) : std::pair(qBlue(pixel), qGreen(pixel));
                // Shaded colour still counts, such as (5, 140, 8) for green, but a pale (60, 200,
                // 60) does not. If the shot cannot be read the view is empty and the share is NaN,
                // which fails both the > and the == 0 checks.
                count += own > 128 && other < 12 && qRed(pixel) < 12;
            }
        return static_cast<double>(count) / (view.width() * view.height());
    }

    void Serve(const QString& path, Qt::GlobalColor colour) const {
        QImage plain(8, 8, QImage::Format_RGB32);
        plain.fill(colour);
        QBuffer bytes;
        // The bytes are a PNG whatever the path says, for Wall0.jpg too.
        plain.save(&bytes, "png");
        backend.ReplaceCdnFile(path, bytes.data());
    }

    static int Frames(App& app, const QString& screen) { return app.Do({"videos"})[screen]["frames"].toInt(); }

    static void WaitForFrames(App& app, const QString& screen, int more) {
        // Counted from now: with 12 frames shown and 3 more wanted, it waits for 15.
        const int enough = Frames(app, screen) + more;
        app.Until({"videos"}, [&](const QJsonValue& frames) { return frames[screen]["frames"].toInt() >= enough; });
    }

    // The part of a view that lies between these fractions of it.
    static QImage Part(const QImage& view, double left, double top, double right, double bottom) {
        return view.copy(QRect(QPoint(left * view.width(), top * view.height()),
                               QPoint(right * view.width(), bottom * view.height())));
    }
};

TEST_F(Lobby, FansWalkAndTheScreensInViewPlay) {
    App& app = SignedIn("Marina");
    WaitForFrames(app, "HallScreen0", 3);
    const QJsonValue before = app.Do({"where", "Stroller"});
    const QImage first = Picture(app);
    app.Shot("lobby-start", 0);

    // More frames than one run of the clip shows, so it has looped.
    WaitForFrames(app, "HallScreen0", 100);
    WaitForFrames(app, "HallScreen1", 3);
    const QJsonValue after = app.Do({"where", "Stroller"});
    EXPECT_NE(after["x"], before["x"]);
    // Only a small part is compared, since the walking fans make the whole views differ in any
    // case.
    EXPECT_NE(Part(Picture(app), 0.19, 0.21, 0.25, 0.27), Part(first, 0.19, 0.21, 0.25, 0.27));
    app.Shot("lobby-start-later", 0);
    EXPECT_LE(Frames(app, "HallScreen2"), 1) << "it is behind the camera";

    app.Do({"stand", "0", "0", "0"});
    WaitForFrames(app, "HallScreen2", 10);
    // Read after HallScreen2 has played 10 frames in the new view, which gives HallScreen0 time to
    // stop. The next 10 frames then serve as the clock over which its count must not move.
    const int shown = Frames(app, "HallScreen0");
    WaitForFrames(app, "HallScreen2", 10);
    EXPECT_EQ(Frames(app, "HallScreen0"), shown);
    app.Shot("lobby-town");
}

TEST_F(Lobby, TheCafeShowsTheServedPictures) {
    Serve("Deco/Wall0.jpg", Qt::green);
    Serve("Deco/Cup2.png", Qt::blue);
    App& app = SignedIn("Marina");
    app.Do({"stand", "22", "1.5", "75"});
    app.Until({"pass", "0.2"}, [&](const QJsonValue&) { return Share(app, Qt::green) > 0.005; });
    // The cup needs far less of the view than the wall: of a million pixels, 200 against 5,000.
    app.Until({"pass", "0.2"}, [&](const QJsonValue&) { return Share(app, Qt::blue) > 0.0002; });
}

TEST_F(Lobby, IsWholeWithTheCdnDown) {
    Serve("Deco/Wall0.jpg", Qt::green);
    const support::MemberKey member = backend.AddMember("Marina");
    App& app = AtSignIn("Marina");
    // Taken down only once the app is through the loader, so it is the lobby that has to do
    // without the CDN.
    backend.Admin({"service", "cdn", "down"});
    EnterKey(app, member.accessKey);
    ArriveInLobby(app);
    WaitForFrames(app, "HallScreen0", 3);

    app.Do({"stand", "22", "1.5", "75"});
    // The log has to name the picture first; before the app has dealt with it, a share of 0 would
    // prove nothing.
    app.Until({"pass", "0.2"}, [&](const QJsonValue&) { return app.Log().contains("Wall0.jpg"); });
    EXPECT_EQ(Share(app, Qt::green), 0);
    app.Shot("lobby-cafe-without-cdn");
}

TEST_F(Lobby, TheBigScreenPlaysAVideoOfTheCdn) {
    App& app = SignedIn("Marina");
    app.Do({"stand", "0", "-9", "180"});
    app.Shot("lobby-stage");
    app.Do({"big-screen", "soon"});
    app.Shot("lobby-stage-soon", 1);

    app.Do({"big-screen", backend.Setting("cdn/url") + "/Videos/Countdown.webm"});
    // A few frames first, so that the picture below is of the running video and not of what the
    // screen showed before.
    WaitForFrames(app, "countVideo", 5);
    const QImage first = Part(Picture(app), 0.4, 0.1, 0.6, 0.3);
    WaitForFrames(app, "countVideo", 20);
    EXPECT_NE(Part(Picture(app), 0.4, 0.1, 0.6, 0.3), first);
    app.Shot("lobby-stage-countdown", 0);
}

TEST_F(Lobby, GuidesTablesAndDecorationsAnswer) {
    App& app = SignedIn("Marina");
    app.Do({"stand", "0", "4", "180"});
    app.Do({"tapthing", "Pelio"});
    EXPECT_THAT(app.Read("guideGreeting"), testing::HasSubstr("Welcome"));
    app.Shot("lobby-guide");

    app.Do({"stand", "22", "1.5", "75"});
    app.Do({"tapthing", "Report0"});
    app.WaitFor("reportSprite");
    app.Shot("lobby-report");
    // One walk checks two things: leaving takes the report down, and arriving brings up the
    // table's hint.
    app.Do({"walk", "21.5", "4"});
    app.WaitGone("reportSprite");
    EXPECT_TRUE(app.Do({"where", "CafeTable0Hint"})["active"].toBool());
    app.Do({"stand", "19.5", "7.3", "100"});
    app.Shot("lobby-table");

    const QList<QStringList> spots{
        {"cafe", "12", "0.5", "90"}, {"centre", "-11", "0", "262"}, {"chart", "-16", "-4", "240"}};
    for (const QStringList& spot : spots) {
        // The first entry only names the shot; mid(1) leaves the three arguments for "stand".
        app.Do(QStringList{"stand"} + spot.mid(1));
        app.Shot("lobby-" + spot[0]);
    }
}
