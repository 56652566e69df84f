/*
 * Walks avatars through the lobby and a party room, and checks their position, action and camera
 * as their own app and other users' apps report them. Helpers wait on a watcher's view of an
 * avatar or on an arrival, because a change in one app reaches another with a delay. Bots take the
 * part of further users where no window is needed, and also let a test see which variables were
 * published. Positions are compared on the ground alone, and a finger put down stays down until
 * the test lifts it.
 */
#include <QJsonObject>
#include <cmath>

#include "journeys/Journey.h"
#include "support/Bot.h"

using support::Bot;

namespace {

// The action numbers that an avatar reports, for use with Doing.
constexpr int Idle = 0, Walk = 1, Running = 5;
const QString Lobby = "02.Lobby_Quovara", Partyroom = "03.Partyroom_Quovara";

// Height is left out: from x 0, z 0 to x 3, z 4 it is 5, whatever y is.
double Distance(const QJsonValue& one, const QJsonValue& other) {
    return std::hypot(one["x"].toDouble() - other["x"].toDouble(), one["z"].toDouble() - other["z"].toDouble());
}

// Waits until `watcher` shows that user's avatar as the condition wants it.
QJsonValue See(App& watcher, const QString& name, const std::function<bool(const QJsonValue&)>& condition) {
    // A user who is not there gives an undefined value, so the condition must cope with it; that
    // also allows waiting for someone to leave. The result comes from the same answer that met the
    // condition, not from a later one.
    const QJsonValue avatars = watcher.Until({"avatars"}, [&](const QJsonValue& all) { return condition(all[name]); });
    return avatars[name];
}

// The action is captured by value, so the returned condition outlives this call. An absent avatar
// matches no action, not even Idle with its 0, so waiting for Idle also waits for the avatar to
// appear.
auto Doing(int action) {
    return [action](const QJsonValue& avatar) { return avatar["action"] == action; };
}

bool IsThere(const QJsonValue& avatar) { return avatar.isObject(); }

// Waits for the scene and for the avatar to be in view, then reads the avatar afresh, after the
// joystick step. In a scene already reached it serves to read the place again.
QJsonValue Arrive(App& app, const QString& scene) {
    app.Until({"me"}, [&](const QJsonValue& me) { return me["scene"] == scene && me["inView"].toBool(); });
    app.Do({"reach", "Joystick"});
    return app.Do({"me"});
}

double Camera(App& app, const QString& property) { return app.Do({"camera"})[property].toDouble(); }

// With finger 0 on the joystick, from 0 to 1.
void PushForward(App& app, double push) {
    // The finger goes above the centre, as y grows downwards: a push of 0.4 is 35.2 units and a
    // full one 88. It stays there, so the avatar keeps moving until finger 0 is lifted, and
    // another call only changes the push.
    const QJsonValue centre = app.Do({"centre", "Joystick"});
    app.Do(
        {"touch", "0", QString::number(centre["x"].toDouble()), QString::number(centre["y"].toDouble() - 88 * push)});
}

// With too little room behind the avatar, the camera has risen over it and shows it.
void KeepsInView(App& app) {
    const QJsonValue me = app.Until({"me"}, [](const QJsonValue& me) { return me["inView"].toBool(); });
    EXPECT_TRUE(me["shown"].toBool()) << "the camera is not inside the avatar";
    EXPECT_GT(Camera(app, "y"), me["y"].toDouble() + 3) << "risen over it";
}

}  // namespace

using World = Journey;

TEST_F(World, OthersSeeAnAvatarWalkRunDancePoseAndGo) {
    constexpr int Groove = 114, BigHeart = 128;
    App& minah = SignedIn("Minah", {"--gender", "Female"});
    App& junho = SignedIn("Junho", {"--gender", "Male"});
    const QJsonValue start = See(junho, "Minah", Doing(Idle));

    // The same stick gives both gaits: pushed a little the avatar walks, pushed fully it runs.
    PushForward(minah, 0.4);
    EXPECT_EQ(See(junho, "Minah", Doing(Walk))["state"], "Walk01");
    PushForward(minah, 1);
    EXPECT_EQ(See(junho, "Minah", Doing(Running))["state"], "Run01");
    minah.Do({"lift", "0"});
    ASSERT_EQ(minah.Do({"walk", "-1.6", "5"}), true);
    minah.Do({"key", "S"});
    See(junho, "Minah", Doing(Idle));
    const QJsonValue rest = minah.Do({"me"});
    EXPECT_GT(Distance(start, rest), 3);
    // The watcher's copy trails behind the real avatar, so it is given time to come within 0.05 of
    // the resting place.
    See(junho, "Minah", [&](const QJsonValue& seen) { return Distance(seen, rest) < 0.05 && seen["inView"].toBool(); });

    minah.Tap("emoteBtn");
    minah.Tap("emote/tab1");
    minah.Tap("emoteContent/=Groove");
    EXPECT_EQ(See(junho, "Minah", Doing(Groove))["state"], "Dance01");
    junho.Shot("world-dance", 1);
    // The dance ends by itself and the avatar is idle again without a command. The pose after it
    // is held, which the late comer relies on.
    See(junho, "Minah", Doing(Idle));
    minah.Tap("emote/tab2");
    minah.Tap("emoteContent/=Big heart");
    const QJsonValue pose = See(junho, "Minah", Doing(BigHeart));

    App& soraya = SignedIn("Soraya");
    // Soraya signs in after the pose was struck and must be given the present state and place, not
    // just later changes. The count of 3 includes her own avatar.
    const QJsonValue late = See(soraya, "Minah", IsThere);
    EXPECT_EQ(late["state"], pose["state"]);
    EXPECT_LT(Distance(late, rest), 0.01);
    EXPECT_EQ(soraya.Do({"avatars"}).toObject().size(), 3);
    soraya.Do({"walk", "1.5", "8"});
    soraya.Shot("world-pose");
    soraya.Do({"tapthing", "Minah"});
    soraya.WaitFor("UILobbyUserProfilePopup/=Minah");
    soraya.Tap("UILobbyUserProfilePopup/exitButton");

    minah.Quit();
    for (App* watcher : {&junho, &soraya}) {
        // Both the avatar and the name shown with it must go, for the early watcher and the late
        // one.
        See(*watcher, "Minah", std::not_fn(IsThere));
        watcher->WaitGone("=Minah");
    }
}

TEST_F(World, OnlyChangesArePublishedAndAStandingAvatarRepeatsItsPose) {
    App& app = SignedIn("Minah");
    Bot fan(backend, "Soraya");
    fan.Enter("Lobby");
    QList<QStringList> updates;
    fan.client.onUserVariablesUpdate.Subscribe(&updates, [&](const platform::UserVariablesEvent& event) {
        // The bot's own variables are skipped, so what is collected comes from the app.
        if (!event.user->isItMe) updates.append(event.changedVars);
    });
    const QStringList pose{"x", "y", "z", "rot"};
    // Nobody moves here, so two updates with all four names can only be repeats of a standing
    // pose.
    Bot::WaitUntil([&] { return updates.count(pose) >= 2; }, "two repeats of the pose");

    // Earlier repeats are cleared first. The new spot differs from the starting one in x alone, so
    // an update that names just "x" must come; z and the rotation stay as they were.
    updates.clear();
    app.Do({"stand", "3", "9", "180"});
    Bot::WaitUntil([&] { return updates.contains(QStringList{"x"}); }, "a change of x alone");
    EXPECT_EQ(fan.Peer("Minah")->variables.GetDouble("x"), 3);
}

TEST_F(World, APortalLeadsIntoAPartyRoomAndBackToTheOldSpot) {
    App& minah = SignedIn("Minah");
    // Held by a pointer so that Soraya can leave in the middle of the test, while Minah is away in
    // the party room. Back in the lobby, Minah must then find herself alone.
    auto leaver = std::make_unique<Bot>(backend, "Soraya");
    leaver->Enter("Lobby", {2, 0, 4});
    See(minah, "Soraya", IsThere);

    ASSERT_EQ(minah.Do({"walk", "0", "-4"}), true);
    ASSERT_EQ(minah.Do({"walk", "6", "-8"}), true);
    minah.Do({"tapthing", "Portal0"});
    // The text after the first "#" names the star, so " #Lunavelle" gives "Lunavelle". Junho
    // enters the room of that name and is waiting where the portal leads.
    const QString star = QString::fromStdString(minah.Read("starNameText")).section('#', 1, 1).trimmed();
    minah.Shot("world-portal-info");
    minah.Tap("cancelButton");
    Bot junho(backend, "Junho");
    junho.Enter(star, {1.5, 0, 8});

    minah.Do({"pass", "3"});
    minah.Do({"walk", "Portal0"});
    minah.WaitFor("Transition");
    // Asked for while the lobby's portal can still be found; the return is measured against this
    // place.
    const QJsonValue portal = minah.Do({"where", "Portal0"});
    Arrive(minah, Partyroom);
    See(minah, "Junho", IsThere);
    Bot::WaitUntil([&] { return junho.Peer("Minah") != nullptr; }, "Minah in the party room");
    EXPECT_EQ(junho.Peer("Minah")->entryPoint.z, 12);
    EXPECT_EQ(minah.Do({"avatars"}).toObject().keys(), QStringList({"Junho", "Minah"}));
    minah.Shot("world-partyroom");
    leaver.reset();

    minah.Do({"pass", "3"});
    ASSERT_EQ(minah.Do({"walk", "-2", "2"}), true);
    ASSERT_EQ(minah.Do({"walk", "-7", "2"}), true);
    minah.Do({"walk", "Portal7"});
    const QJsonValue back = Arrive(minah, Lobby);
    EXPECT_LT(Distance(back, portal), 1.3) << "inside the portal's trigger";
    // Minah comes back standing inside the portal's trigger. Time passes, and a distance of
    // exactly 0 shows that it has neither moved her nor sent her through again.
    minah.Do({"pass", "4"});
    minah.Shot("world-returned");
    EXPECT_EQ(Distance(Arrive(minah, Lobby), back), 0);
    EXPECT_EQ(minah.Do({"avatars"}).toObject().keys(), QStringList{"Minah"});

    // Armed by now: out and in again leads on.
    ASSERT_EQ(minah.Do({"walk", "9", "-11.5"}), true);
    minah.Do({"walk", "Portal0"});
    Arrive(minah, Partyroom);
}

TEST_F(World, WallsStopTheAvatarAndItsCamera) {
    constexpr double Edge = 27.6;
    App& app = SignedIn("Minah");
    // The goal lies beyond the wall, so the walk reports false, and the avatar stands where it was
    // stopped.
    EXPECT_EQ(app.Do({"walk", "0", "60"}), false);
    const QJsonValue atGate = app.Do({"me"});
    EXPECT_THAT(atGate["z"].toDouble(), testing::AllOf(testing::Gt(20), testing::Lt(Edge)));
    EXPECT_EQ(atGate["y"], 0);
    // The camera is squeezed between avatar and wall: with the avatar at 25 it must be past 25 and
    // still short of 27.6.
    EXPECT_THAT(Camera(app, "z"), testing::AllOf(testing::Gt(atGate["z"].toDouble()), testing::Lt(Edge)));
    KeepsInView(app);
    app.Shot("world-back-to-the-wall");

    ASSERT_EQ(app.Do({"walk", "0", "10"}), true);
    // Away from the wall the camera has room again and falls back, to more than 5.5 behind an
    // avatar at 10.
    app.Until({"camera"}, [](const QJsonValue& camera) { return camera["z"].toDouble() > 15.5; });
    EXPECT_EQ(app.Do({"walk", "0", "-60"}), false);
    EXPECT_GT(app.Do({"me"})["z"].toDouble(), -21) << "the stage";
}

TEST_F(World, InAPartyRoomsCornerTheCameraRisesOverTheAvatar) {
    App& app = InPartyRoom("Minah");
    Arrive(app, Partyroom);
    // The corner itself cannot be reached, so false is expected here; the limits below check that
    // the avatar came close to both walls while the camera stayed inside them.
    EXPECT_EQ(app.Do({"walk", "15", "20"}), false);
    const QJsonValue inCorner = app.Do({"me"});
    EXPECT_GT(inCorner["x"].toDouble(), 12.5);
    EXPECT_GT(inCorner["z"].toDouble(), 17.5);
    EXPECT_LT(Camera(app, "x"), 13.8) << "inside the side wall";
    EXPECT_LT(Camera(app, "z"), 18.8) << "inside the back wall";
    KeepsInView(app);
    app.Shot("partyroom-corner", 1);
}

TEST_F(World, FingersWalkTurnAndZoomAndSoDoesTheWheel) {
    App& app = SignedIn("Minah");
    const QJsonValue start = app.Do({"me"});

    PushForward(app, 0.5);
    // Finger 0 keeps the avatar walking while finger 1 turns the camera by a drag of 360 to the
    // right. The walk follows the camera, so the avatar's own yaw must pass 230 too.
    app.Do({"touch", "1", "900", "400"});
    app.Do({"touch", "1", "1260", "400"});
    EXPECT_NEAR(Camera(app, "yaw"), 240, 6);
    app.Until({"me"}, [&](const QJsonValue& me) { return Distance(me, start) > 1 && me["yaw"].toDouble() > 230; });
    for (const QString finger : {"0", "1"}) app.Do({"lift", finger});
    app.Until({"me"}, Doing(Idle));

    const double yaw = Camera(app, "yaw");
    // The gap between the fingers grows from 100 to 550 and then to 1000, which brings the camera
    // close. Finger 1 then returns to 500, the gap is 100 again, and the camera moves away. The
    // yaw must be the same afterwards, as two fingers zoom and do not turn.
    app.Do({"touch", "0", "850", "400"});
    app.Do({"touch", "1", "950", "400"});
    app.Do({"touch", "1", "1400", "400"});
    app.Do({"touch", "0", "400", "400"});
    const double close = Camera(app, "distance");
    EXPECT_LT(close, 3.5);
    app.Shot("world-zoomed-in");
    app.Do({"touch", "1", "500", "400"});
    EXPECT_GT(Camera(app, "distance"), close + 1.5);
    for (const QString finger : {"0", "1"}) app.Do({"lift", finger});
    EXPECT_NEAR(Camera(app, "yaw"), yaw, 0.01);

    // Twenty notches are more than the range holds, so the distance stops exactly at its limits,
    // 2.5 and 6. The field of view stays at 45: zooming moves the camera and leaves the lens
    // alone.
    app.Do({"wheel", "touchPanel", "20"});
    EXPECT_EQ(Camera(app, "distance"), 2.5);
    app.Do({"wheel", "touchPanel", "-20"});
    EXPECT_EQ(Camera(app, "distance"), 6);
    EXPECT_EQ(Camera(app, "fieldOfView"), 45);
}

TEST_F(World, TourOfThePlaces) {
    if (!App::IsTour()) GTEST_SKIP() << "It only takes pictures.";
    App& app = SignedIn("Minah");
    // A spot is a name and then the arguments for "stand": "stage 2 -9 185" in the lobby stands
    // the avatar at 2, -9 turned to 185 and names the shot "lobby-stage".
    const auto visit = [&](const QString& place, const QStringList& spots) {
        for (const QString& spot : spots) {
            app.Do(QStringList{"stand"} + spot.split(' ').mid(1));
            app.Shot(place + '-' + spot.section(' ', 0, 0), 1);
        }
    };
    visit("lobby",
          {"start 0 9 180", "stage 2 -9 185", "portals 6 -5 140", "cafe 13 1 90", "centre -13 1 262", "gate 0 12 0"});

    // Stands near the portal first, so that the walk into it is short and free of obstacles from
    // the last spot.
    app.Do({"stand", "9", "-11.5", "140"});
    app.Do({"walk", "Portal0"});
    Arrive(app, Partyroom);
    visit("partyroom", {"start 0 12 180", "zone 0 2.4 180", "door 3 3 140", "board -4 0 232", "back 0 4 0"});
}
