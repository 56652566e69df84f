/*
 * Turns objects towards or away from a camera on each frame.
 */
#include "world/lobby/Billboards.h"

#include <QtMath>

#include "engine/graphics/Camera.h"

namespace {

// The yaw in degrees from one object to another, height ignored: a target straight along +z gives
// 0, one along +x gives 90.
float Bearing(const engine::SceneObject& from, const engine::SceneObject& to) {
    const QVector3D way = to.Position() - from.Position();
    return qRadiansToDegrees(std::atan2(way.x(), way.z()));
}

}  // namespace

void IR::IRBillboard::OnFrame() {
    // Also true once the target has been destroyed, as a QPointer then turns null.
    if (!TargetTransform) {
        TargetTransform = engine::Camera::Main();
        return;
    }
    const QVector3D own = Position(), target = TargetTransform->Position();
    LookAt({own.x() - target.x(), target.y(), own.z() - target.z()});
}

void Utils::BillboardFX::OnFrame() {
    if (camTransform)
        SetYaw(Bearing(*this, *camTransform) + 180);
    else
        camTransform = engine::Camera::Main();
}

void Utils::BillboardObject::SetEnable(bool enable, SceneObject* camera) {
    IsEnable = enable;
    camTransform = camera;
}

void Utils::BillboardObject::OnFrame() {
    if (IsEnable && camTransform) SetYaw(Bearing(*this, *camTransform));
}

#include "moc_Billboards.cpp"
