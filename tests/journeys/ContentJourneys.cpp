#include <QDir>

#include "journeys/Journey.h"

using Content = Journey;

TEST_F(Content, TablesTextsAndStarPicturesArriveFromTheBackend) {
    App& app = SignedIn("Annabel");
    const QDir tables(app.ProfileFolder() + "/ContentData");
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
