/*
 * Starts the app with fresh, half-patched, outdated or already open profiles and checks how far
 * the loader lets it come. The patch download is slowed, cut or corrupted on its way from the
 * backend, and the files in the profile are then compared with those that the backend serves.
 * installed.json is the sign of a finished patch: it has to be missing after a failure, and a
 * later start with the same profile has to recover. Journeys that end in the loader finish through
 * ExpectOkToQuit, while the others go on to sign-in or the lobby.
 */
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
    // Listens on a free local port and answers from the test's own event loop, so requests are
    // served while the test waits for the app. The sockets belong to the server and are freed with
    // it.
    SlowPatchServer(const QString& realUrl, const QByteArray& file) : realUrl(realUrl.toUtf8()) {
        server.listen(QHostAddress::LocalHost);
        QObject::connect(&server, &QTcpServer::newConnection, [this, file] {
            QTcpSocket* socket = server.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, [this, file, socket] {
                // The path is the second word of the request line: "GET /a/Tall1.jpg HTTP/1.1"
                // gives "/a/Tall1.jpg".
                const QByteArray path = socket->readAll().split(' ').value(1);
                // The answer for the held file is stored instead of sent. That keeps the download
                // from finishing, and a filled Release also tells the test that the request has
                // arrived.
                if (path.endsWith(file))
                    Release = [this, socket, path] { Redirect(*socket, path); };
                else
                    Redirect(*socket, path);
            });
        });
    }

    QString Url() const { return QString("http://127.0.0.1:%1").arg(server.serverPort()); }

    // Empty until then, and calling it empty throws, so wait for it first as
    // HalfWayThroughThePatch does.
    std::function<void()> Release;  // set once the request is being held

private:
    // Sends the app on to the real address, so the contents of the file come from the backend and
    // do not pass through here. The path begins with a slash and is joined to the real address as
    // it is.
    void Redirect(QTcpSocket& socket, const QByteArray& path) const {
        socket.write("HTTP/1.1 302 Found\r\nLocation: " + realUrl + path +
                     "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    }

    QByteArray realUrl;
    QTcpServer server;
};

class StartUp : public Journey {
protected:
    // Waits for both the held request and a progress above 0.4, so that files have been fetched
    // and one is still owed. The state then lasts until Release is called or the app ends, which
    // gives the journeys time to look or to kill.
    App& HalfWayThroughThePatch(const SlowPatchServer& server) {
        App& app = Launch("first", With("patch/url", server.Url()));
        EXPECT_THAT(app.Read("TxtPatchSize"), testing::MatchesRegex("[0-9.]+ [kM]B"));
        app.Shot("loader-patch-prompt");
        app.Tap("BtnOK");
        app.Until({"read", "FilledLoading", "value"},
                  [&](const QJsonValue& value) { return server.Release && value.toDouble() > 0.4; });
        return app;
    }

    static QDir Served() { return QFileInfo(support::Backend::Program()).dir().filePath("content/cdn/Patch"); }

    // Paths are relative and sorted, because the iterator promises no order. Two folders with the
    // same files therefore give equal lists.
    static QStringList FilesIn(const QDir& folder) {
        QStringList paths;
        for (QDirIterator files(folder.path(), QDir::Files, QDirIterator::Subdirectories); files.hasNext();)
            paths << folder.relativeFilePath(files.next());
        paths.sort();
        return paths;
    }

    // The patch folders of the profile, the installed one and any that an interrupted download left.
    static QList<QDir> PatchFolders(const App& app) {
        const QDir patch(app.ProfileFolder() + "/patch");
        QList<QDir> folders;
        for (const QString& name : patch.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) folders << patch.filePath(name);
        return folders;
    }

    // Every file in them is one that the backend serves, byte for byte.
    static void ExpectServedFiles(const App& app) {
        // A file that cannot be opened counts as empty, so a patch file with contents but no
        // served counterpart fails the comparison.
        const auto bytesOf = [](const QString& path) {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        // Checks the files that are there and says nothing about missing ones; comparing the
        // FilesIn lists does that. installed.json lies beside these folders and is left out.
        // Comparing inside EXPECT_TRUE keeps the bytes of a picture out of the failure message.
        for (const QDir& folder : PatchFolders(app))
            for (const QString& path : FilesIn(folder))
                EXPECT_TRUE(bytesOf(folder.filePath(path)) == bytesOf(Served().filePath(path))) << path.toStdString();
    }

    // The app stays in the loader until OK ends it.
    static void ExpectOkToQuit(App& app) {
        // No character state may exist yet. The button is reached first, so that the tap finds it
        // ready, and the app has to end with exit code 0.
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
    // The last file is let through only after the progress page has been read, since the page
    // gives way to the prompt once the patch is done.
    patches.Release();
    app.WaitFor("tapImage");
    app.Shot("loader-tap");
    TapToContinue(app);

    EXPECT_EQ(app.Do({"read", "startButton", "enabled"}), false);
    app.Shot("sign-in");
    // Two wrong keys in a row show that the field is cleared and can be used again after a
    // refusal.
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
    // The step is the first tab-separated field of a line. Dropping duplicates keeps the first
    // time each one was reported, which leaves the order to compare.
    for (const QString& line : backend.Admin({"steps"}).split('\n')) steps << line.section('\t', 0, 0);
    steps.removeDuplicates();
    // Step 1 has to be there, but its place is not checked. The steps from 3 on have to come in
    // exactly this order.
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
    // Pictures are already on disk while installed.json is not, so the kill did hit the middle of
    // the patch and the profile does not pass for installed.
    EXPECT_TRUE(QDirIterator(patch.path(), {"*.jpg"}, QDir::Files, QDirIterator::Subdirectories).hasNext());
    EXPECT_FALSE(patch.exists("installed.json"));

    AtSignIn("first").WaitFor("btnGoogleLogin");
    // One folder remains, so the next start leaves nothing of the interrupted download beside the
    // installed patch.
    EXPECT_EQ(patch.entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 1);
}

TEST_F(StartUp, ABackendKilledInTheMiddleOfAPatchFileLeavesNothingInstalledAndTheNextStartPatchesWhole) {
    Relay patches(backend.Setting("patch/url"));
    patches.HoldAnswers("Tall1.jpg", 30'000);
    App& cut = Launch("first", With("patch/url", patches.Url()));
    cut.Tap("BtnOK");
    // The backend may be killed only once the file is on its way; earlier, the start itself would
    // fail instead of the download.
    patches.WaitForHeld();
    backend.Kill();
    // The download and the game's connection both break, and each says so.
    cut.WaitFor("UILoadingErrorPopUp");
    EXPECT_THAT(cut.Read("ErrorDesc"), testing::StartsWith("Connection was lost"));
    cut.Shot("loader-backend-lost");
    // The connection popup has to go first: ExpectOkToQuit taps a plain okButton, and both popups
    // have one.
    cut.Tap("UIErrorPopUp/okButton");
    cut.WaitGone("UIErrorPopUp");
    ExpectOkToQuit(cut);
    EXPECT_FALSE(QFile::exists(cut.ProfileFolder() + "/patch/installed.json"));
    // A picture that was cut off would differ from the served one, so the part that did arrive
    // must not be left among the patch files.
    ExpectServedFiles(cut);

    backend.Restart();
    App& app = AtSignIn("first");
    app.WaitFor("btnGoogleLogin");
    const QList<QDir> folders = PatchFolders(app);
    // Stops here if the count is wrong, because the next line reads the first folder.
    ASSERT_EQ(folders.size(), 1);
    EXPECT_EQ(FilesIn(folders[0]), FilesIn(Served()));
    ExpectServedFiles(app);
}

TEST_F(StartUp, MaintenanceAndARequiredUpdateKeepTheAppOut) {
    backend.Admin({"gateway", "Check", "Tuning the lights", "We are back at nine."});
    App& closed = Launch("closed");
    EXPECT_EQ(closed.Read("UIMaintainancePopUp/titleText"), "Tuning the lights");
    EXPECT_EQ(closed.Read("commentText"), "We are back at nine.");
    closed.Shot("loader-maintenance");
    ExpectOkToQuit(closed);

    backend.Admin({"gateway", "Update", "A new Quovara", "Version 2 is in the store."});
    // The address leads to a file that the backend serves anyway. Its contents do not matter here,
    // as the journey checks only that a package is saved.
    App& outdated = Launch("outdated", With("app/updateUrl", backend.Setting("cdn/url") + "/Deco/deco.json"));
    EXPECT_EQ(outdated.Read("UIStoreDownPopUp/titleText"), "A new Quovara");
    outdated.Shot("loader-update");
    // The first call starts catching links, so it has to come before the tap; the second gives
    // back the link that was caught.
    outdated.Do({"catch-links"});
    outdated.Tap("okButton");
    EXPECT_EQ(outdated.Do({"catch-links"}), "market://details?id=app.quovara");
    // The answer to the question is ignored. Asking is a way to keep looking for the file until
    // the download has saved it.
    outdated.Until({"state"}, [&](const auto&) { return QFile::exists(outdated.ProfileFolder() + "/update/package"); });
    EXPECT_EQ(outdated.Do({"state"}), "None");
    // Neither app reported a start-up step, so both were stopped before that point.
    EXPECT_EQ(backend.Admin({"steps"}), "");
}

TEST_F(StartUp, AnUnreachableGatewayOrGameServerSaysSo) {
    // The gateway answers here, but the zone asked for is not offered. The second app finds no
    // gateway at all, and both end in the same message.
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
    // The prompt shows that the first app has the profile open. Starting the second one sooner
    // would leave open which of them is refused.
    first.WaitFor("BtnOK");
    QProcess second;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Both apps have to look in the same data folder, or the second would find a different profile
    // called first and start normally.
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
    // The refusal must not disturb the first app, which still patches to the end.
    first.Tap("BtnOK");
    first.WaitFor("tapImage");
}

// The prompt is on screen from the end of the download on, but takes a tap only once the app is ready for it; a tap
// given before that waits, as a person would, instead of falling on the prompt while it ignores taps.
TEST_F(StartUp, AnEarlyTapToContinueWaitsUntilThePromptTakesIt) {
    App& app = Launch("first");
    app.Tap("BtnOK");
    // Tapped straight after the download begins, with no wait for tapImage, so the waiting is left
    // to the tap itself.
    app.Tap("LastLoading/background");
    EXPECT_FALSE(app.Has("LastLoading"));
}

TEST_F(StartUp, FailedTablesStillLeadOnAndTheLinkOutlastsSignIn) {
    backend.Admin({"service", "cdn", "down"});
    const QString link = "quovara://open?chatRoomIndex=12";
    App& app = AtSignIn("first", {.link = link});
    EnterKey(app, "not-a-key");
    app.WaitFor("warnningText");
    // The link and the room number taken from it are still stored after a refused key, ready for a
    // sign-in that succeeds later.
    EXPECT_EQ(app.Do({"preference", "referring_link"}), link);
    EXPECT_EQ(app.Do({"preference", "chatRoomIndex"}), "12");
    app.Quit();
    EXPECT_EQ(AtSignIn("first").Do({"preference", "referring_link"}), "");
}

}  // namespace
