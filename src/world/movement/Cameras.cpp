/*
 * Reacts to where the own avatar is and to what blocks the view. The two trigger volumes pass over
 * visitors other than the own avatar, then switch its parts or the rig's watching. MainCamera
 * instead casts a ray each frame and slides between two local positions, while ProfileCamera fits
 * its picture once, at the start.
 */
#include "world/movement/Cameras.h"

#include "app/Defines.h"
#include "app/GameInstance.h"
#include "engine/Clock.h"
#include "engine/Display.h"
#include "engine/physics/Physics.h"
#include "world/movement/CameraMove.h"
#include "world/movement/PlayerController.h"

PlayerCamera::PlayerCamera() {
    notesArrivals = true;
    connect(this, &Trigger::entered, this, [](const SceneObject* visitor) {
        if (PlayerController::IsOn(visitor)) GameInstance::Instance()->MyPlayer->DisapprerParts();
    });
    connect(this, &Trigger::exited, this, [](const SceneObject* visitor) {
        if (PlayerController::IsOn(visitor)) GameInstance::Instance()->MyPlayer->ShowParts();
    });
}

WatchingZone::WatchingZone() {
    notesArrivals = true;
    connect(this, &Trigger::entered, this, [this](const SceneObject* visitor) {
        if (!PlayerController::IsOn(visitor)) return;
        holds = true;
        SetCameraWatching(true);
    });
    connect(this, &Trigger::exited, this, [this](const SceneObject* visitor) {
        if (!PlayerController::IsOn(visitor)) return;
        holds = false;
        SetCameraWatching(false);
    });
}

// A room that is left takes its zone along, and the avatar never leaves it.
void WatchingZone::OnDestroy() {
    // Watching is a single switch on the rig, so a zone that holds nobody must not turn it off
    // when destroyed.
    if (std::exchange(holds, false)) SetCameraWatching(false);
}

void MainCamera::OnFrame() {
    if (!player) return;
    const QVector3D way = player->zoomCameraPivot->Position() - Position();
    const auto hit = engine::Physics::Get().Raycast({Position(), way.normalized()}, way.length());
    if (!hit) return;
    // Meeting the avatar first means a clear view, so the camera heads back to its starting place.
    const QVector3D goal = hit->object->tag == TagDefine::Player ? originPos : MaxPos;
    // A frame of 1/30 s covers a tenth of what is left; the cap keeps a long frame from
    // overshooting.
    const float share = std::min(engine::Clock::Get().DeltaTime() * moveSpeed, 1.F);
    SetLocalPosition(LocalPosition() + (goal - LocalPosition()) * share);
}

void ProfileCamera::OnStart() {
    const QSize screen = engine::Display::Get().Window().size();
    SetResolution(eScreenType::Landscape, screen.width(), screen.height());
}

#include "moc_Cameras.cpp"
