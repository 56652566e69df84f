/*
 * Drives the fandom screens without a server: hand-made protocol objects go in through
 * ResponseListener or straight into a view, and the values the view would draw are read back.
 * Replies change GameInstance, QuovaraEventManager and the popups held by UIInstance, which are
 * singletons, so the steps of a longer test build on each other and must keep their order. Chart
 * data takes another path, from room variables through LeaderBoardRankManager into the lobby
 * board. Behaviour that depends on time is reached with Pass and Frames, and the event status has
 * to be set before the lobby board is filled if its scores are to show.
 */
#include <QLocale>

#include "app/Core.h"
#include "app/GameInstance.h"
#include "app/QuovaraEventManager.h"
#include "data/TableManager.h"
#include "fandom/events/PointBoards.h"
#include "fandom/halloffame/UIHallOfFramePopup.h"
#include "fandom/leaderboard/LeaderBoardRankManager.h"
#include "fandom/leaderboard/LobbyLeaderboard.h"
#include "fandom/leaderboard/RankPanels.h"
#include "fandom/leaderboard/UILeaderBoard.h"
#include "fandom/leaderboard/UIStarRanking.h"
#include "fandom/points/UICheckInPopup.h"
#include "fandom/points/VitaMeter.h"
#include "fandom/stars/StarDatasManager.h"
#include "net/ResponseListener.h"
#include "protocol/Keys.h"
#include "ui/UIInstance.h"
#include "ui/kit/Markup.h"
#include "ui/popups/L_NoticePopup.h"
#include "unit/AppTest.h"

namespace {

using namespace Flag;
using protocol::Object;

class Fandom : public AppTest {
protected:
    // Expected texts such as "1,234,567" need English digit grouping. The default locale belongs
    // to the whole process, so the destructor puts the C locale back; otherwise later tests in the
    // same run would format their numbers under this one.
    Fandom() { QLocale::setDefault(QLocale(QLocale::English)); }
    ~Fandom() override { QLocale::setDefault(QLocale::c()); }

    // Tests assert straight after this call, so they rely on the handlers having run by the time
    // Dispatch returns.
    static void Reply(const QString& command, const Object& keys) {
        ResponseListener::Instance()->Dispatch(command, keys);
    }
    static Object Refusal() { return Object().PutText(FLAG_ERROR_CODE, "E798").PutText(FLAG_ERROR_MESSAGE, "no"); }

    // Scores fall as ranks rise: rank 1 gets 1000 * (20 - 1) = 19,000 and needs 0 more points,
    // rank 15 gets 5,000 and needs 14,000. Beyond rank 20 the score turns negative, which matters
    // only to a test that reads it.
    static Object Entry(const QString& name, qint64 rank) {
        return Object()
            .PutText(FLAG_STAR_NAME, name)
            .PutLong(FLAG_STAR_RANK, rank)
            .PutLong(FLAG_STAR_SCORE, 1000 * (20 - rank))
            .PutText(FLAG_STAR_PHOTO, "")
            .PutText(FLAG_FANDOM_NAME, name + " fans")
            .PutLong(FLAG_STAR_POINT_NEEDED, 1000 * (rank - 1));
    }
    // Ranks start at 1 and become part of the name, so "Male" with 3 gives Male1, Male2, Male3 in
    // rank order and a name alone tells which entry landed in a row.
    static QList<Object> Entries(const QString& prefix, int count) {
        QList<Object> entries;
        for (int rank = 1; rank <= count; ++rank) entries.append(Entry(prefix + QString::number(rank), rank));
        return entries;
    }
    // A null value leaves its variable out of the room altogether, which is a different case from
    // a variable that is present but holds an empty or unusable list.
    static platform::Room Lobby(const protocol::Value& male, const protocol::Value& female) {
        platform::Room room{.id = 1, .name = "Lobby", .groupId = "Lobby"};
        if (!male.IsNull()) room.variables.Put("Top15MaleLeaderBoard", male);
        if (!female.IsNull()) room.variables.Put("Top15FemaleLeaderBoard", female);
        return room;
    }
    // Hidden rows are written as "-" instead of being dropped, so one joined string shows both how
    // many rows the model has and which of them are blank.
    static QStringList Names(const RowModel& rows) {
        QStringList names;
        for (int i = 0; i < rows.Count(); ++i) {
            const auto row = rows.At<StarRankRow>(i);
            names.append(row.shown ? row.starName : "-");
        }
        return names;
    }

    // Members are initialised after the AppTest base is constructed, so the game instance and its
    // rank manager must exist by the end of that constructor.
    GameInstance& game = *GameInstance::Instance();
    LeaderBoardRankManager& ranks = *game.leaderBoardRankManager;
};

// The label counts whole millions, split into billions and millions from a billion up, while the
// fill shows the rest below a million. For 1,234,567 that is "1 M" and 0.234567, which puts the
// top at 40 + 0.234567 * 280 = 105.68.
TEST_F(Fandom, TheMeterShowsTotalsInMillionsAndBillionsAndAnimatesOnlyAChangeOfMillions) {
    VitaMeterView meter;
    meter.InitGauge(40, 320, 320);  // a travel of 280 above the bottom piece
    // One meter runs through the cases in order and the animation count adds up, so reordering
    // them breaks the last column. From 1,000,000 to 1,234,567 the millions stay at 1, and so does
    // the count.
    const struct {
        qint64 points;
        const char* total;
        const char* label;
        float fill;
        float fillTop;  // of the fill picture, up from the gauge's bottom
        int animations;
    } cases[] = {
        {999'999, "999,999", "0 M", 0.999999F, 320, 0},  // the first total never animates
        {1'000'000, "1,000,000", "1 M", 0, 40, 1},       // empty: the top at the bottom piece's
        {1'234'567, "1,234,567", "1 M", 0.234567F, 105.68F, 1},
        {1'234'567'890, "1,234,567,890", "1 B\n234 M", 0.56789F, 199.01F, 2},
        {12'345'000'000, "12,345,000,000", "12 B\n345 M", 0, 40, 3},
    };
    for (const auto& shown : cases) {
        meter.SetVitaPoint(shown.points);
        EXPECT_EQ(meter.totalVitaPointText.value(), shown.total);
        EXPECT_EQ(meter.vitaPointForMillionText.value(), shown.label);
        EXPECT_NEAR(meter.fillRate.value(), shown.fill, 1e-5);
        // The position read here lies 160 below the top of the fill, half of the 320 given to
        // InitGauge, so adding it yields the top edge that the table lists.
        EXPECT_NEAR(meter.fillImagePosY.value() + 160, shown.fillTop, 0.01) << shown.points;
        EXPECT_EQ(meter.pointChangeAnim.value(), shown.animations) << shown.points;
    }
}

TEST_F(Fandom, PointEntriesFloatTwoSecondsAndASixteenthTakesTheOldest) {
    VitaMeterView meter;
    // The lambda returns a copy of the slot, so it is called again for each check; a copy kept
    // from earlier would not follow the pool.
    const auto entry = [&](int slot) { return meter.pointLogs->At<VitaMeterPointLog>(slot); };
    meter.CreatePointLog(1, 1234);
    EXPECT_TRUE(entry(0).hasIcon);
    EXPECT_EQ(entry(0).pointText, "1,234");
    meter.CreatePointLog(99, 5);
    EXPECT_FALSE(entry(1).hasIcon) << "a kind of its own shows the bare number";
    EXPECT_EQ(entry(1).pointText, "5");
    // Two entries exist already, so these thirteen bring the pool to its fifteen slots. The next
    // call finds none free and has to take over slot 0, while slot 1 keeps its kind 99.
    for (int more = 0; more < 13; ++more) meter.CreatePointLog(0, 300);
    meter.CreatePointLog(4, 100);
    EXPECT_EQ(meter.pointLogs->Count(), VitaMeterView::PoolSize);
    EXPECT_EQ(entry(0).currentPointType, 4) << "the oldest made way";
    EXPECT_EQ(entry(1).currentPointType, 99);
    // This steps just past the two seconds an entry floats. A serial of 0 marks a slot as free
    // again; the row count of the pool does not shrink.
    Pass(2.1);
    for (int slot = 0; slot < meter.pointLogs->Count(); ++slot) EXPECT_EQ(entry(slot).serial, 0);
}

// The count shows one second less than the distance to the next :00 or :30. From 14:07:15 to
// 14:30:00 there are 22:45, shown as "22:44"; so the last second reads "00:00", and the half hour
// itself starts again at "29:59", never at "30:00".
TEST_F(Fandom, TheCheckInCountsDownToTheNextHalfHour) {
    const std::pair<QTime, const char*> cases[] = {
        {{14, 7, 15}, "22:44"}, {{14, 45, 0}, "14:59"}, {{14, 29, 59}, "00:00"}, {{14, 30, 0}, "29:59"}};
    for (const auto& [time, shown] : cases) EXPECT_EQ(UICheckInPopup::Countdown(time), shown);
}

TEST_F(Fandom, ChartVariablesAreReadOnlyInTheLobbyAndBadElementsAreSkipped) {
    const ConsoleCapture console;
    // Far more entries than a chart holds are sent, so the size check below also proves the cut to
    // 15.
    QList<Object> male = Entries("Male", 10'000);
    male.insert(1, Object().PutInt(FLAG_STAR_NAME, 7));  // a key of another type
    // The insertion above has moved the list by one, so index 3 is the third star, Male3, which
    // now carries a name of 5000 characters.
    male[3].PutText(FLAG_STAR_NAME, QString(5000, 'x'));
    EXPECT_TRUE(ranks.ReadRankLists(Lobby(male, Entries("Female", 4))));
    // This one is an ASSERT because the next line indexes into the list.
    ASSERT_EQ(ranks.GetRankListWithStarGender(StarGender::Male).size(), 15);
    EXPECT_EQ(ranks.GetRankListWithStarGender(StarGender::Male)[1].starName, "Male2") << "the bad one is skipped";
    EXPECT_EQ(ranks.GetRankListWithStarGender(StarGender::Female).size(), 4);
    EXPECT_THAT(console.Text(), testing::HasSubstr("A chart entry is skipped"));

    platform::Room partyRoom = Lobby({}, {});
    partyRoom.name = "Lunavelle";
    EXPECT_FALSE(ranks.ReadRankLists(partyRoom));
    EXPECT_EQ(ranks.GetRankListWithStarGender(StarGender::Female).size(), 4) << "a party room keeps the last reading";

    // The result says that both variables were there, not that they held usable entries: a text
    // and a list of numbers are accepted as a reading, and the lists come out empty.
    EXPECT_TRUE(ranks.ReadRankLists(Lobby(protocol::Value("text"), QList<qint32>{1, 2})));
    EXPECT_TRUE(ranks.GetRankListWithStarGender(StarGender::Male).isEmpty());
    // Three good male entries are present, but the female variable is absent, so the reading is
    // refused whole. The male list stays empty from the reading before instead of taking the
    // three.
    EXPECT_FALSE(ranks.ReadRankLists(Lobby(Entries("Male", 3), {}))) << "both or nothing";
    EXPECT_TRUE(ranks.GetRankListWithStarGender(StarGender::Male).isEmpty());
}

// The first three stars go to the top rows and the others to twelve content rows below, so content
// row 0 is rank 4. Both sets have a fixed size: five female stars fill the top, two content rows,
// and leave ten blank.
TEST_F(Fandom, TheBoardShowsItsOwnGenderAndHidesWhatAShorterListLacks) {
    LobbyLeaderboard board;
    ASSERT_TRUE(ranks.ReadRankLists(Lobby(Entries("Male", 15), Entries("Female", 5))));
    // The board takes the lists of both genders at once, which is why the toggle below can switch
    // without another reading.
    board.SetStarRankingInfo(ranks.GetAllRankLists());
    EXPECT_EQ(Names(*board.starRankTop).join(' '), "Male1 Male2 Male3");
    EXPECT_EQ(Names(*board.uIStarRankContents).last(), "Male15");
    EXPECT_EQ(board.uIStarRankContents->At<StarRankRow>(0).ranking, "4");
    EXPECT_EQ(board.uIStarRankContents->At<StarRankRow>(0).score, "-") << "no event";

    board.OnClickToggleStarGender();
    EXPECT_EQ(Names(*board.starRankTop).join(' '), "Female1 Female2 Female3");
    EXPECT_EQ(Names(*board.uIStarRankContents).join(' '), "Female4 Female5 - - - - - - - - - -");
    EXPECT_EQ(ranks.starGender, StarGender::Male) << "the chart screen's gender is its own";
    // The rows change at once, but the switch slides, so its position is read only after half a
    // second.
    Pass(0.5);
    EXPECT_EQ(board.toggleStarGender->buttonX.value(), 71) << "the switch moves to Female";

    // The event status is looked at when the board is filled. Setting it alone is not relied on to
    // turn "-" into a score; the lists are read and handed over again after it.
    QuovaraEventManager::Instance()->SetEventStatus(eEventStatus::InProgress);
    ASSERT_TRUE(ranks.ReadRankLists(Lobby(Entries("Male", 2), Entries("Female", 1))));
    board.SetStarRankingInfo(ranks.GetAllRankLists());
    // The board is still on Female from the toggle, and a refill does not put it back to Male.
    EXPECT_EQ(Names(*board.starRankTop).join(' '), "Female1 - -");
    EXPECT_EQ(board.starRankTop->At<StarRankRow>(0).score, "19,000");
    EXPECT_EQ(board.starRankTop->At<StarRankRow>(0).starIndex, 0) << "not an event star of the catalogue";
}

// SetStarRankingInfo fits the number of content rows to the list, while UpdateStarRankingInfo
// keeps the rows that exist and only rewrites them. A caller that may receive a longer list has to
// use the first, or the surplus is not shown.
TEST_F(Fandom, TheChartListIsMadeForItsEntriesOrRewrittenInPlace) {
    const auto infos = [](const QString& prefix, int count) {
        QList<LeaderboardInfo> list;
        for (const Object& entry : Entries(prefix, count)) list.append(LeaderboardInfo(entry, StarGender::Male));
        return list;
    };
    UIStarRankingList chart;
    chart.SetStarRankingInfo(infos("A", 5));
    EXPECT_EQ(Names(*chart.starRankTop).join(' '), "A1 A2 A3");
    EXPECT_EQ(Names(*chart.uIStarRankContents).join(' '), "A4 A5");
    EXPECT_FALSE(chart.isEmpty.value());

    // Five entries made two content rows, so of these seven only B4 and B5 find a place there; B6
    // and B7 are dropped.
    chart.UpdateStarRankingInfo(infos("B", 7));
    EXPECT_EQ(Names(*chart.uIStarRankContents).join(' '), "B4 B5") << "no rows are made in place";
    chart.UpdateStarRankingInfo(infos("C", 4));
    EXPECT_EQ(Names(*chart.uIStarRankContents).join(' '), "C4 -");
    // An empty update blanks the rows without removing them and raises isEmpty, which the list
    // below must be able to recover from.
    chart.UpdateStarRankingInfo({});
    EXPECT_EQ(Names(*chart.starRankTop).join(' '), "- - -");
    EXPECT_TRUE(chart.isEmpty.value());

    chart.SetStarRankingInfo(infos("D", 6));
    EXPECT_EQ(Names(*chart.uIStarRankContents).join(' '), "D4 D5 D6");
    chart.SetStarRankingInfo(infos("E", 2));
    EXPECT_EQ(Names(*chart.starRankTop).join(' '), "E1 E2 -");
    EXPECT_EQ(chart.uIStarRankContents->Count(), 0);
}

// The three pages lie at 0, 0.5 and 1, so half a page is 0.25. The page nearest to the end of the
// drag wins; only if that is still the starting page does the last movement count, and then it
// must exceed 18 units. From 0 to 0.2 with -30 the nearest page is 0, so the flick turns to page
// 1.
TEST_F(Fandom, ThePagerTurnsPastHalfAPageOrByAFlickAndShowsANewPagesListsFromTheTop) {
    const struct {
        double from, to, lastMoveX;
        int page;
    } drags[] = {
        {0, 0.2, -30, 1},   // a flick to the left turns one page on
        {0, 0.2, -18, 0},   // not more than 18 units: back
        {0, 0.3, 0, 1},     // past half a page
        {0.5, 0.6, 25, 0},  // a flick to the right turns one page back
        {1, 0.9, -40, 2},   // past the last page: nothing
        {0, 0.1, 40, 0},    // before the first: nothing
        {0.5, 0.9, 40, 2},  // already past half a page: the flick adds nothing
        {0, 1.0, 0, 2},
    };
    // Each drag gets a pager of its own, so no target is left over from the case before.
    for (const auto& each : drags) {
        NestedScrollManager pager;
        QList<int> tops;
        QObject::connect(&pager, &NestedScrollManager::scrollToTop, [&](int page) { tops.append(page); });
        pager.OnBeginDrag(each.from);
        EXPECT_TRUE(pager.isDrag.value());
        EXPECT_EQ(pager.OnEndDrag(each.to, each.lastMoveX), each.page) << each.from << " to " << each.to;
        EXPECT_FALSE(pager.isDrag.value());
        EXPECT_EQ(pager.targetPos.value(), NestedScrollManager::pos[each.page]);
        // The signal to scroll to the top comes only when the page really changes, and names the
        // new page. A drag that falls back to its starting page leaves that page's lists where
        // they were.
        EXPECT_EQ(tops,
                  NestedScrollManager::CurrentPage(each.from) == each.page ? QList<int>() : QList<int>{each.page});
    }

    NestedScrollManager pager;
    pager.TabClick(2, 0);
    double value = 0;
    int frames = 0;
    // Covering a tenth of the remaining way each frame would leave about 7e-10 after 200 frames
    // and not reach 1. The exact comparison therefore requires Step to snap to the target once it
    // is near; the limit of 200 keeps a failure from looping forever.
    for (; value != 1 && frames < 200; ++frames) {
        const double next = pager.Step(value);
        EXPECT_GT(next, value);
        value = next;
    }
    EXPECT_EQ(value, 1) << "it settles on the page";
    EXPECT_NEAR(pager.Step(0.5) - 0.5, 0.05, 1e-9) << "10% of the way each frame";
    // An index outside the pages is ignored, so the target stays at 2 from the earlier click.
    pager.TabClick(7, 1);
    EXPECT_EQ(pager.targetIndex.value(), 2) << "no such tab";
}

TEST_F(Fandom, TheStarPanelRoundsAScoreAndShowsNoneForOneThatIsNoNumber) {
    TableManager::Instance()->LoadAll();
    Core::System().StarDatasManager->Load();
    QuovaraEventManager::Instance()->SetEventStatus(eEventStatus::InProgress);
    UIStarRanking panel;
    // NaN and infinity cannot be converted to an integer with a defined result, so they must be
    // caught before rounding. The first two cases show numbers under the same setup, which means
    // the dash in the last two comes from the score itself.
    const std::pair<double, const char*> cases[]{
        {1234567, "1,234,567"}, {12.6, "13"}, {std::nan(""), "-"}, {HUGE_VAL, "-"}};
    for (const auto& [score, shown] : cases) {
        panel.SetInfo(Object()
                          .PutInt(FLAG_STAR_INDEX, 1)
                          .PutText(FLAG_STAR_NAME, "Arcoira")
                          .PutDouble(FLAG_STAR_SCORE, score)
                          .PutLong(FLAG_STAR_RANK, 1));
        EXPECT_EQ(panel.points.value(), shown) << score;
    }
}

// Star name and points are given known values first, so an overwrite with a default from a refusal
// would be seen.
TEST_F(Fandom, RefusedRepliesChangeNothing) {
    game.myEventStarName = "Lunavelle";
    game.vitaPoint = 40;
    Reply(Packet::PACKET_EVENT_STAR_CONFIRM, Refusal());
    EXPECT_EQ(game.myEventStarName, "Lunavelle");
    Reply(Packet::PACKET_CHECK_VITAPOINTS, Refusal());
    EXPECT_EQ(game.vitaPoint, 40);
    Reply(Packet::PACKET_MISSION_ADD_POINT, Refusal());
    // Only a result of 1 counts as accepted: 0 is a plain refusal, and 7 is a number without a
    // meaning here. Neither may open a popup.
    Reply(Packet::PACKET_CHECKIN_CONFIRM, Object().PutInt(FLAG_RESULT, 0));
    Reply(Packet::PACKET_CHECKIN, Object().PutInt(FLAG_RESULT, 7));
    // Two frames pass first, so that a popup opened with a delay would be caught too.
    Frames(2);
    EXPECT_FALSE(UIInstance::Instance()->IsExistPopup());

    // A status of the wrong type and one outside the known range must both leave the event not in
    // progress, not be cast to some state.
    for (const Object& status : {Object().PutText(FLAG_TYPE, "1"), Object().PutInt(FLAG_TYPE, 99)}) {
        Reply(Packet::PACKET_EVENT_STATUS, status);
        EXPECT_FALSE(QuovaraEventManager::Instance()->IsEventProgressing());
    }
}

TEST_F(Fandom, HallOfFameRowsFollowTheKindInRankOrder) {
    const auto result = [](const QString& name, qint64 rank) {
        return Object()
            .PutInt(FLAG_STAR_INDEX, 1)
            .PutText(FLAG_STAR_NAME, name)
            .PutText(FLAG_STAR_PHOTO, "")
            .PutDouble(FLAG_STAR_SCORE, 12345)
            .PutLong(FLAG_STAR_RANK, rank)
            .PutText(FLAG_FANDOM_NAME, name + " fans");
    };
    Reply(Packet::PACKET_MAIN_HALL_OF_FAME, Object().PutInt(FLAG_HALLOFFAME_TYPE1, 0));
    EXPECT_EQ(UIInstance::Instance()->GetPopup<UIHallOfFramePopup>(), nullptr) << "no kind has results";

    // The mini list arrives without its own flag, so its star must not appear. The other four come
    // out of order with a tie at rank 1; a stable sort gives A, B, C, D, because C was sent before
    // A but A before B.
    Reply(Packet::PACKET_MAIN_HALL_OF_FAME,
          Object()
              .PutInt(FLAG_HALLOFFAME_TYPE2, 1)
              .PutObjectArray(FLAG_MINI_STAR_RANK_LIST, {result("Ignored", 1)})
              .PutObjectArray(FLAG_STAR_RANK_LIST, {result("C", 3), result("A", 1), result("D", 4), result("B", 1)}));
    auto* popup = UIInstance::Instance()->GetPopup<UIHallOfFramePopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->kind.value(), 1) << "the first kind with results";
    QStringList rows;
    for (int i = 0; i < popup->contents->Count(); ++i) {
        const auto row = popup->contents->At<HallOfFameResultContent>(i);
        // The medal follows the place in the sorted list, not the rank sent: B has rank 1 but
        // stands second and gets medal 2. From the fourth place on the medal is 0 and the rank
        // text, "#4", takes over.
        rows.append(row.starNameText + (row.medal ? QString::number(row.medal) : row.rankText));
    }
    EXPECT_EQ(rows.join(' '), "A1 B2 C3 D#4") << "ties keep the server's order";
    EXPECT_EQ(popup->podium->Count(), 5);
    EXPECT_FALSE(popup->podium->At<HallOfFameResultContent>(4).shown) << "a missing place is blank";
    EXPECT_EQ(popup->podium->At<HallOfFameResultContent>(0).voteText, "12345");
    EXPECT_EQ(popup->podiumFandoms.value(), "A fans, B fans, C fans\nD fans");

    popup->OnClick_MiniEvent();
    EXPECT_EQ(popup->kind.value(), 1) << "a kind without its flag cannot be chosen";
}

// Both panels keep a fixed number of places, 3 or 5, whatever the length of the list: surplus
// results are dropped, and missing ones leave a place that is not shown.
TEST_F(Fandom, PodiumsNameTheirFandomsAndLeaveMissingPlacesBlank) {
    const auto results = [](int count) {
        QList<HallOfFameStarInfo> list;
        for (int place = 1; place <= count; ++place)
            list.append({place, QString("S%1").arg(place), "", 100.0 * place, place, QString("F%1").arg(place)});
        return list;
    };
    // The panels join names differently. The three-place one puts "&" before its last name; the
    // five-place one uses commas for the first three and moves the fourth and fifth to a second
    // line joined by "&". Eight results read the same as five.
    const struct {
        int count;
        const char* three;
        const char* five;
    } table[] = {{0, "", ""},
                 {1, "F1", "F1"},
                 {2, "F1 & F2", "F1, F2"},
                 {3, "F1, F2 & F3", "F1, F2, F3"},
                 {5, "F1, F2 & F3", "F1, F2, F3\nF4 & F5"},
                 {8, "F1, F2 & F3", "F1, F2, F3\nF4 & F5"}};
    for (const auto& each : table) {
        LeaderboardResultTop3 three;
        LeaderboardResultTop5 five;
        three.SetInfo(results(each.count));
        five.SetInfo(results(each.count));
        EXPECT_EQ(three.FandomText(), each.three) << each.count;
        EXPECT_EQ(five.FandomText(), each.five) << each.count;
        ASSERT_EQ(three.places.size(), 3);
        ASSERT_EQ(five.places.size(), 5);
        for (int place = 0; place < 5; ++place) EXPECT_EQ(five.places[place].shown, place < each.count);
    }
    LeaderboardResultTop3 three;
    LeaderboardResultTop5 five;
    three.SetInfo(results(3));
    five.SetInfo(results(3));
    // The second place holds 100.0 * 2 votes. The smaller panel adds the unit, the larger one
    // shows the bare number.
    EXPECT_EQ(three.places[1].voteText, "200 votes");
    EXPECT_EQ(five.places[1].voteText, "200");
    EXPECT_EQ(three.places[2].medal, 3);
}

TEST_F(Fandom, PointBoardsHookInAndAreLeftAloneOnceGone) {
    using namespace fandom;
    // The hooks capture this list by reference, so it is declared outside the block and outlives
    // both owners.
    QStringList calls;
    {
        QObject chatScreen;
        // The hook is tied to the life of the QObject passed as owner. Once that object is
        // destroyed at the end of the block, calls for this place must no longer reach the
        // lambdas.
        HookPointBoard(PointBoardPlace::ChatParty, &chatScreen,
                       {.switchEventState = [&](bool on) { calls.append(on ? "on" : "off"); },
                        .pointLog =
                            [&](VitaPointType type, qint64 points) {
                                calls.append(QString::number(static_cast<int>(type)) + ":" + QString::number(points));
                            }});
        SwitchPointBoard(PointBoardPlace::ChatParty, true);
        LogPointsOnBoard(PointBoardPlace::ChatParty, VitaPointType::TimePoint, 300);
        SwitchPointBoard(PointBoardPlace::PartyRoom, false);  // nobody there
        QObject later;
        HookPointBoard(PointBoardPlace::PartyRoom, &later, {.switchEventState = [&](bool) { calls.append("room"); }});
        UnhookPointBoard(PointBoardPlace::PartyRoom, &chatScreen);  // not its own: stays
        SwitchPointBoard(PointBoardPlace::PartyRoom, true);
        LogPointsOnBoard(PointBoardPlace::PartyRoom, VitaPointType::LinkPoint, 100);  // no log hook
    }
    SwitchPointBoard(PointBoardPlace::ChatParty, false);
    SwitchPointBoard(PointBoardPlace::PartyRoom, false);
    // The "off" is missing because both owners are gone by the last two switches, and the link
    // points left no entry because that board has no log hook. "0:300" is the numeric value of
    // TimePoint and its points.
    EXPECT_EQ(calls.join(' '), "on 0:300 room");
}

TEST_F(Fandom, ACheckInNoticeTurnsTheWaitingPopupClaimableOrOpensTheAlertInPortrait) {
    UIInstance& ui = *UIInstance::Instance();
    // An empty string stands for a missing notice, so that case fails as a text mismatch instead
    // of a null access.
    const auto toast = [&] {
        const auto* notice = ui.GetPopup<L_NoticePopup>();
        return notice ? notice->descText.value() : QString();
    };
    game.myEventStarName = "Lunavelle";
    game.myStarName = "VOLTHERRA";
    QuovaraEventManager::Instance()->SetEventStatus(eEventStatus::InProgress);
    // An accepted check-in opens the popup in its waiting state; the later notice with the points
    // is what makes it claimable.
    Reply(Packet::PACKET_CHECKIN, Object().PutInt(FLAG_RESULT, 1).PutInt(FLAG_CHECKIN_ISPOINT, 1));
    auto* popup = ui.GetPopup<UICheckInPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->isOpen.value());
    Reply(Packet::PACKET_CHECKIN_NOTI, Object().PutInt(FLAG_CHECKIN_POINT, 100));
    EXPECT_EQ(ui.GetPopup<UICheckInPopup>(), popup) << "the same popup";
    EXPECT_TRUE(popup->isOpen.value());
    EXPECT_EQ(popup->countText.value(), "00:00");
    // In landscape the server confirms first and the card is claimed afterwards; the toast comes
    // from that claim. In portrait the order is the reverse: the claim is pressed in the alert,
    // and the confirmation brings the toast.
    popup->OnClick_CheckIn();
    Reply(Packet::PACKET_CHECKIN_CONFIRM, Object().PutInt(FLAG_RESULT, 1));
    ASSERT_NE(ui.GetPopup<UIClaimPointCardPopup>(), nullptr) << "in landscape the card comes first";
    ui.GetPopup<UIClaimPointCardPopup>()->OnClick_Claim();
    EXPECT_EQ(toast(), "You have earned 100 points for Lunavelle");

    // The screen type decides what the next notice opens, so it has to change before the reply is
    // dispatched.
    ui.ChangeScreen(eScreenType::Portrait);
    Reply(Packet::PACKET_CHECKIN_NOTI, Object().PutInt(FLAG_CHECKIN_POINT, 100));
    EXPECT_NE(ui.GetPopup<UICheckInAlartPopup>(), nullptr);
    ui.GetPopup<UICheckInAlartPopup>()->OnClick_Claim();
    Reply(Packet::PACKET_CHECKIN_CONFIRM, Object().PutInt(FLAG_RESULT, 1));
    // The notice holds its text in escaped form, so the expected text goes through the same
    // function.
    EXPECT_EQ(toast(), Markup::Escape("You have earned 100 points for\n\"Lunavelle\""));

    Reply(Packet::PACKET_NOTI_JOIN_LOBBY,
          Object().PutInt(FLAG_MISSION_POPUP_INDEX, 2).PutText(FLAG_PHOTO_URL, "file:///etc/passwd"));
    auto* mission = ui.GetPopup<UIMissionPopup>();
    ASSERT_NE(mission, nullptr);
    EXPECT_EQ(mission->titleText.value(), "Mission #2");
    EXPECT_EQ(mission->missionImage.value(), "") << "a device file is no picture of the server's";
    // The reply carries no amount, so the 20 points come from the client. The star is myStarName,
    // unlike the check-in points above, which go to myEventStarName.
    Reply(Packet::PACKET_MISSION_ADD_POINT, Object());
    EXPECT_EQ(toast(), Markup::Escape("You have earned 20 points for \"VOLTHERRA\" !")) << "the ultimate star's";
}

}  // namespace

namespace {

// The user's own MIDX is set first, as each row compares against it. A row with that number shows
// neither follow mark, even with the flag set, while its medal still follows the rank. Rank 0 gets
// no medal and is written out as "0".
TEST_F(Fandom, AFansRankingRowShowsMedalsForTheFirstThreeAndNoFollowMarkOnTheOwnRow) {
    game.MIDX = 7;
    const struct {
        int rank;
        qint64 midx;
        int followFlag;
        int medal;
        bool follow, following;
    } cases[] = {{1, 8, 0, 1, true, false}, {3, 8, 1, 3, false, true},  {4, 8, 0, 0, true, false},
                 {0, 8, 0, 0, true, false}, {2, 7, 0, 2, false, false}, {12, 7, 1, 0, false, false}};
    for (const auto& each : cases) {
        UIQuoviteRankContent row;
        row.SetQuoviteInfo(each.rank, each.midx, "UserProfileImage/Dev/8.png", "Bobby", 1500, "Foxfires",
                           each.followFlag);
        EXPECT_EQ(row.medal.value(), each.medal) << each.rank;
        EXPECT_EQ(row.showsRank.value(), each.medal == 0);
        EXPECT_EQ(row.followButton.value(), each.follow) << each.rank;
        EXPECT_EQ(row.followingButton.value(), each.following) << each.rank;
        EXPECT_EQ(row.userPoint.value(), "1500 Points");
        EXPECT_EQ(row.rank.value(), QString::number(each.rank));
    }
    UIQuoviteRankContent row;
    row.SetQuoviteInfo(5, 8, "", "Bobby", 0, "Foxfires", 0);
    // Following flips the two marks in place, without the row being filled again.
    row.SetFollowing();
    EXPECT_FALSE(row.followButton.value());
    EXPECT_TRUE(row.followingButton.value());
}

TEST_F(Fandom, AChatRoomSearchRowShowsTheRoomNameAndKeepsTalkersApartFromViewers) {
    LeaderboardChatSearchContent row;
    // The four counts all differ, so a swap between talkers and viewers, or between a count and
    // its maximum, would show in the comparison below.
    row.SetInfo("Moon talk", "Annie", 42, "Lunavelle", "Moonpetals", 3, 10, 25, 100);
    EXPECT_EQ(row.roomNameText.value(), "Moon talk");
    EXPECT_EQ(std::tuple(row.roomID, row.userName, row.StarName, row.FandomName),
              std::tuple(qint64(42), QString("Annie"), QString("Lunavelle"), QString("Moonpetals")));
    EXPECT_EQ(std::tuple(row.TalkerCnt, row.TalkerMax, row.ViewerCnt, row.ViewerMAX), std::tuple(3, 10, 25, 100));
}

TEST_F(Fandom, TheFiveStarPanelWritesVotesInTheirGeneralFormAndSkipsSlotsOutsideIt) {
    LobbyLeaderboardTop5 panel;
    panel.SetData(5, "", "Kito Foxglow", "Foxfires", 1234.5, 0);
    // Six-digit general formatting would write this as "2e+06"; the panel has to show "2000000"
    // while still keeping the fraction of 1234.5.
    panel.SetData(2, "", "Lunavelle", "Moonpetals", 2e6, 4);
    // The last argument is the slot, valid from 0 to 4. Slots 5 and -1 lie just outside on either
    // side and must be ignored, leaving the row count at five and the untouched slots at their
    // defaults.
    panel.SetData(3, "", "VOLTHERRA", "Livewires", 7, 5);
    panel.SetData(3, "", "VOLTHERRA", "Livewires", 7, -1);
    ASSERT_EQ(panel.starSlots->Count(), 5);
    EXPECT_EQ(panel.starSlots->At<Top5Slot>(0), (Top5Slot{5, "Kito Foxglow", "1234.5 votes"}));
    EXPECT_EQ(panel.starSlots->At<Top5Slot>(4), (Top5Slot{2, "Lunavelle", "2000000 votes"}));
    EXPECT_EQ(panel.starSlots->At<Top5Slot>(1), Top5Slot{});
}

}  // namespace
