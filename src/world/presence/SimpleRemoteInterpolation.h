#pragma once

#include "engine/graphics/SceneObject.h"

class BaseCharacter;

// Glides another user's avatar, which is its parent, toward the last pose received.
class SimpleRemoteInterpolation : public engine::Actor {
public:
    explicit SimpleRemoteInterpolation(BaseCharacter& avatar);

    void SetTransform(const QVector3D& position, const QQuaternion& rotation, bool smooth);
    void SetAnimNum(int id);

    qint64 Midx = 0;

private:
    static constexpr float dampingFactor = 5;

    void OnFrame() override;

    BaseCharacter& baseCharacter;
    QVector3D desiredPos;
    QQuaternion desiredRot;
};
