/*
 * Move sweeps a capsule sideways against solids and slides it along what it meets; each fixed step
 * then looks for ground with a ray, or lets the body fall. Both work on the parent's position. The
 * sweep leaves out the lowest StepHeight, so a low step does not stop it and the ray lifts the
 * body onto it.
 */
#include "engine/physics/Body.h"

#include "engine/Clock.h"
#include "engine/physics/Physics.h"

namespace engine {
namespace {

constexpr float Gravity = 9.81F;
constexpr float Gap = 0.01F;  // kept to a wall
constexpr int MaxSlides = 3;

QVector3D Level(const QVector3D& vector) { return {vector.x(), 0, vector.z()}; }

}  // namespace

Body::Body(QObject* parent) : Collider(parent) {
    radius = 0.45F;
    height = 2.2F;
}

Pose Body::Placement() const { return {Position() + Up * (height / 2)}; }

void Body::Move(const QVector3D& displacement) {
    SceneObject* walker = Parent();
    if (!walker) return;

    // The swept capsule starts above a step: with height 2.2 it reaches from 0.25 to 2.2, so its
    // centre is at 1.225.
    const QVector3D lift = Up * ((height + StepHeight) / 2);
    QVector3D position = walker->Position();
    QVector3D rest = Level(displacement);
    for (int slide = 0; slide < MaxSlides && QVector3D::dotProduct(rest, displacement) > 1e-8F; ++slide) {
        const Ray way{position + lift, rest.normalized()};
        const auto wall = Physics::Get().Sweep(way, rest.length() + Gap, radius, height - StepHeight);
        const QVector3D free = wall ? way.direction * std::max(0.F, wall->distance - Gap) : rest;
        position += free;
        if (!wall) break;
        const QVector3D normal = Level(wall->normal).normalized();
        rest -= free;
        // Takes out the part that goes into the wall: (1, 0, 1) against the normal (-1, 0, 0)
        // leaves (0, 0, 1).
        rest -= normal * QVector3D::dotProduct(rest, normal);
    }
    walker->SetPosition(position);
}

void Body::OnFixedStep() {
    SceneObject* walker = kinematic ? nullptr : Parent();
    if (!walker) return;

    constexpr auto Step = static_cast<float>(Clock::FixedStep);
    const bool wasStanding = fallSpeed == 0;
    fallSpeed += Gravity * Step;
    QVector3D position = walker->Position();
    // Counted from StepHeight above the feet. A standing body looks 0.25 below them, to follow
    // steps down; a falling one only as far as it falls now.
    const float reach = StepHeight + (wasStanding ? StepHeight : fallSpeed * Step);
    if (const auto ground =
            Physics::Get().Raycast({position + Up * StepHeight, -Up}, reach, Physics::Against::Solids)) {
        // To the millimetre, so that rounding never makes level ground look like a change of height.
        position.setY(static_cast<float>(qRound(ground->point.y() * 1000)) / 1000);
        fallSpeed = 0;
    } else {
        position -= Up * (fallSpeed * Step);
    }
    walker->SetPosition(position);
}

}  // namespace engine

#include "moc_Body.cpp"
