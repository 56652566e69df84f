#pragma once

#include <QObject>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Service.h"
#include "engine/graphics/Pose.h"

namespace engine {

class Body;
class Collider;
class SceneObject;
class Trigger;

struct Hit {
    SceneObject* object = nullptr;  // the collider's owner, which has the tag
    QVector3D point;
    QVector3D normal;
    float distance = 0;
};

// The colliders of the scene. After each fixed step it moves them to where their objects are and fires the triggers.
class Physics : public QObject, public Service<Physics> {
public:
    enum class Against { All, Solids };

    Physics();
    ~Physics() override;

    // The nearest hit within `length`.
    std::optional<Hit> Raycast(const Ray& ray, float length, Against against = Against::All) const;
    // The first solid that an upright capsule (a ball without a `height`) runs into when its centre follows the ray.
    std::optional<Hit> Sweep(const Ray& ray, float length, float radius, float height = 0) const;

private:
    friend class Collider;
    struct Space;

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Place(Collider& collider);
    void Withdraw(Collider& collider);
    void Step();
    QList<Body*> BodiesIn(const Trigger& trigger) const;

    std::unique_ptr<Space> space;
    std::vector<Collider*> colliders;
    std::vector<Trigger*> triggers;
};

}  // namespace engine
