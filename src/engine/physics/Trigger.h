#pragma once

#include "engine/physics/Body.h"

namespace engine {

// A volume that notices bodies crossing its edge. A body that is inside when it or the trigger appears has not entered.
// Rays pass through it unless `stopsRays` is set.
class Trigger : public engine::Collider {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit Trigger(QObject* parent = nullptr) : Collider(parent) { stopsRays = false; }

    bool notesArrivals = false;  // being inside from the start counts as entering

signals:
    // `visitor` is the body's parent. A body that is destroyed or switched off inside does not exit.
    void entered(engine::SceneObject* visitor);
    void exited(engine::SceneObject* visitor);

private:
    friend class Physics;
    QList<QPointer<Body>> inside;
};

}  // namespace engine
