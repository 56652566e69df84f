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
    if (std::exchange(followed, player) != player) reach = 1;
    SetPosition(player->Position() + engine::Up * pivotYPosition);
    PositioningCamera(player->zoomCameraPivot->Position());
}

void CameraMove::PositioningCamera(const QVector3D& pivot) {
    const QVector3D way = positionObj->Position() - pivot;
    const auto obstacle = engine::Physics::Get().Sweep({pivot, way.normalized()}, way.length(), LensRadius);
    const float free = obstacle ? obstacle->distance / way.length() : 1;
    // In at once, so that it is never behind a wall; out again gently.
    reach = std::min(free, std::lerp(free, reach, std::exp(-ReturnRate * engine::Clock::Get().DeltaTime())));
    MainCamera->SetPosition(pivot + way * reach);
}

void SetCameraMoveActive(bool active) {
    if (const CameraMove* rig = GameInstance::Instance()->CameraMove) rig->MainCamera->SetActive(active);
}

#include "moc_CameraMove.cpp"
