/*
 * Tests the community centre and its shop from the countdown to closing time, including
 * redemption, refusal and the history on the boards. The backend's shop-window command sets the
 * times, and the app's centre state follows: 1 while purchases are still to begin, 0 once they are
 * open. Most tests open the centre, sign users in, wait for the state in the app, and only then
 * tap the NPC or read the boards. Fandom points are shared by the fans of one star, so a purchase
 * by one user changes what others see.
 */
#include <QJsonArray>
#include <QJsonObject>

#include "journeys/Journey.h"
#include "support/Bot.h"

using testing::HasSubstr;

namespace {

class Shop : public Journey {
protected:
    // Runs before each test. The running event is needed for the NPC to open the shop, and the
    // 500000 points are the balance that the later sums start from: 500,000 less 120,000 is
    // 380,000, and less 20,000 is 360,000.
    void SetUp() override {
        backend.Admin({"event", "1"});
        backend.Admin({"vita", "Lunavelle", "500000"});
    }
    // The centre opened for viewing a minute ago; purchases begin `begin` seconds from now.
    void OpenCentre(const QString& begin) { backend.Admin({"shop-window", "-60", "86400", begin, "3600"}); }

    // The role is given before the sign-in, so the app starts with it. Users signed in without it,
    // such as Bobster, can open the shop but have their redemption refused.
    App& Ambassador() {
        const support::MemberKey key = backend.AddMember("Amberly", {"--star", "2"});
        backend.Admin({"role", "Amberly", "ambassador"});
        return SignedIn("Amberly", key);
    }
    // The fixed starting spot for looking at the centre. FaceBoards uses the same third value, so
    // going closer keeps the direction.
    static void FaceCentre(App& app) { app.Do({"stand", "-11", "0", "262"}); }
    // Close before the middle board, for a look at its rows.
    static void FaceBoards(App& app) {
        // The target lies 70 percent of the way from the avatar to the board: with the avatar at 0
        // and the board at 10, it stands at 7. It depends on the current position, so calling this
        // twice goes closer still; call FaceCentre first for a repeatable spot.
        const QJsonValue board = app.Do({"where", "QuoviteCenterHologramInfoBoard1"});
        const QJsonValue me = app.Do({"me"});
        const auto near = [&](const char* axis) {
            return QString::number(me[axis].toDouble() * 0.3 + board[axis].toDouble() * 0.7);
        };
        app.Do({"stand", near("x"), near("z"), "262"});
    }
    // Waits until the app itself reports the state, then returns the very snapshot that matched,
    // so callers can inspect curves and boards without asking again.
    static QJsonObject CentreIn(App& app, int state) {
        return app
            .Until({"community-centre"}, [state](const QJsonValue& centre) { return centre["state"].toInt() == state; })
            .toObject();
    }
    // Matches a whole row of the history board, not a part of one, and asks the app anew on each
    // call.
    static bool BoardsList(App& app, const QString& row) {
        const QJsonValue rows = app.Do({"community-centre"})["boards"]["QuoviteCenterHologramInfoBoard0"]["rows"];
        return rows.toArray().contains(row);
    }
    // Card, detail, confirmation: answers the result's title.
    static std::string Redeem(App& app, const QString& card) {
        // The later taps name their popup because both have an okButton. The result popup is left
        // open, so the caller closes it when the shop is needed again.
        app.Tap(card);
        app.Tap("UIFandomShopItemDetailPopup/okButton");
        app.Tap("UIFandomShopItemPurchasePopup/okButton");
        const std::string title = app.Read("UIFandomShopResultPopup/titleText");
        return title;
    }
};

TEST_F(Shop, BeforePurchasesTheCentreCountsDownAndTheShopSaysClosed) {
    OpenCentre("240");
    App& amber = Ambassador();
    FaceCentre(amber);
    const QJsonObject centre = CentreIn(amber, 1);
    // Purchases begin in 240 seconds, so the hours read 00 and the minutes stay below ten. The
    // match stops before the first digit that changes while the test runs.
    EXPECT_THAT(centre["curves"]["BezierController1"].toString().toStdString(), HasSubstr("Available in 00:0"));
    EXPECT_EQ(centre["curves"]["BezierController0"].toString(), "       QUOVITE CENTER       ");
    EXPECT_EQ(centre["boards"]["QuoviteCenterHologramInfoBoard1"]["rows"][0].toString(), "Cafe Cup Sleeves 20000");
    EXPECT_TRUE(amber.Do({"where", "NPCBubbleImage0"})["active"].toBool());
    amber.Shot("centre-viewing", 1.5);
    amber.Do({"stand", "0", "0", "262"});
    amber.Shot("centre-ring", 1);
    // The ring shot moved the avatar to another place, and FaceBoards works from wherever it
    // stands.
    FaceCentre(amber);
    FaceBoards(amber);
    amber.Shot("centre-boards-prices", 1);
    FaceCentre(amber);

    amber.Do({"tapthing", "Coco"});
    amber.WaitFor("FandomShopItemView");
    EXPECT_EQ(amber.Read("FandomNameText"), "Moonpetals");
    // Polls for the balance instead of reading it once, as the window can be there before the
    // number is.
    amber.Until({"read", "VitaPointText"}, [](const QJsonValue& text) { return text.toString() == "500,000"; });
    EXPECT_THAT(amber.Read("TimerText"), HasSubstr("Available in 00:0"));
    amber.Shot("shop-window");

    amber.Tap("FandomShopItemContent");
    EXPECT_EQ(amber.Read("UIFandomShopItemDetailPopup/titleText"), "Cafe Cup Sleeves");
    EXPECT_FALSE(amber.Do({"read", "leftArrowButton", "enabled"}).toBool());
    amber.Shot("shop-detail");
    // Five steps lead from the first item to the last of six, where the right arrow has to be
    // disabled as the left one was at the first.
    for (int i = 0; i < 5; ++i) amber.Tap("rightArrowButton");
    EXPECT_EQ(amber.Read("UIFandomShopItemDetailPopup/titleText"), "Music Class Gift");
    EXPECT_FALSE(amber.Do({"read", "rightArrowButton", "enabled"}).toBool());
    amber.Tap("UIFandomShopItemDetailPopup/okButton");
    EXPECT_THAT(amber.Read("desc1Text"), HasSubstr("Music Class Gift"));
    amber.Shot("shop-confirmation");
    amber.Tap("UIFandomShopItemPurchasePopup/okButton");
    EXPECT_EQ(amber.Read("UIFandomShopResultPopup/titleText"), "Closed");
    amber.Shot("shop-closed-result");
    amber.Tap("UIFandomShopResultPopup/okButton");
    amber.WaitGone("UIFandomShopItemPurchasePopup");
    EXPECT_EQ(backend.Admin({"purchases"}), "") << "nothing was sent";
}

TEST_F(Shop, ARedemptionSpendsTheFandomsPointsAndEveryoneSeesIt) {
    // Purchases began a second ago, so the centre is in state 0 from the start.
    OpenCentre("-1");
    App& amber = Ambassador();
    App& bobby = SignedIn("Bobster", {"--star", "2"});
    FaceCentre(amber);
    FaceCentre(bobby);
    // Waits for Bobby's centre to be open before Amber buys, so that the row he sees later arrives
    // as news.
    CentreIn(bobby, 0);

    amber.Do({"tapthing", "Coco"});
    amber.Until({"read", "VitaPointText"}, [](const QJsonValue& text) { return text.toString() == "500,000"; });
    EXPECT_THAT(amber.Read("TimerText"), HasSubstr("left"));
    EXPECT_EQ(Redeem(amber, "FandomShopItemContent#2"), "Redeemed!");
    // 500,000 less the 120,000 of the Plaza Billboard. It is read while the result popup is still
    // open.
    EXPECT_EQ(amber.Read("VitaPointText"), "380,000") << "the balance is lower before the result is read";
    amber.Shot("shop-redeemed");
    amber.Tap("UIFandomShopResultPopup/okButton");
    amber.WaitFor("FandomShopItemView");

    // The polled value is ignored; BoardsList fetches its own, and the command only sets the pace.
    bobby.Until({"community-centre"},
                [&](const QJsonValue&) { return BoardsList(bobby, "[Moonpetals] has redeemed Plaza Billboard."); });
    FaceBoards(bobby);
    bobby.Shot("centre-boards-history", 1);
    FaceCentre(bobby);
    bobby.Do({"tapthing", "Coco"});
    EXPECT_EQ(Redeem(bobby, "FandomShopItemContent"), "Failed to process");
    EXPECT_THAT(backend.Admin({"purchases"}).toStdString(), HasSubstr("Plaza Billboard\t120000"));
    // Purchases are listed one to a line, so no line break means that Amber's is the only one.
    EXPECT_EQ(backend.Admin({"purchases"}).count('\n'), 0) << "Bobby sent nothing";

    // More than the fandom has: refused, and the balance stays.
    EXPECT_EQ(Redeem(amber, "FandomShopItemContent#5"), "Failed to process");
    EXPECT_EQ(amber.Read("VitaPointText"), "380,000");
    amber.Tap("UIFandomShopResultPopup/okButton");

    // A new catalogue: the window that shows the old one is refused, and the next opening brings the new one.
    backend.ReplaceCdnFile("ContentData/TableVersions.txt",
                           "name,version\nStringTable,1\nItem,1\nFandomShopCatalogue,2\nFandomShopOperation,9\n"
                           "ProductPackageComposition,1\n");
    EXPECT_EQ(Redeem(amber, "FandomShopItemContent"), "Failed to process");
    amber.Tap("UIFandomShopResultPopup/okButton");
    amber.Tap("ExitButton");
    amber.WaitGone("FandomShopItemView");
    amber.Do({"tapthing", "Coco"});
    amber.WaitFor("FandomShopItemView");
    EXPECT_EQ(Redeem(amber, "FandomShopItemContent"), "Redeemed!");
    // The reopened shop sells the first item at 20,000, which takes 380,000 to 360,000. The
    // refused attempts in between cost nothing.
    EXPECT_EQ(amber.Read("VitaPointText"), "360,000");
}

TEST_F(Shop, ClosingTheShopLeavesTheInfoAndTellsEveryoneWhoOpenedIt) {
    OpenCentre("-1");
    App& amber = Ambassador();
    App& bobby = SignedIn("Bobster", {"--star", "2"});
    for (App* app : {&amber, &bobby}) {
        FaceCentre(*app);
        CentreIn(*app, 0);
        app->Do({"tapthing", "Coco"});
        app->WaitFor("FandomShopItemView");
    }
    // Bobby leaves the shop before it closes, which shows below that the closing popup goes to
    // everyone who opened it and not just to those still inside.
    bobby.Tap("ExitButton");
    bobby.WaitGone("FandomShopItemView");
    amber.Tap("InfoButton");
    amber.WaitFor("UIFandomShopInfoPopup");
    amber.Shot("shop-info");

    // Both the viewing and the purchase window now ended a minute ago, so the centre closes at
    // once for the two apps.
    backend.Admin({"shop-window", "-600", "-60", "-600", "-60"});
    for (App* app : {&amber, &bobby}) {
        app->WaitFor("UIFandomShopClosePopup");
        EXPECT_EQ(app->Read("UIFandomShopClosePopup/titleText"), "Sorry, time's up!");
        EXPECT_FALSE(app->Has("FandomShopItemView"));
        EXPECT_FALSE(app->Do({"where", "QuoviteCenterRing"})["active"].toBool());
        EXPECT_FALSE(app->Do({"where", "NPCBubbleImage0"})["active"].toBool());
    }
    EXPECT_TRUE(amber.Has("UIFandomShopInfoPopup"));
    amber.Shot("shop-time-up");

    // With no event running, the NPC opens nothing.
    bobby.Tap("UIFandomShopClosePopup/okButton");
    // The centre is opened again and state 0 awaited, so the missing event is what keeps the shop
    // shut, not a closed centre.
    backend.Admin({"event", "0"});
    OpenCentre("-1");
    CentreIn(bobby, 0);
    bobby.Do({"tapthing", "Coco"});
    // Gives a popup time to appear; an immediate check would pass even if one were on its way.
    bobby.Do({"pass", "2"});
    EXPECT_FALSE(bobby.Has("UIFandomShopPopup"));
}

TEST_F(Shop, BackFromAPartyRoomTheCentreShowsTheNewStateAndQueuesBatchesFiveSecondsApart) {
    OpenCentre("600");
    App& carol = SignedIn("Carolyn", {"--star", "2"});
    // Makes sure that the app has seen the old state before it leaves the lobby, so state 0 on the
    // return is a real change.
    CentreIn(carol, 1);
    carol.Do({"join", "Lunavelle"});
    carol.Until({"room"}, [](const QJsonValue& room) { return room.toString() == "Lunavelle"; });

    // The bot sends purchases straight to the backend, without the shop's windows, so they can
    // follow each other quickly.
    support::Bot buyer(backend, "Buyer", {"--star", "2"});
    backend.Admin({"role", "Buyer", "ambassador"});
    OpenCentre("-1");
    const auto redeem = [&buyer] {
        const protocol::Object reply =
            buyer.Request(Packet::PACKET_FANDOMSHOP_PURCHASE, protocol::Object()
                                                                  .PutText(Flag::FLAG_DATA_VERSION, "1")
                                                                  .PutLong(Flag::FLAG_CATALOGUE_ID, 1)
                                                                  .PutText(Flag::FLAG_STAR_NAME, ""));
        // A failed ASSERT ends only this lambda, not the test, and it needs the lambda to return
        // nothing.
        ASSERT_TRUE(reply.GetBool(Flag::FLAG_SUCCESS));
    };
    // These happen while Carol is in the party room, so the lobby has to show her all three when
    // she comes back.
    for (int i = 0; i < 3; ++i) redeem();

    // Without a room name, join leads to the lobby.
    carol.Do({"join"});
    const QJsonObject back = CentreIn(carol, 0);
    EXPECT_THAT(back["curves"]["BezierController1"].toString().toStdString(), HasSubstr(" left "));
    const auto rowsIn = [](const QJsonValue& centre) {
        return centre["boards"]["QuoviteCenterHologramInfoBoard0"]["rows"].toArray().size();
    };
    const auto shown = [&] { return rowsIn(carol.Do({"community-centre"})); };
    carol.Until({"community-centre"}, [&](const QJsonValue& centre) { return rowsIn(centre) == 3; });
    // The buffered history shows at once, and the chain's own request for it brings the same rows, which wait their
    // turn behind them.
    carol.Do({"pass", "6"});
    // Three more, each a batch of the newest history: the board shows three rows, so each waits its turn.
    const double start = carol.SecondsSinceLaunch();
    for (int i = 0; i < 3; ++i) redeem();
    QList<double> arrivals;
    for (const int rows : {4, 5, 6}) {
        // Waits for at least this many rows, then the next line asks for exactly that many. Two
        // batches landing together would give 5 where 4 is expected and fail.
        carol.Until({"community-centre"}, [&](const QJsonValue& centre) { return rowsIn(centre) >= rows; });
        EXPECT_EQ(shown(), rows) << "oldest first";
        arrivals.append(carol.SecondsSinceLaunch() - start);
    }
    ASSERT_EQ(arrivals.size(), 3);
    // Five seconds of the app's game time each, which a loaded machine stretches: none comes early.
    for (const double wait : {arrivals[0], arrivals[1] - arrivals[0], arrivals[2] - arrivals[1]}) {
        EXPECT_GE(wait, 4);
        EXPECT_LE(wait, 12);
    }
}

}  // namespace
