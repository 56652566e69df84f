/*
 * Keeps a Bullet collision world in line with the scene and answers rays and sweeps from it;
 * nothing is simulated here. Add gives a collider its shape and object, and Step then places or
 * withdraws each one and compares the bodies in every trigger with those of the step before. A
 * collider's `placed` tells whether the world holds its object, and Place and Withdraw keep the
 * two in agreement. Signals go out last, when the lists are no longer being walked.
 */
#include "engine/physics/Physics.h"

#include "engine/Guard.h"
#include "engine/Loop.h"
#include "engine/physics/Bullet.h"
#include "engine/physics/Trigger.h"

namespace engine {
namespace {

Collider& ColliderOf(const btCollisionObject* object) { return *static_cast<Collider*>(object->getUserPointer()); }

Collider& ColliderOf(const btBroadphaseProxy* proxy) {
    return ColliderOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
}

struct NearestOnRay : btCollisionWorld::ClosestRayResultCallback {
    using ClosestRayResultCallback::ClosestRayResultCallback;

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const Collider& collider = ColliderOf(proxy);
        // Step is what takes out a collider that is no longer alive, so until it runs the world
        // may still hold one that a ray must pass.
        return (solidsOnly ? collider.solid : collider.stopsRays) && IsAlive(&collider);
    }

    bool solidsOnly = false;
};

struct NearestInTheWay : btCollisionWorld::ClosestConvexResultCallback {
    using ClosestConvexResultCallback::ClosestConvexResultCallback;

    bool needsCollision(btBroadphaseProxy* proxy) const override { return ColliderOf(proxy).solid; }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool isNormalInWorld) override {
        // A wall that is only being slid along is not in the way.
        const btVector3 direction = (m_convexToWorld - m_convexFromWorld).normalized();
        // Head-on, the dot product is -1; along the wall it is 0, and moving away it is positive.
        // Answering the closest fraction so far leaves the result as it was, and the search goes
        // on.
        if (isNormalInWorld && result.m_hitNormalLocal.dot(direction) > -0.001F) return m_closestHitFraction;
        return ClosestConvexResultCallback::addSingleResult(result, isNormalInWorld);
    }
};

struct TouchingBodies : btCollisionWorld::ContactResultCallback {
    bool needsCollision(btBroadphaseProxy* proxy) const override { return qobject_cast<Body*>(&ColliderOf(proxy)); }

    btScalar addSingleResult(btManifoldPoint& contact, const btCollisionObjectWrapper* one, int, int,
                             const btCollisionObjectWrapper* other, int, int) override {
        // Either side may be the trigger, so both are tried. Bullet also reports points that are
        // near but apart, with a distance above 0, and a body may have several points but is
        // listed once.
        for (const btCollisionObjectWrapper* side : {one, other})
            if (auto* body = qobject_cast<Body*>(&ColliderOf(side->getCollisionObject())))
                if (contact.getDistance() <= 0 && !bodies.contains(body)) bodies.append(body);
        return 0;
    }

    QList<Body*> bodies;
};

}  // namespace

struct Physics::Space {
    // Only queries are made, so no pairs are kept: a crowd on one spot costs no more than one spread out.
    Space() { broadphase.m_deferedcollide = true; }

    // The order matters: the world points to the three members before it, so it must be made after
    // them and destroyed before them.
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btCollisionWorld world{&dispatcher, &broadphase, &configuration};
};

Physics::Physics() : space(std::make_unique<Space>()) {
    connect(&Loop::Get(), &Loop::FixedStepEnded, this, &Physics::Step);
}

Physics::~Physics() {
    // The colliders own their Bullet objects and may outlive this, so the world lets go of them
    // while it still exists.
    for (Collider* collider : colliders) Withdraw(*collider);
}

void Physics::Add(Collider& collider) {
    collider.shape = collider.MakeShape();
    // Without a shape it is not listed, so Step never reaches its null object.
    if (!collider.shape) return;
    collider.object = std::make_unique<btCollisionObject>();
    collider.object->setCollisionShape(collider.shape.get());
    collider.object->setUserPointer(&collider);
    colliders.push_back(&collider);
    if (auto* trigger = qobject_cast<Trigger*>(&collider)) triggers.push_back(trigger);
    // Placed at once, so that queries can find it before the next Step.
    Place(collider);
}

void Physics::Remove(Collider& collider) {
    // For a collider that never started or got no shape this does nothing: it has no placement and
    // is in neither list.
    Withdraw(collider);
    std::erase(colliders, &collider);
    std::erase(triggers, &collider);
}

void Physics::Place(Collider& collider) {
    const Pose pose = collider.Placement();
    // One that is out of the world has no placement to equal, so it always goes on. One at rest
    // stops here and spares Bullet the update.
    if (collider.placed == pose) return;
    collider.object->setWorldTransform(ToBullet(pose));
    if (collider.placed) {
        space->world.updateSingleAabb(collider.object.get());
    } else {
        space->world.addCollisionObject(collider.object.get());
        collider.isNew = true;
    }
    collider.placed = pose;
}

void Physics::Withdraw(Collider& collider) {
    if (collider.placed) space->world.removeCollisionObject(collider.object.get());
    collider.placed.reset();
}

QList<Body*> Physics::BodiesIn(const Trigger& trigger) const {
    TouchingBodies touching;
    if (trigger.placed) space->world.contactTest(trigger.object.get(), touching);
    return touching.bodies;
}

void Physics::Step() {
    for (Collider* collider : colliders) {
        if (collider->enabled && collider->IsActive() && IsAlive(collider))
            Place(*collider);
        else
            Withdraw(*collider);
    }

    // Gathered first, since a handler may add or remove colliders.
    struct Crossing {
        // Guarded pointers, because a handler for one crossing may destroy the trigger or body of
        // a later one.
        QPointer<Trigger> trigger;
        QPointer<Body> body;
        bool isEntry;
    };
    std::vector<Crossing> crossings;
    for (Trigger* trigger : triggers) {
        const QList<Body*> now = BodiesIn(*trigger);
        // A body found on the first step of either is no entry unless notesArrivals is set. It
        // still goes into `inside`, so leaving later does count as an exit.
        for (Body* body : now)
            if ((trigger->notesArrivals || (!trigger->isNew && !body->isNew)) && !trigger->inside.contains(body))
                crossings.push_back({trigger, body, true});
        // Both must still be in the world. A body that was switched off or destroyed drops out of
        // `inside` without a signal.
        for (const QPointer<Body>& body : std::as_const(trigger->inside))
            if (trigger->placed && body && body->placed && !now.contains(body))
                crossings.push_back({trigger, body, false});
        trigger->inside = {now.begin(), now.end()};
    }
    // Cleared only after all triggers have compared, and before the handlers run: what a handler
    // adds is still new in the next step.
    for (Collider* collider : colliders) collider->isNew = false;

    for (const Crossing& crossing : crossings) {
        // Checked again for each crossing, since an earlier handler may have ended either of them.
        if (!IsAlive(crossing.trigger) || !IsAlive(crossing.body)) continue;
        const auto signal = crossing.isEntry ? &Trigger::entered : &Trigger::exited;
        Guard([&] { emit(crossing.trigger->*signal)(crossing.body->Parent()); });
    }
}

std::optional<Hit> Physics::Raycast(const Ray& ray, float length, Against against) const {
    NearestOnRay nearest(ToBullet(ray.origin), ToBullet(ray.At(length)));
    nearest.solidsOnly = against == Against::Solids;
    if (nearest.m_rayFromWorld.distance2(nearest.m_rayToWorld) < SIMD_EPSILON) return std::nullopt;
    space->world.rayTest(nearest.m_rayFromWorld, nearest.m_rayToWorld, nearest);
    if (!nearest.hasHit()) return std::nullopt;
    // The fraction runs from 0 at the origin to 1 at the far end: 0.25 of a length of 8 is a
    // distance of 2.
    return Hit{ColliderOf(nearest.m_collisionObject).Owner(), FromBullet(nearest.m_hitPointWorld),
               FromBullet(nearest.m_hitNormalWorld), nearest.m_closestHitFraction * length};
}

std::optional<Hit> Physics::Sweep(const Ray& ray, float length, float radius, float height) const {
    NearestInTheWay nearest(ToBullet(ray.origin), ToBullet(ray.At(length)));
    // NearestInTheWay normalises the way from start to end, which needs a length above zero.
    if (nearest.m_convexFromWorld.distance2(nearest.m_convexToWorld) < SIMD_EPSILON) return std::nullopt;
    const btCapsuleShape capsule(radius, std::max(0.F, height - 2 * radius));
    space->world.convexSweepTest(&capsule, ToBullet(Pose{ray.origin}), ToBullet(Pose{ray.At(length)}), nearest);
    if (!nearest.hasHit()) return std::nullopt;
    // The distance is how far the capsule's centre travels before it touches, not how far away the
    // touched point is.
    return Hit{ColliderOf(nearest.m_hitCollisionObject).Owner(), FromBullet(nearest.m_hitPointWorld),
               FromBullet(nearest.m_hitNormalWorld), nearest.m_closestHitFraction * length};
}

}  // namespace engine
