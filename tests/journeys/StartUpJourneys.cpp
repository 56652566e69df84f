#include <QDirIterator>
#include <QTcpServer>
#include <QTcpSocket>

#include "journeys/Journey.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr char ConnectionFailed[] = "Connection failed. please restart the app.";

// Passes patch requests on to the backend, but holds the one for `file` until it is released.
class SlowPatchServer {
public:
    SlowPatchServer(const QString& realUrl, const QByteArray& file) : realUrl(realUrl.toUtf8()) {
        server.listen(QHostAddress::LocalHost);
        QObject::connect(&server, &QTcpServer::newConnection, [this, file] {
            QTcpSocket* socket = server.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, [this, file, socket] {
                const QByteArray path = socket->readAll().split(' ').value(1);
                if (path.endsWith(file))
                    Release = [this, socket, path] { Redirect(*socket, path); };
                else
                    Redirect(*socket, path);
            });
        });
    }

    QString Url() const { return QString("http://127.0.0.1:%1").arg(server.serverPort()); }

    std::function<void()> Release;  // set once the request is being held

private:
    void Redirect(QTcpSocket& socket, const QByteArray& path) const {
        socket.write("HTTP/1.1 302 Found\r\nLocation: " + realUrl + path +
                     "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    }

    QByteArray realUrl;
    QTcpServer server;
};

class StartUp : public Journey {
protected:
    App& HalfWayThroughThePatch(const SlowPatchServer& server) {
        App& app = Launch("first", With("patch/url", server.Url()));
        EXPECT_THAT(app.Read("TxtPatchSize"), testing::MatchesRegex("[0-9.]+ [kM]B"));
        app.Shot("loader-patch-prompt");
        app.Tap("BtnOK");
        app.Until({"read", "FilledLoading", "value"},
                  [&](const QJsonValue& value) { return server.Release && value.toDouble() > 0.4; });
        return app;
    }

    // The app stays in the loader until OK ends it.
    static void ExpectOkToQuit(App& app) {
        EXPECT_EQ(app.Do({"state"}), "None");
        app.Do({"reach", "okButton"});
        EXPECT_EQ(app.EndWith({"tap", "okButton"}), 0);
    }
};

TEST_F(StartUp, AnEmptyProfileIsPatchedAndLetInByTheRightKeyOnly) {
    const SlowPatchServer patches(backend.Setting("patch/url"), "Tall1.jpg");
    App& app = HalfWayThroughThePatch(patches);
    EXPECT_THAT(app.Read("TxtDesc"), HasSubstr("Downloading"));
    EXPECT_THAT(app.Read("TxtVersion"), testing::StartsWith("V "));
    app.Shot("loader-progress");
    patches.Release();
    app.WaitFor("tapImage");
    app.Shot("loader-tap");
    TapToContinue(app);

    EXPECT_EQ(app.Do({"read", "startButton", "enabled"}), false);
    app.Shot("sign-in");
    for (const char* wrong : {"not-a-key", "nor-is-this"}) {
        EnterKey(app, wrong);
        app.WaitFor("warnningText");
        EXPECT_EQ(app.Do({"read", "inputField", "text"}), "");
    }
    app.Shot("sign-in-wrong-key");
    const QString key = backend.AddMember("Minji").accessKey;
    EnterKey(app, key);
    ArriveInLobby(app);
    EXPECT_FALSE(app.Has("UIAccessPopUp"));

    QStringList steps;
    for (const QString& line : backend.Admin({"steps"}).split('\n')) steps << line.section('\t', 0, 0);
    steps.removeDuplicates();
    EXPECT_TRUE(steps.removeOne("1"));
    steps.removeOne("2");  // it races with the connection
    EXPECT_THAT(steps, ElementsAre("3", "4", "5", "6", "8"));
    EXPECT_FALSE((app.Log() + backend.Log()).contains(key));
}

TEST_F(StartUp, AKillInTheMiddleOfAPatchInstallsNothingAndTheNextStartRecovers) {
    const SlowPatchServer patches(backend.Setting("patch/url"), "Tall1.jpg");
    App& killed = HalfWayThroughThePatch(patches);
    killed.Kill();
    const QDir patch(killed.ProfileFolder() + "/patch");
    EXPECT_TRUE(QDirIterator(patch.path(), {"*.jpg"}, QDir::Files, QDirIterator::Subdirectories).hasNext());
    EXPECT_FALSE(patch.exists("installed.json"));

    AtSignIn("first").WaitFor("btnGoogleLogin");
    EXPECT_EQ(patch.entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 1);
}

TEST_F(StartUp, MaintenanceAndARequiredUpdateKeepTheAppOut) {
    backend.Admin({"gateway", "Check", "Tuning the lights", "We are back at nine."});
    App& closed = Launch("closed");
    EXPECT_EQ(closed.Read("UIMaintainancePopUp/titleText"), "Tuning the lights");
    EXPECT_EQ(closed.Read("commentText"), "We are back at nine.");
    closed.Shot("loader-maintenance");
    ExpectOkToQuit(closed);

    backend.Admin({"gateway", "Update", "A new Quovara", "Version 2 is in the store."});
    App& outdated = Launch("outdated", With("app/updateUrl", backend.Setting("cdn/url") + "/Deco/deco.json"));
    EXPECT_EQ(outdated.Read("UIStoreDownPopUp/titleText"), "A new Quovara");
    outdated.Shot("loader-update");
    outdated.Do({"catch-links"});
    outdated.Tap("okButton");
    EXPECT_EQ(outdated.Do({"catch-links"}), "market://details?id=app.quovara");
    outdated.Until({"state"}, [&](const auto&) { return QFile::exists(outdated.ProfileFolder() + "/update/package"); });
    EXPECT_EQ(outdated.Do({"state"}), "None");
    EXPECT_EQ(backend.Admin({"steps"}), "");
}

TEST_F(StartUp, AnUnreachableGatewayOrGameServerSaysSo) {
    App& noGame = Launch("no-game", With("game/zone", "Elsewhere"));
    EXPECT_EQ(noGame.Read("P_UINoticePopup/desc"), ConnectionFailed);
    ExpectOkToQuit(noGame);

    backend.Stop();
    App& noGateway = Launch("no-gateway");
    EXPECT_EQ(noGateway.Read("P_UINoticePopup/desc"), ConnectionFailed);
    EXPECT_FALSE(noGateway.Has("cancelButton"));
    noGateway.Shot("loader-unreachable");
    ExpectOkToQuit(noGateway);
}

TEST_F(StartUp, ACorruptPatchFileEndsInTheLoadingError) {
    backend.Admin({"corrupt-patch", "on"});
    App& app = Launch("first");
    app.Tap("BtnOK");
    app.WaitFor("UILoadingErrorPopUp");
    app.Shot("loader-error");
    ExpectOkToQuit(app);
    EXPECT_FALSE(QFile::exists(app.ProfileFolder() + "/patch/installed.json"));
}

TEST_F(StartUp, AProfileThatIsOpenAlreadyIsRefusedInOneLine) {
    App& first = Launch("first");
    first.WaitFor("BtnOK");
    QProcess second;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_DATA_HOME", folder.path());
    environment.insert("XDG_RUNTIME_DIR", folder.path());
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    second.setProcessEnvironment(environment);
    second.start(QCoreApplication::applicationDirPath() + "/quovara-driven", {"--profile", "first"});
    second.closeWriteChannel();
    ASSERT_TRUE(second.waitForFinished(30'000));
    EXPECT_EQ(second.exitCode(), 1);
    EXPECT_EQ(second.readAllStandardError().toStdString(),
              "quovara: The profile 'first' is open in another window; close that one first, or open another with "
              "--profile.\n");
    EXPECT_EQ(second.readAllStandardOutput().toStdString(), "");
    first.Tap("BtnOK");
    first.WaitFor("tapImage");
}

// The prompt is on screen from the end of the download on, but takes a tap only once the app is ready for it; a tap
// given before that waits, as a person would, instead of falling on the prompt while it ignores taps.
TEST_F(StartUp, AnEarlyTapToContinueWaitsUntilThePromptTakesIt) {
    App& app = Launch("first");
    app.Tap("BtnOK");
    app.Tap("LastLoading/background");
    EXPECT_FALSE(app.Has("LastLoading"));
}

TEST_F(StartUp, FailedTablesStillLeadOnAndTheLinkOutlastsSignIn) {
    backend.Admin({"service", "cdn", "down"});
    const QString link = "quovara://open?chatRoomIndex=12";
    App& app = AtSignIn("first", {.link = link});
    EnterKey(app, "not-a-key");
    app.WaitFor("warnningText");
    EXPECT_EQ(app.Do({"preference", "referring_link"}), link);
    EXPECT_EQ(app.Do({"preference", "chatRoomIndex"}), "12");
    app.Quit();
    EXPECT_EQ(AtSignIn("first").Do({"preference", "referring_link"}), "");
}

}  // namespace
