#pragma once

#include <QPointer>
#include <QQmlListProperty>
#include <optional>

#include "engine/Actor.h"
#include "engine/graphics/Pose.h"

namespace engine {

class World;

// Anything that has a place in a 3D scene. It moves with its QObject parent when that is a scene object too. It is a
// plain object, not a node of the renderer, so thousands cost nothing. A layout sets the local values.
class SceneObject : public engine::Actor {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVector3D position READ LocalPosition WRITE SetLocalPosition)
    Q_PROPERTY(QVector3D angles READ LocalAngles WRITE SetLocalAngles)
    Q_PROPERTY(float yaw READ LocalYaw WRITE SetLocalYaw)
    Q_PROPERTY(QVector3D scale READ LocalScale WRITE SetLocalScale)
    Q_PROPERTY(bool active READ IsActiveSelf WRITE SetActive NOTIFY activeChanged)
    Q_PROPERTY(QString marker READ MarkerName WRITE SetMarker)
    Q_PROPERTY(QQmlListProperty<QObject> data READ Data)
    Q_CLASSINFO("DefaultProperty", "data")

public:
    explicit SceneObject(QObject* parent = nullptr) : Actor(parent) {}

    QVector3D LocalPosition() const { return local.position; }
    QQuaternion LocalRotation() const { return local.rotation; }
    QVector3D LocalAngles() const { return local.rotation.toEulerAngles(); }
    float LocalYaw() const;
    QVector3D LocalScale() const { return local.scale; }
    void SetLocalPosition(const QVector3D& position) { local.position = position; }
    void SetLocalRotation(const QQuaternion& rotation) { local.rotation = rotation; }
    void SetLocalAngles(const QVector3D& angles) { local.rotation = QQuaternion::fromEulerAngles(angles); }
    void SetLocalYaw(float degrees) { local.rotation = YawRotation(degrees); }
    void SetLocalScale(const QVector3D& scale) { local.scale = scale; }

    // The same in the world.
    Pose WorldPose() const;
    QVector3D Position() const { return WorldPose().position; }
    QQuaternion Rotation() const { return WorldPose().rotation; }
    QVector3D Angles() const { return Rotation().toEulerAngles(); }  // each from -180 to 180
    float Yaw() const;                                               // from 0 up to 360
    QVector3D Facing() const { return Rotation().rotatedVector(Forward); }
    void SetPosition(const QVector3D& position);
    void SetRotation(const QQuaternion& rotation);
    void SetAngles(const QVector3D& angles) { SetRotation(QQuaternion::fromEulerAngles(angles)); }
    void SetYaw(float degrees) { SetRotation(YawRotation(degrees)); }
    void LookAt(const QVector3D& point);

    SceneObject* Parent() const;
    QList<SceneObject*> Children() const;  // the living ones, oldest first
    // Keeps the world position and rotation; QObject::setParent keeps the local ones.
    void Reparent(QObject* parent);
    // The view that shows it: the World above it, else the main one.
    World* ShownIn() const;

    // An inactive object and all below it are not drawn and get no frames or steps.
    bool IsActiveSelf() const { return active; }
    bool IsActive() const override;
    void SetActive(bool value);

    // With a marker of the scenery, the local values count from that marker instead of from the parent.
    const QString& MarkerName() const { return markerName; }
    void SetMarker(const QString& name);
    // The size of the volume or surface that the marker stands for; (1, 1, 1) without one.
    Q_INVOKABLE QVector3D MarkerSize() const;

signals:
    void activeChanged();

private:
    QQmlListProperty<QObject> Data();
    const Pose& Marker() const;
    std::optional<Pose> Frame() const;

    Pose local;
    bool active = true;
    QString markerName;
    mutable std::optional<Pose> marker;
};

}  // namespace engine
