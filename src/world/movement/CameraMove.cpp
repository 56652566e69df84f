#include "world/movement/CameraMove.h"

#include <cmath>

#include "app/GameInstance.h"
#include "engine/Clock.h"
#include "engine/physics/Physics.h"
#include "world/avatar/BaseCharacter.h"
#include "world/movement/Joystick.h"

namespace {

constexpr float LensRadius = 0.25F;  // keeps the corners of the picture out of a wall too
constexpr float ReturnRate = 6;
constexpr float FramingRate = 3;  // the way to and from the watching framing takes about a second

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
    if (arrived) reach = 1;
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
    const auto obstacle = engine::Physics::Get().Sweep({pivot, way.normalized()}, way.length(), LensRadius);
    const float free = obstacle ? obstacle->distance / way.length() : 1;
    // In at once, so that it is never behind a wall; out again gently.
    reach = std::min(free, std::lerp(free, reach, std::exp(-ReturnRate * engine::Clock::Get().DeltaTime())));
    MainCamera->SetPosition(pivot + way * reach);
}

void SetCameraMoveActive(bool active) {
    if (const CameraMove* rig = GameInstance::Instance()->CameraMove) rig->MainCamera->SetActive(active);
}

void SetCameraWatching(bool watching) {
    if (CameraMove* rig = GameInstance::Instance()->CameraMove) rig->SetWatching(watching);
}

#include "moc_CameraMove.cpp"
