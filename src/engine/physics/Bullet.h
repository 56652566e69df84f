#pragma once

#include <btBulletCollisionCommon.h>

#include "engine/graphics/Pose.h"

// Bullet has no hand of its own, so it is given game coordinates as they are.
namespace engine {

inline btVector3 ToBullet(const QVector3D& vector) { return {vector.x(), vector.y(), vector.z()}; }
inline QVector3D FromBullet(const btVector3& vector) { return {vector.x(), vector.y(), vector.z()}; }

inline btTransform ToBullet(const Pose& pose) {
    const QQuaternion& turn = pose.rotation;
    return btTransform({turn.x(), turn.y(), turn.z(), turn.scalar()}, ToBullet(pose.position));
}

}  // namespace engine
