/*
 * Shows a web video as a painted item. SetUrl opens a decoder, Follow polls it at the start of
 * each frame and keeps the newest picture, and paint draws that picture. Having no decoder means
 * there is nothing to follow.
 */
#include "engine/video/VideoFrame.h"

#include <QPainter>

#include "engine/Guard.h"
#include "engine/Loop.h"

namespace engine {

VideoFrame::VideoFrame(QQuickItem* parent) : QQuickPaintedItem(parent) {
    connect(&Loop::Get(), &Loop::FrameBegan, this, [this] { Guard([this] { Follow(); }); });
}

VideoFrame::~VideoFrame() = default;

void VideoFrame::SetUrl(const QString& value) {
    if (value == url) return;
    url = value;
    isPrepared = false;
    decoder.reset();
    picture = {};
    const QUrl address(url);
    if (address.scheme() == "http" || address.scheme() == "https") {
        decoder = std::make_unique<VideoDecoder>(address, false);
    } else if (!url.isEmpty()) {
        emit failed("It is not a web address");
    }
    emit urlChanged();
    update();
}

void VideoFrame::Follow() {
    if (!decoder) return;
    const VideoDecoder::Status status = decoder->Poll();
    if (!status.error.isEmpty()) {
        // Dropped before the signal, so a failure is told once and a handler may set another
        // address.
        decoder.reset();
        emit failed(status.error);
        return;
    }
    if (!status.frame.isNull()) {
        picture = status.frame;
        update();
    }
    // Passed on every frame, so hiding the item pauses the video; the decoder acts only on a
    // change.
    decoder->SetRunning(isPlaying && isVisible());
    if (status.isLoaded && !std::exchange(isPrepared, true)) emit prepared();
}

void VideoFrame::paint(QPainter* painter) {
    if (picture.isNull()) return;
    // Fitted inside, keeping its shape.
    QSizeF size = picture.size().scaled(boundingRect().size().toSize(), Qt::KeepAspectRatio);
    // Centred: a 1600 by 900 picture in an 800 by 800 item becomes 800 by 450, with 175 free above
    // and below.
    const QRectF target((width() - size.width()) / 2, (height() - size.height()) / 2, size.width(), size.height());
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(target, picture);
}

}  // namespace engine

#include "moc_VideoFrame.cpp"
