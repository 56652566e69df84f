/*
 * Walks the fandom shop from opening to redemption against a connection whose replies the tests
 * write themselves. Table rows, the operation window, the user's role and the centre's state are
 * set up first; OpenShop then tells a new controller that loading is complete, and the window,
 * detail, confirmation and result popups follow from clicks. A purchase goes out only if role and
 * state allow it, and its reply decides which popup closes, which opens and whether the balance
 * changes. The requests recorded by ConnectedApp show what was sent.
 */
#include "app/Core.h"
#include "app/GameInstance.h"
#include "data/StaticTableManager.h"
#include "data/TableVersionChecker.h"
#include "engine/Clock.h"
#include "engine/Loop.h"
#include "fandom/centre/QuoviteCenter.h"
#include "fandom/points/VitaPoints.h"
#include "fandom/shop/FandomShopController.h"
#include "fandom/shop/FandomShopPopups.h"
#include "net/ExtensionRequestManager.h"
#include "net/ResponseListener.h"
#include "ui/UIInstance.h"
#include "ui/popups/UIErrorPopup.h"
#include "unit/AppTest.h"
#include "unit/net/ConnectedApp.h"

using protocol::Object;
using Result = FandomShopInfo::ResultType;

namespace {

// Connected to a server that answers nothing by itself: the replies are the test's.
class Shop : public ConnectedApp {
protected:
    // After the connection: the server's settings are read when it is first used.
    void SetUp() override {
        ConnectedApp::SetUp();
        // The shop asks the version checker whether its tables were loaded, not whether rows
        // exist, so the rows added below would not be enough to open it.
        for (const char* table : {"FandomShopCatalogue", "ProductPackageComposition", "Item"})
            Core::System().TableVersionChecker->SetLoadResult({table, "1"}, true);
        Item::ToData({"1", "Currency", "VitaPoint", "None", "Play"});
        // The rows go in as 3, 1, 2 while their sorting indexes are 3, 1, 2 as well, so a list
        // shown as 1, 2, 3 proves the sort and not the order of insertion. The markup in this name
        // is there to show where it must be escaped.
        FandomShopCatalogue::ToData({"3", "Plaza <b>Billboard</b>", "", "a week", "1003", "1", "120000", "3", "2"});
        FandomShopCatalogue::ToData({"1", "Cup Sleeves", "", "", "1001", "1", "20000", "1", "7"});
        FandomShopCatalogue::ToData({"2", "Gallery Wall", "", "", "1002", "1", "1234567", "2", "0"});
        SetWindow(-60, 3600);
        Game().UserType = UserType::Ambassador;
        Game().FandomNameOfUserType = "Moonpetals";
        Game().StarNameOfUserType = "Lunavelle";
        Centre().CurrentQuoviteCenterState = QuoviteCenterState::Open;
    }

    // Opens at `open` and closes at `close`, in seconds from now; purchases begin in half a minute and run a day.
    void SetWindow(qint64 open, qint64 close) {
        // The four times are taken from one reading of the engine's clock, so their distances are
        // exact and follow a date set by a test.
        const QDateTime now = engine::Clock::Get().UtcNow();
        // Refill replaces the earlier rows with what the callback adds, so each call leaves one
        // operation row, and an empty callback leaves none.
        Core::System().StaticTableManager->Refill(StaticTableType::FandomShop, [&] {
            FandomShopOperation::ToData({"1", now.addSecs(open).toString(Qt::ISODateWithMs),
                                         now.addSecs(close).toString(Qt::ISODateWithMs),
                                         now.addSecs(30).toString(Qt::ISODate), now.addDays(1).toString(Qt::ISODate)});
        });
    }
    // Each call gives the centre a new controller. The common strings are put in by hand and the
    // load callback is called directly, so no loading takes place; whether the window opens is
    // left to the controller's own checks. The test has to set window times, role and state before
    // this.
    FandomShopController& OpenShop() {
        Centre().FandomShopController = new FandomShopController(&Centre());
        Centre().FandomShopController->fandomShopCommonStrings.emplace();
        Centre().FandomShopController->DoOnCallBackLoadComplete(true);
        return *Centre().FandomShopController;
    }
    template <class T>
    static T* Popup() {
        // The result is null when no such popup is open, which the tests use as their check for
        // absence.
        return UIInstance::Instance()->GetPopup<T>();
    }
    // One text per card, name/price/badge, where -1 means that no badge is drawn.
    static QStringList Cards(const UIFandomShopPopup& window) {
        QStringList cards;
        for (int i = 0; i < window.FandomShopItemView->Count(); ++i) {
            const auto card = window.FandomShopItemView->At<FandomShopItemCard>(i);
            cards.append(card.name + '/' + card.price + '/' + QString::number(card.badge));
        }
        return cards;
    }
    static void Reply(const Object& reply) {
        ResponseListener::Instance()->Dispatch(Packet::PACKET_FANDOMSHOP_PURCHASE, reply);
    }

    static GameInstance& Game() { return *GameInstance::Instance(); }
    static QuoviteCenter& Centre() { return *Core::System().QuoviteCenter; }
};

TEST_F(Shop, TheWindowOpensOnlyWithinItsTimesAndWithItsTablesLoaded) {
    // The limits are missed by one second on each side: the first window opens a second from now,
    // the second closed a second ago.
    for (const auto& [open, close] : {std::pair{1, 3600}, std::pair{-3600, -1}}) {
        SetWindow(open, close);
        OpenShop();
        EXPECT_FALSE(Popup<UIFandomShopPopup>()) << open << ' ' << close;
    }
    Core::System().StaticTableManager->Refill(StaticTableType::FandomShop, [] {});
    OpenShop();
    EXPECT_FALSE(Popup<UIFandomShopPopup>()) << "no operation row, no window";
    SetWindow(-60, 3600);
    TableVersionChecker& versions = *Core::System().TableVersionChecker;
    // The reload of version 2 fails, but the load of version 1 recorded in SetUp still counts.
    versions.SetLoadResult({"Item", "2"}, false);
    OpenShop();
    ASSERT_TRUE(Popup<UIFandomShopPopup>()) << "a failed reload leaves the rows of the earlier load to show";
    Popup<UIFandomShopPopup>()->OnClick_Exit();
    // A fresh checker forgets which tables were loaded while their rows stay in memory. That
    // separates this case from the one above: Item now has a failed load and no earlier success.
    versions = TableVersionChecker();
    for (const char* table : {"FandomShopCatalogue", "ProductPackageComposition"})
        versions.SetLoadResult({table, "1"}, true);
    versions.SetLoadResult({"Item", "1"}, false);
    OpenShop();
    EXPECT_FALSE(Popup<UIFandomShopPopup>()) << "a table that never loaded in this run, though rows are held";
    versions.SetLoadResult({"Item", "1"}, true);

    // The window times are set again so that they count from now before the contents are checked.
    SetWindow(-60, 3600);
    OpenShop();
    UIFandomShopPopup* window = Popup<UIFandomShopPopup>();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->ReadFandomNameText(), "Moonpetals");
    // Sorted by sorting index; the Hot badge for 2, none for 0 and none for a value the shop does not know.
    EXPECT_EQ(Cards(*window),
              (QStringList{"Cup Sleeves/20,000/-1", "Gallery Wall/1,234,567/-1", "Plaza <b>Billboard</b>/120,000/1"}));
    EXPECT_EQ(window->FandomShopCategoryView->Count(), 2) << "\"All\" and the hidden loading tip";
    EXPECT_TRUE(window->FandomShopCategoryView->At<FandomShopCategoryRow>(0).isSelected);
    // Purchases end a day after SetWindow, with fractions of a second cut off, so the time left is
    // a day at most: it reads "23:..." or, with nothing yet elapsed, "1 day 00:...".
    EXPECT_THAT(window->ReadTimerText().toStdString(), testing::MatchesRegex("  (23|1 day 00):[0-9:]+ left "));
    // The points change while the window is open, and its text must follow without the window
    // being opened again.
    fandom::UpdateVitaPoints(1'234'567);
    EXPECT_EQ(window->ReadVitaPointText(), "1,234,567");
}

// The centre's state picks what is counted. Before purchases begin, 30 seconds ahead, the pattern
// accepts 20 to 39 seconds, which leaves room for a slow run. In the closed state the window still
// opens, as its own times allow it, but with an empty timer.
TEST_F(Shop, TheWindowCountsToTheStartOfPurchasesOrTheirEndOrNotAtAll) {
    const struct {
        QuoviteCenterState state;
        const char* pattern;
    } cases[] = {
        {QuoviteCenterState::OpenButCantBuy, "  Available in 00:00:[23][0-9] "},
        {QuoviteCenterState::Open, "  [0-9: ayds]+ left "},
        {QuoviteCenterState::Close, ""},
    };
    for (const auto& test : cases) {
        Centre().CurrentQuoviteCenterState = test.state;
        OpenShop();
        UIFandomShopPopup* window = Popup<UIFandomShopPopup>();
        ASSERT_TRUE(window);
        EXPECT_THAT(window->ReadTimerText().toStdString(), testing::MatchesRegex(test.pattern));
        // The window is closed in each round, so the next one finds the popup made for its own
        // state.
        window->OnClick_Exit();
        EXPECT_FALSE(Popup<UIFandomShopPopup>());
    }
}

TEST_F(Shop, AfterAPauseTheCountdownStartsAgainFromTheClock) {
    engine::Clock& clock = engine::Clock::Get();
    // The clock is given a date of its own first, so that the jump below is measured from a known
    // point.
    clock.SetDate(clock.UtcNow());
    OpenShop();
    UIFandomShopPopup* window = Popup<UIFandomShopPopup>();
    ASSERT_TRUE(window);
    // Reads the first word of the timer as hours:minutes:seconds. Parts that are missing count as
    // 0, since value() gives an empty string beyond the end.
    const auto secondsLeft = [&] {
        const QStringList parts = window->ReadTimerText().trimmed().split(' ').value(0).split(':');
        return parts.value(0).toInt() * 3600 + parts.value(1).toInt() * 60 + parts.value(2).toInt();
    };
    const int before = secondsLeft();
    // The date moves on by 600 seconds while the loop is paused, so no frames count them. A timer
    // that only subtracts frame time would still show the old value after the pause; one that
    // reads the clock again has lost the 600. The tolerance of 2 covers the seconds that run
    // during the test.
    engine::Loop::Get().SetPaused(true);
    clock.SetDate(clock.UtcNow().addSecs(600));
    engine::Loop::Get().SetPaused(false);
    // The window needs frames after the pause to refresh its text.
    Frames(2);
    EXPECT_NEAR(secondsLeft(), before - 600, 2);
}

TEST_F(Shop, TheDetailPagesWithArrowsThatStopAtTheEnds) {
    OpenShop();
    UIFandomShopPopup* window = Popup<UIFandomShopPopup>();
    window->OnClick_Item(0);
    UIFandomShopItemDetailPopup* detail = Popup<UIFandomShopItemDetailPopup>();
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->ReadtitleText(), "Cup Sleeves");
    EXPECT_FALSE(detail->ReadleftArrowEnabled());
    EXPECT_TRUE(detail->ReadrightArrowEnabled());
    detail->OnClick_Right();
    // Two steps lead from the first of three items to the last. The press further down, with the
    // arrow already off, must neither wrap round nor run past the end.
    detail->OnClick_Right();
    EXPECT_EQ(Popup<UIFandomShopItemDetailPopup>(), detail) << "paging redraws the same popup";
    EXPECT_EQ(detail->ReadtitleText(), "Plaza <b>Billboard</b>");
    EXPECT_EQ(detail->ReadcautionText(), "a week");
    EXPECT_TRUE(detail->ReadleftArrowEnabled());
    EXPECT_FALSE(detail->ReadrightArrowEnabled());
    detail->OnClick_Right();
    EXPECT_EQ(detail->ReadtitleText(), "Plaza <b>Billboard</b>");

    detail->OnClick_Ok();
    EXPECT_FALSE(Popup<UIFandomShopItemDetailPopup>()) << "the confirmation replaces the detail";
    UIFandomShopItemPurchasePopup* confirmation = Popup<UIFandomShopItemPurchasePopup>();
    ASSERT_TRUE(confirmation);
    // The name stands inside coloured markup here, so its own tags have to be escaped or they
    // would be read as formatting. The detail's title above keeps the name as it is.
    EXPECT_EQ(confirmation->Readdesc1Text(),
              "<color=#A969FF>Do you want to redeem \"Plaza &lt;b&gt;Billboard&lt;/b&gt;\"?</color>");
}

// CanPurchaseItem does more than answer: on a refusal it also opens the result popup with the
// reason. An ambassador outside the purchase time reads "Closed", other roles read the general
// failure text, and the NotReady state does not hold an ambassador back.
TEST_F(Shop, OnlyAnAmbassadorSendsAndOnlyWhilePurchasesRun) {
    OpenShop();
    const struct {
        UserType role;
        QuoviteCenterState state;
        bool mayBuy;
        std::optional<QString> result;
    } cases[] = {
        {UserType::Ambassador, QuoviteCenterState::OpenButCantBuy, false, "Closed"},
        {UserType::Normal, QuoviteCenterState::Open, false, "Failed to process"},
        {UserType::Moderator, QuoviteCenterState::AlmostOpen, false, "Failed to process"},
        {UserType::Ambassador, QuoviteCenterState::Open, true, std::nullopt},
        {UserType::Ambassador, QuoviteCenterState::NotReady, true, std::nullopt},
    };
    for (const auto& test : cases) {
        Game().UserType = test.role;
        Centre().CurrentQuoviteCenterState = test.state;
        EXPECT_EQ(shop::CanPurchaseItem(), test.mayBuy);
        UIFandomShopResultPopup* result = Popup<UIFandomShopResultPopup>();
        EXPECT_EQ(result ? std::optional(result->ReadtitleText()) : std::nullopt, test.result);
        // The popup is dismissed so that the next case, above all one that expects none, does not
        // find it still open.
        if (result) result->OnClick_Ok();
    }
}

// Uses the bare connection without the catalogue, window times and controller of Shop, which shows
// that a redemption request needs none of them.
class ShopRequest : public ConnectedApp {};

TEST_F(ShopRequest, OnlyAnAmbassadorsRedemptionLeavesWithTheOwnStarTheVersionAndTheProduct) {
    GameInstance& game = *GameInstance::Instance();
    QuoviteCenter& centre = *Core::System().QuoviteCenter;
    Core::System().TableVersionChecker->SetLoadResult({"FandomShopCatalogue", "4"}, true);
    // The two star names differ on purpose of the check below: the request must carry myStarName,
    // and mixing it up with StarNameOfUserType would show at once.
    game.myStarName = "Kitewright";
    game.StarNameOfUserType = "Lunavelle";
    const struct {
        UserType role;
        QuoviteCenterState state;
    } refused[] = {{UserType::Ambassador, QuoviteCenterState::OpenButCantBuy},
                   {UserType::Normal, QuoviteCenterState::Open},
                   {UserType::Moderator, QuoviteCenterState::AlmostOpen}};
    for (const auto& test : refused) {
        game.UserType = test.role;
        centre.CurrentQuoviteCenterState = test.state;
        shop::RequestPurchaseItem(3);
        // Nothing may have left for the server, which is a stronger check than the popup alone.
        EXPECT_TRUE(Requests(Packet::PACKET_FANDOMSHOP_PURCHASE).isEmpty()) << static_cast<int>(test.role);
        if (auto* result = UIInstance::Instance()->GetPopup<UIFandomShopResultPopup>()) result->OnClick_Ok();
    }
    game.UserType = UserType::Ambassador;
    centre.CurrentQuoviteCenterState = QuoviteCenterState::Open;
    shop::RequestPurchaseItem(3);
    const QList<Object> sent = Requests(Packet::PACKET_FANDOMSHOP_PURCHASE);
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].GetText(Flag::FLAG_STAR_NAME), "Kitewright") << "the user's own star, not the role's";
    // The version recorded for the catalogue table travels with the request, so it is the "4" set
    // above and not a constant.
    EXPECT_EQ(sent[0].GetText(Flag::FLAG_DATA_VERSION), "4");
    EXPECT_EQ(sent[0].GetLong(Flag::FLAG_CATALOGUE_ID), 3);
}

TEST_F(Shop, AReplyClosesTheConfirmationAndShowsItsResult) {
    FandomShopController& shop = OpenShop();
    // Goes from the window through detail and confirmation to a pressed OK, so the window must be
    // open and the result popup of the round before dismissed. The button goes off with the press
    // and stays off until the reply.
    const auto confirm = [&] {
        Popup<UIFandomShopPopup>()->OnClick_Item(1);
        Popup<UIFandomShopItemDetailPopup>()->OnClick_Ok();
        UIFandomShopItemPurchasePopup* confirmation = Popup<UIFandomShopItemPurchasePopup>();
        confirmation->OnClick_Ok();
        EXPECT_FALSE(confirmation->ReadokEnabled()) << "a second press sends nothing";
    };
    fandom::UpdateVitaPoints(500'000);
    confirm();
    // An error code of 0 is not a success by itself; FLAG_SUCCESS must be there and true. Without
    // it the 380,000 in the same reply is ignored and the balance stays at 500,000.
    Reply(Object().PutInt(Flag::FLAG_ERROR_CODE, 0).PutLong(Flag::FLAG_VITAPOINTS, 380'000));
    EXPECT_EQ(Popup<UIFandomShopResultPopup>()->ReadtitleText(), "Failed to process") << "no FLAG_SUCCESS";
    EXPECT_FALSE(Popup<UIFandomShopItemPurchasePopup>());
    EXPECT_EQ(Popup<UIFandomShopPopup>()->ReadVitaPointText(), "500,000");
    Popup<UIFandomShopResultPopup>()->OnClick_Ok();

    confirm();
    Reply(Object().PutText(Flag::FLAG_ERROR_CODE, "E798").PutText(Flag::FLAG_ERROR_MESSAGE, "refused"));
    EXPECT_EQ(Popup<UIFandomShopResultPopup>()->ReadtitleText(), "Failed to process") << "a code as text";
    Popup<UIFandomShopResultPopup>()->OnClick_Ok();

    confirm();
    // With the success flag the balance is taken from the reply, not worked out from the price:
    // 380,000 replaces 500,000 although the item costs 1,234,567.
    Reply(Object()
              .PutBool(Flag::FLAG_SUCCESS, true)
              .PutLong(Flag::FLAG_VITAPOINTS, 380'000)
              .PutInt(Flag::FLAG_ERROR_CODE, 0));
    EXPECT_EQ(Popup<UIFandomShopResultPopup>()->ReadtitleText(), "Redeemed!");
    EXPECT_EQ(Popup<UIFandomShopPopup>()->ReadVitaPointText(), "380,000");
    Popup<UIFandomShopResultPopup>()->OnClick_Ok();
    EXPECT_TRUE(Popup<UIFandomShopPopup>()) << "back to the window";

    confirm();
    // The balance arrives as text and cannot be used. The purchase still counts, and the window
    // keeps the 380,000 from the reply before.
    Reply(Object().PutBool(Flag::FLAG_SUCCESS, true).PutText(Flag::FLAG_VITAPOINTS, "lots"));
    EXPECT_EQ(Popup<UIFandomShopResultPopup>()->ReadtitleText(), "Redeemed!") << "a success without a balance";
    EXPECT_EQ(Popup<UIFandomShopPopup>()->ReadVitaPointText(), "380,000");
    Popup<UIFandomShopResultPopup>()->OnClick_Ok();

    // The centre closes while the info is open: the window goes, the info stays, the closed popup opens.
    Popup<UIFandomShopPopup>()->OnClick_Info();
    ASSERT_TRUE(Popup<UIFandomShopInfoPopup>());
    shop.CloseFandomShopPopup();
    EXPECT_FALSE(Popup<UIFandomShopPopup>());
    EXPECT_TRUE(Popup<UIFandomShopInfoPopup>());
    ASSERT_TRUE(Popup<UIFandomShopClosePopup>());
    EXPECT_EQ(Popup<UIFandomShopClosePopup>()->titleText, "Sorry, time's up!");
}

// No answer: the confirmation stays with OK on again, and nothing shows as bought. The hand-made success after that
// stands for an answer that comes late: the server has done it, so it shows.
TEST_F(Shop, AnUnansweredPurchaseIsNotShownAsBoughtAndALateAnswerStillCounts) {
    OpenShop();
    Popup<UIFandomShopPopup>()->OnClick_Item(1);
    Popup<UIFandomShopItemDetailPopup>()->OnClick_Ok();
    UIFandomShopItemPurchasePopup* confirmation = Popup<UIFandomShopItemPurchasePopup>();
    confirmation->OnClick_Ok();
    // The request must have gone out exactly once; otherwise the wait below would not test a
    // missing answer.
    EXPECT_EQ(Requests(Packet::PACKET_FANDOMSHOP_PURCHASE).size(), 1);
    // One second beyond the limit makes sure that the timeout has run.
    Pass(ExtensionRequestManager::ReplyTimeout + 1);
    ASSERT_EQ(Popup<UIFandomShopItemPurchasePopup>(), confirmation);
    EXPECT_TRUE(confirmation->ReadokEnabled());
    EXPECT_FALSE(Popup<UIFandomShopResultPopup>());
    ASSERT_TRUE(Popup<UIErrorPopup>());
    EXPECT_EQ(Popup<UIErrorPopup>()->ErrorDesc.value(), "The server did not answer. Please try again.");

    // The handler does not depend on a request still waiting: the reply closes the confirmation
    // and updates the balance even after the timeout was reported.
    Reply(Object().PutBool(Flag::FLAG_SUCCESS, true).PutLong(Flag::FLAG_VITAPOINTS, 380'000));
    EXPECT_FALSE(Popup<UIFandomShopItemPurchasePopup>());
    ASSERT_TRUE(Popup<UIFandomShopResultPopup>());
    EXPECT_EQ(Popup<UIFandomShopResultPopup>()->ReadtitleText(), "Redeemed!");
    EXPECT_EQ(Popup<UIFandomShopPopup>()->ReadVitaPointText(), "380,000");
}

TEST_F(Shop, APurchaseWithoutAConnectionIsNotSentAndSaysTheConnectionWasLost) {
    OpenShop();
    Popup<UIFandomShopPopup>()->OnClick_Item(1);
    Popup<UIFandomShopItemDetailPopup>()->OnClick_Ok();
    // The connection is cut after the confirmation has opened and before OK is pressed, so the
    // loss is met at the moment of sending.
    Drop();
    UIFandomShopItemPurchasePopup* confirmation = Popup<UIFandomShopItemPurchasePopup>();
    ASSERT_TRUE(confirmation) << "a loss outside a room leaves the shop open";
    confirmation->OnClick_Ok();
    // No time passes between the press and these checks, so the error comes at once and not
    // through the reply timeout, and OK can be pressed again after a reconnect.
    EXPECT_TRUE(confirmation->ReadokEnabled());
    ASSERT_TRUE(Popup<UIErrorPopup>());
    EXPECT_TRUE(Popup<UIErrorPopup>()->ErrorDesc.value().startsWith("Connection was lost"));
}

// Needs no app and no connection, as it only builds the model types. None is the one result
// without texts; title and description are present together or missing together.
TEST(ShopModel, ResultTextsAndLookups) {
    const FandomShopInfo::FandomShopCommonInfos texts;
    const struct {
        Result type;
        std::optional<QString> title;
    } results[] = {{Result::Success, "Redeemed!"},
                   {Result::NotAmbassador, "Failed to process"},
                   {Result::LessPoint, "Not enough points"},
                   {Result::Error, "Failed to process"},
                   {Result::Closed, "Closed"},
                   {Result::None, std::nullopt}};
    for (const auto& test : results) {
        const FandomShopInfo::FandomShopResultData data(test.type, texts);
        EXPECT_EQ(data.title, test.title);
        EXPECT_EQ(data.description.has_value(), test.title.has_value());
    }
    FandomShopInfo::FandomShopItemContainer items;
    // IndexOf takes an item id and gives -1 for one it does not hold, while ContentAt takes a
    // position and gives null outside the list. With a single item of id 4, the id is found at
    // position 0 and position 1 is already past the end.
    EXPECT_EQ(items.IndexOf(4), -1);
    items.AddList({.itemId = 4});
    EXPECT_EQ(items.IndexOf(4), 0);
    EXPECT_EQ(items.ContentAt(-1), nullptr);
    EXPECT_EQ(items.ContentAt(1), nullptr);
}

}  // namespace
