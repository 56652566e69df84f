/*
 * Arithmetic of poses, which scale a point, then turn it, then move it, and of their mirroring
 * into the other hand.
 */
#include "engine/graphics/Pose.h"

#include <QtMath>
#include <cmath>

namespace engine {

QVector3D Pose::Unmap(const QVector3D& point) const {
    QVector3D inside = rotation.conjugated().rotatedVector(point - position);
    // An axis scaled to nothing cannot be undone; 0 avoids a division by zero.
    for (int axis = 0; axis < 3; ++axis) inside[axis] = scale[axis] == 0 ? 0 : inside[axis] / scale[axis];
    return inside;
}

Pose Pose::operator*(const Pose& inner) const {
    // Exact when this scale is the same on all axes; an uneven one shears a turned inner pose,
    // which a Pose cannot hold.
    return {Map(inner.position), rotation * inner.rotation, scale * inner.scale};
}

QMatrix4x4 Pose::Matrix() const {
    const QMatrix3x3 turn = rotation.toRotationMatrix();
    QMatrix4x4 matrix;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) matrix(row, column) = turn(row, column) * scale[column];
        matrix(row, 3) = position[row];
    }
    return matrix;
}

QQuaternion LookRotation(const QVector3D& direction) {
    const float pitch = std::atan2(-direction.y(), std::hypot(direction.x(), direction.z()));
    const float yaw = std::atan2(direction.x(), direction.z());
    return QQuaternion::fromEulerAngles(qRadiansToDegrees(pitch), qRadiansToDegrees(yaw), 0);
}

Pose Mirror(const Pose& pose) {
    const QQuaternion& turn = pose.rotation;
    // Turns about X stay as they are; those about Y and Z run the other way.
    return {Mirror(pose.position), {turn.scalar(), turn.x(), -turn.y(), -turn.z()}, pose.scale};
}

}  // namespace engine
