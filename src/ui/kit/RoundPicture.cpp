#include "ui/kit/RoundPicture.h"

#include <QPainter>
#include <QPixmap>

#include "engine/Resources.h"

RoundPicture::RoundPicture(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    connect(this, &RoundPicture::Changed, this, [this] { update(); });
}

void RoundPicture::paint(QPainter* painter) {
    QImage picture = image;
    // QPixmap keeps the files that it has decoded in a cache.
    if (const auto resource = engine::Resources::Get().Find(path); resource && picture.isNull())
        picture = QPixmap(resource->File()).toImage();
    if (picture.isNull()) return;

    picture = picture.scaled(size().toSize(), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    const double corner = radius < 0 ? std::min(width(), height()) / 2 : radius;
    painter->setPen(Qt::NoPen);
    painter->setBrush(picture);
    painter->setBrushOrigin(QPointF(width() - picture.width(), height() - picture.height()) / 2);
    painter->drawRoundedRect(boundingRect(), corner, corner);
}

#include "moc_RoundPicture.cpp"
