#pragma once

#include <QQuickPaintedItem>
#include <memory>

#include "engine/video/VideoDecoder.h"

namespace engine {

// A video in a layout, as VideoPlayer is one in the world. http and https only.
//   VideoFrame { url: popup.mediaUrl; playing: popup.videoLoadCompleted; onPrepared: popup.OnVideoLoaded() }
class VideoFrame : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString url READ Url WRITE SetUrl NOTIFY urlChanged)
    Q_PROPERTY(bool playing MEMBER isPlaying)

public:
    explicit VideoFrame(QQuickItem* parent = nullptr);
    ~VideoFrame() override;

    const QString& Url() const { return url; }
    void SetUrl(const QString& value);
    void paint(QPainter* painter) override;

signals:
    void urlChanged();
    void prepared();
    void failed(const QString& reason);

private:
    void Follow();

    QString url;
    bool isPlaying = false;
    bool isPrepared = false;
    std::unique_ptr<VideoDecoder> decoder;
    QImage picture;
};

}  // namespace engine
