/*
 * Checks that tables, texts, star pictures and uploaded profile pictures make their way between
 * the backend and the app's disk. Three of the tests break something on purpose, namely the store,
 * a data file or an upload in progress, and then look at what the app shows or which files remain.
 * What a first app leaves on disk matters to the second one, so each has to be gone before the
 * next starts.
 */
#include <QDir>
#include <QDirIterator>
#include <QImage>

#include "journeys/Journey.h"

using Content = Journey;

TEST_F(Content, TablesTextsAndStarPicturesArriveFromTheBackend) {
    App& app = SignedIn("Annabel");
    const QDir tables(app.ProfileFolder() + "/ContentData");
    // value(0) gives an empty name when there is no subfolder, where an index would read past the
    // end.
    const QDir copies(tables.filePath(tables.entryList(QDir::Dirs | QDir::NoDotAndDotDot).value(0)));
    EXPECT_EQ(copies.entryList(QDir::Files).size(), 6) << "five tables and their versions";

    app.Do({"show", "tips"});
    app.WaitFor("=Welcome to the Starlight Cup");
    app.Shot("popup-tips");
    app.Tap("skipButton");

    app.Tap("partyroomListBtn");
    app.Until({"read", "starImage", "isLoaded"}, [](const QJsonValue& isLoaded) { return isLoaded.toBool(); });
    app.Shot("star-pictures");
}

TEST_F(Content, APictureLoadedOnceShowsAfterARestartWithTheStoreDown) {
    App& first = LaunchEmpty();
    const int width = first.Do({"picture", "StarImage/Dev/1.png"}).toInt();
    ASSERT_GT(width, 0);
    first.Quit();

    backend.Kill();
    App& second = LaunchEmpty();
    EXPECT_EQ(second.Do({"picture", "StarImage/Dev/1.png"}).toInt(), width);
    // The first run never loaded this picture, so nothing can supply it now. With toInt(-1) an
    // answer that is no number becomes -1 and cannot pass for 0.
    EXPECT_EQ(second.Do({"picture", "StarImage/Dev/2.png"}).toInt(-1), 0);
}

TEST_F(Content, ADamagedStarFileEndsInAMessage) {
    backend.ReplaceCdnFile("Patch/Data/StarDatas.tsv", "Index\tStarName\n1\tHalf a line");
    App& app = Launch("first");
    app.Tap("BtnOK");
    app.WaitFor("=Quovara's data is damaged. Please install the app again.");
    app.Shot("damaged-data");
    app.Do({"reach", "okButton"});
    EXPECT_EQ(app.EndWith({"tap", "okButton"}), 0);
}

TEST_F(Content, AKillInTheMiddleOfAnUploadKeepsTheOldPictureAndAWholeProfile) {
    Relay relay(backend.Setting("store/url"));
    MakeAccountHolder("Annabel");
    // Only this launch goes through the relay; the one after the kill talks to the store directly.
    App& killed = Launch("Annabel", With("store/url", relay.Url()));
    ArriveInLobby(killed);
    const QString midx = killed.Do({"preference", "MIDX"}).toString();
    const QDir store(backend.DataFolder() + "/store");
    const QString key = "UserProfileImage/Dev/" + midx + ".png";
    // Reads the file anew at each call and gives empty bytes when it cannot be opened.
    const auto stored = [&] {
        QFile file(store.filePath(key));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    // Walks the subfolders too, so a partial upload left under another name would show up in the
    // comparison.
    const auto storedFiles = [&] {
        QStringList files;
        for (QDirIterator found(store.path(), QDir::Files, QDirIterator::Subdirectories); found.hasNext();)
            files << store.relativeFilePath(found.next());
        return files;
    };

    ASSERT_EQ(killed.Do({"upload-picture", "red"}), true);
    const QByteArray red = stored();
    ASSERT_EQ(QImage::fromData(red).pixelColor(0, 0).hue(), 0);
    relay.CutRequests();
    // Begin is used because a cut upload gives no answer to wait for. WaitForACut then makes sure
    // that the kill falls in the middle of the transfer.
    killed.Begin({"upload-picture", "blue"});
    relay.WaitForACut();
    killed.Kill();
    ExpectWholeFiles(killed.ProfileFolder());

    App& app = Launch("Annabel");
    ArriveInLobby(app);
    EXPECT_EQ(app.Do({"preference", "MIDX"}).toString(), midx);
    EXPECT_TRUE(stored() == red);
    EXPECT_EQ(storedFiles(), QStringList{key});

    EXPECT_EQ(app.Do({"upload-picture", "green"}), true);
    // Pure green has hue 120 and red has 0, so the hue tells which upload is stored.
    EXPECT_EQ(QImage::fromData(stored()).pixelColor(0, 0).hue(), 120);
    EXPECT_EQ(storedFiles(), QStringList{key});
}
