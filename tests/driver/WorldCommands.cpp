// Commands for the 3D world. A THING is a scene object's objectName or an avatar's name; a SPOT is a THING, or X Z.

#include <QtTest/qtest_gui.h>
#include <QtMath>

#include "app/GameInstance.h"
#include "driver/Driver.h"
#include "driver/Screen.h"
#include "engine/Clock.h"
#include "engine/Display.h"
#include "engine/Scenes.h"
#include "engine/graphics/Surface.h"
#include "engine/physics/Collider.h"
#include "world/avatar/BaseCharacter.h"
#include "world/movement/CameraMove.h"
#include "world/movement/PlayerController.h"
#include "world/movement/TouchPanel.h"

namespace driver {
namespace {

using engine::Routine;

// Reads the 3D scene and plays in it with mouse input. Thing and Spot turn arguments into objects
// and floor points, and Describe turns an object into JSON. To act on a world point, the commands
// have the camera project it onto the canvas, and Pixels converts that to window pixels for the
// mouse; the camera therefore has to be turned, and a frame to pass, before the projection. The
// stand command is the exception that moves the avatar directly.
GameInstance& Game() { return *GameInstance::Instance(); }
QQuickWindow* Window() { return &engine::Display::Get().Window(); }
QPoint Pixels(QPointF canvasPoint) { return engine::Display::Get().UiLayer()->mapToScene(canvasPoint).toPoint(); }
// Degrees around the vertical axis, from -180 to 180, with the height ignored: a way along +z
// gives 0 and one along +x gives 90.
float BearingOf(const QVector3D& way) { return qRadiansToDegrees(std::atan2(way.x(), way.z())); }

Routine WaitForAvatar() {
    const std::function obstacle = [] { return Game().MyPlayer ? QString() : QString("There is no own avatar."); };
    co_await WaitOut(obstacle);
}

// The first match wins, whether by objectName or by an avatar's name. The reference is good while
// the object lives, so look it up again after waiting for frames.
engine::SceneObject& Thing(const QString& name) {
    for (engine::SceneObject* object : engine::FindAll<engine::SceneObject>()) {
        const auto* avatar = qobject_cast<BaseCharacter*>(object);
        if (object->objectName() == name || (avatar && avatar->CharacterName == name)) return *object;
    }
    throw engine::Error("Nothing in the scene is called " + name);
}

// One argument is a name and more are coordinates, so stand can pass its X Z YAW and have the yaw
// ignored. The height is dropped either way, which puts the spot at y = 0.
QVector3D Spot(const Call& call) {
    if (call.arguments.size() == 1) return Thing(call.Text(0)).Position() * QVector3D(1, 0, 1);
    return QVector3D(call.Number(0), 0, call.Number(1));
}

QJsonObject Describe(const engine::SceneObject& object) {
    const QVector3D at = object.Position();
    QJsonObject state{
        {"x", at.x()}, {"y", at.y()}, {"z", at.z()}, {"yaw", object.Yaw()}, {"active", object.IsActive()}};
    if (const auto* avatar = qobject_cast<const BaseCharacter*>(&object)) {
        state["action"] = avatar->GetCurrentAnimID();
        state["state"] = avatar->animator.Current();
        state["hair"] = avatar->HairID;
        state["looks"] = QJsonArray{avatar->HairID, avatar->FaceID, avatar->BodyID, avatar->EyeID};
        state["inView"] = avatar->IsInView();
        state["shown"] = avatar->HairObj && avatar->HairObj->IsActive();  // the camera is not inside it
    }
    return state;
}

// Drags over the world until the camera looks that way.
Routine Look(float bearing) {
    QPoint centre;
    co_await Reach("touchPanel", centre);
    constexpr double UnitsADegree = 4.5;  // of the canvas, so that the window's size does not matter
    // The yaw is measured again before each drag, so an inexact turn is corrected by the next one;
    // after 20 drags it gives up.
    for (int tries = 0; tries < 20; ++tries) {
        // The remainder picks the shorter way round: from yaw -170 to bearing 170 the difference
        // of 340 becomes -20.
        const float turn = std::remainder(bearing - Game().CameraMove->Yaw(), 360.F);
        if (std::abs(turn) < 4) co_return;
        // Subtracting the canvas origin leaves a pure distance, without the canvas's place in the
        // window. A turn of -20 drags 21 + 20 * 4.5 = 111 canvas units to the left.
        const QPoint to = centre + Pixels({std::copysign(21 + std::abs(turn) * UnitsADegree, turn), 0}) - Pixels({});
        QTest::mousePress(Window(), Qt::LeftButton, {}, centre);
        QTest::mouseMove(Window(), to);
        // The button stays down for a frame so that the app sees the drag before it ends.
        co_await engine::NextFrame();
        QTest::mouseRelease(Window(), Qt::LeftButton, {}, to);
    }
    throw engine::Error("The camera does not turn.");
}

const Command me("me", ": the own avatar's place and animation, and the scene; null without one", [](Call& call) {
    if (!Game().MyPlayer) return;
    QJsonObject state = Describe(*Game().MyPlayer);
    state["scene"] = engine::Scenes::Get().ActiveName();
    call.result = state;
});

const Command avatars("avatars", ": the same of every avatar, by name", [](Call& call) {
    QJsonObject all;
    // Avatars whose midx is 0 are left out. The name is the key, so of two avatars with the same
    // name the later one replaces the earlier.
    for (const BaseCharacter* avatar : engine::FindAll<BaseCharacter>())
        if (avatar->midx != 0) all[avatar->CharacterName] = Describe(*avatar);
    call.result = all;
});

const Command where("where", "THING: its place", [](Call& call) { call.result = Describe(Thing(call.Text(0))); });

const Command thingProperty("thing", "THING PROPERTY: that property of it", [](Call& call) {
    call.result = QJsonValue::fromVariant(Thing(call.Text(0)).property(qPrintable(call.Text(1))));
});

// Place and yaw come from the camera itself, pitch and distance from the rig that steers it.
const Command camera("camera", ": its place, angles and zoom", [](Call& call) {
    const CameraMove* rig = Game().CameraMove;
    if (!rig) throw engine::Error("There is no camera rig.");
    QJsonObject state = Describe(*rig->MainCamera);
    state["pitch"] = rig->Angles().x();
    state["distance"] = rig->CameraDistance();
    state["fieldOfView"] = rig->MainCamera->fieldOfView;
    call.result = state;
});

const Command walk(
    "walk", "SPOT: steer straight there with the joystick; false if a wall, a popup or a portal ends the walk first",
    [](Call& call) -> Routine {
        co_await WaitForAvatar();
        QPoint centre;
        co_await Reach("Joystick", centre);
        // Read once before setting off, so a thing that moves meanwhile is not followed.
        const QVector3D goal = Spot(call);
        // A portal can end the walk, so the controller is held by a pointer that turns null on
        // deletion and is tested before each step.
        const QPointer<PlayerController> player = Game().MyPlayerController;
        // How far the stick is pushed at full strength: 88 canvas units, in window pixels.
        const double reach = (Pixels({88, 0}) - Pixels({})).x();
        const engine::Clock& clock = engine::Clock::Get();

        call.result = false;
        QTest::mousePress(Window(), Qt::LeftButton, {}, centre);
        float nearest = INFINITY;
        // The walk ends as a failure once a second of the app's clock passes without progress, or
        // when the avatar may no longer move.
        for (double progressAt = clock.Now(); player && player->bCanMove && clock.Now() < progressAt + 1;) {
            const QVector3D way = goal - Game().MyPlayer->Position() * QVector3D(1, 0, 1);
            if (way.length() < 0.25F) {
                call.result = true;
                break;
            }
            // Progress means coming at least 0.05 nearer than ever before, so sliding back and
            // forth along a wall does not keep the walk alive.
            if (way.length() < nearest - 0.05F) std::tie(nearest, progressAt) = std::pair(way.length(), clock.Now());
            // Slower near the goal, so that a long frame does not overshoot it.
            const double push = std::clamp(way.length() / (player->speed * clock.DeltaTime() * 3.0), 0.15, 1.0);
            // The stick works relative to the camera: with the goal at bearing 90 and the camera's
            // yaw at 90 the angle is 0, which pushes it straight up, since y grows downward in the
            // window.
            const double angle = qDegreesToRadians(BearingOf(way) - Game().CameraMove->Yaw());
            QTest::mouseMove(Window(), centre + (QPointF(std::sin(angle), -std::cos(angle)) * reach * push).toPoint());
            co_await engine::NextFrame();
        }
        // Reached however the loop ends, so that the button does not stay pressed for later
        // commands.
        QTest::mouseRelease(Window(), Qt::LeftButton, {}, centre);
        co_await engine::NextFrame();
    });

const Command look("look", "SPOT: drag the camera round toward it", [](Call& call) -> Routine {
    co_await WaitForAvatar();
    co_await Look(BearingOf(Spot(call) - Game().MyPlayer->Position()));
});

const Command tapThing("tapthing", "THING: look past the own avatar at it, and click it", [](Call& call) -> Routine {
    co_await WaitForAvatar();
    // Looking 20 degrees past the thing keeps the own avatar from standing between it and the
    // camera.
    co_await Look(BearingOf(Thing(call.Text(0)).Position() - Game().MyPlayer->Position()) + 20);
    co_await engine::NextFrame();
    // Looked up anew, since turning the camera takes frames in which the object may have gone.
    engine::SceneObject& thing = Thing(call.Text(0));
    const auto* collider = thing.findChild<engine::Collider*>();
    // The collider's centre is in its own coordinates and has to be mapped into the world. An
    // avatar is then aimed at higher up, by engine::Up.
    const QVector3D middle = collider ? collider->WorldPose().Map(collider->centre) : thing.Position();
    const std::optional<QPointF> point =
        engine::Camera::Main()->ToCanvas(qobject_cast<BaseCharacter*>(&thing) ? middle + engine::Up : middle);
    if (!point) throw engine::Error("It is behind the camera.");
    co_await Click(Pixels(*point));
});

const Command tapSurface(
    "tapsurface", "THING X Y: click a surface at fractions of its width and height from its top left",
    [](Call& call) -> Routine {
        co_await engine::NextFrame();
        auto* surface = qobject_cast<engine::Surface*>(&Thing(call.Text(0)));
        if (!surface) throw engine::Error(call.Text(0) + " is not a surface.");
        engine::Pose quad = surface->WorldPose();
        // With the surface's size in the scale, a square of side 1 around the origin covers the
        // surface exactly.
        quad.scale *= QVector3D(surface->Size().width(), surface->Size().height(), 1);
        // Fractions 0 0 give the corner 0.5 0.5, which is the top left; 1 1 give -0.5 -0.5, and
        // 0.5 0.5 the middle.
        const QVector3D spot = quad.Map({0.5F - float(call.Number(1)), 0.5F - float(call.Number(2)), 0});
        const std::optional<QPointF> point = engine::Camera::Main()->ToCanvas(spot);
        if (!point) throw engine::Error("It is behind the camera.");
        co_await Click(Pixels(*point));
    });

const Command stand("stand", "X Z YAW: put the avatar and its camera there, without walking",
                    [](Call& call) -> Routine {
                        co_await WaitForAvatar();
                        const auto yaw = static_cast<float>(call.Number(2));
                        Game().MyPlayer->SetPosition(Spot(call));
                        Game().MyPlayer->SetYaw(yaw);
                        // The camera takes the avatar's yaw, so it looks the same way, and the
                        // pitch it has on arrival in a room.
                        Game().CameraMove->SetAngles({CameraMove::ArrivalAngles.x(), yaw, 0});
                        if (Game().touchPanel) Game().touchPanel->isFirstTouch = true;
                        co_await engine::NextFrame();
                    });

}  // namespace
}  // namespace driver
