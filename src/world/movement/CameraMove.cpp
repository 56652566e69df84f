#include "world/movement/CameraMove.h"

#include <QtMath>
#include <cmath>

#include "app/GameInstance.h"
#include "engine/Clock.h"
#include "engine/physics/Physics.h"
#include "world/avatar/BaseCharacter.h"
#include "world/movement/Joystick.h"

namespace {

constexpr float LensRadius = 0.25F;  // keeps the corners of the picture out of a wall too
constexpr float ReturnRate = 6;
constexpr float FramingRate = 3;                 // the way to and from the watching framing takes about a second
constexpr float NearestRoom = 2.5F;              // the nearest zoom: pulled in further, the camera rises instead
constexpr float HighestView = 88, LiftRate = 8;  // in degrees above the level, and per second
constexpr int LiftSteps = 8;

// Turns a way from the avatar up towards the sky.
QQuaternion LiftRotation(const QVector3D& way, float degrees) {
    const QVector3D axis = QVector3D::crossProduct(way, engine::Up);
    return axis.isNull() ? QQuaternion() : QQuaternion::fromAxisAndAngle(axis.normalized(), degrees);
}

QVector3D Lifted(const QVector3D& way, float degrees) { return LiftRotation(way, degrees).rotatedVector(way); }

}  // namespace

void CameraMove::OnCreate() {
    GameInstance& game = *GameInstance::Instance();
    if (game.CameraMove) return engine::Destroy(this);
    setParent(engine::Persistent());
    game.CameraMove = this;
}

void CameraMove::Zoom(float change) {
    cameraDistance = std::clamp(cameraDistance + change, minDistance, maxDistance);
    const float size = cameraDistance / originalDistance;
    SetLocalScale({size, size, size});
    pivotYPosition = std::max(0.F, 1 - size);
    float& fieldofView = MainCamera->fieldOfView;
    fieldofView = size > 1 ? std::clamp(fieldofView + change * FOVincreaseRatio, minFOV, maxFOV) : minFOV;
    Logger::Log(Format("cameraDistance : {0}", cameraDistance));
    Logger::Log(Format("originalDistance : {0}", originalDistance));
}

void CameraMove::OnLateFrame() {
    BaseCharacter* player = GameInstance::Instance()->MyPlayer;
    if (!player) return;
    const bool arrived = std::exchange(followed, player) != player;
    if (arrived) reach = 1, lift = 0;
    SetPosition(player->Position() + engine::Up * pivotYPosition);
    Frame(arrived);
    PositioningCamera(player->zoomCameraPivot->Position());
}

void CameraMove::Frame(bool snap) {
    if (!ownAngles) ownAngles = MainCamera->LocalAngles();
    const float goal = watching && watchingObj ? 1 : 0;
    watched = snap ? goal : std::lerp(goal, watched, std::exp(-FramingRate * engine::Clock::Get().DeltaTime()));
    if (std::abs(watched - goal) < 1e-3F) watched = goal;
    const QVector3D angles = watchingObj ? watchingObj->LocalAngles() : *ownAngles;
    MainCamera->SetLocalAngles(*ownAngles + (angles - *ownAngles) * watched);
}

void CameraMove::PositioningCamera(const QVector3D& pivot) {
    const QVector3D rest = watched > 0 && watchingObj
                               ? positionObj->Position() + (watchingObj->Position() - positionObj->Position()) * watched
                               : positionObj->Position();
    const QVector3D way = rest - pivot;
    const engine::Physics& physics = engine::Physics::Get();
    const auto room = [&](float degrees) {
        const QVector3D raised = Lifted(way, degrees);
        const auto obstacle = physics.Sweep({pivot, raised.normalized()}, raised.length(), LensRadius);
        return obstacle ? obstacle->distance : raised.length();
    };
    // Short of room behind the avatar, the camera rises over it rather than going into its head.
    const float wanted = std::min(way.length(), NearestRoom);
    const float highest = HighestView - qRadiansToDegrees(std::asin(std::clamp(way.normalized().y(), -1.F, 1.F)));
    float goal = 0, best = room(0);
    for (int step = 1; highest > 0 && step <= LiftSteps && best < wanted; ++step) {
        const float next = highest * float(step) / LiftSteps, there = room(next);
        if (there <= best + 0.01F) break;
        goal = next;
        best = there;
    }
    const float ease = std::exp(-LiftRate * engine::Clock::Get().DeltaTime());
    lift = std::abs(goal - lift) < 0.1F ? goal : std::lerp(goal, lift, ease);
    const QVector3D raised = Lifted(way, lift);
    const float free = room(lift) / raised.length();
    // In at once, so that it is never behind a wall; out again gently.
    reach = std::min(free, std::lerp(free, reach, std::exp(-ReturnRate * engine::Clock::Get().DeltaTime())));
    MainCamera->SetPosition(pivot + raised * reach);
    // Turned down as far as it rose, so that the avatar keeps its place in the picture.
    MainCamera->SetRotation(LiftRotation(way, lift) * MainCamera->Rotation());
}

void SetCameraMoveActive(bool active) {
    if (const CameraMove* rig = GameInstance::Instance()->CameraMove) rig->MainCamera->SetActive(active);
}

void SetCameraWatching(bool watching) {
    if (CameraMove* rig = GameInstance::Instance()->CameraMove) rig->SetWatching(watching);
}

#include "moc_CameraMove.cpp"
