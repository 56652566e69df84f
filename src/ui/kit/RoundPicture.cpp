#include "ui/kit/RoundPicture.h"

#include <QPainter>
#include <QPixmap>

#include "engine/Resources.h"

namespace {

// Cropped before it is scaled, so that a sliver of a picture does not grow without bounds.
QImage Covering(const QImage& picture, QSize frame) {
    const QSize part = frame.scaled(picture.size(), Qt::KeepAspectRatio).expandedTo({1, 1});
    const QSize margin = picture.size() - part;
    return picture.copy({QPoint(margin.width() / 2, margin.height() / 2), part})
        .scaled(frame, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace

RoundPicture::RoundPicture(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    connect(this, &RoundPicture::Changed, this, [this] { update(); });
}

void RoundPicture::SetImage(const QVariant& value) {
    image = value.value<QImage>();
    emit Changed();
}

void RoundPicture::paint(QPainter* painter) {
    QImage picture = image;
    // QPixmap keeps the files that it has decoded in a cache.
    if (const auto resource = picture.isNull() ? engine::Resources::Get().Find(Placeholder()) : std::nullopt)
        picture = QPixmap(resource->File()).toImage();

    const double corner = radius < 0 ? std::min(width(), height()) / 2 : radius;
    painter->setPen(Qt::NoPen);
    painter->setBrush(picture.isNull() ? QBrush(fill) : QBrush(Covering(picture, size().toSize())));
    painter->drawRoundedRect(boundingRect(), corner, corner);
}

#include "moc_RoundPicture.cpp"
