/*
 * Follows a star's picture from the ranking panel's camera button through the submit popup to the
 * places that show it again: the profile view and the star photo cache. The tests call the popup's
 * own handlers and read its properties, waiting with RunUntil where picking or uploading ends
 * later. Role and star live in the shared GameInstance, and popups are reached through UIInstance,
 * so a test sets that state up before it opens anything. The successful ending is fed straight
 * into UploadCallback, because no store answers here.
 */
#include <QFile>

#include "app/GameInstance.h"
#include "fandom/leaderboard/UILeaderboardImageSubmitPopup.h"
#include "fandom/leaderboard/UIStarInfoPopup.h"
#include "fandom/leaderboard/UIStarRanking.h"
#include "media/PicCacheManager.h"
#include "media/RemotePicture.h"
#include "net/ResponseListener.h"
#include "protocol/Keys.h"
#include "social/profile/ProfilePopups.h"
#include "ui/UIInstance.h"
#include "ui/popups/L_NoticePopup.h"
#include "unit/AppTest.h"

namespace {

using namespace Flag;
using protocol::Object;

class StarImage : public AppTest {
protected:
    UILeaderboardImageSubmitPopup* Open() {
        UILeaderboardImageSubmitPopup::Ininfo info;
        info.starIndex = 7;
        // The spaces around the name show where it is trimmed and where it is not: the title reads
        // "Submit Lunavelle's image?", while the notice text and the photo cache key keep both
        // spaces.
        info.starName = " Lunavelle ";
        info.starImageURL = "http://cdn/StarImage/Local/7.png";
        return UIInstance::Instance()->ShowPopupUI<UILeaderboardImageSubmitPopup>(ePopupType::LeaderboardImageSubmit,
                                                                                  info);
    }
    // Writes the bytes unchanged, so a name ending in .png can hold anything. The QFile closes
    // when it goes out of scope, which puts the content on disk before the caller uses the path.
    QString File(const QString& name, const QByteArray& bytes) {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }
    QString Picture(const QString& name, QSize size) {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(Qt::magenta);
        const QString path = folder.filePath(name);
        EXPECT_TRUE(picture.save(path, "PNG"));
        return path;
    }
};

TEST_F(StarImage, TheCameraShowsOnlyForTheAmbassadorOfExactlyThatStar) {
    GameInstance& game = *GameInstance::Instance();
    // "Lunavell" is one letter short and "LUNAVELLE" differs in case alone, so a prefix match or a
    // comparison that ignores case would fail here.
    const struct {
        UserType type;
        QString star;
        bool shown;
    } cases[] = {{UserType::Ambassador, "Lunavelle", true},
                 {UserType::Moderator, "Lunavelle", false},
                 {UserType::CoCreator, "Lunavelle", false},
                 {UserType::Ambassador, "Lunavell", false},
                 {UserType::Ambassador, "LUNAVELLE", false}};
    for (const auto& each : cases) {
        // The role is written before the panel is built and filled, so the panel cannot pick up
        // the values of the previous case.
        game.UserType = each.type;
        game.StarNameOfUserType = each.star;
        UIStarRanking panel;
        panel.SetInfo(Object().PutInt(FLAG_STAR_INDEX, 7).PutText(FLAG_STAR_NAME, "Lunavelle"));
        EXPECT_EQ(panel.showsCamera.value(), each.shown) << each.star.toStdString() << int(each.type);
    }
}

TEST_F(StarImage, APickIsSquashedToThePreviewAndWhatIsNoPictureLeavesOkDisabled) {
    auto* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->titleText.value(), "Submit Lunavelle's image?");
    EXPECT_FALSE(popup->okButton.value());
    popup->OnClick_Submit();
    EXPECT_FALSE(popup->isUploading.value()) << "nothing picked, nothing sent";

    // Three different failures: text under a PNG name, a path with no file, and a valid PNG that
    // is refused for its dimensions, being 9000 pixels wide.
    for (const QString& bad :
         {File("notes.png", "not a picture at all"), folder.filePath("missing.png"), Picture("wide.png", {9000, 10})}) {
        // A new capture in each pass, since the message of the previous bad file would otherwise
        // end the wait at once.
        const ConsoleCapture console;
        popup->PickFile(bad);
        ASSERT_TRUE(
            RunUntil([&] { return console.Text().find("Couldn't load texture from : ") != std::string::npos; }));
        EXPECT_FALSE(popup->okButton.value()) << bad.toStdString();
        EXPECT_TRUE(popup->photoImage.value().isEmpty());
    }

    // One size has to shrink and the other to grow. Both end at 400 x 400, so the proportions are
    // not kept: 3000 x 1200 is divided by 7.5 across and by 3 down.
    for (const QSize size : {QSize(3000, 1200), QSize(16, 40)}) {
        popup->PickFile(Picture("pick.png", size));
        ASSERT_TRUE(RunUntil([&] { return popup->okButton.value(); }));
        EXPECT_EQ(popup->PickedPicture().size(), QSize(400, 400));
        EXPECT_TRUE(popup->photoImage.value().startsWith("data:image/png;base64,"));
        // Reset by hand, because a button still enabled from this pass would satisfy the next wait
        // before the second file has been read.
        popup->okButton = false;
    }

    // One that cannot be read after a good one keeps the good one.
    popup->okButton = true;
    const ConsoleCapture console;
    // The bytes begin like a PNG signature but go wrong after four bytes. The button is already
    // enabled and cannot signal the end of this pick, so the wait looks for the file name in the
    // console.
    popup->PickFile(File("broken.png", "\x89PNG broken"));
    ASSERT_TRUE(RunUntil([&] { return console.Text().find("broken.png") != std::string::npos; }));
    EXPECT_TRUE(popup->okButton.value());
    EXPECT_EQ(popup->PickedPicture().size(), QSize(400, 400));
}

TEST_F(StarImage, AFailedUploadKeepsThePopupAndASuccessClosesItWithANotice) {
    auto* popup = Open();
    ASSERT_NE(popup, nullptr);
    popup->PickFile(Picture("pick.png", {500, 500}));
    ASSERT_TRUE(RunUntil([&] { return popup->okButton.value(); }));

    // Here no store is configured, so the upload fails.
    popup->OnClick_Submit();
    // OK goes off as soon as the upload starts, which keeps a second click from sending the
    // picture twice.
    EXPECT_FALSE(popup->okButton.value());
    ASSERT_TRUE(RunUntil([&] { return !popup->isUploading.value(); }));
    UIInstance& ui = *UIInstance::Instance();
    EXPECT_EQ(ui.GetPopup<UILeaderboardImageSubmitPopup>(), popup);
    // The failure ends isUploading but does not enable OK again.
    EXPECT_FALSE(popup->okButton.value());

    int told = 0;
    // The notifier is a shared object, while the lambda writes to a local counter. Passing the
    // popup as context ends the connection when the popup is destroyed.
    QObject::connect(&StarImageNotifier::Get(), &StarImageNotifier::StarImageReplaced, popup,
                     [&](int index, const QString&, const QImage& picture) {
                         ++told;
                         EXPECT_EQ(index, 7);
                         EXPECT_EQ(picture.size(), QSize(400, 400));
                     });
    // The listener gets the squashed 400 x 400 picture, not the 500 x 500 file. This call also
    // closes the popup, so the pointer must not be used after it.
    popup->UploadCallback(true, "StarImage/Local/7.png");
    EXPECT_EQ(told, 1);
    EXPECT_EQ(ui.GetPopup<UILeaderboardImageSubmitPopup>(), nullptr);
    const auto* notice = ui.GetPopup<L_NoticePopup>();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->descText.value(), " Lunavelle 's image has been changed.");
}

// A replaced picture is uploaded from the details over the own profile; closing them shows it there.
TEST_F(StarImage, ClosingAStarsDetailsReloadsTheOwnProfilesStarPicture) {
    UIInstance& ui = *UIInstance::Instance();
    UIMyProfilePopup::MyProfileInfo info;
    info.starIndex = 7;
    info.starName = "Lunavelle";
    auto* profile = ui.ShowPopupUI<UIMyProfilePopup>(ePopupType::MyProfile, info);
    ASSERT_NE(profile, nullptr);
    // Searches the view at every call instead of keeping a pointer, so the test still holds if the
    // view rebuilds its pictures. An item without the property reads as 0 and cannot match star 7.
    const auto starPicture = [&]() -> RemotePicture* {
        for (auto* picture : profile->View()->findChildren<RemotePicture*>())
            if (picture->property("starIndex").toInt() == 7) return picture;
        return nullptr;
    };
    ASSERT_NE(starPicture(), nullptr);
    // Compared with its own earlier value, so the starting number does not matter, and a picture
    // reloaded twice would fail as well as one not reloaded.
    const int before = starPicture()->property("revision").toInt();

    // Dispatching the reply by hand opens the details as an answer from the server would, with no
    // request sent.
    ResponseListener::Instance()->Dispatch(Packet::PACKET_STAR_INFO,
                                           Object().PutInt(FLAG_STAR_INDEX, 7).PutText(FLAG_STAR_NAME, "Lunavelle"));
    auto* details = ui.GetPopup<UIStarInfoPopup>();
    ASSERT_NE(details, nullptr);
    details->OnClick_Exit();
    EXPECT_EQ(ui.GetPopup<UIStarInfoPopup>(), nullptr);
    EXPECT_EQ(ui.GetPopup<UIMyProfilePopup>(), profile);
    EXPECT_EQ(starPicture()->property("revision").toInt(), before + 1) << "the picture is asked for again";
}

TEST_F(StarImage, TheInfoBoardOpensTheSamePopupUnderItsOwnType) {
    UILeaderboardImageSubmitPopup::Ininfo info;
    info.starIndex = 3;
    info.starName = "VOLTHERRA";
    UIInstance& ui = *UIInstance::Instance();
    auto* popup = ui.ShowPopupUI<P_UISmartInfoImageSubmitPopup>(ePopupType::SmartInfoImageSubmitPopup, info);
    ASSERT_NE(popup, nullptr);
    // Both popups take the same Ininfo, so the type is what tells them apart. Registered under the
    // leaderboard's type, this one would be found by the wrong IsOpen query.
    EXPECT_EQ(popup->CurrentType, ePopupType::SmartInfoImageSubmitPopup);
    EXPECT_TRUE(ui.IsOpen(ePopupType::SmartInfoImageSubmitPopup));
    EXPECT_FALSE(ui.IsOpen(ePopupType::LeaderboardImageSubmit));
    EXPECT_EQ(popup->titleText.value(), "Submit VOLTHERRA's image?");
}

TEST_F(StarImage, OnlyASuccessfulImageReplyUpdatesTheStarPhotoCache) {
    auto* popup = Open();
    ASSERT_NE(popup, nullptr);
    PicCacheManager& cache = *PicCacheManager::Instance();
    popup->RECIEVE_PACKET_STAR_PROFILE_IMAGE(Object().PutInt(FLAG_RESULT, 0));
    EXPECT_FALSE(cache.HasStarPhotoKey(" Lunavelle ")) << "nothing picked yet";

    popup->PickFile(Picture("pick.png", {64, 64}));
    ASSERT_TRUE(RunUntil([&] { return popup->okButton.value(); }));
    // A reply without a result must not pass for 0, and a result of 0 does not count when an error
    // code comes with it. These run before the accepted reply, while the key is still absent, so a
    // wrong store would show.
    for (const Object& refused : {Object().PutInt(FLAG_RESULT, 1), Object(),
                                  Object().PutInt(FLAG_RESULT, 0).PutText(FLAG_ERROR_CODE, "E798")}) {
        popup->RECIEVE_PACKET_STAR_PROFILE_IMAGE(refused);
        EXPECT_FALSE(cache.HasStarPhotoKey(" Lunavelle "));
    }
    // The reply carries no picture: what gets cached is the popup's current pick, here 64 x 64
    // enlarged to 400 x 400.
    popup->RECIEVE_PACKET_STAR_PROFILE_IMAGE(Object().PutInt(FLAG_RESULT, 0));
    ASSERT_TRUE(cache.HasStarPhotoKey(" Lunavelle "));
    EXPECT_EQ(cache.GetStarCacheImage(" Lunavelle ").size(), QSize(400, 400));
}

}  // namespace
