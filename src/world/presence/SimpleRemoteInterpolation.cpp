/*
 * Holds the latest pose in desiredPos and desiredRot and closes a part of the gap to it on each
 * frame.
 */
#include "world/presence/SimpleRemoteInterpolation.h"

#include "engine/Clock.h"
#include "world/avatar/BaseCharacter.h"

SimpleRemoteInterpolation::SimpleRemoteInterpolation(BaseCharacter& avatar) : Actor(&avatar), baseCharacter(avatar) {}

void SimpleRemoteInterpolation::SetTransform(const QVector3D& position, const QQuaternion& rotation, bool smooth) {
    desiredPos = position;
    desiredRot = rotation;
    // An avatar that has dropped below -1 is put at the pose at once, even when smoothing is asked
    // for.
    const bool hasFallenOut = baseCharacter.LocalPosition().y() < -1;
    if (smooth && !hasFallenOut) return;
    baseCharacter.SetLocalPosition(position);
    baseCharacter.SetLocalRotation(rotation);
}

void SimpleRemoteInterpolation::SetAnimNum(int id) { baseCharacter.SetAnimation(id); }

void SimpleRemoteInterpolation::OnFrame() {
    // At 60 frames a second a frame covers 5/60, about 8 percent of the gap; from 0.2 seconds on,
    // the cap prevents overshooting.
    const float share = std::min(engine::Clock::Get().DeltaTime() * dampingFactor, 1.F);
    const QVector3D position = baseCharacter.LocalPosition();
    baseCharacter.SetLocalPosition(position + (desiredPos - position) * share);
    baseCharacter.SetLocalRotation(QQuaternion::slerp(baseCharacter.LocalRotation(), desiredRot, share).normalized());
}
