/*
 * Holds each object's pose relative to a frame, which Frame picks: the named marker of a scenery,
 * else the scene object above, else none. World values are worked out through that chain on each
 * call, and the world setters turn what they are given back into local values, so nothing has to
 * be told when a parent moves.
 */
#include "engine/graphics/SceneObject.h"

#include <QtMath>
#include <cmath>

#include "engine/graphics/Scenery.h"
#include "engine/graphics/World.h"

namespace engine {
namespace {

float YawOf(const QQuaternion& rotation) {
    const QVector3D facing = rotation.rotatedVector(Forward);
    // atan2 gives -180 to 180; -90 thus becomes 270, while 90 goes to 450 and back to 90.
    return std::fmod(qRadiansToDegrees(std::atan2(facing.x(), facing.z())) + 360, 360.F);
}

}  // namespace

float SceneObject::LocalYaw() const { return YawOf(local.rotation); }
float SceneObject::Yaw() const { return YawOf(Rotation()); }

// None for an object that stands alone, whose values thus come back exactly as they were set.
std::optional<Pose> SceneObject::Frame() const {
    // The marker's scale is left out, as it is the size of a volume and would stretch the object.
    if (!markerName.isEmpty()) return Pose{Marker().position, Marker().rotation};
    const SceneObject* above = Parent();
    return above ? std::optional(above->WorldPose()) : std::nullopt;
}

Pose SceneObject::WorldPose() const {
    const auto frame = Frame();
    return frame ? *frame * local : local;
}

void SceneObject::SetPosition(const QVector3D& position) {
    const auto frame = Frame();
    local.position = frame ? frame->Unmap(position) : position;
}

void SceneObject::SetRotation(const QQuaternion& rotation) {
    const auto frame = Frame();
    local.rotation = (frame ? frame->rotation.conjugated() * rotation : rotation).normalized();
}

void SceneObject::LookAt(const QVector3D& point) {
    if (const QVector3D way = point - Position(); !way.isNull()) SetRotation(LookRotation(way));
}

SceneObject* SceneObject::Parent() const {
    // Past plain objects too, such as an Instantiator.
    for (QObject* above = parent(); above && !above->isQuickItemType(); above = above->parent())
        if (auto* object = qobject_cast<SceneObject*>(above)) return object;
    // Reached at the top or at the first Quick item, so an object does not move with one outside
    // its own view.
    return nullptr;
}

QList<SceneObject*> SceneObject::Children() const {
    QList<SceneObject*> living = findChildren<SceneObject*>(Qt::FindDirectChildrenOnly);
    living.removeIf([](const SceneObject* child) { return !IsAlive(child); });
    return living;
}

void SceneObject::Reparent(QObject* parent) {
    // Taken first and set again last, since the parent and the marker choose the frame. The local
    // scale is kept.
    const Pose before = WorldPose();
    setParent(parent);
    SetMarker({});
    SetPosition(before.position);
    SetRotation(before.rotation);
}

World* SceneObject::ShownIn() const {
    for (QObject* above = parent(); above; above = above->parent())
        if (above->isQuickItemType())
            if (auto* world = qobject_cast<World*>(above)) return world;
    return World::Main();
}

bool SceneObject::IsActive() const {
    for (const SceneObject* object = this; object; object = object->Parent())
        if (!object->active) return false;
    return true;
}

void SceneObject::SetActive(bool value) {
    if (std::exchange(active, value) != value) emit activeChanged();
}

void SceneObject::SetMarker(const QString& name) {
    markerName = name;
    marker.reset();
}

const Pose& SceneObject::Marker() const {
    // Looked up at first use, by when the whole layout has been made.
    if (!marker) {
        // Kept from then on: the object does not follow a scenery that moves after this.
        marker = Scenery::FindMarker(markerName, *this);
        if (!marker) qWarning() << "No such marker:" << markerName;
    }
    // A marker that was not found becomes the plain pose, so it is searched for and warned of once
    // for each name set.
    return marker ? *marker : marker.emplace();
}

QVector3D SceneObject::MarkerSize() const { return markerName.isEmpty() ? QVector3D(1, 1, 1) : Marker().scale; }

QQmlListProperty<QObject> SceneObject::Data() {
    // Setting the QObject parent is what puts a child in this object's frame.
    const auto adopt = [](QQmlListProperty<QObject>* list, QObject* child) { child->setParent(list->object); };
    return {this, nullptr, adopt, nullptr, nullptr, nullptr};
}

}  // namespace engine

#include "moc_SceneObject.cpp"
