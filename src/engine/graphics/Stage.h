#pragma once

#include <functional>

#include <QColor>
#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <map>
#include <span>

#include "engine/graphics/Camera.h"
#include "engine/graphics/Model.h"
#include "engine/graphics/World.h"

class QQuick3DObject;

namespace engine {

// Triangles that are made anew for each frame, in the renderer's world coordinates, and drawn at once.
class Batch {
public:
    // Appends the triangles and answers their vertices, for the caller to fill in.
    std::span<Vertex> Add(size_t vertexCount, std::span<const quint32> triangles);
    // The same, with the vertices filled in at the end of the frame, together with all others filled so, on all cores.
    // `fill` must touch nothing but its vertices and what it owns.
    using Filler = std::function<void(std::span<Vertex>)>;
    void AddLater(size_t vertexCount, std::span<const quint32> triangles, Filler fill);
    // `quad` is in game coordinates and faces its own +Z; its scale is the size.
    void AddQuad(const Pose& quad, const QRectF& uv, const QVector4D& colour);

private:
    friend class Stage;
    struct Later {
        size_t first, count;
        Filler fill;
    };
    QByteArray vertices, indices;
    std::vector<Later> later;
};

// A square of size 1 that faces +Z.
const std::shared_ptr<const Mesh>& UnitQuad();
QVector4D Tint(const QColor& colour, float opacity);

// A world's side of Qt Quick 3D. Drawables say each frame what they want shown; the stage keeps a node for each mesh
// or batch that was asked for lately, hides the ones that were not, and tells the renderer only what has changed.
class Stage {
public:
    // When a batch is drawn, against the meshes with the same kind of blending, which are sorted by depth.
    enum class Turn { Shadows, Early, Late };

    Stage(QQuickItem& world, bool isPreview);
    ~Stage();

    void Begin(const Camera* camera);
    void End();

    const Frustum& View() const { return frustum; }
    bool IsPreview() const { return isPreview; }
    QQuickItem& Item() const { return world; }
    World::Load LastFrame() const { return load; }
    bool IsSettled() const;                   // nothing new has come on it lately
    void Hide() { view->setVisible(false); }  // until the next Begin with a camera

    // `key` names the placement from frame to frame. A `live` item is shown in place of the material's picture.
    using Key = std::pair<quint64, int>;
    void Place(Key key, const std::shared_ptr<const Mesh>& mesh, const Material& material, const Pose& pose,
               const QVector4D& tint, QQuickItem* live = nullptr);
    Batch& BatchFor(const Material& material, Turn turn);
    // Gets a batch's picture to the renderer ahead of its use, only a few in any one frame. Answers whether it is
    // there.
    bool Prepare(const Material& material, Turn turn);

private:
    class Geometry;
    class Texture;
    struct Node;
    using Style = std::tuple<Blend, bool, bool, bool, bool>;
    using BatchKey = std::tuple<qint64, qint64, Style, Turn>;  // canvas, picture, style, turn

    static Style StyleOf(const Material& material, bool isPictured);
    static BatchKey KeyOf(const Material& material, Turn turn);
    std::unique_ptr<Node> MakeNode(const Material& material, QQuickItem* live);
    void SetPicture(Node& node, const QImage& picture);
    void Fit();
    void FillLater();

    QQuickItem& world;
    bool isPreview;
    std::unique_ptr<QQuickItem> view;
    QQuick3DObject* root;
    QQmlComponent nodeLayout;
    Frustum frustum;
    qint64 frame = 0;
    qint64 lastAddition = 0;
    int uploadsLeft = 0;
    World::Load load;

    std::map<const Mesh*, std::weak_ptr<Geometry>> geometries;
    std::map<qint64, std::weak_ptr<Texture>> textures;
    std::map<Key, std::unique_ptr<Node>> placed;
    std::map<BatchKey, std::unique_ptr<Node>> batches;
};

}  // namespace engine
