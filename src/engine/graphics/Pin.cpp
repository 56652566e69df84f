/*
 * Draw projects the pin's point into the view and, if it is near enough and about on screen, sets
 * the item's foot there and its scale by depth; the item's visibility follows inViewChanged.
 */
#include "engine/graphics/Pin.h"

#include "engine/Display.h"
#include "engine/graphics/Stage.h"

namespace engine {

Pin::Pin(QObject* parent) : Drawable(parent) {
    connect(this, &Drawable::inViewChanged, this, [this] {
        if (item) item->setVisible(IsInView());
    });
}

void Pin::SetItem(QQuickItem* value) {
    item = value;
    if (!item) return;
    if (!item->parentItem()) item->setParentItem(Display::Get().WorldLayer());
    // Scaling from the bottom edge leaves the foot in place.
    item->setTransformOrigin(QQuickItem::Bottom);
    item->setVisible(IsInView());
}

bool Pin::Draw(Stage& stage) {
    constexpr double Margin = 0.2;  // an item whose foot is just outside may still reach in
    const std::optional<QVector3D> seen = stage.View().Project(Position());
    if (!item || !item->parentItem() || !seen || seen->z() > maxDistance ||
        !QRectF(-Margin, 0, 1 + 2 * Margin, 1 + Margin).contains(seen->toPointF()))
        return false;

    const QQuickItem& world = stage.Item();
    const QPointF foot = world.mapToItem(item->parentItem(), {seen->x() * world.width(), seen->y() * world.height()});
    item->setPosition(foot - QPointF(item->width() / 2, item->height()));
    // With the default limits, 0.5 at a depth of 12, 1.1 at 3 and 0.45 at 20.
    item->setScale(std::max(minScale, std::min(fullSizeDistance / seen->z(), maxScale)));
    return true;
}

}  // namespace engine

#include "moc_Pin.cpp"
