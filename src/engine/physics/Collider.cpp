/*
 * Builds the Bullet shape of a scene object and keeps it registered with Physics from its start to
 * its destruction.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Bullet.h"
#include "engine/physics/Physics.h"

namespace engine {

Collider::Collider(QObject* parent) : SceneObject(parent) {}

Collider::~Collider() {
    if (Physics::Exists()) Physics::Get().Remove(*this);
}

SceneObject* Collider::Owner() {
    for (SceneObject* above = this; above; above = above->Parent())
        if (!above->tag.isEmpty()) return above;
    return this;
}

void Collider::OnStart() { Physics::Get().Add(*this); }

std::unique_ptr<btCollisionShape> Collider::MakeShape() {
    // Bullet's capsule height leaves out the round ends: radius 0.45 and height 2.2 give 1.3. A
    // height within the diameter gives 0, a ball.
    if (radius > 0) return std::make_unique<btCapsuleShape>(radius, std::max(0.F, height - 2 * radius));
    // Bullet takes half the size of a box.
    return std::make_unique<btBoxShape>(ToBullet((size.isNull() ? MarkerSize() : size) / 2));
}

Pose Collider::Placement() const {
    const Pose pose = WorldPose();
    return {pose.position + pose.rotation.rotatedVector(centre), pose.rotation};
}

}  // namespace engine

#include "moc_Collider.cpp"
