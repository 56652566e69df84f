/*
 * Shows the pieces of one loaded model and answers for its markers and colliders in world
 * coordinates. The model itself is not changed, so replaced pictures and hidden nodes are kept
 * beside it by node name and applied by Draw as it places the pieces on the stage. A list of the
 * living sceneries lets other objects find markers by name.
 */
#include "engine/graphics/Scenery.h"

#include "engine/Guard.h"
#include "engine/graphics/Assets.h"
#include "engine/graphics/Stage.h"

namespace engine {

Scenery::Scenery(QObject* parent) : Drawable(parent), model(std::make_shared<Model>()) { all.append(this); }

Scenery::~Scenery() { all.removeOne(this); }

void Scenery::SetSource(const QString& path) {
    source = path;
    // Set first, so that a failed load leaves an empty model and not the old one.
    model = std::make_shared<Model>();
    if (!path.isEmpty()) Guard([&] { model = LoadModel(path); });
}

std::optional<Pose> Scenery::Marker(const QString& name) const {
    if (!model->markers.contains(name)) return std::nullopt;
    return WorldPose() * model->markers.value(name);
}

QStringList Scenery::MarkerNames(const QString& prefix) const {
    QStringList names = model->markers.keys();
    names.removeIf([&](const QString& name) { return !name.startsWith(prefix); });
    return names;
}

// Works outwards from the asker and takes the nearest match, then tries every scenery of the same
// world, the first made first. The asker itself is passed over, since its pose would need the very
// marker that is sought.
std::optional<Pose> Scenery::FindMarker(const QString& name, const SceneObject& asker) {
    // A prop may stand in a world many times; the one that the asker belongs to is meant.
    for (const SceneObject* above = asker.Parent(); above; above = above->Parent())
        for (const Scenery* scenery : std::as_const(all))
            if ((scenery == above || scenery->Parent() == above) && scenery != &asker &&
                scenery->model->markers.contains(name))
                return scenery->Marker(name);
    for (const Scenery* scenery : std::as_const(all))
        if (scenery != &asker && scenery->ShownIn() == asker.ShownIn() && scenery->model->markers.contains(name))
            return scenery->Marker(name);
    return std::nullopt;
}

std::vector<Model::Collider> Scenery::Colliders() const {
    const Pose pose = WorldPose();
    std::vector<Model::Collider> colliders = model->colliders;
    for (Model::Collider& collider : colliders)
        for (QVector3D& corner : collider.corners) corner = pose.Map(corner);
    return colliders;
}

int Scenery::MaterialCount(const QString& node) const {
    return static_cast<int>(std::ranges::count(model->pieces, node, &Model::Piece::node));
}

void Scenery::SetPicture(const QString& node, const QImage& image, int material) {
    if (image.isNull())
        pictures.remove({node, material});
    else
        pictures.insert({node, material}, image);
}

void Scenery::SetNodeVisible(const QString& node, bool visible) {
    if (visible)
        hidden.remove(node);
    else
        hidden.insert(node);
}

bool Scenery::Draw(Stage& stage) {
    const Pose pose = WorldPose();
    const QVector4D colour = Tint(tint, opacity);
    bool isInView = false;
    for (int index = 0; const Model::Piece& piece : model->pieces) {
        const Mesh& mesh = *piece.mesh;
        // Counted before any piece is skipped, so that a piece keeps its key, and with it its
        // node, when others are hidden.
        ++index;
        // Meshes are in the renderer's coordinates, the pose and the view in the game's.
        if (hidden.contains(piece.node) || !stage.View().Contains(pose, Mirror(mesh.low), Mirror(mesh.high))) continue;
        Material material = piece.material;
        material.picture = pictures.value({piece.node, piece.slot}, material.picture);
        // A see-through tint needs blending; adding pieces are blended already and keep their
        // mode.
        if (colour.w() < 1 && material.blend != Blend::Add) material.blend = Blend::Alpha;
        stage.Place({id, index}, piece.mesh, material, pose, colour);
        isInView = true;
    }
    return isInView;
}

}  // namespace engine

#include "moc_Scenery.cpp"
