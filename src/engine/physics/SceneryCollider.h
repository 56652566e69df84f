#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// The walls and floors of the Scenery that is its parent, as they stand when it starts.
//   Scenery { source: "Places/Lobby"; SceneryCollider {} }
class SceneryCollider : public engine::Collider {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit SceneryCollider(QObject* parent = nullptr) : Collider(parent) { solid = true; }

private:
    std::unique_ptr<btCollisionShape> MakeShape() override;
    Pose Placement() const override { return {}; }
};

}  // namespace engine
