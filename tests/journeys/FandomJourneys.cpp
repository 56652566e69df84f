/*
 * Plays through an event in which fans earn points for stars, and checks the room's meter, the
 * lobby's chart board, the full chart, check-ins, missions and star pictures. Administrator
 * commands set the event's phase, the points, the clock and the faults, and the running apps have
 * to follow. Greetings and offers come with a lobby entry, so tests go out to a party room and
 * back to bring on the next one. Bots speak the protocol directly where the server's answer counts
 * rather than the screen. Points live on the server, so totals are compared there or through
 * another member's app.
 */
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>

#include "journeys/Journey.h"
#include "support/Bot.h"

namespace {

class Fandom : public Journey {
protected:
    // A single reading. For a change that is still on its way, the tests poll the same command
    // with Until.
    static QJsonObject Meter(App& app) { return app.Do({"vita-meter"}).toObject(); }

    // Out to a party room and back: a lobby entry brings the event's greetings and offers.
    static void ReenterLobby(App& app) {
        app.Do({"join", "VOLTHERRA"});
        // The arrival is awaited before the next join, so that the two moves do not overlap.
        ArriveIn(app, "VOLTHERRA");
        app.Do({"join", "Lobby"});
        ArriveIn(app, "Lobby");
    }

    // Signed in outside the event, which then starts: the next lobby entry brings the invitation to choose a star.
    App& InvitedFan(const QString& name, const QStringList& memberOptions) {
        // Signing in comes before the event on purpose: the test then controls which lobby entry
        // brings the invitation. The tip is still open on return, and the caller has to follow it
        // or put it off before using the lobby.
        App& app = SignedIn(name, memberOptions);
        backend.Admin({"event", "1"});
        ReenterLobby(app);
        app.WaitFor("UITipPopup");
        return app;
    }

    // Opens the chart and that star's panel from its search.
    static void FindInChart(App& app, const QString& typed, const QString& star) {
        app.Tap("leaderBoardBtn");
        app.Tap("searchButton");
        app.Type("searchInputfield", typed);
        // The typed text may be only part of the name; the row is tapped by its exact text.
        app.Tap("=" + star);
    }
};

TEST_F(Fandom, AFanFollowsTheTipChoosesAStarChecksInAndTheStarsRoomSeesItsMeterRise) {
    App& bobby = SignedIn("Bobbyfan", {"--star", "26"});
    bobby.Do({"join", "Arcoira"});
    ArriveIn(bobby, "Arcoira");
    // Read before InvitedFan starts the event, as the meter must appear in a room Bobby is already
    // standing in.
    EXPECT_EQ(Meter(bobby)["shown"], false) << "no event";

    App& annie = InvitedFan("Annabel", {"--star", "3"});
    bobby.Until({"vita-meter"}, [](const QJsonValue& meter) { return meter["shown"] == true; });
    EXPECT_EQ(Meter(bobby)["total"], "0");
    FollowEventStarTip(annie);
    annie.Tap("UIChooseEventStar/searchButton");
    annie.Type("searchInputfield", "ar");
    const int rows = annie.Do({"count", "EventStarsContent"}).toInt();
    annie.Type("searchInputfield", "AR");
    // The same number of rows for "ar" and "AR" shows that the search ignores case.
    EXPECT_EQ(annie.Do({"count", "EventStarsContent"}).toInt(), rows);
    annie.Shot("event-star-list");
    annie.Tap("=Arcoira");
    EXPECT_THAT(annie.Read("UIChooseEventStar/searchButton"), testing::StartsWith("Arcoira"));
    annie.Shot("event-star-choice");
    annie.Tap("continueButton");
    annie.Shot("event-star-confirm");
    annie.Tap("UIEvnetStarConfirmPopup/okButton");
    annie.WaitFor("=You have earned 100 points for Arcoira!");
    // The popup and the notice are waited out so that the next notice cannot be mistaken for this
    // one.
    annie.WaitGone("UIChooseEventStar");
    annie.WaitGone("L_NoticePopup");

    // The total, and the gain floating up with the event star's icon.
    bobby.Until({"vita-meter"},
                [](const QJsonValue& meter) { return meter["total"] == "100" && meter["made"].toInt() == 1; });
    bobby.Shot("party-room-vita-meter", 0.3);

    annie.Tap("checkInBtn");
    annie.WaitFor("UICheckInPopup/openBoxImage");
    annie.Shot("check-in-open");
    annie.Tap("checkInButton");
    annie.Shot("check-in-card");
    annie.Tap("UIClaimPointCardPopup/claimButton");
    annie.WaitFor("=You have earned 100 points for Arcoira");
    // 100 for choosing the star and 100 for the check-in.
    bobby.Until({"vita-meter"}, [](const QJsonValue& meter) { return meter["total"] == "200"; });

    annie.Tap("checkInBtn");
    annie.WaitFor("UICheckInPopup/closeBoxImage");
    // The colon shows that the countdown has been filled in; without this wait the picture could
    // catch an empty text.
    annie.Until({"read", "countText"}, [](const QJsonValue& text) { return text.toString().contains(':'); });
    annie.Shot("check-in-waiting");
    // Moves the backend's clock while the popup is open, so the box has to open by itself without
    // being reached again.
    backend.Admin({"clock", "+30m"});
    annie.WaitFor("UICheckInPopup/openBoxImage");
    EXPECT_EQ(annie.Read("countText"), "00:00");
    annie.Tap("UICheckInPopup/exitButton");

    support::Bot carol(backend, "Carolfan");
    backend.Admin({"event-star", "Carolfan", "Arcoira"});
    // Carol already has this event star through the administrator, so confirming one again must be
    // refused with an error code.
    EXPECT_FALSE(carol
                     .Request(Packet::PACKET_EVENT_STAR_CONFIRM,
                              protocol::Object().PutText(Flag::FLAG_EVENT_STAR_NAME, "Arcoira"))
                     .GetText(Flag::FLAG_ERROR_CODE)
                     .isEmpty());
}

TEST_F(Fandom, ThePhasesChangeTheLobbysScreenAndTheMeter) {
    // Gives star 1 its points before anyone signs in, so that it leads the board when the chart
    // first shows.
    backend.Admin({"vita", "1", "5000"});
    App& bobby = SignedIn("Bobbyfan", {"--star", "26"});
    bobby.Do({"join", "Arcoira"});
    ArriveIn(bobby, "Arcoira");
    App& annie = InvitedFan("Annabel", {"--star", "3"});
    // Puts the choice aside, which leaves the lobby free for looking at the board.
    PutOffEventStar(annie);
    annie.Until({"chart-board"}, [](const QJsonValue& board) { return board["shown"] == true; });
    EXPECT_EQ(annie.Do({"chart-board"})["stars"].toArray().first(), "Aurelio Vayne");
    annie.Do({"stand", "0", "-9", "180"});
    annie.Shot("lobby-chart-board", 1);
    // The board's own switch shows the female chart.
    annie.Do({"tapsurface", "lobbyLeaderboard", "0.85", "0.08"});
    annie.Until({"chart-board"}, [](const QJsonValue& board) { return board["gender"] == 1; });
    annie.Shot("lobby-chart-board-female", 1);
    annie.Do({"tapsurface", "lobbyLeaderboard", "0.85", "0.08"});
    annie.Until({"chart-board"}, [](const QJsonValue& board) { return board["gender"] == 0; });

    backend.Admin({"event", "2"});
    annie.WaitFor("UIRevealedSoonPopup");
    annie.Shot("event-revealed-soon");
    annie.Tap("UIRevealedSoonPopup/okButton");
    // The second phase hides the meter in the room, and the popup reaches Bobby there as well as
    // Annie in the lobby.
    bobby.Until({"vita-meter"}, [](const QJsonValue& meter) { return meter["shown"] == false; });
    bobby.Tap("UIRevealedSoonPopup/okButton");
    // The same phase is announced again. The popup must not return, and the second that passes
    // gives it the chance to.
    backend.Admin({"event", "2"});
    annie.Do({"pass", "1"});
    EXPECT_FALSE(annie.Has("UIRevealedSoonPopup")) << "once a run";

    backend.Admin({"event", "3"});
    annie.WaitFor("UIResultAreInPopup");
    annie.Shot("event-results-are-in");
    annie.Tap("UIResultAreInPopup/okButton");
    bobby.WaitFor("UIResultAreInPopup/attendButton");
    bobby.Tap("UIResultAreInPopup/okButton");
    // A frame count above zero shows that the countdown video is really playing and not just
    // present.
    annie.Until({"videos"}, [](const QJsonValue& videos) { return videos["countVideo"]["frames"].toInt() > 0; });

    // Going back to the first phase must bring back both the meter and the board in apps that have
    // seen the results.
    backend.Admin({"event", "1"});
    bobby.Until({"vita-meter"}, [](const QJsonValue& meter) { return meter["shown"] == true; });
    // The command takes a star's name as well as its number. The meter shows the total with
    // thousands separators.
    backend.Admin({"vita", "Arcoira", "1600000"});
    bobby.Until({"vita-meter"}, [](const QJsonValue& meter) { return meter["total"] == "1,600,000"; });
    bobby.Shot("vita-meter-gauge", 1);
    annie.Until({"chart-board"}, [](const QJsonValue& board) { return board["shown"] == true; });

    // A tap on the board's leader asks for its details; with no chart or profile open the answer is dropped, so the
    // backend is made to cut the connection at that request, which shows that it was sent.
    backend.Admin({"fault", "PACKET_STAR_INFO", "disconnect"});
    annie.Do({"stand", "0", "-9", "180"});
    annie.Do({"tapsurface", "lobbyLeaderboard", "0.2", "0.3"});
    annie.WaitFor("UIErrorPopUp");
}

TEST_F(Fandom, TheChartFiltersSearchesAndShowsAStar) {
    // Sixteen odd stars get 10 to 310 points and ten even ones 20 to 200. The male board then
    // shows fifteen, one fewer than have points, so this also covers its limit.
    for (int star = 1; star <= 31; star += 2)
        backend.Admin({"vita", QString::number(star), QString::number(star * 10)});
    for (int star = 2; star <= 20; star += 2)
        backend.Admin({"vita", QString::number(star), QString::number(star * 10)});
    App& annie = InvitedFan("Annabel", {"--star", "3"});
    PutOffEventStar(annie);
    const QJsonArray male =
        annie
            .Until({"chart-board"},
                   [](const QJsonValue& board) { return board["stars"].toArray().size() == 15; })["stars"]
            .toArray();

    // A fan's check-in for the last of them moves it up on the board within a refresh.
    support::Bot bobby(backend, "Bobbyfan", {"--star", "5"});
    const QString last = male.last().toString();
    backend.Admin({"event-star", "Bobbyfan", last});
    // A check-in takes two requests, the second confirming the first. Both have to succeed, or the
    // wait for a new order would fail for the wrong reason.
    ASSERT_EQ(bobby.Request(Packet::PACKET_CHECKIN).GetInt(Flag::FLAG_RESULT), 1);
    ASSERT_EQ(bobby.Request(Packet::PACKET_CHECKIN_CONFIRM).GetInt(Flag::FLAG_RESULT), 1);
    // Started only after both answers, so the limit below measures the board's refresh and not the
    // check-in.
    QElapsedTimer reordering;
    reordering.start();
    annie.Until({"chart-board"}, [&](const QJsonValue& board) { return board["stars"].toArray().last() != last; });
    EXPECT_LT(reordering.elapsed(), 5500);

    annie.Do({"stand", "0", "-9", "180"});
    annie.Shot("lobby-chart-board-rows", 1);
    const QJsonArray female = annie.Do({"chart-board", "toggle"})["stars"].toArray();
    // The ten even stars from 2 to 20. After the longer male list, a board that reused its rows
    // would show more.
    EXPECT_EQ(female.size(), 10) << "no male leftovers";

    annie.Tap("leaderBoardBtn");
    annie.WaitFor("UILeaderBoard");
    annie.Shot("chart");
    annie.Tap("searchButton");
    // Waits until the pager has come to rest: 1 is the search, 0.5 a star's panel and 0 the chart
    // itself.
    const auto pagerAt = [&](double value) {
        annie.Until({"read", "UILeaderBoard/pager", "value"},
                    [&](const QJsonValue& at) { return at.toDouble() == value; });
    };
    pagerAt(1);
    // The field takes the focus by itself when the search opens; typing waits for that.
    annie.Until({"read", "searchInputfield", "activeFocus"}, [](const QJsonValue& focus) { return focus.toBool(); });
    annie.Type("searchInputfield", "b");
    annie.Shot("chart-event-stars");
    annie.Tap("UILeaderBoard/starTabs/tab1");
    annie.Type("searchInputfield", "Kite");
    annie.Tap("=Kitewright");
    annie.WaitFor("UILeaderBoard/starRanking/descText");
    pagerAt(0.5);
    EXPECT_FALSE(annie.Has("UILeaderBoard/buttonClose")) << "the star panel goes back by its own button";
    annie.Shot("chart-star-panel");
    annie.Tap("UILeaderBoard/starRanking/copyLinkButton");
    annie.WaitFor("=The link has been copied!");
    // The swipe leads from the star's panel straight to the chart at 0, not back to the search it
    // was opened from.
    annie.Do({"drag", "UILeaderBoard/starRanking", "900", "0"});
    pagerAt(0);
    annie.WaitGone("UILeaderBoard/starRanking");
    // The close button was hidden on the star's panel, so this works only once the chart is
    // showing again.
    annie.Tap("UILeaderBoard/buttonClose");
    annie.WaitGone("UILeaderBoard");

    // The star lists reached by their tab, with the search closed, show the server's results too.
    annie.Tap("leaderBoardBtn");
    annie.Tap("UILeaderBoard/chartTypeButtons/tab2");
    annie.Tap("UILeaderBoard/starTabs/tab1");
    annie.Type("searchInputfield", "Kite");
    annie.WaitFor("=Kitewright");
}

TEST_F(Fandom, ANewcomerByALinkIsToastedItsPointsOnceAndClaimsTheMissionOnce) {
    support::Bot counter(backend, "Anyonefan");
    // Asks the server through a separate member, so the numbers do not depend on what Cora's app
    // shows.
    const auto points = [&](const QString& star) {
        return counter.Request(Packet::PACKET_CHECK_VITAPOINTS, protocol::Object().PutText(Flag::FLAG_STAR_NAME, star))
            .GetLong(Flag::FLAG_VITAPOINTS);
    };
    // Taken before Cora exists. The later check for exactly 20 more therefore also shows that
    // signing up with this star adds nothing to it.
    const qint64 before = points("Lunavelle");

    App& cora = AtSignIn("coralink", {.link = "quovara://open?star=5"});
    cora.Tap("btnGoogleLogin");
    cora.Tap("newAccountButton");
    cora.Tap("dateButton");
    // Counted from today's date, so that Cora's age stays about twenty in whatever year the test
    // runs.
    cora.Tap("years/=" + QString::number(QDate::currentDate().year() - 20));
    cora.Tap("doneButton");
    cora.Tap("ContinueBtn");
    cora.Tap("nameField");
    cora.Type("SearchInputField", "LUNA");
    cora.Tap("=Lunavelle");
    // Each of these taps opens the screen that the next one needs, so their order matters.
    for (const char* item :
         {"P_UINoticePopup/okButton", "GetStartButton", "UIUltimateStarConfirmPopup/okButton", "customButton"})
        cora.Tap(item);
    cora.Tap("StartButton");
    cora.Type("NameinputField", "Coralink");
    // The mark shows that the name has passed its check; only then is OK tapped.
    cora.WaitFor("freeRule/checkImage");
    cora.Tap("okBtn");
    cora.WaitFor("=You have earned 100 points for \"Kito Foxglow\" !");
    ArriveInLobby(cora);
    // The link names star 5, and its points go there although Cora chose another star as her own.
    EXPECT_EQ(points("Kito Foxglow"), 100);

    // During the event she chooses an event star; the next lobby entry offers the mission, whose points go to her own
    // star.
    backend.Admin({"event", "1"});
    ReenterLobby(cora);
    cora.WaitFor("UITipPopup");
    FollowEventStarTip(cora);
    cora.Tap("UIChooseEventStar/searchButton");
    cora.Type("searchInputfield", "arco");
    cora.Tap("=Arcoira");
    cora.Tap("continueButton");
    cora.Tap("UIEvnetStarConfirmPopup/okButton");
    cora.WaitGone("UIChooseEventStar");
    cora.WaitGone("L_NoticePopup");
    // The mission is offered on entering the lobby and needs an event star, so she has to leave
    // and return after choosing one.
    ReenterLobby(cora);
    cora.WaitFor("UIMissionPopup");
    cora.Shot("mission");
    cora.Tap("UIMissionPopup/claimButton");
    cora.WaitFor("=You have earned 20 points for \"Lunavelle\" !");
    EXPECT_EQ(points("Lunavelle"), before + 20);
    // This toast has to be gone before the loop below, which fails on any notice at all.
    cora.WaitGone("L_NoticePopup");

    ReenterLobby(cora);
    QElapsedTimer quiet;
    quiet.start();
    // Keeps looking for two seconds instead of checking once, because a repeated offer or toast
    // could come a moment after the arrival.
    while (quiet.elapsed() < 2000) {
        ASSERT_FALSE(cora.Has("UIMissionPopup")) << "the mission is claimed once";
        ASSERT_FALSE(cora.Has("L_NoticePopup")) << "the link's points are toasted once";
    }
    EXPECT_EQ(points("Kito Foxglow"), 100);
    EXPECT_EQ(points("Lunavelle"), before + 20);
}

TEST_F(Fandom, AnEventStarTheAdministratorSetsReachesTheAppWhenItReconnects) {
    AMinutePastTheHalfHour();
    // Returns the name of Dora's own star, which the toast at the end has to mention.
    const QString star = MakeAccountHolder("Dorafan");
    App& dora = Launch("Dorafan");
    ArriveInLobby(dora);
    backend.Admin({"event", "1"});
    // Set while Dora's app is running, so it starts this part with no knowledge of the event star.
    backend.Admin({"event-star", "Dorafan", "Arcoira"});
    // A running app reads its event star with its character, which it asks for again only when it reconnects (here
    // the driver's doing); back in the lobby it is offered the mission, which it drops while it knows of no event star.
    backend.Admin({"drop", "Dorafan"});
    dora.WaitFor("UIErrorPopUp");
    dora.Do({"reconnect"});
    // The event's first lobby entry greets with fans to befriend; the next one brings the mission.
    dora.WaitFor("UISameFandomRequestFriendPopup");
    dora.Tap("UISameFandomRequestFriendPopup/skipButton");
    ReenterLobby(dora);
    dora.WaitFor("UIMissionPopup");
    dora.Tap("UIMissionPopup/claimButton");
    // The mission's 20 points go to Dora's own star and not to Arcoira, her event star.
    dora.WaitFor("=You have earned 20 points for \"" + star + "\" !");
}

TEST_F(Fandom, AReferralLinkGivesItsPointsOnceAndTheHallOfFameListsASeason) {
    App& annie = SignedIn("Annabel", {"--star", "3"}, {.link = "quovara://open?star=5"});
    // The toast may be gone by the time the lobby is reached; the points are the server's.
    support::Bot fan(backend, "Anyonefan");
    EXPECT_EQ(
        fan.Request(Packet::PACKET_CHECK_VITAPOINTS, protocol::Object().PutText(Flag::FLAG_STAR_NAME, "Kito Foxglow"))
            .GetLong(Flag::FLAG_VITAPOINTS),
        100);
    // The notice may still cover the lobby, so it is waited out before the chart is opened.
    annie.WaitGone("L_NoticePopup");

    annie.Tap("leaderBoardBtn");
    annie.Tap("crownButton");
    annie.Tap("seasonButton2");
    // The second season is still running and only says so, while the first one opens the hall of
    // fame.
    annie.WaitFor("=On Going!");
    annie.Tap("seasonButton1");
    annie.WaitFor("UIHallOfFamePopup");
    annie.Tap("=Main event");
    EXPECT_EQ(annie.Do({"read", "UIHallOfFamePopup/content", "count"}).toInt(), 10);
    annie.Shot("hall-of-fame");
    annie.Tap("=Special");
    // The special list has no winners yet and shows this text instead of rows.
    annie.WaitFor("=To be announced later");
    // A name in the hall of fame leads to that star's panel in the chart.
    annie.Tap("=Aurelio Vayne");
    annie.WaitFor("UILeaderBoard/starRanking/descText");
}

}  // namespace

namespace {

TEST_F(Fandom, FansOfAStarAreAskedOneByOneOrAllAtOnce) {
    using protocol::Object;
    App& bobby = SignedIn("Bobbyfan", {"--star", "5"});
    // Carol shares Bobby's star but is never tapped, so a request to her can only come from the
    // button that asks everyone.
    support::Bot carol(backend, "Carolfan", {"--star", "5"});
    App& annie = SignedIn("Annabel", {"--star", "3"});
    FindInChart(annie, "Kito", "Kito Foxglow");
    annie.Tap("UILeaderBoard/starRanking/findFriendButton");
    annie.WaitFor("UISameFandomRequestFriendPopup");
    EXPECT_EQ(annie.Read("UISameFandomRequestFriendPopup/titleText"),
              "Select & send friend requests\nto other Quovs in Foxfires");
    annie.Shot("same-fandom-friends");
    annie.Tap("=Bobbyfan");
    annie.Tap("=Bobbyfan");
    annie.Tap("allSendButton");
    // With an empty list, value(0) gives an empty object and the name comparison fails, instead of
    // reading past the end.
    EXPECT_EQ(carol.Await(Packet::PACKET_LIST_REQUEST_FRIEND)
                  .GetObjectArray(Flag::FLAG_FRIEND_LIST)
                  .value(0)
                  .GetText(Flag::FLAG_USER_NAME),
              "Annabel");

    // Bobby, asked by the tap and again by the whole list, finds one request and accepts it.
    bobby.WaitFor("noticeAlertImage");
    bobby.Tap("noticeBtn");
    bobby.WaitFor("UINotificationPopup/requestRow0/=Annabel");
    EXPECT_FALSE(bobby.Has("UINotificationPopup/requestRow1")) << "one request for Bobby";
    bobby.Tap("UINotificationPopup/requestRow0/acceptButton");
    // The row leaves the list once the request is accepted; the friend list then has to show
    // Annabel.
    bobby.WaitGone("UINotificationPopup/requestRow0");
    bobby.Tap("UINotificationPopup/backButton");
    bobby.Tap("friendBtn");
    bobby.WaitFor("UIFriendSystemPopup/friendRow0/=Annabel");

    // Annie's chart has stayed open on the star's panel all along, so its button is still within
    // reach.
    annie.Tap("UILeaderBoard/starRanking/joinPartyRoomButton");
    ArriveIn(annie, "Kito Foxglow");
}

}  // namespace

namespace {

TEST_F(Fandom, AnAmbassadorReplacesTheStarsPictureAndOthersSeeItAfterARestart) {
    // Both members are made before any app starts, so the ambassador's role is already in place
    // when Annie signs in. The fan's key is used again for the restart at the end.
    const support::MemberKey ambassador = backend.AddMember("Annabel", {"--star", "5"});
    backend.Admin({"role", "Annabel", "ambassador"});
    const support::MemberKey fan = backend.AddMember("Bobbyfan", {"--star", "5"});
    App& annie = SignedIn("annie", ambassador);
    App& bobby = SignedIn("bobby", fan);
    // Remembered so that the running app can later be shown to keep its old picture.
    const QString before = bobby.Do({"star-picture", "5"}).toString();

    FindInChart(bobby, "Kito", "Kito Foxglow");
    // The panel's text has to be there first; otherwise the missing camera button might only mean
    // that the panel is still loading.
    bobby.WaitFor("UILeaderBoard/starRanking/descText");
    EXPECT_FALSE(bobby.Has("UILeaderBoard/starRanking/CameraButton"));

    // A single flat colour survives scaling and cropping, so the picture can be recognised later
    // by its colour alone.
    PutInGallery(annie, "tall", QColor("#2e9e6b"), {600, 1400});
    FindInChart(annie, "Kito", "Kito Foxglow");
    annie.Tap("UILeaderBoard/starRanking/CameraButton");
    annie.WaitFor("UILeaderboardImageSubmitPopup");
    EXPECT_EQ(annie.Read("UILeaderboardImageSubmitPopup/titleText"), "Submit Kito Foxglow's image?");
    annie.Tap("pickButton");
    annie.Tap("file0");
    // OK stays disabled until the picked picture is ready to send.
    annie.Until({"read", "UILeaderboardImageSubmitPopup/okButton", "enabled"},
                [](const QJsonValue& enabled) { return enabled.toBool(); });
    annie.Shot("star-image-submit");

    // With the store down the popup stays, and OK waits for another try.
    backend.Admin({"service", "store", "down"});
    annie.Tap("UILeaderboardImageSubmitPopup/okButton");
    // The text starts with "Sending" while the upload runs, so any other text means that the
    // attempt is over.
    annie.Until({"read", "UILeaderboardImageSubmitPopup/stateText"},
                [](const QJsonValue& text) { return !text.toString().startsWith("Sending"); });
    EXPECT_FALSE(annie.Do({"read", "UILeaderboardImageSubmitPopup/okButton", "enabled"}).toBool());
    backend.Admin({"service", "store", "up"});
    // Leaves the failed attempt and opens the popup anew, so the second try picks its picture from
    // the start.
    annie.Tap("UILeaderboardImageSubmitPopup/cancelButton");
    annie.WaitGone("UILeaderboardImageSubmitPopup");

    annie.Tap("UILeaderBoard/starRanking/CameraButton");
    annie.Tap("pickButton");
    annie.Tap("file0");
    annie.Until({"read", "UILeaderboardImageSubmitPopup/okButton", "enabled"},
                [](const QJsonValue& enabled) { return enabled.toBool(); });
    annie.Tap("UILeaderboardImageSubmitPopup/okButton");
    annie.WaitFor("=Kito Foxglow's image has been changed.");
    annie.WaitGone("UILeaderboardImageSubmitPopup");
    // The ambassador's own app shows the new picture at once, without a restart.
    EXPECT_EQ(annie.Do({"star-picture", "5"}).toString(), "#2e9e6b");

    EXPECT_EQ(bobby.Do({"star-picture", "5"}).toString(), before) << "kept for the run";
    bobby.Quit();
    // The same name and key as before, so this is Bobby again after a restart. Having shown the
    // old picture earlier must not keep the new one from loading.
    App& again = SignedIn("bobby", fan);
    EXPECT_EQ(again.Do({"star-picture", "5"}).toString(), "#2e9e6b");
}

}  // namespace
