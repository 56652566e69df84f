/*
 * Paints a picture as the brush of a rounded rectangle, on a texture that is fitted to the pixels
 * shown. FitTexture sets that size when the item's geometry, its scene or the display changes, and
 * paint crops and scales the picture to it. `image` goes first, then the resource that
 * Placeholder() names, then the plain fill.
 */
#include "ui/kit/RoundPicture.h"

#include <QPainter>
#include <QPixmap>

#include "engine/Display.h"
#include "engine/Resources.h"

namespace {

// Cropped before it is scaled, so that a sliver of a picture does not grow without bounds.
QImage Covering(const QImage& picture, QSize frame) {
    // For a square frame, a picture of 100 by 50 gives a part of 50 by 50 and a margin of 50 by 0,
    // so the cut starts at x 25. A very thin picture still keeps a part of one pixel.
    const QSize part = frame.scaled(picture.size(), Qt::KeepAspectRatio).expandedTo({1, 1});
    const QSize margin = picture.size() - part;
    return picture.copy({QPoint(margin.width() / 2, margin.height() / 2), part})
        .scaled(frame, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace

RoundPicture::RoundPicture(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    connect(this, &RoundPicture::Changed, this, [this] { update(); });
    if (engine::Display::Exists())
        connect(&engine::Display::Get(), &engine::Display::Resized, this, &RoundPicture::FitTexture);
}

void RoundPicture::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickPaintedItem::geometryChange(now, before);
    FitTexture();
}

void RoundPicture::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickPaintedItem::itemChange(change, data);
    if (change == ItemSceneChange) FitTexture();
}

void RoundPicture::FitTexture() {
    const double scale = engine::Display::Exists() ? engine::Display::Get().PixelsPerUnit(*this) : 1;
    // At least one pixel each way, because paint divides by a size derived from this one.
    setTextureSize((size() * scale).toSize().expandedTo({1, 1}));
}

void RoundPicture::SetImage(const QVariant& value) {
    // A value that does not convert to an image gives a null one, which brings the placeholder
    // back.
    image = value.value<QImage>();
    emit Changed();
}

void RoundPicture::paint(QPainter* painter) {
    QImage picture = image;
    // QPixmap keeps the files that it has decoded in a cache.
    if (const auto resource = picture.isNull() ? engine::Resources::Get().Find(Placeholder()) : std::nullopt)
        picture = QPixmap(resource->File()).toImage();

    // A negative radius stands for half the shorter side: 60 by 40 gives 20.
    const double corner = radius < 0 ? std::min(width(), height()) / 2 : radius;
    painter->setPen(Qt::NoPen);
    QBrush brush(fill);
    if (!picture.isNull()) {
        // Scaled once, to the pixels of the texture, which the brush then covers one to one.
        const double ratio = window() ? window()->effectiveDevicePixelRatio() : 1;
        const QSize pixels = (QSizeF(textureSize()) * ratio).toSize();
        brush = QBrush(Covering(picture, pixels));
        // The brush is in pixels and the painter in units: 80 pixels across 40 units need a scale
        // of 0.5.
        brush.setTransform(QTransform::fromScale(width() / pixels.width(), height() / pixels.height()));
    }
    painter->setBrush(brush);
    painter->drawRoundedRect(boundingRect(), corner, corner);
}

#include "moc_RoundPicture.cpp"
