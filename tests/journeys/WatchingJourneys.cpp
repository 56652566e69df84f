/*
 * Plays streaming parties and the in-app browser through running apps, and compares what an app
 * reports with what the backend counts. The party tests bring members into one room, start a party
 * from an ambassador's app and then follow the big screen's paused state and second. The backend's
 * own second, read out of an admin command's text, is the measure for being in step. Much of what
 * happens reaches the other apps with a delay, so steps are joined by waits on a state rather than
 * by fixed pauses. Popups share button names such as okButton, so each must be answered in its
 * turn before the next tap.
 */
#include <QRegularExpression>
#include <QThread>

#include "journeys/Journey.h"
#include "protocol/Commands.h"
#include "protocol/Keys.h"
#include "support/Bot.h"

namespace {

constexpr char room[] = "Lunavelle";

class Watching : public Journey {
protected:
    // Signs a new member in and brings them into the room, ready to walk. The extra options follow
    // the fixed star option, so a blocked word gives "--star 2 --block spoiler". The role is set
    // before the sign-in, so that the app starts out with it; an empty role sends no command and
    // leaves a plain member.
    App& Member(const QString& name, const QString& role = {}, const QStringList& options = {}) {
        const support::MemberKey key = backend.AddMember(name, QStringList{"--star", "2"} + options);
        if (!role.isEmpty()) backend.Admin({"role", name, role});
        App& app = SignedIn(name, key);
        app.Do({"join", room});
        // Joining takes several steps, and the next command needs them all: the room's name
        // changes, the transition goes, and the avatar is there once "me" is an object. Without
        // the last wait, a walk could be asked of an avatar that does not exist yet.
        app.Until({"room"}, [](const QJsonValue& name) { return name == room; });
        app.WaitGone("Transition");
        app.Until({"me"}, [](const QJsonValue& me) { return me.isObject(); });
        return app;
    }

    // The second of the video that the backend counts.
    double BackendSecond() {
        // Takes the digits and points between "at " and " s", so "at 12.5 s" gives 12.5. Text
        // without such a part gives an empty capture, which reads as 0.
        static const QRegularExpression at(R"(at ([\d.]+) s)");
        return at.match(backend.Admin({"streaming", room})).captured(1).toDouble();
    }

    // One look at the screen without waiting. If there is no such entry the object is empty, and
    // then "sound" and "paused" read as false and "second" as 0.
    static QJsonObject Screen(App& app) { return app.Do({"videos"})["BigScreen"].toObject(); }

    static void UntilPlaying(App& app) {
        // A missing entry also reads as not paused, so the second must have passed 0 as well
        // before the video counts as playing.
        app.Until({"videos"}, [](const QJsonValue& all) {
            return !all["BigScreen"]["paused"].toBool() && all["BigScreen"]["second"].toDouble() > 0;
        });
    }

    // Leaves the zone's question open: the caller must answer it with okButton to join or with
    // cancelButton to decline.
    static void Enter(App& app) {
        app.Do({"walk", "StreamingZone"});
        app.WaitFor("okButton");
    }

    // The ambassador, where the zone puts one who watches, starts the party with the list that the backend was given.
    void Start(App& ambassador, const QStringList& videos) {
        // The videos go into the backend's list first, so that the popup has rows to show. The
        // count is compared with "at least", because a list may still hold rows from an earlier
        // party in the same test.
        for (const QString& video : videos) backend.Admin({"streaming-add", room, video});
        ambassador.Do({"walk", "InsideStreamingZonePoint"});
        ambassador.Do({"tapthing", "StreamingScreen"});
        ambassador.Tap("StreamingPartyBtn");
        ambassador.Until({"count", "StreamingContent"},
                         [&](const QJsonValue& rows) { return rows.toInt() >= videos.size(); });
        ambassador.Tap("StartBtn");
        // This okButton answers the question after StartBtn, and the one further down closes the
        // notice that the party has begun. The wait for the title between them keeps the second
        // tap from landing on the first popup.
        ambassador.Tap("okButton");
        ambassador.Until({"read", "TitleText"},
                         [](const QJsonValue& title) { return title == "The Streaming Party has begun!"; });
        ambassador.Tap("okButton");
        UntilPlaying(ambassador);
    }

    // Holds the first row of the list for longer than a second and chooses one side of the options.
    static void ChooseForPlaying(App& ambassador, const QString& side) {
        // The right side switches between pausing and playing on, so the same call does either,
        // depending on the state before it. The left side starts the video again from its
        // beginning.
        ambassador.Do({"tapthing", "StreamingScreen"});
        ambassador.Do({"tap", "StreamingContent", "1.3"});
        ambassador.Tap(side);
        // The list can still be open after the choice, and it would then cover the screen for the
        // next tap; where it has already gone there is nothing to close.
        if (ambassador.Has("ExitBtn")) ambassador.Tap("ExitBtn");
    }

    // Its screen shows the backend's second, give or take.
    void ExpectInStep(App& app, bool paused, double slack = 2.5) {
        // The backend is asked after the app has answered, so the slack also has to cover the time
        // between the two. With the app at 12.0 and the backend at 13.9 the default 2.5 passes and
        // 1.5 fails; the tighter value is for a paused video, where neither side moves on.
        const QJsonObject screen = app.Until({"videos"},
                                             [&](const QJsonValue& all) {
                                                 return all["BigScreen"]["paused"].toBool() == paused &&
                                                        all["BigScreen"]["second"].toDouble() > 0;
                                             })["BigScreen"]
                                       .toObject();
        EXPECT_NEAR(screen["second"].toDouble(), BackendSecond(), slack);
    }
};

TEST_F(Watching, AnAmbassadorListsAVideoAndStartsAPartyThatAMemberJoinsInStep) {
    App& ambassador = Member("Ambassa", "ambassador");
    // The blocked word matters only in the chat further down. The member is in the room before the
    // party starts, and so is told of it by a notice.
    App& member = Member("Bellamy", {}, {"--block", "spoiler"});

    ambassador.Do({"walk", "InsideStreamingZonePoint"});
    ambassador.Do({"tapthing", "StreamingScreen"});
    ambassador.Tap("StreamingPartyBtn");
    ambassador.WaitFor("emptyState");
    ambassador.Shot("streaming-list-empty");

    ambassador.Tap("AddBtn");
    ambassador.Tap("LinkBtn");
    for (const char* junk : {"no link at all", "https://clipsy.test/watch?t=3&v=qvStarlit01"}) {
        ambassador.Type("InputField", junk);
        ambassador.Tap("ConfirmBtn");
        ambassador.WaitFor("WarningText");
    }
    // The id is the path of this short link, and its start time is in the query. The row that
    // comes of it shows just the site and the id, without the time.
    ambassador.Type("InputField", "https://clpsy.test/qvStarlit01?t=4");
    ambassador.Tap("ConfirmBtn");
    ambassador.Until({"read", "VideoTitle"}, [](const QJsonValue& title) { return title == "Starlit Rehearsal"; });
    EXPECT_EQ(ambassador.Read("VideoLength"), "0:00:35");
    ambassador.Shot("streaming-preview");
    ambassador.Tap("OKBtn");
    ambassador.Until({"count", "StreamingContent"}, [](const QJsonValue& rows) { return rows.toInt() == 1; });
    EXPECT_EQ(ambassador.Read("VideoURL"), "clipsy.test · qvStarlit01") << "the short link was made the site's own";
    // This video is added behind the app's back while its list is open: the count must go from 1
    // to 2 without the popup being opened again.
    backend.Admin({"streaming-add", room, "qvNeonTide2"});
    ambassador.Until({"count", "StreamingContent"}, [](const QJsonValue& rows) { return rows.toInt() == 2; });
    ambassador.Shot("streaming-list");

    ambassador.Tap("StartBtn");
    ambassador.Tap("okButton");
    EXPECT_EQ(ambassador.Read("TitleText"), "The Streaming Party has begun!");
    ambassador.Tap("okButton");
    UntilPlaying(ambassador);
    EXPECT_TRUE(Screen(ambassador)["sound"].toBool());

    // Outside the zone: told, and nothing heard.
    EXPECT_EQ(member.Read("TitleText"), "Join the party!");
    member.Tap("okButton");
    UntilPlaying(member);
    EXPECT_FALSE(Screen(member)["sound"].toBool());

    // Declining leaves the member without sound, and walking to the zone once more brings the
    // question back. Only the second answer turns the sound on.
    Enter(member);
    EXPECT_EQ(member.Read("TitleText"), "Now entering the Streaming Zone");
    member.Tap("cancelButton");
    EXPECT_FALSE(Screen(member)["sound"].toBool());
    Enter(member);
    member.Tap("okButton");
    member.Until({"videos"}, [](const QJsonValue& all) { return all["BigScreen"]["sound"].toBool(); });
    EXPECT_TRUE(member.Has("ChatInputField")) << "the field stays while the card goes";
    // Watching: the camera rises behind the avatar, and the menu leaves the right edge to the boards.
    member.Until({"camera"}, [](const QJsonValue& camera) { return camera["y"].toDouble() > 4; });
    // The button's centre lies above 200 while the member watches. The boards test expects the
    // same button past 400 once its watcher has left.
    EXPECT_LT(member.Do({"centre", "noticeBtn"})["y"].toDouble(), 200);

    for (App* app : {&ambassador, &member}) EXPECT_NEAR(Screen(*app)["second"].toDouble(), BackendSecond(), 2.5);

    member.Type("ChatInputField", "<b>hi</b>");
    member.Key("Return");
    const QJsonValue lines =
        ambassador.Until({"live-chat"}, [](const QJsonValue& lines) { return lines[0].isObject(); });
    // Exactly one match shows that the markup was escaped once: raw tags would give none, and tags
    // escaped twice would read "&amp;lt;" and give none either.
    EXPECT_EQ(lines[0]["markup"].toString().count("&lt;b&gt;hi&lt;/b&gt;"), 1) << "shown as it was written";
    EXPECT_EQ(lines[0]["badge"], "") << "a member has none";

    ambassador.Type("ChatInputField", "no spoiler please");
    ambassador.Key("Return");
    // The newest line comes first. Once there is a line at index 1 both messages have arrived, and
    // index 0 is the ambassador's, with its badge.
    const QJsonValue heard = member.Until({"live-chat"}, [](const QJsonValue& lines) { return lines[1].isObject(); });
    EXPECT_FALSE(heard[0]["markup"].toString().contains("spoiler")) << "the member's own blocked word is masked";
    EXPECT_EQ(heard[0]["badge"], "workspace_premium");

    support::Bot crowd(backend, "Crowdie", {"--star", "2"});
    crowd.Enter(room);
    for (int line = 1; line <= 16; ++line)
        crowd.Send(Packet::PACKET_STREAMING_SCREEN_CHAT,
                   protocol::Object()
                       .PutText(Flag::FLAG_CHAT_MESSAGE, QString("line %1").arg(line))
                       .PutText(Flag::FLAG_STAR_NAME, room));
    const QJsonValue last = member.Until(
        {"live-chat"}, [](const QJsonValue& lines) { return lines[0]["markup"].toString().contains("line 16"); });
    EXPECT_EQ(last.toArray().size(), 15);
    ambassador.Shot("streaming-party", 1);
}

TEST_F(Watching, TheBrowserGoesBackReloadsSharesAndOpensOnlyWebPages) {
    App& app = SignedIn("Browsing");
    const QString site = backend.Setting("video/site");
    app.Do({"browse", site + "/"});
    // The field shows the site, and the whole address while it is edited.
    app.Until({"read", "LinkIF"}, [&](const QJsonValue& address) { return address == QUrl(site).host(); });
    EXPECT_FALSE(app.Do({"read", "backButton", "enabled"}).toBool());
    // A page that has not loaded yet is replaced, not kept in the history: the next address waits for it.
    app.Until({"read", "webPage", "loading"}, [](const QJsonValue& loading) { return !loading.toBool(); });
    app.Type("LinkIF", site + "/watch?v=qvBloom0003");
    app.Key("Return");
    app.Until({"read", "backButton", "enabled"}, [](const QJsonValue& enabled) { return enabled.toBool(); });
    app.Shot("browser", 1);
    // Going back must leave a way forward. The tap on the field starts editing, which is why the
    // whole address is expected here and not the host alone.
    app.Tap("backButton");
    app.Tap("LinkIF");
    app.Until({"read", "LinkIF"}, [&](const QJsonValue& address) { return address == site + "/"; });
    EXPECT_TRUE(app.Do({"read", "fowardButton", "enabled"}).toBool());
    app.Tap("reloadButton");
    app.Tap("shareButton");
    app.WaitFor("=Copied! Paste it wherever you like.");
    // An address that is no web page is refused with a message, and the browser stays open, so it
    // still has to be closed below.
    app.Type("LinkIF", "file:///etc/passwd");
    app.Key("Return");
    app.WaitFor("=Only web pages can be opened here.");
    app.Tap("exitButton");
    app.WaitGone("UIWebview");
}

TEST_F(Watching, TheVideoSiteShowsNextOnAWatchPageAndComesBackAfterThePreview) {
    App& ambassador = Member("Ambassa", "ambassador");
    ambassador.Do({"walk", "StreamingZone"});
    ambassador.Do({"tapthing", "StreamingScreen"});
    ambassador.Tap("StreamingPartyBtn");
    ambassador.WaitFor("emptyState");
    ambassador.Tap("AddBtn");
    ambassador.Tap("SearchBtn");
    ambassador.WaitFor("UISearchYoutubePopup");
    // Time is given for the button to appear before its absence is checked; looked for at once, it
    // could be missing merely because the page had not loaded.
    ambassador.Do({"pass", "2"});
    EXPECT_FALSE(ambassador.Has("NextBtn")) << "the home page is no video's";
    ambassador.Shot("video-site", 1);
    // The first card of the home page.
    ambassador.Do({"touch", "1", "380", "420"});
    ambassador.Do({"lift", "1"});
    ambassador.WaitFor("NextBtn");
    ambassador.Tap("NextBtn");
    ambassador.Until({"read", "VideoTitle"}, [](const QJsonValue& title) { return title != ""; });
    // Leaving the preview must bring back the watch page, not the home page: NextBtn is there
    // again, and a second round through it can be accepted.
    ambassador.Tap("ExitBtn");
    ambassador.WaitFor("NextBtn");
    ambassador.Tap("NextBtn");
    // The preview can be open before its video may be accepted, so the tap waits until the button
    // is enabled.
    ambassador.Until({"read", "OKBtn", "enabled"}, [](const QJsonValue& enabled) { return enabled.toBool(); });
    ambassador.Tap("OKBtn");
    ambassador.WaitGone("UISearchYoutubePopup");
    ambassador.Until({"count", "StreamingContent"}, [](const QJsonValue& rows) { return rows.toInt() == 1; });
}

TEST_F(Watching, APauseARestartAndAMinimisedWindowKeepEveryoneOnTheSameSecond) {
    App& ambassador = Member("Ambassa", "ambassador");
    App& member = Member("Bellamy");
    Start(ambassador, {"qvNeonTide2", "qvStarlit01", "qvBloom0003"});
    member.Tap("okButton");
    Enter(member);
    member.Tap("okButton");

    // The list tells the pause once the room is told of it.
    ambassador.Do({"tapthing", "StreamingScreen"});
    ambassador.Do({"tap", "StreamingContent", "1.3"});
    ambassador.Tap("RightBtn");
    ambassador.Until({"read", "PlayState"}, [](const QJsonValue& state) { return state == "Paused"; });
    ambassador.Shot("streaming-list-paused");
    ambassador.Tap("ExitBtn");
    member.Until({"videos"}, [](const QJsonValue& all) { return all["BigScreen"]["paused"].toBool(); });
    EXPECT_TRUE(backend.Admin({"streaming", room}).contains("paused"));

    // A late comer sees the paused second.
    App& late = Member("Cosimo");
    late.Tap("okButton");
    Enter(late);
    late.Tap("okButton");
    ExpectInStep(late, true, 1.5);

    // The video is paused, so the right side now plays it on.
    ChooseForPlaying(ambassador, "RightBtn");
    ExpectInStep(late, false);
    ChooseForPlaying(ambassador, "LeftBtn");
    // The old second may still be reported for a moment. A screen at 20 is asked again until the
    // restart has brought it under 4, for each of the three apps.
    for (App* app : {&ambassador, &member, &late}) {
        const QJsonObject screen =
            app->Until({"videos"},
                       [](const QJsonValue& all) {
                           return !all["BigScreen"]["paused"].toBool() && all["BigScreen"]["second"].toDouble() < 4;
                       })["BigScreen"]
                .toObject();
        EXPECT_LT(screen["second"].toDouble(), 4) << "restarted";
    }

    member.Do({"minimise", "1"});
    // The pause is far longer than the slack of 2.5. An app that went on from where it was
    // minimised, say at 6 while the backend is at 16, would be 10 behind and fail.
    QThread::sleep(10);
    member.Do({"minimise", "0"});
    ExpectInStep(member, false);

    // A pause while a video is still loading reaches its start.
    backend.Admin({"site", "delay", "3000"});
    late.Do({"minimise", "1"});
    late.Do({"minimise", "0"});
    ChooseForPlaying(ambassador, "RightBtn");
    ExpectInStep(late, true, 1.5);
    backend.Admin({"site", "delay", "off"});
}

TEST_F(Watching, TheBoardsCountTheNextVideoComesAndTheLastAdminLeavingEndsIt) {
    backend.Admin({"event", "1"});
    App& ambassador = Member("Ambassa", "ambassador");
    App& creator = Member("Cocreat", "co-creator");
    Start(ambassador, {"qvBloom0003", "qvStarlit01", "qvNeonTide2"});
    creator.Tap("okButton");

    // Users count by being in the room: the co-creator has only closed the notice and not entered
    // the zone, yet there are two. With the third, 3 times 5 points give "+15P".
    QJsonValue boards = ambassador.Until({"boards"}, [](const QJsonValue& b) { return b["users"] == "2x5P"; });
    EXPECT_TRUE(boards["boardActive"].toBool());
    EXPECT_TRUE(boards["timerActive"].toBool());
    App& third = Member("Thirdly");
    third.Tap("okButton");
    ambassador.Until({"boards"}, [](const QJsonValue& b) { return b["users"] == "3x5P" && b["points"] == "+15P"; });
    ambassador.Do({"look", "PointBoard"});
    ambassador.Shot("streaming-point-board", 1);
    ambassador.Do({"look", "StreamingScreen"});

    ambassador.Until({"boards"}, [](const QJsonValue& b) { return b["next"] == "NEXT : Starlit Rehearsal"; });
    ambassador.Shot("streaming-next", 1);
    ambassador.Shot("streaming-next-whole", 1);  // run in from the right edge, and not yet out at the left
    ambassador.Until({"videos"}, [](const QJsonValue& all) {
        return all["BigScreen"]["id"] == "qvStarlit01" && !all["BigScreen"]["paused"].toBool();
    });

    // Moving the backend's clock by 3600 seconds brings the hour's show without an hour's wait.
    // The timer is compared only up to the minutes, since the party has already run for a while:
    // "1:00:42" passes.
    backend.Admin({"clock", "+3600"});
    boards = ambassador.Until({"boards"}, [](const QJsonValue& b) { return b["achievement"] != ""; });
    EXPECT_EQ(boards["achievement"], "1 hour of streaming! Great job!");
    EXPECT_EQ(boards["hologram"], "10H");
    EXPECT_TRUE(boards["sparks"].toBool());
    EXPECT_THAT(boards["timer"].toString().toStdString(), testing::StartsWith("1:00:"));
    ambassador.Shot("streaming-hour-show", 1);

    // The co-creator, not joining, is away; the ambassador is the last joining administrator.
    creator.Do({"minimise", "1"});
    ambassador.Do({"walk", "PartyRoomStartingPoint"});
    EXPECT_EQ(ambassador.Read("TitleText"), "Are you sure?");
    ambassador.Tap("cancelButton");
    // The popup has to be gone before the screen is read, so that the sound is that of the
    // ambassador put back inside.
    ambassador.Until({"me"}, [&](const QJsonValue&) { return !ambassador.Has("okButton"); });
    EXPECT_EQ(Screen(ambassador)["sound"].toBool(), true) << "back inside and still joining";
    ambassador.Do({"walk", "PartyRoomStartingPoint"});
    ambassador.Tap("okButton");
    ambassador.Until({"camera"}, [](const QJsonValue& camera) { return camera["y"].toDouble() < 3; });
    EXPECT_GT(ambassador.Do({"centre", "noticeBtn"})["y"].toDouble(), 400) << "down the right edge again";
    // With no joining administrator left, the party ends for the others too; the third member's
    // timer shows it, and the backend confirms it.
    third.Until({"boards"}, [](const QJsonValue& b) { return !b["timerActive"].toBool(); });
    EXPECT_EQ(backend.Admin({"streaming", room}).section('\n', 0, 0), "no party");

    // Started again, the co-creator comes back to it playing.
    Start(ambassador, {"qvNeonTide2"});
    // The co-creator was minimised through the end of one party and the start of the next, so on
    // its return the app has to take up the new party's state without any tap.
    creator.Do({"minimise", "0"});
    ExpectInStep(creator, false);
}

}  // namespace
