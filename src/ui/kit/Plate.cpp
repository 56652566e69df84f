/*
 * Builds the scene graph nodes of a rounded rectangle as triangle strips. updatePaintNode takes
 * three outlines from Outline: half a pixel outside the shape, half a pixel inside it, and at the
 * inner side of the edge. FillStrip fills the last, BandStrip joins the last two and FringeStrip
 * fades between the first two. The pairing holds because the outlines of one pass share the same
 * number of steps. A changed property, a new size or a resized display asks for an update, which
 * refills the nodes that exist.
 */
#include "ui/kit/Plate.h"

#include <QSGFlatColorMaterial>
#include <QSGGeometryNode>
#include <QSGVertexColorMaterial>
#include <QtMath>

#include "engine/Display.h"

namespace {

// The outline of a rounded rectangle moved inwards by `inset` (outwards where negative), corner by corner, each corner
// in the same number of points so that two outlines pair up.
QList<QPointF> Outline(QSizeF size, double radius, double inset, int cornerSteps) {
    QList<QPointF> points;
    points.reserve(4 * (cornerSteps + 1));
    // Where the inset exceeds the radius, the centre moves in with it and the corner becomes a
    // point: radius 4 and inset 6 give centre 6 and bend 0, while radius 4 and inset 1 give centre
    // 4 and bend 3.
    const double centre = std::max(radius, inset);
    const double bend = std::max(radius - inset, 0.0);
    // Bottom right, bottom left, top left, top right: the order in which the angle grows from 0
    // while y points down.
    const QPointF centres[] = {{size.width() - centre, size.height() - centre},
                               {centre, size.height() - centre},
                               {centre, centre},
                               {size.width() - centre, centre}};
    for (int corner = 0; corner < 4; ++corner) {
        // Both ends of the quarter turn are included, so the straight sides need no points of
        // their own.
        for (int step = 0; step <= cornerSteps; ++step) {
            const double angle = (corner + static_cast<double>(step) / cornerSteps) * M_PI / 2;
            points.append(centres[corner] + bend * QPointF(std::cos(angle), std::sin(angle)));
        }
    }
    return points;
}

// A convex outline's inside, as one strip that zigzags between its two ends.
void FillStrip(QSGGeometry& geometry, const QList<QPointF>& outline) {
    geometry.allocate(static_cast<int>(outline.size()));
    QSGGeometry::Point2D* vertex = geometry.vertexDataAsPoint2D();
    // Points are taken in turn from the front and the back, so six of them come out as 0, 5, 1, 4,
    // 2, 3. The two indices cross after as many vertices as were allocated.
    for (qsizetype low = 0, high = outline.size() - 1, at = 0; low <= high; ++at) {
        const QPointF point = at % 2 == 0 ? outline[low++] : outline[high--];
        vertex[at].set(static_cast<float>(point.x()), static_cast<float>(point.y()));
    }
}

// The band between two paired outlines, closed.
void BandStrip(QSGGeometry& geometry, const QList<QPointF>& outer, const QList<QPointF>& inner) {
    // Two vertices for each point, and two more because the first pair is repeated to close the
    // ring.
    geometry.allocate(static_cast<int>(2 * outer.size() + 2));
    QSGGeometry::Point2D* vertex = geometry.vertexDataAsPoint2D();
    for (qsizetype at = 0; at <= outer.size(); ++at) {
        const qsizetype point = at % outer.size();
        vertex[2 * at].set(static_cast<float>(outer[point].x()), static_cast<float>(outer[point].y()));
        vertex[2 * at + 1].set(static_cast<float>(inner[point].x()), static_cast<float>(inner[point].y()));
    }
}

// The same band with a colour fading to nothing at its outer side, premultiplied as the renderer takes it.
void FringeStrip(QSGGeometry& geometry, const QList<QPointF>& outer, const QList<QPointF>& inner, QColor colour) {
    geometry.allocate(static_cast<int>(2 * outer.size() + 2));
    QSGGeometry::ColoredPoint2D* vertex = geometry.vertexDataAsColoredPoint2D();
    // Full red at alpha 128 is stored as 128, 0, 0, 128.
    const auto channel = [&colour](double value) { return static_cast<uchar>(qRound(value * colour.alphaF() * 255)); };
    const uchar alpha = static_cast<uchar>(colour.alpha());
    for (qsizetype at = 0; at <= outer.size(); ++at) {
        const qsizetype point = at % outer.size();
        vertex[2 * at].set(static_cast<float>(outer[point].x()), static_cast<float>(outer[point].y()), 0, 0, 0, 0);
        vertex[2 * at + 1].set(static_cast<float>(inner[point].x()), static_cast<float>(inner[point].y()),
                               channel(colour.redF()), channel(colour.greenF()), channel(colour.blueF()), alpha);
    }
}

// `over` laid on `under`.
QColor Over(QColor over, QColor under) {
    const double alpha = over.alphaF() + under.alphaF() * (1 - over.alphaF());
    // Two clear colours would otherwise divide by 0 below. An edge of alpha 0.5 on an opaque fill
    // gives 0.5 + 1 * 0.5 = 1, so it stays opaque.
    if (alpha <= 0) return Qt::transparent;
    const auto mix = [&](double top, double bottom) {
        return (top * over.alphaF() + bottom * under.alphaF() * (1 - over.alphaF())) / alpha;
    };
    return QColor::fromRgbF(static_cast<float>(mix(over.redF(), under.redF())),
                            static_cast<float>(mix(over.greenF(), under.greenF())),
                            static_cast<float>(mix(over.blueF(), under.blueF())), static_cast<float>(alpha));
}

QSGGeometryNode* MakeNode(QSGGeometry* geometry, QSGMaterial* material) {
    auto* node = new QSGGeometryNode;
    geometry->setDrawingMode(QSGGeometry::DrawTriangleStrip);
    node->setGeometry(geometry);
    node->setMaterial(material);
    // The node frees both with itself, so each call needs a geometry and a material of its own.
    node->setFlags(QSGNode::OwnsGeometry | QSGNode::OwnsMaterial);
    return node;
}

QSGGeometryNode* FlatNode() {
    return MakeNode(new QSGGeometry(QSGGeometry::defaultAttributes_Point2D(), 0), new QSGFlatColorMaterial);
}

// The cast is unchecked: this is for nodes from FlatNode, not for the fringe, which carries its
// colour in its vertices.
void SetColour(QSGGeometryNode& node, QColor colour) {
    auto* material = static_cast<QSGFlatColorMaterial*>(node.material());
    if (material->color() == colour) return;
    material->setColor(colour);
    node.markDirty(QSGNode::DirtyMaterial);
}

}  // namespace

Plate::Plate(QQuickItem* parent) : QQuickItem(parent) {
    // Without this flag the scene graph does not call updatePaintNode.
    setFlag(ItemHasContents);
    connect(this, &Plate::Changed, this, &QQuickItem::update);
    if (engine::Display::Exists())
        connect(&engine::Display::Get(), &engine::Display::Resized, this, &QQuickItem::update);
}

void Plate::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    // A mere move needs no new geometry, since the points are in the item's own coordinates.
    if (now.size() != before.size()) update();
}

// Three nodes: the inside, the edge's band within the outline, and the pixel that smooths the outline.
QSGNode* Plate::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    const QSizeF size = this->size();
    if (size.isEmpty() || color.alpha() == 0) {
        // The old node is ours to delete; after a null return the next pass starts without one and
        // builds the tree again.
        delete old;
        return nullptr;
    }
    QSGNode* root = old;
    // The children are found again by index below, so the order in which they are added must stay
    // the same.
    if (!root) {
        root = new QSGNode;
        root->appendChildNode(FlatNode());
        root->appendChildNode(FlatNode());
        root->appendChildNode(
            MakeNode(new QSGGeometry(QSGGeometry::defaultAttributes_ColoredPoint2D(), 0), new QSGVertexColorMaterial));
    }
    auto* inside = static_cast<QSGGeometryNode*>(root->childAtIndex(0));
    auto* band = static_cast<QSGGeometryNode*>(root->childAtIndex(1));
    auto* fringe = static_cast<QSGGeometryNode*>(root->childAtIndex(2));

    const double pixelsPerUnit = engine::Display::Exists() ? engine::Display::Get().PixelsPerUnit(*this) : 1;
    // At 2 pixels to a unit this is 0.25, so the fringe between -0.25 and 0.25 is one pixel wide.
    const double halfPixel = 0.5 / pixelsPerUnit;
    const double corner = std::clamp(radius, 0.0, std::min(size.width(), size.height()) / 2);
    // Steps close enough that no corner strays a sixth of a pixel from its arc.
    const double bendPixels = corner * pixelsPerUnit;
    // A corner of 12 pixels gives 0.785 / sqrt(0.3 / 12) = 4.97, so 5 steps. Corners below one
    // pixel take the first branch, which also keeps a radius of 0 out of the division.
    const int steps = bendPixels < 1 ? 1 : std::clamp(qCeil(M_PI / 4 / std::sqrt(2 * 0.15 / bendPixels)), 2, 32);
    const double edge = edgeColor.alpha() > 0 ? edgeWidth : 0;
    const QColor edgeLook = edge > 0 ? Over(edgeColor, color) : color;

    const QList<QPointF> outside = Outline(size, corner, -halfPixel, steps);
    const QList<QPointF> smoothed = Outline(size, corner, halfPixel, steps);
    // The inside starts where the fringe ends, or further in where the edge is wider than that.
    const QList<QPointF> filled = Outline(size, corner, std::max(edge, halfPixel), steps);
    FillStrip(*inside->geometry(), filled);
    SetColour(*inside, color);
    // A thinner edge is covered by the fringe, which has its colour already. The band is then
    // emptied rather than removed, so that the indices of the children still hold.
    if (edge > halfPixel)
        BandStrip(*band->geometry(), smoothed, filled);
    else
        band->geometry()->allocate(0);
    SetColour(*band, edgeLook);
    FringeStrip(*fringe->geometry(), outside, smoothed, edgeLook);
    // The geometry objects are reused, so the renderer has to be told that their vertices changed.
    for (QSGGeometryNode* node : {inside, band, fringe}) node->markDirty(QSGNode::DirtyGeometry);
    return root;
}

#include "moc_Plate.cpp"
