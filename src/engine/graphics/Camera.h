#pragma once

#include <QPointF>
#include <QRectF>

#include "engine/graphics/SceneObject.h"

namespace engine {

// What a camera sees at one moment, for asking many questions cheaply.
class Frustum {
public:
    Frustum() = default;
    Frustum(const Pose& eye, float fieldOfView, float aspect);

    bool Contains(const QVector3D& centre, float radius) const;
    // The same for a box between two corners, placed by a pose.
    bool Contains(const Pose& pose, const QVector3D& corner, const QVector3D& opposite) const;
    // x and y as fractions of the view from its top left, z the depth; none for a point behind the eye.
    std::optional<QVector3D> Project(const QVector3D& point) const;
    Ray RayThrough(const QPointF& fractions) const;

    const Pose& Eye() const { return eye; }
    // The height of the view, in world units, at a depth.
    float HeightAt(float depth) const { return 2 * depth * halfHeight; }

private:
    QVector3D FromEye(const QVector3D& point) const;

    Pose eye;
    QVector3D right, up, forward;
    float halfWidth = 1;  // at a depth of 1
    float halfHeight = 1;
};

// Looks along its own forward axis. One below no World (a persistent rig) serves whichever world is the main one.
// Canvas points are in the units of the display's UI and world layers.
class Camera : public engine::SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float fieldOfView MEMBER fieldOfView)

public:
    explicit Camera(QObject* parent = nullptr);
    ~Camera() override;

    static Camera* Main();                        // the main world's active camera, if there is one
    static Camera* ActiveIn(const World* world);  // the newest; a world without one shows nothing

    Frustum View() const;
    Ray ScreenRay(const QPointF& canvasPoint) const;
    std::optional<QPointF> ToCanvas(const QVector3D& point) const;  // none for a point behind the camera
    bool Sees(const QVector3D& centre, float radius) const { return View().Contains(centre, radius); }

    float fieldOfView = 40;  // vertical, in degrees

private:
    QRectF CanvasArea() const;

    static inline QList<Camera*> all;
};

}  // namespace engine
