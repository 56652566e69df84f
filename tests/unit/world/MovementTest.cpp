/*
 * Drives the player's avatar and the camera rig with simulated joystick and touch input and checks
 * where both end up. Enter loads a scene and sets up a new avatar with its controller; Push, Drag
 * and Pinch then act as the fingers, and Frames, Pass or single loop steps let the result happen.
 * The rig lives on from scene to scene, while the avatar is replaced at each Enter. The later
 * camera tests rely on the measures of the party room's walls.
 */
#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"
#include "ui/hud/UIMainHUD.h"
#include "ui/popups/UIErrorPopup.h"
#include "unit/world/SceneTest.h"
#include "world/movement/CameraMove.h"
#include "world/movement/Cameras.h"
#include "world/movement/PlayerController.h"

using namespace AnimationDefine;

class Movement : public SceneTest {
protected:
    // The order matters: the avatar gets its place and looks before the controller takes it over,
    // and the closing frame lets the camera follow. A test that enters a second scene must not use
    // the earlier avatar any more.
    void Enter(const QString& scene, QVector3D position) {
        Load(scene);
        const MyCharacterInfo& looks = game.myCharacterInfo;
        game.MyPlayer = avatar = BaseCharacter::Create();
        avatar->SetPosition(position);
        avatar->Load(1, "Mina", looks.gender, looks.hairID, looks.faceID, looks.customeID, looks.eyeID);
        avatar->CheckSocialAnimation();
        game.MyPlayerController = new PlayerController(*avatar);
        Frames();
    }

    // x to the right and y forward.
    static void Push(double x, double y) {
        // The reset ends an earlier push, so a test can push again without letting go. The y is
        // turned round because on the screen it grows downwards.
        Joystick& stick = *UIInstance::Instance()->MainHUD->joystick;
        stick.ForceReset();
        stick.OnPointerDown(0, {x, -y});
    }

    void Drag(QPointF way) const {
        game.touchPanel->OnPointerDown(0, {900, 500});
        game.touchPanel->OnPointerMove(0, QPointF(900, 500) + way);
        game.touchPanel->OnPointerUp(0);
    }

    // The first finger stays at x = 0, so the second one's x is the gap between them: a growing
    // number spreads the fingers.
    void Pinch(double from, double to) const {
        game.touchPanel->OnPointerDown(0, {0, 500});
        game.touchPanel->OnPointerDown(1, {from, 500});
        game.touchPanel->OnPointerMove(1, {to, 500});
        for (const int finger : {0, 1}) game.touchPanel->OnPointerUp(finger);
    }

    BaseCharacter* avatar = nullptr;
};

TEST_F(Movement, GoesAsFarAtAnyFrameRateAndRelativeToTheCamera) {
    Enter(SceneDefine::Lobby, {});
    struct Case {
        int rate;
        double x, y;
        int action;
        QVector3D end;
    };
    // The way is 7 units a second times the push: 0.6 gives 4.2 and still walks, 0.61 gives 4.27
    // and runs. The camera looks along -Z, so forward is -Z and right is -X. Run needs its
    // namespace because testing::Test has a member of that name.
    for (const auto& [rate, x, y, action, end] : {Case{5, 0, 1, AnimationDefine::Run, {0, 0, -7}},
                                                  {144, 0, 1, AnimationDefine::Run, {0, 0, -7}},
                                                  {30, 0.6, 0, Walk, {-4.2F, 0, 0}},
                                                  {30, 0, -0.61, AnimationDefine::Run, {0, 0, 4.27F}}}) {
        avatar->SetPosition({});
        Push(x, y);
        // As many steps as the rate make one second, whether in 5 long ones or 144 short ones.
        for (int frame = 0; frame < rate; ++frame) engine::Loop::Get().Step(1.0 / rate);
        EXPECT_LT(avatar->Position().distanceToPoint(end), 0.01) << rate;
        EXPECT_EQ(avatar->Position().y(), 0);
        EXPECT_EQ(avatar->GetCurrentAnimID(), action);
    }
}

TEST_F(Movement, EmotesAndPopupsBarItAndPosesDoNot) {
    Enter(SceneDefine::Lobby, {});
    avatar->SetAnimation(100);
    // The stick stays pushed from here to the end of the test, so the avatar sets off by itself as
    // soon as nothing bars it.
    Push(0, 1);
    Frames(10);
    EXPECT_EQ(avatar->Position(), QVector3D());

    // From here it is the popup that holds the avatar back, since a pose alone would give way to
    // the stick. That lets the pose be watched for 30 seconds.
    UIErrorPopup::Open("Wait");
    avatar->SetAnimation(BigHeart_Female);
    Pass(30);
    EXPECT_EQ(avatar->Position(), QVector3D());
    EXPECT_EQ(avatar->GetCurrentAnimID(), BigHeart_Female) << "no idle variant may end a pose";

    UIInstance::Instance()->ClosePopupUI<UIErrorPopup>();
    // With the popup gone the push that is still held ends the pose, and the avatar runs.
    Frames();
    EXPECT_EQ(avatar->GetCurrentAnimID(), AnimationDefine::Run);
    EXPECT_TRUE(game.touchPanel->bCanRotate);
}

TEST_F(Movement, NoBearingLeadsOutOfAPlaceOrSticksInIt) {
    for (const auto& [scene, bound] : {std::pair{SceneDefine::Lobby, 28.F}, {SceneDefine::Partyroom, 23.F}}) {
        Enter(scene, {});
        auto* body = avatar->findChild<engine::Body*>();
        for (int bearing = 0; bearing < 360; bearing += 5) {
            SCOPED_TRACE(testing::Message() << scene << ' ' << bearing);
            const QVector3D way = engine::YawRotation(bearing).rotatedVector(engine::Forward);
            avatar->SetPosition({0, 0, 2});
            // Along a wall the avatar slides, so its real movement can differ from the way it was
            // pushed. The last movement that got anywhere is kept, as the way back out.
            QVector3D lastFree = way;
            for (int step = 0; step < 150; ++step) {
                const QVector3D before = avatar->Position();
                // Bearings that are odd numbers go in long steps and the others in short ones, to
                // catch both jumping through a wall and creeping into it. Even the short steps add
                // up to 37.5 units, more than either bound.
                body->Move(way * (bearing % 2 ? 1.75F : 0.25F));
                if (const QVector3D gone = avatar->Position() - before; gone.length() > 0.05F) lastFree = gone;
            }
            Frames();
            const QVector3D end = avatar->Position();
            ASSERT_LT(end.length(), bound);
            ASSERT_EQ(end.y(), 0);
            // Half a unit back the way it came must move the avatar. If it does not, it is stuck
            // in the corner it reached.
            body->Move(-lastFree.normalized() * 0.5F);
            ASSERT_GT(avatar->Position().distanceToPoint(end), 0.05F);
        }
    }
}

TEST_F(Movement, TheCameraStopsAtAWallBeforeItsMarkerAndIgnoresOneBehindIt) {
    constexpr float BackWall = 18.8F;
    Enter(SceneDefine::Partyroom, {10, 0, 12});
    const CameraMove& rig = *game.CameraMove;
    // This is the gap between the camera and the marker of its usual place; 0 means that nothing
    // holds the camera back.
    const auto pulledInBy = [&] { return rig.MainCamera->Position().distanceToPoint(rig.positionObj->Position()); };
    EXPECT_LT(pulledInBy(), 0.01);
    const float usualPitch = rig.MainCamera->Angles().x();

    avatar->SetPosition({10, 0, 16});
    Frames();
    // The camera keeps 0.25 in front of the wall, at a z of 18.55. That leaves it over 2.5 units
    // behind the avatar, so it need not rise.
    EXPECT_NEAR(rig.MainCamera->Position().z(), BackWall - 0.25, 0.1);
    EXPECT_NEAR(rig.MainCamera->Angles().x(), usualPitch, 0.01) << "room enough without rising";
    EXPECT_TRUE(avatar->HairObj->IsActive());

    avatar->SetPosition({10, 0, 12});
    // The way back to the marker takes some time, unlike in the first check, which follows the
    // arrival in the scene.
    Pass(2);
    EXPECT_LT(pulledInBy(), 0.01);
    EXPECT_NEAR(rig.MainCamera->Angles().x(), usualPitch, 0.01);
}

// With a wall or a corner right behind the avatar the camera neither goes behind the wall nor into the avatar's head:
// it rises over the avatar, looking down at it, and keeps it whole in the picture.
TEST_F(Movement, WithAWallRightBehindTheCameraRisesOverTheAvatarAndKeepsItInView) {
    constexpr float Wall = 13.8F, BackWall = 18.8F;  // the faces of the party room's walls
    struct Case {
        const char* where;
        QVector3D at;
        float yaw;  // of the rig; 180 has the camera towards +Z
    };
    // Each place is 0.5 from its wall, in the corner from two walls at once, and the yaw points
    // the camera at that wall or corner.
    for (const auto& [where, at, yaw] : {Case{"back to the back wall", {10, 0, 18.3F}, 180},
                                         {"in a corner", {13.3F, 0, 18.3F}, -135},
                                         {"back to a side wall", {-13.3F, 0, 0}, 90}}) {
        SCOPED_TRACE(where);
        Enter(SceneDefine::Partyroom, {0, 0, 12});
        CameraMove& rig = *game.CameraMove;
        // The yaw is set before the avatar moves, and the pitch stays that of the arrival, so any
        // rise found below comes from the wall.
        rig.SetAngles({CameraMove::ArrivalAngles.x(), yaw, 0});
        avatar->SetPosition(at);
        Pass(1);
        const engine::Camera& camera = *rig.MainCamera;
        const QVector3D eye = camera.Position(), pivot = avatar->zoomCameraPivot->Position();
        EXPECT_LT(std::abs(eye.x()), Wall);
        EXPECT_LT(eye.z(), BackWall);
        EXPECT_FALSE(engine::Physics::Get().Raycast({eye, (pivot - eye).normalized()}, eye.distanceToPoint(pivot),
                                                    engine::Physics::Against::Solids))
            << "nothing solid between the camera and the avatar";
        EXPECT_GT(eye.distanceToPoint(pivot), 2.4F);
        EXPECT_GT(eye.y(), pivot.y() + 2) << "risen";
        EXPECT_TRUE(avatar->HairObj->IsActive()) << "the avatar is shown";
        for (const QVector3D& part : {avatar->Position(), avatar->Position() + engine::Up * 2.2F})
            EXPECT_TRUE(camera.Sees(part, 0)) << "feet and head in the picture";
    }
}

TEST_F(Movement, TheAvatarHidesWhileTheCameraIsInsideItAndShowsOnceItIsOut) {
    Enter(SceneDefine::Partyroom, {0, 0, 8});
    const engine::Camera& camera = *game.CameraMove->MainCamera;
    avatar->SetPosition(camera.Position() - engine::Up * 1.5F);  // the camera at its chest, before it follows
    // Just one step: with more of them the camera would already have moved out of the avatar.
    engine::Loop::Get().Step(engine::Clock::FixedStep);
    EXPECT_FALSE(avatar->HairObj->IsActive());
    Frames(5);
    EXPECT_GT(camera.Position().distanceToPoint(avatar->zoomCameraPivot->Position()), 2.4F);
    EXPECT_TRUE(avatar->HairObj->IsActive());
}

// In the zone before the big screen the camera eases up and back and the menu keeps to the top; leaving the zone or
// the room ends it, and the next room starts from the usual place.
TEST_F(Movement, TheZoneBeforeTheScreenFramesItAboveTheAvatar) {
    constexpr QVector3D Outside{0, 0, 8}, Inside{0, 0, 2.4F};
    Enter(SceneDefine::Partyroom, Outside);
    CameraMove& rig = *game.CameraMove;
    const engine::Camera& camera = *rig.MainCamera;
    const UIMainHUD& hud = *UIInstance::Instance()->MainHUD;
    const float usualPitch = camera.Angles().x();
    const auto fromUsual = [&] { return camera.Position().distanceToPoint(rig.positionObj->Position()); };
    const auto fromWatching = [&] { return camera.Position().distanceToPoint(rig.watchingObj->Position()); };
    EXPECT_LT(fromUsual(), 0.01);

    avatar->SetPosition(Inside);
    // Two frames are enough to notice the zone but not to reach the new place, which shows that
    // the camera glides there.
    Frames(2);
    EXPECT_TRUE(rig.IsWatching());
    EXPECT_TRUE(hud.isWatching.value());
    EXPECT_GT(fromWatching(), 1) << "eased, not jumped";
    Pass(3);
    EXPECT_LT(fromWatching(), 0.01);
    EXPECT_NEAR(camera.Angles().x(), rig.watchingObj->Angles().x(), 0.01);
    EXPECT_GT(rig.watchingObj->Position().y(), rig.positionObj->Position().y() + 1);

    avatar->SetPosition(Outside);
    Pass(3);
    EXPECT_FALSE(hud.isWatching.value());
    EXPECT_LT(fromUsual(), 0.01);
    EXPECT_NEAR(camera.Angles().x(), usualPitch, 0.01);

    avatar->SetPosition(Inside);
    Pass(3);
    ASSERT_TRUE(rig.IsWatching());
    // The avatar never walks out of the zone here; the scene goes away around it. The reference to
    // the rig stays good because the rig outlives the scene.
    Enter(SceneDefine::Lobby, {});
    EXPECT_FALSE(rig.IsWatching()) << "the room went, and its zone with it";
    EXPECT_LT(fromUsual(), 0.01) << "no easing out in the new room";
}

TEST_F(Movement, PinchesZoomWithinTheLimitsAndDoNotTurn) {
    Enter(SceneDefine::Lobby, {});
    const CameraMove& rig = *game.CameraMove;
    struct Case {
        double from, to;
        float distance, fieldOfView, pivot;
    };
    // The pinches build on each other, as nothing resets the rig between them. The pivot rises by
    // a fifth of what the distance is short of 5, so 3.4 gives 0.32, and it is 0 beyond that. The
    // distance ends at 2.5 and 6: the last pinch adds just 0.4, though its smaller forerunner
    // added 0.7.
    for (const auto& [from, to, distance, fieldOfView, pivot] : {Case{100, 900, 3.4F, 40, 0.32F},
                                                                 {100, 900, 2.5F, 40, 0.5F},
                                                                 {1100, 100, 4.9F, 40, 0.02F},
                                                                 {600, 100, 5.6F, 43.5F, 0},
                                                                 {900, 100, 6, 45, 0}}) {
        Pinch(from, to);
        EXPECT_NEAR(rig.CameraDistance(), distance, 1e-3);
        EXPECT_NEAR(rig.MainCamera->fieldOfView, fieldOfView, 1e-3);
        EXPECT_NEAR(rig.pivotYPosition, pivot, 1e-3);
        EXPECT_NEAR(rig.Yaw(), 180, 1e-3);
    }
}

TEST_F(Movement, TheRigOutlivesItsSceneAndTheFirstDragStartsFromItsNewAngles) {
    Enter(SceneDefine::Lobby, {});
    const QPointer<CameraMove> rig = game.CameraMove;
    Drag({180, 5000});
    // Six units of drag turn by one degree, so 180 take the yaw from 180 to 210. The 5000
    // downwards would be far more than the pitch allows.
    EXPECT_NEAR(rig->Yaw(), 210, 0.01);
    EXPECT_NEAR(rig->Angles().x(), 15, 0.01) << "the pitch has a limit";

    Enter(SceneDefine::Partyroom, {});
    EXPECT_EQ(engine::FindAll<CameraMove>(), QList{rig.data()});
    rig->SetYaw(90);
    // The yaw was set from code, so the next touch counts as a first one and has to read the rig's
    // angles anew: 90 - 60 / 6 = 80. Going on from the old angles would give another result.
    game.touchPanel->isFirstTouch = true;
    Drag({-60, 0});
    EXPECT_NEAR(rig->Yaw(), 80, 0.01);
}
