/*
 * Turns the corner lists of the parent Scenery into one Bullet triangle mesh, three corners to a
 * triangle; corners left over at the end of a list are ignored.
 */
#include "engine/physics/SceneryCollider.h"

#include "engine/Guard.h"
#include "engine/graphics/Scenery.h"
#include "engine/physics/Bullet.h"

namespace engine {
namespace {

// Triangles rather than hulls, because a ray meets them exactly: a body on the floor keeps one height.
class MeshShape : public btBvhTriangleMeshShape {
public:
    // The base is built first, so it gets the pointer before the move empties the parameter.
    explicit MeshShape(std::unique_ptr<btTriangleMesh> triangles)
        : btBvhTriangleMeshShape(triangles.get(), true), triangles(std::move(triangles)) {}

private:
    // Bullet's shape only points to the triangles, so they are kept here as long as it.
    std::unique_ptr<btTriangleMesh> triangles;
};

}  // namespace

std::unique_ptr<btCollisionShape> SceneryCollider::MakeShape() {
    const auto* scenery = qobject_cast<Scenery*>(Parent());
    if (!scenery) throw Error("A SceneryCollider belongs in a Scenery.");

    auto triangles = std::make_unique<btTriangleMesh>();
    for (const auto& [name, corners] : scenery->Colliders())
        for (size_t i = 0; i + 2 < corners.size(); i += 3)
            triangles->addTriangle(ToBullet(corners[i]), ToBullet(corners[i + 1]), ToBullet(corners[i + 2]));
    // On null, Physics leaves the collider out.
    if (triangles->getNumTriangles() == 0) return nullptr;
    return std::make_unique<MeshShape>(std::move(triangles));
}

}  // namespace engine

#include "moc_SceneryCollider.cpp"
