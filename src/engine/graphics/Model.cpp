/*
 * Turns the bytes of a binary glTF file into a Model, or throws an Error when the data does not
 * fit together. Reader parses the file when constructed; Read then takes the skin, the node tree
 * and the clips, in that order, because vertices are checked against the skin and clips need the
 * joint numbers given out by the tree walk. Numbers from the buffers pass through ReadRows, which
 * checks their bounds and makes them floats. Read moves the finished model out, so a Reader serves
 * for one call.
 */
#include "engine/graphics/Model.h"

#include <tiny_gltf.h>

#include <QColor>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <numeric>

#include "engine/Guard.h"

namespace engine {
namespace {

// Throws instead of answering, so the code after a Check can rely on its condition.
void Check(bool isSound, const char* fault) {
    if (!isSound) throw Error(fault);
}

template <class T>
const T& At(const std::vector<T>& list, int index) {
    // An absent reference is -1 in tinygltf and fails here, so callers test optional ones for
    // being negative first. The comparison is sign-aware; a plain one would turn -1 into a huge
    // unsigned number.
    Check(index >= 0 && std::cmp_less(index, list.size()), "an index is out of range");
    return list[index];
}

// Material factors and vertex colours are linear in glTF. A linear 0.5 becomes about 0.735; the
// clamp keeps negative input away from the power.
float ToSrgb(float linear) {
    linear = std::clamp(linear, 0.F, 1.F);
    return linear <= 0.0031308F ? linear * 12.92F : 1.055F * std::pow(linear, 1 / 2.4F) - 0.055F;
}

template <class T>
float ReadNumber(const unsigned char* bytes, bool normalised) {
    T value;
    // Copied because the bytes need not be aligned for T. Normalised integers are divided by their
    // largest value, so an unsigned byte of 51 reads as 0.2.
    std::memcpy(&value, bytes, sizeof value);
    return normalised ? static_cast<float>(value) / std::numeric_limits<T>::max() : static_cast<float>(value);
}

// An accessor's content, with `width` numbers to a row.
struct Rows {
    // A default Rows has no numbers and a width of 1, so it counts zero rows; ReadSkin depends on
    // that.
    size_t Count() const { return numbers.size() / width; }
    const float* operator[](size_t row) const { return &numbers[row * width]; }
    QVector3D Vector(size_t row) const { return {(*this)[row][0], (*this)[row][1], (*this)[row][2]}; }

    std::vector<float> numbers;
    size_t width = 1;
};

Pose PoseOf(const tinygltf::Node& node) {
    const auto vector = [](const double* from) { return QVector3D(from[0], from[1], from[2]); };
    Pose pose;
    // A glTF node has either a matrix or separate parts. The matrix is stored by columns: the
    // lengths of the first three are the scale, their directions the rotation, and the fourth is
    // the position.
    if (node.matrix.size() == 16) {
        const QVector3D x = vector(&node.matrix[0]), y = vector(&node.matrix[4]), z = vector(&node.matrix[8]);
        return {vector(&node.matrix[12]),
                QQuaternion::fromAxes(x.normalized(), y.normalized(), z.normalized()),
                {x.length(), y.length(), z.length()}};
    }
    if (node.translation.size() == 3) pose.position = vector(node.translation.data());
    if (node.scale.size() == 3) pose.scale = vector(node.scale.data());
    // glTF stores a quaternion as x, y, z, w, while QQuaternion takes the scalar first.
    if (node.rotation.size() == 4)
        pose.rotation = QQuaternion(node.rotation[3], vector(node.rotation.data())).normalized();
    return pose;
}

class Reader {
public:
    explicit Reader(const QByteArray& bytes) {
        tinygltf::TinyGLTF parser;
        // A model is data from outside: it may not name other files, and Qt decodes its pictures.
        parser.SetFsCallbacks({});
        parser.SetImageLoader([](auto...) { return true; }, nullptr);
        std::string error, warning;
        if (!parser.LoadBinaryFromMemory(&file, &error, &warning, reinterpret_cast<const uchar*>(bytes.constData()),
                                         bytes.size()))
            throw Error("not binary glTF: " + QString::fromStdString(error).trimmed());
    }

    Model Read() {
        jointOfNode.assign(file.nodes.size(), Unvisited);
        // Must come before the nodes, since ReadInfluence checks each vertex's joints against
        // model.skin. Only the first skin is read.
        if (!file.skins.empty()) ReadSkin(file.skins.front());
        // A file that names no default scene has -1 here and falls back to its first; one without
        // scenes is refused.
        for (const int root : At(file.scenes, std::max(file.defaultScene, 0)).nodes) ReadNode(root, -1, {}, 0);
        // Comes after the tree walk, which fills jointOfNode. Of two clips with the same name the
        // later one stays.
        for (const tinygltf::Animation& animation : file.animations)
            model.clips.insert(QString::fromStdString(animation.name), ReadClip(animation));
        return std::move(model);
    }

private:
    // Differs from -1, which marks a node that was visited but is no joint.
    static constexpr int Unvisited = -2;

    QByteArrayView View(int index) const {
        const tinygltf::BufferView& view = At(file.bufferViews, index);
        const std::vector<uchar>& data = At(file.buffers, view.buffer).data;
        // Compares by subtraction, as offset plus length could wrap round. In a buffer of 100
        // bytes, an offset of 90 leaves 10, so a length of 20 fails. The returned view points into
        // file and lives no longer than the Reader.
        Check(view.byteOffset <= data.size() && view.byteLength <= data.size() - view.byteOffset,
              "a view leaves its buffer");
        return {data.data() + view.byteOffset, static_cast<qsizetype>(view.byteLength)};
    }

    // Converts an accessor of any supported number type to floats. It may be wider than asked, so
    // colours with or without alpha both pass a least width of 3.
    Rows ReadRows(int index, int leastWidth) const {
        const tinygltf::Accessor& accessor = At(file.accessors, index);
        const QByteArrayView view = View(accessor.bufferView);
        const int width = tinygltf::GetNumComponentsInType(accessor.type);
        const int size = tinygltf::GetComponentSizeInBytes(accessor.componentType);
        // Indexed directly, since View has already checked this buffer view's index.
        const int stride = accessor.ByteStride(file.bufferViews[accessor.bufferView]);
        Check(width >= leastWidth && size > 0 && stride > 0 && !accessor.sparse.isSparse,
              "an accessor has a wrong type");
        const auto room = static_cast<size_t>(view.size());
        // Bounding count by the room first keeps the product below from overflowing, and a count
        // of zero would wrap in count - 1. The last row needs only its own numbers, not a full
        // stride: 3 rows of 3 floats, 32 bytes apart, take 2 * 32 + 12 = 76 bytes.
        Check(accessor.count > 0 && accessor.count <= room && accessor.byteOffset <= room &&
                  accessor.byteOffset + (accessor.count - 1) * stride + size_t(width) * size <= room,
              "an accessor leaves its view");

        float (*read)(const uchar*, bool) = nullptr;
        switch (accessor.componentType) {
        case TINYGLTF_COMPONENT_TYPE_BYTE: read = ReadNumber<qint8>; break;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: read = ReadNumber<quint8>; break;
        case TINYGLTF_COMPONENT_TYPE_SHORT: read = ReadNumber<qint16>; break;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: read = ReadNumber<quint16>; break;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: read = ReadNumber<quint32>; break;
        case TINYGLTF_COMPONENT_TYPE_FLOAT: read = ReadNumber<float>; break;
        default: throw Error("an accessor has a wrong type");
        }
        Rows rows{{}, static_cast<size_t>(width)};
        rows.numbers.reserve(accessor.count * width);
        const auto* first = reinterpret_cast<const uchar*>(view.data()) + accessor.byteOffset;
        for (size_t row = 0; row < accessor.count; ++row)
            for (int column = 0; column < width; ++column) {
                rows.numbers.push_back(read(first + row * stride + column * size, accessor.normalized));
                // A NaN makes comparisons false and sorting undefined, so it is stopped before any
                // later check sees it.
                Check(std::isfinite(rows.numbers.back()), "a number is not finite");
            }
        return rows;
    }

    void ReadSkin(const tinygltf::Skin& skin) {
        const Rows inverses = skin.inverseBindMatrices < 0 ? Rows{} : ReadRows(skin.inverseBindMatrices, 16);
        // Influence keeps a joint's number in one byte, which reaches 255.
        Check(skin.joints.size() <= 256, "a skin has too many joints");
        // Keeps the skin's own order, because vertices name joints by their place in this list and
        // not by node. QMatrix4x4 reads its numbers by rows and glTF stores columns, hence the
        // transposing; a missing matrix means identity.
        for (size_t i = 0; i < skin.joints.size(); ++i)
            model.skin.push_back({QString::fromStdString(At(file.nodes, skin.joints[i]).name),
                                  i < inverses.Count() ? QMatrix4x4(inverses[i]).transposed() : QMatrix4x4()});
    }

    // Visits a node and then its children. Pieces and markers use the pose accumulated from the
    // root, whereas a joint keeps its pose relative to its parent.
    void ReadNode(int index, int parentJoint, const Pose& above, int depth) {
        const tinygltf::Node& node = At(file.nodes, index);
        // A second visit means a loop or a shared child, and the depth limit bounds the recursion.
        Check(jointOfNode[index] == Unvisited && depth < 128, "the nodes are no tree");
        const QString name = QString::fromStdString(node.name);
        const Pose pose = above * PoseOf(node);

        jointOfNode[index] = -1;
        // With a skin or an animation in the file each visited node becomes a joint, so chains of
        // parents have no gaps and a clip can move any of them. Storing it before its children
        // keeps parents ahead in the list.
        if (!file.skins.empty() || !file.animations.empty()) {
            jointOfNode[index] = static_cast<int>(model.joints.size());
            model.joints.push_back({name, parentJoint, PoseOf(node)});
        }
        // A node without a mesh serves as a marker. A skinned mesh ignores its node's pose, as
        // glTF demands, since its joints alone place it.
        if (node.mesh < 0)
            model.markers.insert(name, Mirror(pose));
        else
            ReadPieces(name, At(file.meshes, node.mesh), node.skin < 0 ? pose : Pose{});
        for (const int child : node.children) ReadNode(child, jointOfNode[index], pose, depth + 1);
    }

    void ReadPieces(const QString& node, const tinygltf::Mesh& source, const Pose& pose) {
        for (int slot = 0; const tinygltf::Primitive& primitive : source.primitives) {
            Check(primitive.mode == TINYGLTF_MODE_TRIANGLES, "a mesh is not of triangles");
            const tinygltf::Material material =
                primitive.material < 0 ? tinygltf::Material{} : At(file.materials, primitive.material);
            auto mesh =
                std::make_shared<const Mesh>(ReadMesh(primitive, material.pbrMetallicRoughness.baseColorFactor, pose));
            // Colliders are never drawn: they become a plain list of corners, three to a triangle,
            // already mirrored. Drawn meshes keep the file's orientation, and slot numbers count
            // just these.
            if (!node.startsWith("Collider")) {
                model.pieces.push_back({node, slot++, std::move(mesh), ReadMaterial(material)});
                continue;
            }
            Model::Collider& collider = model.colliders.emplace_back(Model::Collider{node});
            for (const quint32 corner : mesh->indices)
                collider.corners.push_back(Mirror(mesh->vertices[corner].position));
        }
    }

    // Bakes the pose and the material's colour factor into the vertices, so neither has to be
    // carried along with the mesh.
    Mesh ReadMesh(const tinygltf::Primitive& primitive, const std::vector<double>& factor, const Pose& pose) const {
        Check(primitive.attributes.contains("POSITION") && factor.size() == 4, "a mesh has no positions or colour");
        const Rows positions = ReadRows(primitive.attributes.at("POSITION"), 3);
        const auto attribute = [&](const char* name, int width) -> std::optional<Rows> {
            if (!primitive.attributes.contains(name)) return std::nullopt;
            Rows rows = ReadRows(primitive.attributes.at(name), width);
            // The loop below indexes every attribute by the position's row, so a shorter one would
            // be read past its end.
            Check(rows.Count() == positions.Count(), "a mesh's attributes differ in length");
            return rows;
        };
        const auto normals = attribute("NORMAL", 3), uvs = attribute("TEXCOORD_0", 2),
                   colours = attribute("COLOR_0", 3), joints = attribute("JOINTS_0", 4),
                   weights = attribute("WEIGHTS_0", 4);

        Mesh mesh;
        // Row 0 exists, because ReadRows refuses an empty accessor.
        mesh.low = mesh.high = pose.Map(positions.Vector(0));
        for (size_t i = 0; i < positions.Count(); ++i) {
            Vertex& vertex = mesh.vertices.emplace_back(Vertex{pose.Map(positions.Vector(i)), Up});
            // Normals are directions, so they take the rotation but neither shift nor scale.
            // Without any, the vertex keeps Up.
            if (normals) vertex.normal = pose.rotation.rotatedVector(normals->Vector(i));
            if (uvs) vertex.uv = {(*uvs)[i][0], (*uvs)[i][1]};
            // A colour of three numbers counts as opaque: its fourth channel is the factor's
            // alone. Alpha is a coverage and not a light level, so it skips the sRGB curve.
            for (size_t channel = 0; channel < 4; ++channel) {
                const float value =
                    factor[channel] * (colours && channel < colours->width ? (*colours)[i][channel] : 1);
                vertex.colour[channel] = channel < 3 ? ToSrgb(value) : value;
            }
            for (int axis = 0; axis < 3; ++axis) {
                mesh.low[axis] = std::min(mesh.low[axis], vertex.position[axis]);
                mesh.high[axis] = std::max(mesh.high[axis], vertex.position[axis]);
            }
            // Either every vertex gets an influence or none does, which lets Skin decide by
            // whether the list is empty.
            if (joints && weights) mesh.influences.push_back(ReadInfluence((*joints)[i], (*weights)[i]));
        }

        // Without indices each three vertices in a row form a triangle, so the list is simply 0,
        // 1, 2 and on.
        if (primitive.indices < 0) {
            mesh.indices.resize(positions.Count());
            std::iota(mesh.indices.begin(), mesh.indices.end(), 0);
        } else {
            for (const float corner : ReadRows(primitive.indices, 1).numbers) {
                Check(corner >= 0 && corner < positions.Count(), "a triangle names a missing vertex");
                mesh.indices.push_back(static_cast<quint32>(corner));
            }
        }
        Check(mesh.indices.size() % 3 == 0, "a triangle lacks a corner");
        return mesh;
    }

    Influence ReadInfluence(const float* joints, const float* weights) const {
        std::array order{0, 1, 2, 3};
        // Skin needs the largest weight first and the zeros last. Weights of 0.1, 0.6, 0 and 0.3
        // give the order 1, 3, 0, 2.
        std::ranges::sort(order, std::greater(), [&](int i) { return weights[i]; });
        Influence influence;
        for (size_t i = 0; i < order.size(); ++i) {
            // Checked even where the weight is zero. With at most 256 joints in the skin, a number
            // that passes also fits the byte below; a file without a skin fails here.
            Check(joints[order[i]] >= 0 && joints[order[i]] < model.skin.size(), "a vertex names a missing joint");
            influence.joints[i] = static_cast<quint8>(joints[order[i]]);
            influence.weights[i] = weights[order[i]];
        }
        return influence;
    }

    Material ReadMaterial(const tinygltf::Material& source) {
        Material material{.doubleSided = source.doubleSided};
        if (source.alphaMode == "MASK") material.blend = Blend::Mask;
        if (source.alphaMode == "BLEND") material.blend = Blend::Alpha;
        // Tested last, so the name overrides whatever alpha mode the material states.
        if (source.name.starts_with("Glow")) material.blend = Blend::Add;

        const int index = source.pbrMetallicRoughness.baseColorTexture.index;
        if (index < 0) return material;
        const tinygltf::Texture& texture = At(file.textures, index);
        // Materials that share an image decode it once. A null entry means not decoded yet, and
        // handing on the QImage shares its pixels.
        QImage& picture = pictures[texture.source];
        if (picture.isNull())
            picture = QImage::fromData(View(At(file.images, texture.source).bufferView))
                          .convertToFormat(QImage::Format_RGBA8888);
        Check(!picture.isNull(), "a picture cannot be read");
        material.picture = picture;
        material.repeats =
            texture.sampler >= 0 && At(file.samplers, texture.sampler).wrapS == TINYGLTF_TEXTURE_WRAP_REPEAT;
        return material;
    }

    Clip ReadClip(const tinygltf::Animation& animation) const {
        Clip clip;
        if (animation.extras.Has("loop")) clip.loops = animation.extras.Get("loop").Get<bool>();
        if (animation.extras.Has("speed")) clip.groundSpeed = animation.extras.Get("speed").GetNumberAsDouble();
        for (const tinygltf::AnimationChannel& channel : animation.channels) {
            const tinygltf::AnimationSampler& sampler = At(animation.samplers, channel.sampler);
            const int joint = At(jointOfNode, channel.target_node);
            // Skips channels whose node lies outside the scene that was read, as those are still
            // Unvisited.
            if (joint < 0) continue;
            const auto add = [&](auto& tracks, int width, auto value) {
                const Rows times = ReadRows(sampler.input, 1), values = ReadRows(sampler.output, width);
                // A spline's tangents, on either side of each value, are left out.
                const size_t perKey = sampler.interpolation == "CUBICSPLINE" ? 3 : 1;
                Check(values.Count() == times.numbers.size() * perKey && std::ranges::is_sorted(times.numbers),
                      "a clip's keys do not match");
                auto& track = tracks.emplace_back();
                track.joint = joint;
                for (size_t key = 0; key < times.numbers.size(); ++key) {
                    // Repeats the old value at the new key's time, so that blending between keys
                    // still jumps. Keys A at 0 and B at 1 become A at 0, A at 1, B at 1.
                    if (key > 0 && sampler.interpolation == "STEP") {
                        track.times.push_back(times.numbers[key]);
                        track.values.push_back(track.values.back());
                    }
                    track.times.push_back(times.numbers[key]);
                    // A spline has three rows to a key with the value in the middle, so key 2
                    // reads row 2 * 3 + 1 = 7; otherwise the row is the key itself.
                    track.values.push_back(value(values[key * perKey + perKey / 2]));
                }
                // The clip lasts as long as its longest track; the times are sorted, so the last
                // is the largest.
                clip.length = std::max(clip.length, track.times.back());
            };
            const auto vector = [](const float* row) { return QVector3D(row[0], row[1], row[2]); };
            if (channel.target_path == "translation") add(clip.positions, 3, vector);
            if (channel.target_path == "scale") add(clip.scales, 3, vector);
            if (channel.target_path == "rotation")
                add(clip.rotations, 4, [&](const float* row) { return QQuaternion(row[3], vector(row)).normalized(); });
        }
        return clip;
    }

    tinygltf::Model file;
    Model model;
    std::vector<int> jointOfNode;
    // Decoded pictures by the index of their image in the file.
    std::map<int, QImage> pictures;
};

}  // namespace

Model ReadModel(const QByteArray& bytes) { return Reader(bytes).Read(); }

}  // namespace engine
