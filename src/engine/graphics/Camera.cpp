/*
 * Works out whether a sphere or box is in view, where a world point falls on the canvas, and which
 * ray leads through a canvas point. Camera::View builds a Frustum from the present pose and area,
 * so a kept one does not follow the camera. Frustum speaks in fractions of the view, from (0, 0)
 * at the top left to (1, 1) at the bottom right, and Camera turns these into canvas positions and
 * back.
 */
#include "engine/graphics/Camera.h"

#include <QtMath>
#include <cmath>
#include <ranges>

#include "engine/Display.h"
#include "engine/graphics/World.h"

namespace engine {

Frustum::Frustum(const Pose& eye, float fieldOfView, float aspect)
    : eye{eye.position, eye.rotation},
      right(eye.rotation.rotatedVector(Right)),
      up(eye.rotation.rotatedVector(Up)),
      forward(eye.rotation.rotatedVector(Forward)),
      halfHeight(std::tan(qDegreesToRadians(fieldOfView) / 2)) {
    // Both halves are measured at distance 1: a field of view of 90 degrees gives a half height of
    // 1, and an aspect of 2 a half width of 2.
    halfWidth = halfHeight * aspect;
}

QVector3D Frustum::FromEye(const QVector3D& point) const {
    const QVector3D way = point - eye.position;
    return {QVector3D::dotProduct(way, right), QVector3D::dotProduct(way, up), QVector3D::dotProduct(way, forward)};
}

// The root scales the radius because the sides slant. With slope 1, depth 10 and radius 1, a
// centre up to about 11.41 off the axis still counts.
bool Frustum::Contains(const QVector3D& centre, float radius) const {
    const QVector3D seen = FromEye(centre);
    const auto isWithin = [&](float offset, float slope) {
        return std::abs(offset) - seen.z() * slope <= radius * std::sqrt(1 + slope * slope);
    };
    return seen.z() > -radius && isWithin(seen.x(), halfWidth) && isWithin(seen.y(), halfHeight);
}

bool Frustum::Contains(const Pose& pose, const QVector3D& corner, const QVector3D& opposite) const {
    // A box is out of view when all its corners are beyond the same side.
    int beyondAll = ~0;
    // The bits of `i` pick the corner: 5 takes x and z from `corner` and y from `opposite`.
    for (int i = 0; i < 8; ++i) {
        const QVector3D seen = FromEye(pose.Map(
            {(i & 1 ? corner : opposite).x(), (i & 2 ? corner : opposite).y(), (i & 4 ? corner : opposite).z()}));
        const float width = seen.z() * halfWidth, height = seen.z() * halfHeight;
        beyondAll &= (seen.x() > width) | (seen.x() < -width) << 1 | (seen.y() > height) << 2 |
                     (seen.y() < -height) << 3 | (seen.z() < 0) << 4;
    }
    return beyondAll == 0;
}

std::optional<QVector3D> Frustum::Project(const QVector3D& point) const {
    const QVector3D seen = FromEye(point);
    // Points behind the eye would come out mirrored, and those near its plane would divide by
    // almost 0. Written as a negation, the test also turns away NaN.
    if (!(seen.z() > 0.01F)) return std::nullopt;
    return QVector3D((1 + seen.x() / (seen.z() * halfWidth)) / 2, (1 - seen.y() / (seen.z() * halfHeight)) / 2,
                     seen.z());
}

// Reverses Project: (0.5, 0.5) gives `forward`, and y is flipped because fractions grow downwards.
Ray Frustum::RayThrough(const QPointF& fractions) const {
    const auto x = static_cast<float>(2 * fractions.x() - 1);
    const auto y = static_cast<float>(1 - 2 * fractions.y());
    return {eye.position, (forward + right * x * halfWidth + up * y * halfHeight).normalized()};
}

Camera::Camera(QObject* parent) : SceneObject(parent) { all.append(this); }

Camera::~Camera() { all.removeOne(this); }

Camera* Camera::Main() { return ActiveIn(World::Main()); }

// Walks from the newest camera to the oldest, so the last one made wins among those active in this
// world.
Camera* Camera::ActiveIn(const World* world) {
    for (Camera* camera : all | std::views::reverse)
        if (camera->IsActive() && IsAlive(camera) && camera->ShownIn() == world) return camera;
    return nullptr;
}

// A world without a size yet, or none at all, falls back to the whole canvas.
QRectF Camera::CanvasArea() const {
    const QQuickItem* canvas = Display::Get().WorldLayer();
    const World* world = ShownIn();
    return world && !world->size().isEmpty() ? world->mapRectToItem(canvas, world->boundingRect())
                                             : canvas->boundingRect();
}

Frustum Camera::View() const {
    const QRectF area = CanvasArea();
    return {WorldPose(), fieldOfView, static_cast<float>(area.width() / area.height())};
}

Ray Camera::ScreenRay(const QPointF& canvasPoint) const {
    const QRectF area = CanvasArea();
    const QPointF inside = canvasPoint - area.topLeft();
    return View().RayThrough({inside.x() / area.width(), inside.y() / area.height()});
}

std::optional<QPointF> Camera::ToCanvas(const QVector3D& point) const {
    const std::optional<QVector3D> seen = View().Project(point);
    if (!seen) return std::nullopt;
    const QRectF area = CanvasArea();
    return area.topLeft() + QPointF(seen->x() * area.width(), seen->y() * area.height());
}

}  // namespace engine

#include "moc_Camera.cpp"
