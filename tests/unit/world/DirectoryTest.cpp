/*
 * Feeds made-up server answers to the party room directory, the portal's info popup and the
 * administrator map, and checks what they keep of them. The directory tests open the popup first,
 * then dispatch pages through the ResponseListener and read the rows back as one joined string.
 * The tests of PartyManager and RoomAdminInfo need no popup and call the code directly. Where a
 * result depends on time, the test lets it pass or sets the clock itself.
 */
#include "app/GameInstance.h"
#include "app/QuovaraEventManager.h"
#include "chatroom/RoomAdminInfo.h"
#include "net/ResponseListener.h"
#include "ui/UIInstance.h"
#include "unit/AppTest.h"
#include "world/directory/PartyroomListPopup.h"
#include "world/directory/UIPartyRoomInfoPopup.h"
#include "world/rooms/PartyManager.h"

namespace {

using namespace Flag;
using protocol::Object;
using Status = PartyroomListPopup::LoadingTipStatus;

class DirectoryTest : public AppTest {
protected:
    static PartyroomListPopup& OpenDirectory() {
        PartyroomListPopup::Open();
        return *UIInstance::Instance()->GetPopup<PartyroomListPopup>();
    }

    // The word also picks the packet: without one the rows answer the plain list, with one they
    // answer a search and carry its word back, so the popup can tell which search they belong to.
    static void Reply(const QStringList& stars, bool isLast, const QString& word = {}) {
        QList<Object> rows;
        for (const QString& star : stars) rows.append(Object().PutText(FLAG_STAR_NAME, star));
        ResponseListener::Instance()->Dispatch(
            word.isEmpty() ? Packet::PACKET_PARTY_ROOM_LIST : Packet::PACKET_PARTY_ROOM_LIST_SEARCH,
            Object()
                .PutObjectArray(FLAG_PARTY_ROOM_LIST, rows)
                .PutBool(FLAG_END_OF_LIST, isLast)
                .PutText(FLAG_WORD, word));
    }

    static QString Names(const PagedRowModel* list) {
        QStringList names;
        for (int row = 0; row < list->Count(); ++row)
            names.append(list->At<PartyroomData::PartyroomInfo>(row).starName);
        return names.join(',');
    }
};

TEST_F(DirectoryTest, LaterPagesRepeatNeitherAStarNorTheEventPlaceholder) {
    QuovaraEventManager::Instance()->SetEventStatus(eEventStatus::InProgress);
    PartyroomListPopup& popup = OpenDirectory();
    Reply({"A", "B"}, false);
    Reply({"B", "C", "C"}, true);
    // The leading comma is the placeholder, a row with an empty star name, and it comes once for
    // both pages. Of the second page's B, C and C just one C is new.
    EXPECT_EQ(Names(popup.partyroomContentInfoList), ",A,B,C");

    // With a name in myEventStarName the reset list has no placeholder, although the event is
    // still in progress.
    GameInstance::Instance()->myEventStarName = "A";
    popup.ResetList_Default();
    Reply({"A"}, true);
    EXPECT_EQ(Names(popup.partyroomContentInfoList), "A");
}

TEST_F(DirectoryTest, OnlyAFullPullWithMorePagesLoads) {
    PartyroomListPopup& popup = OpenDirectory();
    const auto pull = [&](std::initializer_list<double> gaps) {
        // The gap at the release decides: 400 followed by 100 loads nothing.
        for (const double gap : gaps) popup.OnDraging(gap);
        popup.OnEndDrag();
        return popup.LoadingStatus.value();
    };
    Reply({"A"}, false);
    EXPECT_EQ(pull({399}), Status::None);
    EXPECT_EQ(pull({400, 100}), Status::None);
    EXPECT_EQ(pull({400}), Status::WaitLoad);
    Reply({"B"}, true);
    EXPECT_EQ(pull({400}), Status::None);
}

TEST_F(DirectoryTest, ASearchWaitsForTheLastEditAndIgnoresOlderAnswers) {
    PartyroomListPopup& popup = OpenDirectory();
    Reply({"A"}, false);
    popup.SearchValueChange("l");
    Pass(0.4);
    // This edit starts the wait afresh. A second has passed since "l" when the answers come, yet
    // no request may have gone out for it.
    popup.SearchValueChange("lu");
    Pass(0.6);
    Reply({"Late"}, true, "l");
    EXPECT_EQ(popup.LoadingStatus, Status::WaitRefresh);
    Reply({"Luna"}, true, "lu");
    EXPECT_EQ(Names(popup.partyroomContentInfoSearchList), "Luna");
    // The search list hands out 1 as its next page number, so just one page was asked for before.
    EXPECT_EQ(popup.partyroomContentInfoSearchList->TakePageNumber(), 1) << "one request went out";

    popup.SearchValueChange("x");
    popup.SearchValueChange("");
    Pass(1);
    EXPECT_EQ(popup.partyroomContentInfoList->TakePageNumber(), 1) << "the pending search asked for nothing";
    EXPECT_TRUE(popup.partyroomContentInfoList->canLoadMore);
}

TEST_F(DirectoryTest, APortalsInfoNeedsARowAndShowsItsNamesAsTheyAre) {
    // The star's name looks like a format placeholder. If the names were filled in one after the
    // other, "{1}" would turn into "F".
    const Object row =
        Object().PutText(FLAG_STAR_NAME, "{1}").PutText(FLAG_FANDOM_NAME, "F").PutInt(FLAG_ACTIVE_TYPE, 3);
    ResponseListener::Instance()->Dispatch(Packet::PACKET_LOBBY_PARTY_ROOM_LIST,
                                           Object().PutObjectArray(FLAG_LIST, {row}));
    UIPartyRoomInfoPopup::Open(1);
    EXPECT_FALSE(UIInstance::Instance()->IsExistPopup());

    UIPartyRoomInfoPopup::Open(0);
    const auto* info = UIInstance::Instance()->GetPopup<UIPartyRoomInfoPopup>();
    EXPECT_EQ(info->starNameText.value(), "#{1}  #F");
    EXPECT_TRUE(info->isChatLive && !info->isStreamingLive);
}

using PartyManagerTest = AppTest;

TEST_F(PartyManagerTest, OnlyTodaysMessagesShowTheirTime) {
    QLocale::setDefault(QLocale::c());
    const QDateTime now(QDate(2026, 3, 5), QTime(15, 7));
    engine::Clock::Get().SetDate(now);
    EXPECT_EQ(PartyManager::SetLastMessageTimeStamp(now.toMSecsSinceEpoch()), "03:07 PM");
    // Day and month equal today's, so the year has to be compared too.
    EXPECT_EQ(PartyManager::SetLastMessageTimeStamp(now.addYears(-1).toMSecsSinceEpoch()), "March 05");
}

TEST_F(PartyManagerTest, AWronglyTypedAdministratorListLeavesTheLastOneWhole) {
    const auto admin = [](qint64 midx, int type) {
        return Object().PutLong(FLAG_USER_MIDX, midx).PutInt(FLAG_USER_ADMIN_TYPE, type);
    };
    RoomAdminInfo::AdminInfoMap map;
    map.Parse(QList<Object>{admin(7, 0), admin(8, 2)});
    const QHash<qint64, eAdminType> parsed{{7, eAdminType::Creator}, {8, eAdminType::Moderator}};
    ASSERT_EQ(map.admins, parsed);

    const ConsoleCapture console;
    // Both lists begin with a good entry for 9. A parser that wrote to the map as it read would
    // leave 9 there before it met the bad entry.
    const protocol::Value damaged[]{
        qint32{3},
        QList<Object>{admin(9, 1), Object().PutInt(FLAG_USER_MIDX, 10)},
        QList<Object>{admin(9, 1), admin(10, 0).PutText(FLAG_USER_ADMIN_TYPE, "1")},
        protocol::Value(),
    };
    for (int i = 0; i < std::ssize(damaged); ++i) {
        map.Parse(damaged[i]);
        EXPECT_EQ(map.admins, parsed) << "value " << i;
    }
    EXPECT_THAT(console.Text(), testing::HasSubstr("Administrators"));
    map.Parse(QList<Object>{});
    EXPECT_TRUE(map.admins.isEmpty()) << "a room without administrators says so with an empty list";
}

}  // namespace
