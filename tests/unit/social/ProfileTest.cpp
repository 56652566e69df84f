#include "engine/Clock.h"
#include "social/QuoviteManager.h"
#include "social/profile/CharacterProfileController.h"
#include "unit/net/ConnectedApp.h"

namespace {

using namespace Flag;
using protocol::Object;

class ProfileTest : public ConnectedApp {};

TEST_F(ProfileTest, TheCacheKeepsAccessTimesAndDropsRecordsAnHourOld) {
    engine::Clock::Get().SetDate(QDateTime(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC));
    QuoviteManager& cache = *QuoviteManager::Instance();
    cache.AddQuovite(1, "Mina", "a");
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
    cache.ClearOldQuovites();
    EXPECT_FALSE(cache.GetQuovite(1)) << "looked at an hour ago";
    EXPECT_TRUE(cache.GetQuovite(2));
}

TEST_F(ProfileTest, OnlyTheLastUserDataCallbackRunsOnceAndARefusalGivesNone) {
    QStringList calls;
    const auto note = [&](const QString& who) {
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
    Arrive(Packet::PACKET_USER_DATA, Object().PutText("userName", "Jun").PutLong("userId", 6));
    profile::Send_PACKET_USER_DATA(7, note("third"));
    Arrive(Packet::PACKET_USER_DATA, Object().PutText(FLAG_ERROR_CODE, "E798"));
    EXPECT_EQ(calls, (QStringList{"second:Jun", "third:none"}));
}

TEST_F(ProfileTest, TheCutOutIsTheFrameScaledAsTheCanvasInTheMiddle) {
    const std::tuple<QSize, QSizeF, QRect> cases[]{
        {{1920, 1080}, {640, 640}, {640, 220, 640, 640}},
        {{2400, 1080}, {640, 640}, {880, 220, 640, 640}},
        {{1280, 720}, {600, 600}, {440, 160, 400, 400}},
    };
    for (const auto& [window, frame, cut] : cases)
        EXPECT_EQ(UICharacterProfileImageSettingPopup::CutOut(window, frame), cut) << window.width();
}

}  // namespace
