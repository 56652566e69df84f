#pragma once

#include "engine/graphics/Camera.h"
#include "engine/physics/Trigger.h"
#include "ui/QVCamera.h"
#include "world/avatar/BaseCharacter.h"

// The volume about the camera. The own avatar is hidden while it is in there.
class PlayerCamera : public engine::Trigger {
    Q_OBJECT
    QML_ELEMENT

public:
    PlayerCamera();
};

// A volume before a screen. While the own avatar is in it, the camera frames the screen above the avatar's head and the
// HUD keeps the sides clear (`SetCameraWatching`).
class WatchingZone : public engine::Trigger {
    Q_OBJECT
    QML_ELEMENT

public:
    WatchingZone();

private:
    void OnDestroy() override;

    bool holds = false;  // the avatar is inside, and the camera watches for this zone
};

// With a `player`, it slides to MaxPos while something stands between them. Without one it is a plain camera.
class MainCamera : public engine::Camera {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(BaseCharacter* player READ Player WRITE SetPlayer)

public:
    BaseCharacter* Player() const { return player; }
    void SetPlayer(BaseCharacter* value) { player = value; }

private:
    static constexpr QVector3D MaxPos{0, 1.9F, -0.61F};
    static constexpr float moveSpeed = 3;

    void OnStart() override { originPos = LocalPosition(); }
    void OnFrame() override;

    QVector3D originPos;
    QPointer<BaseCharacter> player;
};

// The camera of the avatar editor. It keeps the picture at the design's aspect.
class ProfileCamera : public engine::Camera {
    Q_OBJECT
    QML_ELEMENT

public:
    // Answers the viewport, as fractions of the screen.
    QRectF SetResolution(eScreenType type, double width, double height) {
        return QVCamera::SetResolution(type, width, height);
    }

    bool nowCapturing = false;

private:
    void OnStart() override;
};
