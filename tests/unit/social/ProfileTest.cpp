/*
 * Checks the cache of user records, the request that fetches one, and the popup that takes a
 * profile picture. Requests go out through the app and Arrive plays the server's answers, so a
 * test can send several before the first answer comes. Time moves as the tests let it, by Pass in
 * seconds and by Frames, and both the age of a record and the camera's move depend on it. The
 * cache, the popups and the player's own data are singletons that a test reaches through their
 * Instance or Get.
 */
#include "app/GameInstance.h"
#include "engine/Clock.h"
#include "engine/graphics/SceneObject.h"
#include "social/QuoviteManager.h"
#include "social/profile/CharacterProfileController.h"
#include "unit/net/ConnectedApp.h"
#include "world/signup/preview/SignupCharacter.h"

namespace {

using namespace Flag;
using protocol::Object;

class ProfileTest : public ConnectedApp {};

TEST_F(ProfileTest, TheCacheKeepsAccessTimesAndDropsRecordsAnHourOld) {
    engine::Clock::Get().SetDate(QDateTime(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC));
    QuoviteManager& cache = *QuoviteManager::Instance();
    cache.AddQuovite(1, "Mina", "a");
    // Kept as a value of its own, to compare with once a later look has moved the time in the
    // record.
    const QDateTime added = cache.GetQuovite(1)->LastIndexedTime;
    Pass(1800);
    cache.AddQuovite(1, "Mina2", "b");
    cache.AddQuovite(2, "Jun", "c");
    EXPECT_EQ(cache.GetQuovites({1, 2}).value().at(0).userName, "Mina2");
    EXPECT_FALSE(cache.GetQuovites({1, 3})) << "one is missing";
    EXPECT_GT(cache.GetQuovite(1)->LastIndexedTime, added) << "a look moves the access time";
    Pass(1800);
    cache.GetQuovite(2);
    Pass(1800);
    // Record 1 was last looked at after 1800 s and record 2 after 3600 s. Now, at 5400 s, they
    // have lain idle for 3600 s and 1800 s, so the first goes and the second stays, though both
    // were added long before.
    cache.ClearOldQuovites();
    EXPECT_FALSE(cache.GetQuovite(1)) << "looked at an hour ago";
    EXPECT_TRUE(cache.GetQuovite(2));
}

TEST_F(ProfileTest, OnlyTheLastUserDataCallbackRunsOnceAndARefusalGivesNone) {
    QStringList calls;
    const auto note = [&](const QString& who) {
        // The answer comes after note has returned, so who is copied into the callback, while
        // calls outlives it and is held by reference.
        return [&calls, who](const std::optional<UserData>& data) {
            calls.append(who + ":" + (data ? data->userName : "none"));
        };
    };
    profile::Send_PACKET_USER_DATA(5, note("first"));
    profile::Send_PACKET_USER_DATA(6, note("second"));
    const QList<Object> sent = Requests(Packet::PACKET_USER_DATA);
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent[1].GetLong("userId"), 6);
    Arrive(Packet::PACKET_USER_DATA, Object().PutText("userName", "Jun").PutLong("userId", 6));
    // The same answer again finds no callback waiting, as the first one used it up.
    Arrive(Packet::PACKET_USER_DATA, Object().PutText("userName", "Jun").PutLong("userId", 6));
    profile::Send_PACKET_USER_DATA(7, note("third"));
    Arrive(Packet::PACKET_USER_DATA, Object().PutText(FLAG_ERROR_CODE, "E798"));
    profile::Send_PACKET_USER_DATA(8, note("fourth"));
    Arrive(Packet::PACKET_USER_DATA, Object().PutInt("userName", 5).PutLong("userId", 8));  // a damaged record
    EXPECT_EQ(calls, (QStringList{"second:Jun", "third:none", "fourth:none"}));
}

TEST_F(ProfileTest, TheCutOutIsTheFrameScaledAsTheCanvasInTheMiddle) {
    // The expected values fit a scale that is the smaller of width / 1920 and height / 1080, with
    // fractions dropped. At 1280 by 720 it is 2/3: 600 becomes 400, and the corner is (1280 - 400)
    // / 2 = 440 and (720 - 400) / 2 = 160. At 2400 by 1080 the height decides, so 640 stays 640.
    const std::tuple<QSize, QSizeF, QRect> cases[]{
        {{1920, 1080}, {640, 640}, {640, 220, 640, 640}},
        {{2400, 1080}, {640, 640}, {880, 220, 640, 640}},
        {{1280, 720}, {600, 600}, {440, 160, 400, 400}},
        {{1001, 1080}, {600, 600}, {344, 385, 312, 312}},  // 383 rows below it, 385 above
    };
    for (const auto& [window, frame, cut] : cases)
        EXPECT_EQ(UICharacterProfileImageSettingPopup::CutOut(window, frame), cut) << window.width();
}

}  // namespace

namespace {

TEST_F(ProfileTest, TheMakerTurnsAndTiltsOnlySoFarAndWaitsForItsCamera) {
    GameInstance::Instance()->myCharacterInfo = {1, "Mina", "Female", 1134, 1212, 1332, 101};
    CharacterProfileController::Get().ShowUICharacterProfileImageSetting();
    auto* maker = UIInstance::Instance()->GetPopup<UICharacterProfileImageSettingPopup>();
    ASSERT_TRUE(maker);
    EXPECT_EQ(maker->poseButtonList->At<ProfilePoseButton>(0).index, 0) << "standing comes first";
    EXPECT_TRUE(maker->isCameraMoving.value());
    maker->OnClick_UpdateButton();
    Frames(2);
    EXPECT_FALSE(UIInstance::Instance()->IsOpen(ePopupType::UIProfileImageConfirmPopup)) << "the camera still moves";
    Pass(1);
    EXPECT_FALSE(maker->isCameraMoving.value());

    // Each drag is far longer than the turn allowed, so it ends at a limit: 20 degrees to either
    // side of -180. The remainder makes -200 and 160 count as the same yaw.
    for (const auto& [x, yaw] : {std::pair{1000.0F, -200.0F}, std::pair{-1000.0F, -160.0F}}) {
        maker->DoDragAction(x, 0);
        EXPECT_NEAR(std::remainder(maker->myCharacter->LocalYaw() - yaw, 360.0F), 0, 0.01) << x;
    }
    for (const auto& [y, pitch] : {std::pair{1000.0F, -20.0F}, std::pair{-1000.0F, 20.0F}}) {
        maker->DoDragAction(0, y);
        EXPECT_NEAR(maker->profileRenderCamera->LocalAngles().x(), pitch, 0.01) << y;
    }
    maker->OnClickPose(130);
    EXPECT_EQ(maker->selectedPose.value(), 130);
}

}  // namespace
