#pragma once

#include <QMatrix4x4>
#include <QQuaternion>
#include <QVector3D>

namespace engine {

// Game coordinates have Y up, +Z forward and +X right. Angles are (pitch, yaw, roll) in degrees: yaw runs clockwise
// seen from above, and a positive pitch looks down. QQuaternion's own arithmetic holds in them.
inline constexpr QVector3D Right{1, 0, 0};
inline constexpr QVector3D Up{0, 1, 0};
inline constexpr QVector3D Forward{0, 0, 1};

struct Pose {
    QVector3D Map(const QVector3D& point) const { return position + rotation.rotatedVector(point * scale); }
    QVector3D Unmap(const QVector3D& point) const;
    Pose operator*(const Pose& inner) const;
    bool operator==(const Pose&) const = default;
    QMatrix4x4 Matrix() const;

    QVector3D position;
    QQuaternion rotation;
    QVector3D scale{1, 1, 1};
};

struct Ray {
    QVector3D At(float distance) const { return origin + direction * distance; }

    QVector3D origin;
    QVector3D direction;  // of length 1
};

inline QQuaternion YawRotation(float degrees) { return QQuaternion::fromAxisAndAngle(Up, degrees); }
// The upright rotation that turns Forward to the direction.
QQuaternion LookRotation(const QVector3D& direction);

// Between game coordinates and those of glTF and Qt Quick 3D, which are of the other hand. It is its own inverse.
inline QVector3D Mirror(const QVector3D& point) { return {-point.x(), point.y(), point.z()}; }
Pose Mirror(const Pose& pose);

}  // namespace engine
