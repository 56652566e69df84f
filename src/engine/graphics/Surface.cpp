/*
 * Shows a picture or a live item on a unit square set in the world, and finds where a ray crosses
 * it. Drawing and ray tests both take their pose from Quad, so a tap is measured on the square as
 * it is drawn. Each surface stays in one shared list while it lives, and TapNearest searches that
 * list.
 */
#include "engine/graphics/Surface.h"

#include <QQmlProperty>

#include "engine/Display.h"
#include "engine/graphics/Assets.h"
#include "engine/graphics/Stage.h"

namespace engine {
namespace {

QList<Surface*>& Surfaces() {
    static QList<Surface*> all;
    return all;
}

}  // namespace

Surface::Surface(QObject* parent) : Drawable(parent) { Surfaces().append(this); }

Surface::~Surface() { Surfaces().removeOne(this); }

// An unset size is invalid, while 0 by 0 is valid and so counts as set.
QSizeF Surface::Size() const { return size.isValid() ? size : QSizeF(MarkerSize().x(), MarkerSize().y()); }

void Surface::SetSource(const QString& path) {
    source = path;
    // Emptied first, so that a failed load does not leave the former source's picture.
    picture = {};
    if (!path.isEmpty()) Guard([&] { picture = LoadPicture(path); });
}

void Surface::SetItem(QQuickItem* value) {
    item = value;
    if (!item) return;
    // An item must be in the window to be rendered. There it is neither seen nor touched.
    auto* wings = findChild<QQuickItem*>("wings", Qt::FindDirectChildrenOnly);
    if (!wings) {
        wings = new QQuickItem(Display::Get().SceneLayer());
        wings->setParent(this);
        wings->setObjectName("wings");
        wings->setOpacity(0);
        wings->setX(-100000);
    }
    // The renderer makes it a focus scope, which an item can only become outside a window.
    item->setParentItem(nullptr);
    item->setFlag(QQuickItem::ItemIsFocusScope);
    item->setParentItem(wings);
    for (const char* setting : {"layer.mipmap", "layer.smooth", "layer.enabled"})
        QQmlProperty::write(item, setting, true);
}

Pose Surface::Quad(const Pose* eye) const {
    Pose quad = WorldPose();
    quad.scale *= QVector3D(Size().width(), Size().height(), 1);
    // The eye looks along its own +Z, so half a turn brings the readable side round to it.
    if (facesCamera && eye) quad.rotation = eye->rotation * YawRotation(180);
    return quad;
}

std::optional<Surface::Meeting> Surface::Meet(const Ray& ray) const {
    const Camera* camera = Camera::ActiveIn(ShownIn());
    const Pose eye = camera ? camera->WorldPose() : Pose{};
    const Pose quad = Quad(camera ? &eye : nullptr);
    const QVector3D from = quad.Unmap(ray.origin), way = quad.Unmap(ray.At(1)) - from;
    // In the quad's space the square lies at z = 0. Equal signs mean that the ray moves away from
    // it; a zero, that it runs parallel or starts on it.
    if (from.z() * way.z() >= 0 || (from.z() < 0 && !doubleSided)) return std::nullopt;
    // From z = 4 with a step of -2, this gives 2 steps.
    const float along = -from.z() / way.z();
    const QVector3D at = from + way * along;
    // Seen from +Z, x grows to the left and y upwards, so (0.5, 0.5) becomes (0, 0), the top left.
    const QPointF fractions(0.5 - at.x(), 0.5 - at.y());
    if (!QRectF(0, 0, 1, 1).contains(fractions)) return std::nullopt;
    return Meeting{fractions, along};
}

std::optional<QPointF> Surface::Hit(const Ray& ray) const {
    const auto meeting = Meet(ray);
    return meeting ? std::optional(meeting->fractions) : std::nullopt;
}

bool Surface::TapNearest(const Ray& ray, float within) {
    Surface* nearest = nullptr;
    QPointF fractions;
    for (Surface* surface : std::as_const(Surfaces())) {
        if (!surface->tappable || !surface->item || !surface->IsActive()) continue;
        // Each hit lowers the limit: from 10, with hits at 6, 8 and 4, it takes 6, passes over 8
        // and ends with 4.
        if (const auto meeting = surface->Meet(ray); meeting && meeting->distance <= within) {
            nearest = surface;
            fractions = meeting->fractions;
            within = meeting->distance;
        }
    }
    if (!nearest) return false;
    // Emitted after the loop, since a handler may make or delete surfaces and so change the list.
    emit nearest->tapped({fractions.x() * nearest->item->width(), fractions.y() * nearest->item->height()});
    return true;
}

bool Surface::Draw(Stage& stage) {
    const Pose quad = Quad(&stage.View().Eye());
    const bool isTurnedAway = quad.Unmap(stage.View().Eye().position).z() < 0 && !doubleSided;
    if (isTurnedAway || !stage.View().Contains(quad, UnitQuad()->low, UnitQuad()->high)) return false;

    // With nothing to show it is still in view, so that a video can wait for that.
    if (!item && picture.isNull()) return true;
    const QVector4D colour = Tint(tint, opacity);
    // Glow outranks transparency, and a colour with alpha below 1 is blended even when
    // `transparent` is off.
    const Blend blend = glow ? Blend::Add : transparent || colour.w() < 1 ? Blend::Alpha : Blend::Opaque;
    stage.Place({id, 0}, UnitQuad(), {picture, blend, doubleSided}, quad, colour, item);
    return true;
}

}  // namespace engine

#include "moc_Surface.cpp"
