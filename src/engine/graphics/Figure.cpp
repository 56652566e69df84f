/*
 * Poses skinned figures on the CPU and batches their meshes on a stage. OnFrame advances the
 * animator; Draw dresses the parts, tests the view, samples the pose and turns it into matrices.
 * Skin then runs in a callback given to the batch, on matrices that the pieces of a part share.
 * The setters of a part only clear its flags, and the next Draw rebuilds what they made stale. A
 * part still waiting for its pictures holds back the whole figure.
 */
#include "engine/graphics/Figure.h"

#include <QVarLengthArray>
#include <cstring>

#include "engine/Clock.h"
#include "engine/graphics/Assets.h"
#include "engine/graphics/Stage.h"

namespace engine {
namespace {

// As shares of the view's height: a smaller figure gets its light meshes, and then loses its overlays.
constexpr float NearShare = 0.22F;
constexpr float OverlayShare = 0.06F;

using Lanes = float __attribute__((vector_size(16)));

// A matrix as four columns, each in one vector register.
struct Transform {
    Transform() = default;
    explicit Transform(const QMatrix4x4& matrix) { std::memcpy(columns, matrix.constData(), sizeof columns); }

    // Leaves out the translation, as a normal needs; a position has to add columns[3] itself.
    Lanes Turn(float x, float y, float z) const { return columns[0] * x + columns[1] * y + columns[2] * z; }

    Transform operator*(const Transform& inner) const {
        Transform product;
        for (int i = 0; i < 4; ++i) {
            const Lanes column = inner.columns[i];
            product.columns[i] = Turn(column[0], column[1], column[2]) + columns[3] * column[3];
        }
        return product;
    }

    Lanes columns[4];
};

using Transforms = QVarLengthArray<Transform, 64>;

// Skinning here rather than in a shader lets figures share draws, and is quicker than a software renderer's own.
void Skin(const Mesh& mesh, const Transforms& skin, const Transform& unskinned, float opacity,
          std::span<Vertex> posed) {
    for (size_t i = 0; i < posed.size(); ++i) {
        // A mesh without influences moves rigidly with its part.
        Transform blend = unskinned;
        if (!mesh.influences.empty()) {
            const auto& [joints, weights] = mesh.influences[i];
            blend = skin[joints[0]];
            // The reader sorts weights from large to small, so the first zero ends the loop. Joint
            // 0 gets whatever the others leave: weights of 0.6 and 0.3 blend as 0.7 and 0.3, so a
            // sum other than 1 cannot shrink the mesh.
            for (size_t k = 1; k < weights.size() && weights[k] > 0; ++k)
                for (int c = 0; c < 4; ++c)
                    blend.columns[c] += (skin[joints[k]].columns[c] - skin[joints[0]].columns[c]) * weights[k];
        }
        const Vertex& rest = mesh.vertices[i];
        const Lanes position = blend.Turn(rest.position.x(), rest.position.y(), rest.position.z()) + blend.columns[3];
        const Lanes normal = blend.Turn(rest.normal.x(), rest.normal.y(), rest.normal.z());
        posed[i] = {{position[0], position[1], position[2]}, {normal[0], normal[1], normal[2]}, rest.uv, rest.colour};
        posed[i].colour[3] *= opacity;
    }
}

// The choice is made when the picture is set, by the world the part is shown in at that moment.
// The resolved future makes the caller wait for the file, but is ready at once.
Future<QImage> PictureFor(const World* world, const QString& path) {
    // In the world no figure is big enough for more than half its picture's size, and a crowd's would take 250 MB more.
    if (world == World::Main()) return FetchHalfPicture(path);
    // Once a preview shows, its figure must not blink when it changes clothes.
    return world->LastFrame().draws == 0 ? FetchPicture(path) : Future<QImage>::Resolved(LoadPicture(path));
}

const QImage& WhitePicture() {
    static const QImage white = [] {
        QImage image(1, 1, QImage::Format_RGBA8888);
        image.fill(Qt::white);
        return image;
    }();
    return white;
}

const Material& ShadowMaterial() {
    static const Material material = [] {
        QImage blob(64, 64, QImage::Format_RGBA8888);
        for (int y = 0; y < blob.height(); ++y)
            for (int x = 0; x < blob.width(); ++x) {
                // Full up to a third of the radius, then a smooth fall to nothing at 31 pixels, so
                // the border is clear. Halfway out, 0.5 * 1.5 gives 0.75, which the next line
                // eases to an alpha of about 0.84.
                const float inside = std::clamp((1 - QVector2D(x - 31.5F, y - 31.5F).length() / 31) * 1.5F, 0.F, 1.F);
                blob.setPixelColor(x, y, QColor::fromRgbF(1, 1, 1, inside * inside * (3 - 2 * inside)));
            }
        return Material{blob, Blend::Alpha};
    }();
    return material;
}

}  // namespace

bool FigurePart::SetSource(const QString& path) {
    if (!Guard([&] { model = LoadModel(path); })) return false;
    source = path;
    // Bind compares only the skeleton's address, so without this reset the new model would keep
    // the joint numbers of the old one's skin.
    boundTo = nullptr;
    isDressed = false;
    return true;
}

bool FigurePart::SetMaterial(const QString& path) {
    if (!SetOverlay({}, path)) return false;
    materialPath = path;
    return true;
}

bool FigurePart::SetOverlay(const QString& node, const QString& path) {
    // Cleared even if the load fails; that costs only another dressing with the pictures already
    // held.
    isDressed = false;
    return Guard([&] { pictures.insert(node, PictureFor(ShownIn(), path)); });
}

bool FigurePart::HasNode(const QString& node) const {
    return model && std::ranges::count(model->pieces, node, &Model::Piece::node) > 0;
}

std::optional<Pose> FigurePart::Marker(const QString& name) const {
    if (!model || !model->markers.contains(name)) return std::nullopt;
    return model->markers.value(name);
}

// Needs a model, which Draw checks first. It rebuilds the pieces from nothing, because an earlier
// attempt may have stopped halfway, and sets isDressed only at the end, so a false answer means a
// new try at the next Draw.
bool FigurePart::Dress(Stage& stage) {
    if (isDressed) return true;
    if (!std::ranges::all_of(std::as_const(pictures), &Future<QImage>::IsReady)) return false;
    pieces.clear();
    for (const Model::Piece& from : model->pieces) {
        Piece& piece = pieces.emplace_back(Piece{from.mesh, from.material});
        // With nodes Body, Body_Far and Hat, Body is Near, Body_Far is Far, and Hat, having no
        // twin, is Any and shows at each distance.
        piece.range = from.node.endsWith("_Far") ? Range::Far : HasNode(from.node + "_Far") ? Range::Near : Range::Any;
        piece.isOverlay = pictures.contains(from.node);
        // An overlay's own picture comes first, then the part's material, then the picture from
        // the model file, and last plain white.
        if (const auto picture = pictures.constFind(piece.isOverlay ? from.node : QString());
            picture != pictures.cend())
            piece.material.picture = picture->Value();
        if (piece.material.picture.isNull()) piece.material.picture = WhitePicture();
        if (piece.isOverlay) piece.material.blend = Blend::Alpha;
        piece.material.shaded = true;
        if (!stage.Prepare(piece.material, Stage::Turn::Early)) return false;
    }
    return isDressed = true;
}

// Matches joints by name, since the part and the clips may come from different models that number
// them differently. A joint the skeleton lacks becomes -1.
void FigurePart::Bind(const Model& skeleton) {
    if (std::exchange(boundTo, &skeleton) == &skeleton) return;
    jointOfBinding.clear();
    for (const Model::Binding& binding : model->skin) {
        const auto joint = std::ranges::find(skeleton.joints, binding.joint, &Joint::name);
        jointOfBinding.push_back(joint == skeleton.joints.end() ? -1
                                                                : static_cast<int>(joint - skeleton.joints.begin()));
    }
}

void Figure::SetClips(const QString& path) {
    if (!Guard([&] { animator.SetClips(LoadModel(path)); })) return;
    clipsPath = path;
    animator.Play(animator.basicState);
}

void Figure::SetBasicState(const QString& state) {
    animator.basicState = state;
    if (animator.Current().isEmpty()) animator.Play(state);
}

std::optional<Pose> Figure::JointPose(const QString& name) const {
    if (!animator.Clips()) return std::nullopt;
    const std::vector<Joint>& joints = animator.Clips()->joints;
    const auto found = std::ranges::find(joints, name, &Joint::name);
    if (found == joints.end()) return std::nullopt;
    std::vector<Pose> local;
    animator.Sample(local);
    Pose pose;
    // Climbs from the joint to its root, putting each parent on the left: a hand below an arm
    // below the hips becomes hips * (arm * hand). A root's parent is -1, which ends the loop.
    for (auto joint = found - joints.begin(); joint >= 0; joint = joints[joint].parent) pose = local[joint] * pose;
    return WorldPose() * Mirror(pose);
}

void Figure::OnFrame() {
    const float seconds = Clock::Get().DeltaTime();
    // Height is dropped, so that falling or jumping does not count as walking.
    const QVector3D position = Position() * QVector3D(1, 0, 1);
    // The first frame has nothing to compare with, and a frame of no duration would divide by
    // zero.
    if (lastPosition && seconds > 0) {
        // Smoothed, since a body moves in fixed steps and not in every frame.
        const float measured = std::min(position.distanceToPoint(*lastPosition) / seconds, 20.F);
        // A frame of 0.025 s closes a fifth of the gap: from 0 towards 5 the speed becomes 1, then
        // 1.8. The cap of 1 stops a frame longer than 0.125 s from overshooting.
        groundSpeed += (measured - groundSpeed) * std::min(1.F, seconds * 8);
    }
    lastPosition = position;
    // The smoothed speed nears zero without reaching it, so anything up to 0.2 counts as standing.
    animator.Advance(seconds, groundSpeed > 0.2F ? groundSpeed : 0);
}

bool Figure::Draw(Stage& stage) {
    QVarLengthArray<FigurePart*, 4> parts;
    float height = 0;
    for (QObject* child : children())
        if (auto* part = qobject_cast<FigurePart*>(child); part && part->model && part->IsActiveSelf()) {
            // Comes before the view test, so pictures are prepared even while the figure is out of
            // sight.
            if (!part->Dress(stage)) return false;
            parts.append(part);
            for (const FigurePart::Piece& piece : part->pieces) height = std::max(height, piece.mesh->high.y());
        }
    const Model* skeleton = animator.Clips();
    if (parts.isEmpty() || !skeleton) return false;

    const Pose pose = WorldPose();
    // Map applies the scale itself, so the height goes in unscaled and is scaled only afterwards,
    // for the tests below. A figure 2 units high is then tested with a radius of 1.5, which leaves
    // half a unit beyond head and feet for wide poses.
    const QVector3D middle = pose.Map(Up * height / 2);
    height *= pose.scale.y();
    if (!stage.View().Contains(middle, height * 0.75F)) return false;
    const float share =
        stage.IsPreview() ? 1 : height / stage.View().HeightAt(middle.distanceToPoint(stage.View().Eye().position));
    // A figure 2 units high where the view spans 20 has a share of 0.1: its Near pieces are
    // skipped and its overlays stay. Below 0.06 those go too.
    const auto skipped = share < NearShare ? FigurePart::Range::Near : FigurePart::Range::Far;

    // Reused by all figures to spare allocations, so Draw must stay on one thread and no callback
    // may read it later.
    static std::vector<Pose> local;
    animator.Sample(local);
    Transforms joints, skin;
    for (size_t i = 0; i < local.size(); ++i) {
        const Transform own(local[i].Matrix());
        const int parent = skeleton->joints[i].parent;
        // Relies on parents standing before their children in the joint list, the order in which
        // ReadNode stores them.
        joints.append(parent < 0 ? own : joints[parent] * own);
    }

    for (FigurePart* part : parts) {
        part->Bind(*skeleton);
        const Transform placing(
            Mirror(pose * Pose{part->LocalPosition(), part->LocalRotation(), part->LocalScale()}).Matrix());
        skin.clear();
        for (size_t i = 0; const int joint : part->jointOfBinding) {
            const Transform inverse(part->model->skin[i++].inverse);
            // Read from right to left: the inverse takes a vertex from rest into the joint's
            // space, the joint poses it, and placing puts it into the world. Vertices of an
            // unmatched joint stay at rest.
            skin.append(joint < 0 ? placing : placing * joints[joint] * inverse);
        }
        // The callbacks need a copy of their own, as skin is cleared for the next part and gone
        // when Draw returns.
        const auto shared = std::make_shared<const Transforms>(skin);
        for (const FigurePart::Piece& piece : part->pieces) {
            if (piece.range == skipped || (piece.isOverlay && share < OverlayShare)) continue;
            Material material = piece.material;
            if (opacity < 1) material.blend = Blend::Alpha;
            // Once a fading body is blended too, its overlays take a later turn than the body
            // beneath them.
            const auto turn = piece.isOverlay && opacity < 1 ? Stage::Turn::Late : Stage::Turn::Early;
            stage.BatchFor(material, turn)
                .AddLater(piece.mesh->vertices.size(), piece.mesh->indices,
                          [mesh = piece.mesh, shared, placing, opacity = opacity](std::span<Vertex> posed) {
                              Skin(*mesh, *shared, placing, opacity, posed);
                          });
        }
    }
    // The shadow follows the first joint, the hips.
    if (shadowRadius > 0) DrawShadow(stage, pose, local.empty() ? QVector3D() : Mirror(local.front().position));
    return true;
}

void Figure::DrawShadow(Stage& stage, const Pose& feet, const QVector3D& hips) const {
    const float size = 2 * shadowRadius * feet.scale.y();
    // Lies flat under the hips at the height of the feet, raised a little so that it does not
    // flicker against the ground.
    const Pose blob{
        feet.Map({hips.x(), 0, hips.z()}) + Up * 0.04F, QQuaternion::fromAxisAndAngle(Right, -90), {size, size, 1}};
    stage.BatchFor(ShadowMaterial(), Stage::Turn::Shadows)
        .AddQuad(blob, {0, 0, 1, 1}, {0.14F, 0.1F, 0.26F, 0.4F * opacity});
}

}  // namespace engine

#include "moc_Figure.cpp"
