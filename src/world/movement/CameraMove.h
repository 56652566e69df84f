#pragma once

#include <optional>

#include "engine/graphics/Camera.h"

class Joystick;

// The camera rig. It stands at the own avatar's feet, turns with drags and scales with the zoom; the camera is its
// child. The first scene that holds one makes it, and it survives scene loads.
class CameraMove : public engine::SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Camera* mainCamera MEMBER MainCamera)
    Q_PROPERTY(engine::SceneObject* positionObj MEMBER positionObj)
    Q_PROPERTY(engine::SceneObject* watchingObj MEMBER watchingObj)

public:
    // The angles that it has behind an avatar that has just arrived.
    static constexpr QVector3D ArrivalAngles{-17, 180, 0};

    // Moves the camera out by that much, or in, within its limits.
    void Zoom(float change);
    float CameraDistance() const { return cameraDistance; }
    // While watching, the camera eases up and back to watchingObj, from where the avatar stands below what it watches.
    void SetWatching(bool on) { watching = on; }
    bool IsWatching() const { return watching; }

    engine::Camera* MainCamera = nullptr;
    engine::SceneObject* positionObj = nullptr;  // where the camera is when nothing is in the way
    engine::SceneObject* watchingObj = nullptr;  // the same while watching, and the camera's angles there
    QPointer<Joystick> joystick;
    float pivotYPosition = 0;

private:
    static constexpr float minDistance = 2.5F, originalDistance = 5, maxDistance = 6;
    static constexpr float minFOV = 40, maxFOV = 45, FOVincreaseRatio = 5;

    void OnCreate() override;
    void OnLateFrame() override;
    void PositioningCamera(const QVector3D& pivot);
    void Frame(bool snap);

    float cameraDistance = originalDistance;
    float reach = 1;  // how far the camera is on its way from the avatar to positionObj
    float lift = 0;   // degrees that the camera has risen over the avatar, for want of room behind it
    bool watching = false;
    float watched = 0;                   // from 0, behind the avatar, to 1, at watchingObj
    std::optional<QVector3D> ownAngles;  // the camera's angles behind the avatar
    QPointer<QObject> followed;
};

// Shows or hides the rig's camera; nothing without a rig.
void SetCameraMoveActive(bool active);
// Frames the rig for watching, or not (`WatchingZone`); nothing without a rig.
void SetCameraWatching(bool watching);
