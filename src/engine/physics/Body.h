#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// Makes its parent something that walks: an upright capsule standing on the parent's origin. It falls to the ground,
// slides along what is solid and sets off triggers. Bodies pass through each other.
class Body : public engine::Collider {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool kinematic MEMBER kinematic)

public:
    static constexpr float StepHeight = 0.25F;  // it walks up and down anything lower

    explicit Body(QObject* parent = nullptr);

    // Moves the parent at once, as far along the ground as the walls let it. To teleport, set the parent's position.
    void Move(const QVector3D& displacement);

    bool kinematic = false;  // it does not fall, and costs nothing while it stands still
    float fallSpeed = 0;

private:
    void OnFixedStep() override;
    Pose Placement() const override;
};

}  // namespace engine
