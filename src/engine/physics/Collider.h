#pragma once

#include <memory>

#include "engine/graphics/SceneObject.h"

class btCollisionObject;
class btCollisionShape;

namespace engine {

// A volume that rays can hit. It is a box of `size` (that of its marker unless set); with a `radius` it is a ball, or
// an upright capsule when `height` is greater than the ball's. The shape is fixed once it has started, and ignores
// scale.
//   SceneObject { tag: "LobbyNPC"; Collider { radius: 0.5; height: 2; centre.y: 1 } }
class Collider : public engine::SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVector3D size MEMBER size)
    Q_PROPERTY(float radius MEMBER radius)
    Q_PROPERTY(float height MEMBER height)
    Q_PROPERTY(QVector3D centre MEMBER centre)
    Q_PROPERTY(bool solid MEMBER solid)
    Q_PROPERTY(bool stopsRays MEMBER stopsRays)

public:
    explicit Collider(QObject* parent = nullptr);
    ~Collider() override;

    // What it stands for: the nearest object with a tag, from itself upwards; itself when there is none.
    SceneObject* Owner();

    QVector3D size;
    float radius = 0;
    float height = 0;
    QVector3D centre;
    bool solid = false;  // bodies and the camera cannot pass it
    bool stopsRays = true;

protected:
    void OnStart() override;

    virtual std::unique_ptr<btCollisionShape> MakeShape();  // may answer null
    // Where the shape's own origin is in the world.
    virtual Pose Placement() const;

private:
    friend class Physics;

    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> object;
    std::optional<Pose> placed;  // none while it is out of the world
    bool isNew = false;          // it came into the world in this step
};

}  // namespace engine
