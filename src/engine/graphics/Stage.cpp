/*
 * Turns what is drawn in a frame into nodes of a 3D view. Begin aims the renderer's camera and
 * sets the frame's budget of uploads; Place keeps one node to a key, while BatchFor gives out a
 * batch that many can add to; End runs the postponed fillers, hands the batches to their
 * geometries, hides what this frame did not use and drops what has long been idle. A node shows
 * only when its lastFrame is the current frame. Nodes own geometries and textures, and the maps
 * refer to them weakly, so that nodes can share them.
 */
#include "engine/graphics/Stage.h"

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuick3DGeometry>
#include <QQuick3DTextureData>
#include <QThreadPool>
#include <atomic>
#include <cmath>

#include "engine/Display.h"
#include "engine/Guard.h"
#include "engine/Resources.h"
#include "engine/Scenes.h"

namespace engine {
namespace {

// About a minute at 60 frames a second. Until then an idle node is only hidden, and can come back
// without being made anew.
constexpr int FramesUntilDropped = 3600;
constexpr int OpeningFrames = 20;  // in which a scene is still under its cover
// Counts new batches, which Prepare may refuse; BatchFor and Place do not ask.
constexpr int UploadsPerFrame = 2;

QList<QQuickItem*> views;

// The renderer never frees what a deleted view has used while another view lives, so previews hand theirs on. It
// ends with the scene, since some of the renderer's caches are emptied only when no view is left.
QPointer<QQuickItem> spareView;
int endedViews = 0;

// The renderer caches textures and meshes by their address and the number of times that they have been filled, and
// keeps those of a view that has ended. So that a new one at such an address is not taken for the old, it begins with
// more fillings than any before it.
template <class Data>
class Distinct : public Data {
    virtual void FillAgain() = 0;

    QSSGRenderGraphObject* updateSpatialNode(QSSGRenderGraphObject* node) override {
        for (int fillings = node ? 0 : endedViews; fillings > 0; --fillings) {
            node = Data::updateSpatialNode(node);
            FillAgain();
        }
        return Data::updateSpatialNode(node);
    }
};

bool HasGraphicsCard() {
    static const bool has = [] {
        if (QGuiApplication::platformName() == "offscreen") return false;
        // Declared before the context, so that it outlives the context that is current on it.
        QOffscreenSurface surface;
        QOpenGLContext context;
        surface.create();
        if (!context.create() || !context.makeCurrent(&surface)) return false;
        const QByteArray name(reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER)));
        return !name.contains("llvmpipe") && !name.contains("softpipe") && !name.contains("SwiftShader");
    }();
    return has;
}

// A View3D picks under every pointer event, which is slow, and crashes when it has just left its window.
class PointerShield : public QObject {
    bool eventFilter(QObject*, QEvent* event) override {
        // Ignored as well as held back, so that the items behind the view can still get it.
        if (event->isPointerEvent()) event->ignore();
        return event->isPointerEvent();
    }
};

QQuickItem* ViewFor(QQuickItem& world, bool isPreview) {
    if (isPreview && spareView) {
        spareView->setParent(&world);
        spareView->setParentItem(&world);
        return std::exchange(spareView, nullptr);
    }
    auto* view = qobject_cast<QQuickItem*>(
        Resources::Get().Require("Stage").Instantiate(&world, {{"multisampled", isPreview || HasGraphicsCard()}}));
    static PointerShield shield;
    view->installEventFilter(&shield);
    view->setZ(-1);
    views.append(view);
    // By then the item part is gone, so the pointer is only compared.
    QObject::connect(view, &QObject::destroyed, [view] { views.removeOne(view); });
    return view;
}

template <class T>
QByteArray BytesOf(const std::vector<T>& list) {
    return {reinterpret_cast<const char*>(list.data()), static_cast<qsizetype>(list.size() * sizeof(T))};
}

// Makes room at the end of the bytes. It is uninitialised, so the caller must write all of it, and
// the next growth may move it, so the span must not be kept.
template <class T>
std::span<T> Grow(QByteArray& bytes, size_t count) {
    const qsizetype before = bytes.size();
    bytes.resize(before + static_cast<qsizetype>(count * sizeof(T)));
    return {reinterpret_cast<T*>(bytes.data() + before), count};
}

// Runs the jobs on the calling thread and a pool's, and returns when all are done.
void RunSpread(const std::vector<std::function<void()>>& jobs) {
    // Its own pool, so that waitForDone waits for these jobs alone.
    static QThreadPool pool;
    constexpr size_t JobsPerThread = 8;  // fewer are not worth waking a thread for
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        for (size_t job; (job = next++) < jobs.size();) jobs[job]();
    };
    // 20 jobs wake two helpers at most, fewer than 8 none.
    const auto helpers = std::min(static_cast<size_t>(pool.maxThreadCount()), jobs.size() / JobsPerThread);
    for (size_t i = 0; i < helpers; ++i) pool.start(work);
    work();
    // The helpers use `next` and `jobs` by reference, so none may outlast this call.
    pool.waitForDone();
}

}  // namespace

std::span<Vertex> Batch::Add(size_t vertexCount, std::span<const quint32> triangles) {
    // Triangles count from 0 within their own shape: after 4 vertices, 0, 2, 1 is stored as 4, 6,
    // 5.
    const auto first = static_cast<quint32>(vertices.size() / sizeof(Vertex));
    std::ranges::transform(triangles, Grow<quint32>(indices, triangles.size()).begin(),
                           [first](quint32 index) { return first + index; });
    return Grow<Vertex>(vertices, vertexCount);
}

void Batch::AddLater(size_t vertexCount, std::span<const quint32> triangles, Filler fill) {
    // The place is kept as a number, as the buffer may move before FillLater. The filler may run
    // on another thread and at the same time as others, so it must write only its own vertices.
    const size_t first = vertices.size() / sizeof(Vertex);
    Add(vertexCount, triangles);
    later.push_back({first, vertexCount, std::move(fill)});
}

void Batch::AddQuad(const Pose& quad, const QRectF& uv, const QVector4D& colour) {
    const Mesh& unit = *UnitQuad();
    const Pose pose = Mirror(quad);
    std::ranges::transform(unit.vertices, Add(unit.vertices.size(), unit.indices).begin(), [&](const Vertex& corner) {
        // A rectangle at (0.5, 0) of size (0.5, 1) takes the right half of a picture: u runs from
        // 0.5 to 1.
        const QVector2D at = QVector2D(uv.topLeft()) + corner.uv * QVector2D(uv.width(), uv.height());
        return Vertex{pose.Map(corner.position), {}, at, colour};
    });
}

const std::shared_ptr<const Mesh>& UnitQuad() {
    static const auto quad = [] {
        Mesh mesh{.indices = {0, 2, 1, 1, 2, 3}, .low = {-0.5, -0.5, 0}, .high = {0.5, 0.5, 0}};
        for (const QVector2D uv : {QVector2D(0, 0), {1, 0}, {0, 1}, {1, 1}})
            mesh.vertices.push_back({{uv.x() - 0.5F, 0.5F - uv.y(), 0}, Forward, uv});
        return std::make_shared<const Mesh>(std::move(mesh));
    }();
    return quad;
}

QVector4D Tint(const QColor& colour, float opacity) {
    return {colour.redF(), colour.greenF(), colour.blueF(), colour.alphaF() * opacity};
}

class Stage::Geometry : public Distinct<QQuick3DGeometry> {
public:
    Geometry() {
        // Vertices are handed over as they lie in memory, so Vertex and these attributes must
        // change together.
        setStride(sizeof(Vertex));
        addAttribute(Attribute::PositionSemantic, offsetof(Vertex, position), Attribute::F32Type);
        addAttribute(Attribute::NormalSemantic, offsetof(Vertex, normal), Attribute::F32Type);
        addAttribute(Attribute::TexCoordSemantic, offsetof(Vertex, uv), Attribute::F32Type);
        addAttribute(Attribute::ColorSemantic, offsetof(Vertex, colour), Attribute::F32Type);
        addAttribute(Attribute::IndexSemantic, 0, Attribute::U32Type);
    }

    void Fill(const QByteArray& vertices, const QByteArray& indices, const QVector3D& low, const QVector3D& high) {
        setVertexData(vertices);
        setIndexData(indices);
        setBounds(low, high);
        update();
    }

    std::shared_ptr<const Mesh> mesh;  // keeps the address under which it is filed

private:
    void FillAgain() override { setVertexData(vertexData()); }
};

class Stage::Texture : public Distinct<QQuick3DTextureData> {
public:
    void Fill(const QImage& picture) {
        // The key of the picture as it was given, since converting it may make an image with
        // another key, and SetPicture compares this one.
        key = picture.cacheKey();
        pixels = picture.convertToFormat(QImage::Format_RGBA8888);
        if (pixels.bytesPerLine() != pixels.width() * 4) pixels = pixels.copy();
        setSize(pixels.size());
        // Not copied: the bytes stay in `pixels`, which must live and keep its data as long as
        // they are in use.
        setTextureData(
            QByteArray::fromRawData(reinterpret_cast<const char*>(pixels.constBits()), pixels.sizeInBytes()));
    }

    qint64 key = 0;

private:
    void FillAgain() override { setTextureData(textureData()); }

    QImage pixels;
};

struct Stage::Node {
    // Every view of the window lists the resource loaders of all, and learns of one's end only when it is updated.
    ~Node() {
        for (QQuickItem* view : std::as_const(views)) view->update();
    }

    template <class T>
    void Set(T& known, const T& value, const char* property) {
        // Only changes are written, which spares the renderer needless updates. The fields must
        // therefore start with the values that a new object has, or the first such value would not
        // reach it.
        if (std::exchange(known, value) != value) object->setProperty(property, QVariant::fromValue(value));
    }

    void SetGeometry(std::shared_ptr<Geometry> value) {
        // The object is turned to the new geometry before the old one can go.
        object->setProperty("geometry", QVariant::fromValue<QQuick3DGeometry*>(value.get()));
        geometry = std::move(value);
    }

    // Declared before the object, which uses them until it is gone.
    std::shared_ptr<Geometry> geometry;
    std::shared_ptr<Texture> texture;
    std::unique_ptr<QObject> object;

    Style style;
    // Null once the item is deleted, so a new item at the same address is not taken for it.
    QPointer<QQuickItem> live;
    Pose pose;
    QVector4D tint{1, 1, 1, 1};
    float depthBias = 0;
    bool visible = true;
    qint64 lastFrame = 0;
    Batch batch;
};

Stage::Stage(QQuickItem& world, bool isPreview)
    : world(world),
      isPreview(isPreview),
      view(ViewFor(world, isPreview)),
      root(view->property("stageRoot").value<QQuick3DObject*>()),
      nodeLayout(&Resources::Get().Qml(), Resources::Get().Require("StageNode").Url()) {}

Stage::~Stage() {
    QQuickItem* scene = isPreview && Scenes::Exists() ? Scenes::Get().Active() : nullptr;
    // At most one spare is kept, and none that has left its window. A view that is not handed on
    // leaves the list before the members go, as each node that ends updates the views on it.
    if (!IsAlive(scene) || spareView || !view->window()) {
        views.removeOne(view.get());
        return;
    }
    spareView = view.release();
    spareView->setVisible(false);
    spareView->setParent(scene);
    spareView->setParentItem(scene);
}

bool Stage::IsSettled() const { return frame - lastAddition > OpeningFrames; }

void Stage::Fit() {
    // A view on the scaled canvas is rendered at the size in pixels that it ends up with.
    const double scale = Display::Get().PixelsPerUnit(world);
    if (scale <= 0) return;
    // A world of 800 by 600 at 1.5 pixels to a unit gets a view of 1200 by 900, scaled down by
    // 1.5.
    view->setSize((world.size() * scale).toSize());
    view->setScale(1 / scale);
}

void Stage::Begin(const Camera* camera) {
    ++frame;
    load = {};
    uploadsLeft = isPreview || frame <= OpeningFrames ? std::numeric_limits<int>::max() : UploadsPerFrame;
    view->setVisible(camera != nullptr);
    if (!camera) return;
    Fit();
    frustum = camera->View();
    // The renderer's cameras look along their -Z.
    const Pose eye = Mirror(frustum.Eye() * Pose{.rotation = YawRotation(180)});
    auto* lens = view->property("camera").value<QObject*>();
    lens->setProperty("position", eye.position);
    lens->setProperty("rotation", eye.rotation);
    lens->setProperty("fieldOfView", camera->fieldOfView);
}

// What is fixed when a node is made: Place makes a new node when it changes. A picture counts only
// by being there, so that one can replace another in the same node.
Stage::Style Stage::StyleOf(const Material& material, bool isPictured) {
    return {material.blend, material.doubleSided, material.repeats, material.shaded, isPictured};
}

Stage::BatchKey Stage::KeyOf(const Material& material, Turn turn) {
    // An image's cache key changes when it is drawn on, which would start a new batch each time; a
    // canvas goes by its own number instead.
    return {material.canvas, material.canvas ? 0 : material.picture.cacheKey(),
            StyleOf(material, !material.picture.isNull()), turn};
}

std::unique_ptr<Stage::Node> Stage::MakeNode(const Material& material, QQuickItem* live) {
    const bool isPictured = live || !material.picture.isNull();
    // Shaded goes before the rest, with a picture or without; a mask needs a picture to cut by.
    const char* shader = material.shaded                 ? "figure"
                         : !isPictured                   ? "plain"
                         : material.blend == Blend::Mask ? "cutout"
                                                         : "picture";
    auto node = std::make_unique<Node>();
    node->object.reset(nodeLayout.createWithInitialProperties({
        {"shader", shader},
        {"blended", material.blend == Blend::Alpha || material.blend == Blend::Add},
        {"added", material.blend == Blend::Add},
        {"doubleSided", material.doubleSided},
        {"repeats", material.repeats},
        {"live", QVariant::fromValue(live)},
    }));
    if (!node->object) throw Error(nodeLayout.errorString());
    static_cast<QQuick3DObject*>(node->object.get())->setParentItem(root);
    node->style = StyleOf(material, isPictured);
    node->live = live;
    lastAddition = frame;
    return node;
}

void Stage::SetPicture(Node& node, const QImage& picture) {
    if (picture.isNull() || node.live || (node.texture && node.texture->key == picture.cacheKey())) return;
    std::shared_ptr<Texture> texture = textures[picture.cacheKey()].lock();
    if (!texture) {
        // A picture that keeps changing goes into the same texture.
        const bool isReused = node.texture.use_count() == 1;
        // No other node uses the old texture, so it is filled again. Its old key must go, or that
        // picture would be given the new pixels.
        if (isReused) textures.erase(node.texture->key);
        texture = isReused ? node.texture : std::make_shared<Texture>();
        texture->Fill(picture);
        textures[texture->key] = texture;
    }
    node.object->setProperty("pixels", QVariant::fromValue<QQuick3DTextureData*>(texture.get()));
    node.texture = std::move(texture);
}

void Stage::Place(Key key, const std::shared_ptr<const Mesh>& mesh, const Material& material, const Pose& pose,
                  const QVector4D& tint, QQuickItem* live) {
    auto found = placed.find(key);
    if (found == placed.end() || found->second->live != live ||
        found->second->style != StyleOf(material, live || !material.picture.isNull()))
        found = placed.insert_or_assign(key, MakeNode(material, live)).first;
    Node& node = *found->second;

    if (!node.geometry || node.geometry->mesh != mesh) {
        std::shared_ptr<Geometry> geometry = geometries[mesh.get()].lock();
        if (!geometry) {
            geometries[mesh.get()] = geometry = std::make_shared<Geometry>();
            geometry->mesh = mesh;
            geometry->Fill(BytesOf(mesh->vertices), BytesOf(mesh->indices), mesh->low, mesh->high);
        }
        node.SetGeometry(std::move(geometry));
    }
    SetPicture(node, material.picture);

    const Pose mirrored = Mirror(pose);
    node.Set(node.pose.position, mirrored.position, "position");
    node.Set(node.pose.rotation, mirrored.rotation, "rotation");
    node.Set(node.pose.scale, mirrored.scale, "scale");
    node.Set(node.tint, tint, "tint");
    // Wide meshes, such as ground and sky, count as farther: solid ones then skip the pixels that are covered already.
    node.Set(node.depthBias, std::sqrt((mesh->high - mesh->low).length()), "depthBias");
    node.lastFrame = frame;
    ++load.draws;
    load.triangles += static_cast<int>(mesh->indices.size() / 3);
}

Batch& Stage::BatchFor(const Material& material, Turn turn) {
    const BatchKey key = KeyOf(material, turn);
    auto found = batches.find(key);
    if (found == batches.end()) {
        found = batches.emplace(key, MakeNode(material, nullptr)).first;
        Node& node = *found->second;
        // Marked as last used in the frame before, so that End hides it if nothing is added, but
        // does not count its idle time from frame 0 and drop it.
        node.lastFrame = frame - 1;
        node.SetGeometry(std::make_shared<Geometry>());
        SetPicture(node, material.picture);
        // Solid things are drawn from near to far, blended ones from far to near.
        const float bias = turn == Turn::Late ? 0 : turn == Turn::Early ? 100 : 200;
        // The box that End gives each batch lies around the eye and tells nothing of depth, so the
        // bias sets the order: the greater counts as farther, and Early is drawn before Late.
        node.Set(node.depthBias, material.blend == Blend::Opaque ? 0 : bias, "depthBias");
    } else if (material.canvas) {
        SetPicture(*found->second, material.picture);
    }
    return found->second->batch;
}

bool Stage::Prepare(const Material& material, Turn turn) {
    // A batch that exists uses up nothing. With 2 uploads left, two new ones are made and a third
    // is refused until a later frame.
    if (!batches.contains(KeyOf(material, turn)) && uploadsLeft-- <= 0) return false;
    BatchFor(material, turn);
    return true;
}

void Stage::FillLater() {
    std::vector<std::function<void()>> jobs;
    for (const auto& [key, node] : batches) {
        Batch& batch = node->batch;
        if (batch.later.empty()) continue;
        auto* const vertices = reinterpret_cast<Vertex*>(batch.vertices.data());  // unshared from here on
        for (Batch::Later& later : batch.later)
            jobs.emplace_back([vertices, &later] { later.fill({vertices + later.first, later.count}); });
    }
    // Returns when all are done; until then the jobs refer to `later` and to the buffers, which
    // must not grow.
    RunSpread(jobs);
    for (const auto& [key, node] : batches) node->batch.later.clear();
}

void Stage::End() {
    FillLater();
    // A box around the eye makes the renderer count every batch as in view; the true bounds are
    // not worked out.
    const QVector3D eye = Mirror(frustum.Eye().position), reach(1, 1, 1);
    for (const auto& [key, node] : batches) {
        Batch& batch = node->batch;
        if (batch.indices.isEmpty()) continue;
        node->geometry->Fill(batch.vertices, batch.indices, eye - reach, eye + reach);
        node->lastFrame = frame;
        ++load.draws;
        load.triangles += static_cast<int>(batch.indices.size() / sizeof(quint32) / 3);
        // The geometry now shares the filled arrays, so new ones are begun, with as much room as
        // this frame took, and a next frame of the same size fills them without moving them.
        for (QByteArray* bytes : {&batch.vertices, &batch.indices}) bytes->reserve(std::exchange(*bytes, {}).size());
    }

    const auto hideOrDrop = [this](const auto& entry) {
        Node& node = *entry.second;
        node.Set(node.visible, node.lastFrame == frame, "visible");
        return frame - node.lastFrame > FramesUntilDropped;
    };
    std::erase_if(placed, hideOrDrop);
    std::erase_if(batches, hideOrDrop);
    // Looked for after the nodes have gone, as these were the owners.
    const auto isExpired = [](const auto& entry) { return entry.second.expired(); };
    std::erase_if(geometries, isExpired);
    std::erase_if(textures, isExpired);
}

}  // namespace engine
