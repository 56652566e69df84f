/*
 * Sends status packets and purchase histories to the centre in a loaded lobby and reads the result
 * back from named scene objects. A packet goes through ResponseListener to the centre, which
 * applies a state at once or leaves it to a wait that needs frames, so many checks come only after
 * Frames or Pass. The fixture must load the lobby before it takes control of the objects and
 * starts the check, and it releases them at the end. The closing tests cover countdown and row
 * texts, letters on a curve and the menu without loading the lobby.
 */
#include "app/Core.h"
#include "app/QuovaraEventManager.h"
#include "data/StaticTableManager.h"
#include "engine/Clock.h"
#include "fandom/centre/QuoviteCenter.h"
#include "fandom/centre/UIQuoviteCenterPopup.h"
#include "fandom/shop/FandomShopController.h"
#include "net/ResponseListener.h"
#include "unit/world/SceneTest.h"

using protocol::Object;
using State = QuoviteCenterState;
using Container = QuoviteCenterInfo::HologramInfoBoardDataContainer;

namespace {

// Only the product differs between entries. An empty list of products gives a message with an
// empty history.
Object History(const QStringList& products, const QString& fandom = "Moonpetals") {
    QList<Object> entries;
    for (const QString& product : products)
        entries.append(Object()
                           .PutText(Flag::FLAG_STAR_NAME, "Lunavelle")
                           .PutText(Flag::FLAG_FANDOM_NAME, fandom)
                           .PutText(Flag::FLAG_PRODUCT_NAME, product)
                           .PutText(Flag::FLAG_STAR_PHOTO, ""));
    return Object().PutObjectArray(Flag::FLAG_HISTORY, entries);
}

// The flag has to be true for a history: the same kind of message read with false gives no rows,
// as CentreTexts checks.
Container Batch(const QStringList& products) {
    const Object message = History(products);
    return Container(&message, true);
}

// The lobby with its centre, as the lobby's route leaves it, and the shop's tables.
class Centre : public SceneTest {
protected:
    void SetUp() override {
        const QDateTime now = engine::Clock::Get().UtcNow();
        // The fourth field lies 3 days, 2 hours, 3 minutes and 4 seconds ahead, and the sign's
        // "Available in" countdown is checked against it.
        FandomShopOperation::ToData({"1", now.addDays(-1).toString(Qt::ISODate), now.addDays(3).toString(Qt::ISODate),
                                     now.addSecs(3 * 86'400 + 7200 + 180 + 4).toString(Qt::ISODate),
                                     now.addDays(2).toString(Qt::ISODate)});
        // Gallery Wall goes in first although Cup Sleeves must be shown first, so the order of
        // insertion cannot pass for the sorted one.
        FandomShopCatalogue::ToData({"2", "Gallery Wall", "", "", "1002", "1", "50000", "2", "0"});
        FandomShopCatalogue::ToData({"1", "Cup Sleeves", "", "", "1001", "1", "20000", "1", "1"});
        Load(SceneDefine::Lobby);
        centre.InitQuoviteCenterObjectControl();
        centre.CheckQuoviteCenter();
    }
    void TearDown() override { centre.ReleaseQuoviteCenterObjectControl(); }

    // Takes a protocol value and not a number, so that a test can also send a state of the wrong
    // type. The handler runs inside Dispatch, so its effect can be checked on the next line.
    static void Status(const protocol::Value& status) {
        ResponseListener::Instance()->Dispatch(Packet::PACKET_FANDOMSHOP_STATUS,
                                               Object().Put(Flag::FLAG_STATUS, status));
    }
    template <class T>
    static T& Named(const QString& name) {
        // A scene must be active here. The search covers all descendants, and a missing object
        // throws with its name because a reference cannot be null.
        T* found = engine::Scenes::Get().Active()->findChild<T*>(name);
        if (!found) throw engine::Error("no " + name);
        return *found;
    }
    static QuoviteCenterHologramInfoBoard& Board() {
        return Named<QuoviteCenterHologramInfoBoard>("QuoviteCenterHologramInfoBoard0");
    }
    // Collects names from both kinds of row and skips rows of any other type. Loop copies on a
    // product board are included, so callers cut the list where they want the real rows alone.
    static QStringList Shown(const QuoviteCenterHologramInfoBoard& board) {
        QStringList names;
        for (const auto& row : board.Rows().hologramInfoBoardDataList) {
            if (const auto* product = dynamic_cast<const QuoviteCenterInfo::HologramInfoBoardProductData*>(row.get()))
                names.append(product->ProductName);
            else if (const auto* history =
                         dynamic_cast<const QuoviteCenterInfo::HologramInfoBoardPurchasedProductData*>(row.get()))
                names.append(history->PurchasedProductName);
        }
        return names;
    }

    // Bound when the fixture is built, before SetUp loads the lobby, so the centre has to exist by
    // then and does not belong to the scene.
    QuoviteCenter& centre = *Core::System().QuoviteCenter;
};

TEST_F(Centre, TheFirstStateIsAppliedByTheWaitAndLaterOnesAtOnce) {
    auto& animator = Named<QuoviteCenterAnimator>("QuoviteCenter");
    auto& ring = Named<engine::SceneObject>("QuoviteCenterRing");
    auto& bubble = Named<engine::SceneObject>("NPCBubbleImage0");
    Status(qint32{-1});
    Frames(3);
    EXPECT_EQ(centre.CurrentQuoviteCenterState, State::NotReady) << "NotReady keeps the wait going";

    Status(qint32{1});
    EXPECT_EQ(centre.CurrentQuoviteCenterState, State::NotReady) << "the handler leaves the first to the wait";
    Frames(2);
    EXPECT_EQ(centre.CurrentQuoviteCenterState, State::OpenButCantBuy);
    EXPECT_TRUE(ring.IsActiveSelf() && bubble.IsActiveSelf() && Board().IsActiveSelf());
    EXPECT_TRUE(animator.ReadisOpen() && animator.ReadisSignTurning() && !animator.ReadisHoloShown());
    EXPECT_EQ(Shown(Board()).mid(0, 2), (QStringList{"Cup Sleeves", "Gallery Wall"})) << "by sorting index";
    EXPECT_EQ(Named<BezierCurve_Controller>("BezierController0").LetterText(), "       QUOVITE CENTER       ");
    // The countdown starts at 02:03:04, so allowing minutes 00 to 03 leaves about three minutes
    // for a slow run before the text stops matching.
    EXPECT_THAT(Named<BezierCurve_Controller>("BezierController1").LetterText().toStdString(),
                testing::MatchesRegex("  Available in 3 days 02:0[0-3]:[0-9][0-9] "));

    Status(qint32{3});
    EXPECT_EQ(centre.CurrentQuoviteCenterState, State::AlmostOpen);
    EXPECT_TRUE(ring.IsActiveSelf()) << "AlmostOpen changes nothing in the scene";

    // One value is a number that is no known state and the other is text in place of a number.
    // Both must leave the current state as it was.
    for (const protocol::Value& bad : {protocol::Value(qint32{9}), protocol::Value("1")}) {
        Status(bad);
        EXPECT_EQ(centre.CurrentQuoviteCenterState, State::AlmostOpen);
    }
    Status(qint32{2});
    EXPECT_FALSE(ring.IsActiveSelf() || bubble.IsActiveSelf() || Board().IsActiveSelf());
    EXPECT_TRUE(Named<BezierCurve_Controller>("BezierController0").LetterText().isEmpty());
    ResponseListener::Instance()->Dispatch(Packet::PACKET_FANDOMSHOP_STATUS, Object());
    EXPECT_EQ(centre.CurrentQuoviteCenterState, State::Open) << "a missing state reads as 0";
    EXPECT_TRUE(Named<BezierCurve_Controller>("BezierController4").LetterText().endsWith(" left "));
}

TEST_F(Centre, AStateFromElsewhereIsAppliedOnReturnAndTheStateOutlivesTheLobby) {
    Status(qint32{1});
    Frames(2);
    centre.ReleaseQuoviteCenterObjectControl();
    // This packet is held back and not lost: after the next Init and Check the wait applies it,
    // with no second packet sent.
    Status(qint32{0});
    EXPECT_EQ(centre.CurrentQuoviteCenterState, State::OpenButCantBuy) << "nothing is applied outside the lobby";
    centre.InitQuoviteCenterObjectControl();
    centre.CheckQuoviteCenter();
    Frames(2);
    EXPECT_EQ(centre.CurrentQuoviteCenterState, State::Open);
}

TEST_F(Centre, HistoriesWaitUntilOpenAndABusyBoardQueuesThemFiveSecondsApart) {
    Status(qint32{1});
    Frames(2);
    // Before the opening there is room for one waiting history, so the second batch replaces the
    // first.
    centre.HologramInfoBoardNewPurchaseHistories(Batch({"dropped"}));
    centre.HologramInfoBoardNewPurchaseHistories(Batch({"a", "b", "c", "d", "e"}));
    Status(qint32{0});
    EXPECT_EQ(Shown(Board()), (QStringList{"a", "b", "c", "d", "e"})) << "only the last buffered history shows";

    for (const char* batch : {"x", "y", "z"}) centre.HologramInfoBoardNewPurchaseHistories(Batch({batch}));
    QStringList seen;
    // At fifty frames a second this is 16 s, enough for three changes that come 5 s apart.
    for (int step = 0; step < 16 * 50; ++step) {
        Frames();
        // A name is noted only when it differs from the last one. While seen is empty, value(-1)
        // gives an empty string, so the first comparison needs no special case.
        if (const QString first = Shown(Board()).value(0); seen.value(seen.size() - 1) != first) seen.append(first);
    }
    EXPECT_EQ(seen, (QStringList{"a", "x", "y", "z"}));

    // A close drops what waits, so that the next opening shows its own rows first.
    for (const char* batch : {"p", "q", "r", "s"})
        centre.HologramInfoBoardNewPurchaseHistories(Batch({batch, batch, batch}));
    Status(qint32{2});
    EXPECT_EQ(Board().UpcomingCount(), 0);
    Status(qint32{0});
    centre.HologramInfoBoardNewPurchaseHistories(Batch({"new"}));
    // Just over the 5 s between batches, so the new rows have had their turn even if the board was
    // still busy.
    Pass(5.1);
    EXPECT_EQ(Shown(Board()), QStringList{"new"});
}

TEST_F(Centre, AHugeHistoryWithLongNamesIsShownWhole) {
    Status(qint32{0});
    Frames(2);
    QStringList products(65'000, "Cup");
    // Markup in a product name has to reach the row escaped, so that it is read as text and not as
    // formatting.
    products[1] = "<b>Bold</b>";
    products[2] = QString(5'000, 'x');
    centre.HologramInfoBoardNewPurchaseHistories(Batch(products));
    // The count is exact, so a history gets no loop copies, unlike a product board.
    EXPECT_EQ(Board().Rows().ListCount(), 65'000);
    EXPECT_THAT(Board().ShownRows().At<HologramBoardRow>(1).fandomItemName.toStdString(),
                testing::HasSubstr("&lt;b&gt;Bold&lt;/b&gt;"));
    Frames(2);
}

TEST_F(Centre, AProductBoardScrollsRoundAndARefillStartsTheWrapAfresh) {
    QuoviteCenterHologramInfoBoard& board = Board();
    // This list is passed on unsorted, which is why Gallery Wall leads the copies below.
    const Container two(Core::System().StaticTableManager->GetDataList<FandomShopCatalogue>());
    board.SetIsOpened(false);
    board.AddItems(&two);
    // Two rows, and ceiling(120 / 20) + 1 loop copies that repeat them.
    EXPECT_EQ(board.Rows().ListCount(), 2 + 7);
    EXPECT_EQ(Shown(board).mid(2), (QStringList{"Gallery Wall", "Cup Sleeves", "Gallery Wall", "Cup Sleeves",
                                                "Gallery Wall", "Cup Sleeves", "Gallery Wall"}));
    Status(qint32{1});
    Status(qint32{1});
    Frames(2);
    Status(qint32{1});  // applied twice: the rows are rebuilt
    // 40 units of rows wrap after 40 / 40 / 0.2 = 5 s; the sum of every refill would wrap later, past the copies.
    float highest = 0;
    // One full turn in 5 s is 0.2 a second, so six seconds without a wrap would reach 1.2 and
    // break the upper limit. The lower limit shows that the board did scroll. The peak is kept
    // because the amount falls back at the wrap.
    for (int step = 0; step < 6 * 50; ++step) {
        Frames();
        highest = std::max(highest, board.TranslatedAmount());
    }
    EXPECT_LE(highest, 1.01F);
    EXPECT_GT(highest, 0.9F);
    board.DeleteAllListViewContents();
    Frames(10);
    EXPECT_EQ(board.ReadcontentOffset(), 0) << "an empty board does not scroll";
}

TEST_F(Centre, AQuickCloseKeepsThePrizeHidden) {
    auto& prize = Named<engine::SceneObject>("centrePrize");
    Status(qint32{0});
    Frames(2);
    Pass(1.2);
    EXPECT_TRUE(prize.IsActiveSelf()) << "the prize comes after its delay";
    Status(qint32{0});
    // The close comes 0.5 s after the repeated Open. The second that follows brings the total to
    // 1.5 s, past the 1.2 s in which the prize appeared above, so a reveal still pending would
    // show by then.
    Pass(0.5);
    Status(qint32{2});
    Pass(1);
    EXPECT_FALSE(prize.IsActiveSelf());
    EXPECT_FALSE(Named<engine::SceneObject>("centreSparkles").IsActiveSelf());
}

TEST_F(Centre, ANpcTapOpensTheShopOnlyWhileTheEventRuns) {
    auto& npc = Named<QuoviteCenterNPCInteraction>("Coco");
    // The refused phases come first: nothing here clears the controller, so once the shop has
    // opened a wrong opening could no longer be seen.
    for (const eEventStatus phase :
         {eEventStatus::NoEvent, eEventStatus::AfterEvent, eEventStatus::NotCheckedYet, eEventStatus::Default}) {
        QuovaraEventManager::Instance()->SetEventStatus(phase);
        npc.TouchNPCEvent();
        EXPECT_FALSE(centre.FandomShopController);
    }
    QuovaraEventManager::Instance()->SetEventStatus(eEventStatus::ShowingResults);
    npc.TouchNPCEvent();
    EXPECT_TRUE(centre.FandomShopController);
}

TEST(CentreTexts, CountdownsAndHistoryRows) {
    using namespace std::chrono;
    // The cases cover one day against several, no day part when there are no whole days, and a
    // negative span, which counts as zero. Each text keeps two blanks in front and one behind, as
    // they take up places on the curve.
    const struct {
        milliseconds span;
        bool isAvailableIn;
        const char* text;
    } countdowns[] = {
        {days(1) + hours(2) + minutes(3) + seconds(4), true, "  Available in 1 day 02:03:04 "},
        {seconds(5), false, "  00:00:05 left "},
        {days(10) + seconds(1), false, "  10 days 00:00:01 left "},
        {milliseconds(-5000), true, "  Available in 00:00:00 "},
    };
    for (const auto& test : countdowns)
        EXPECT_EQ(QuoviteCenter::GetFormatingTime(test.span, test.isAvailableIn), test.text);

    // Both names carry brackets, tags or a placeholder. Tags must come out escaped, and {0} must
    // survive as plain text, so a name that was filled in may not be searched for placeholders
    // again.
    const Object tagged = History({"<b>Stage</b> {0}"}, "[Fans] <color=#000000>x</color>");
    const Container container(&tagged, true);
    ASSERT_EQ(container.ListCount(), 1);
    // A cast to a reference throws if the row is of another type, so a wrong type fails the test
    // here.
    const auto& row =
        dynamic_cast<const QuoviteCenterInfo::HologramInfoBoardPurchasedProductData&>(*container.ContentAt(0));
    EXPECT_EQ(row.GetFandomItemNameText(),
              "<color=#FF8197>[[Fans] &lt;color=#000000&gt;x&lt;/color&gt;]</color> <color=#777777>has "
              "redeemed</color> <color=#FF7949>&lt;b&gt;Stage&lt;/b&gt; {0}</color>.");

    // A list of texts under the history key, a false flag and a null message each give an empty
    // container and no error.
    const Object notAList = Object().PutTextArray(Flag::FLAG_HISTORY, {"a", "b"});
    EXPECT_EQ(Container(&notAList, true).ListCount(), 0);
    EXPECT_EQ(Container(&tagged, false).ListCount(), 0);
    EXPECT_EQ(Container(nullptr, true).ListCount(), 0);
}

class CurveTest : public AppTest {
protected:
    CurveTest() {
        letter.setData("import Quovara\nText3D {}", QUrl("qrc:/Letter.qml"));
        curve.LetterTemplate = &letter;
        start.SetPosition({0, 0, 0});
        // The curve is 28 long, so 28 letters stand exactly one unit apart and letter i is
        // expected at x = i + 1.
        end.SetPosition({28, 0, 0});
        curve.m_p_Start = &start;
        curve.m_p_End = &end;
    }

    QQmlComponent letter{&engine::Resources::Get().Qml()};
    engine::SceneObject start, end, bend;
    // Declared last and therefore destroyed first, while the template and the points it refers to
    // still exist.
    BezierCurve_Controller curve;
};

TEST_F(CurveTest, LettersSitFromOneStepInToTheEndAndAShorterTextIsLaidOutAgain) {
    curve.CreateTextObject(QString(28, 'a'));
    ASSERT_EQ(curve.LetterTextList.size(), 28);
    EXPECT_NEAR(curve.LetterTextList[0]->Position().x(), 1, 1e-4) << "none at the start";
    EXPECT_NEAR(curve.LetterTextList[27]->Position().x(), 28, 1e-4);

    bend.SetPosition({14, 14, 0});
    curve.m_pos_Num = {&bend};
    // With one control point the middle is a quarter of the start, half of the bend and a quarter
    // of the end: x = 7 + 7 = 14 and y = 7.
    EXPECT_EQ(curve.BezierCurve(0.5F), QVector3D(14, 7, 0));
    EXPECT_EQ(curve.BezierCurve(2), QVector3D(28, 0, 0)) << "clamped";

    curve.DestroyAllTextObject();
    curve.CreateTextObject("  2 days 00:00:01 left ");
    // Both texts have 23 characters. The next change goes down to 22, where swapping letters in
    // place would leave one over, so the final size is checked too.
    curve.DoCheckChangeWord("  2 days 00:00:01 left ", "  2 days 00:00:00 left ");
    EXPECT_EQ(curve.LetterText(), "  2 days 00:00:00 left ");
    curve.DoCheckChangeWord("  2 days 00:00:00 left ", "  1 day 23:59:59 left ");
    EXPECT_EQ(curve.LetterText(), "  1 day 23:59:59 left ");
    EXPECT_EQ(curve.LetterTextList.size(), 22);
}

class Menu : public AppTest {};

TEST_F(Menu, EntriesAreFilteredAndOneRunsWithoutAPopup) {
    using Entry = QuoviteCenterInfo::QuoviteCenterMenuInfo::QuoviteCenterMenuData;
    using namespace std::chrono;
    // Hours are not split into days: 49 stays 49. Minutes and seconds are padded to two digits.
    EXPECT_EQ(QuoviteCenterMenuButton::TimerText(hours(49) + minutes(5) + seconds(9)), "49 : 05 : 09");
    GameInstance::Instance()->UserType = UserType::Normal;
    QuoviteCenterInfo::QuoviteCenterMenuInfo menu;
    int runs = 0;
    const auto run = [&] { ++runs; };
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // The first entry is for another user type and the second ended a second ago, so only the
    // third is left for a normal user.
    menu.AddQuoviteCenterMenuData(Entry(1, run, "ambassadors", false, UserType::Ambassador));
    menu.AddQuoviteCenterMenuData(Entry(2, run, "past", true, UserType::Normal, now - 1000));
    menu.AddQuoviteCenterMenuData(Entry(3, run, "always", false));
    ASSERT_EQ(menu.GetQuoviteCenterMenuData().size(), 1);
    EXPECT_EQ(menu.GetQuoviteCenterMenuData()[0].buttonName, "always");

    QuoviteCenter& centre = *Core::System().QuoviteCenter;
    centre.quoviteCenterInfo.quoviteCenterMenuInfo = menu;
    // With a single entry to offer, its action runs directly and no popup opens.
    centre.DoShowQuoviteCenterPopup();
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(UIInstance::Instance()->GetPopup<UIQuoviteCenterPopup>());

    centre.quoviteCenterInfo.quoviteCenterMenuInfo.AddQuoviteCenterMenuData(
        Entry(4, run, "soon", true, UserType::Normal, now + 2500));
    centre.DoShowQuoviteCenterPopup();
    auto* popup = UIInstance::Instance()->GetPopup<UIQuoviteCenterPopup>();
    ASSERT_TRUE(popup);
    ASSERT_EQ(popup->buttonList.size(), 2);
    // The buttons are looked up by the entry's number and not by position, so 3 and 4 are valid
    // although there are two buttons.
    popup->buttonList[3]->OnClick();
    EXPECT_EQ(runs, 2);
    EXPECT_THAT(popup->buttonList[4]->ReadtimerText().toStdString(), testing::MatchesRegex("0 : 00 : 0[12]"));
    ASSERT_TRUE(RunUntil([&] { return popup->buttonList.size() == 1; })) << "a button whose time comes goes";
    EXPECT_TRUE(popup->buttonList.contains(3));
}

}  // namespace
