#pragma once

#include <QImage>

#include "engine/Future.h"

// What every picture loader and uploader stands on. A null image is "no picture".
namespace Pictures {

struct Downloaded {
    QImage texture;
    QString error;  // why there is none
};

// Fetches and decodes a picture, within limits and off the main thread. Deleting `owner` aborts it.
engine::Future<Downloaded> Download(const QString& url, QObject* owner);

// These three take longer than a frame for a large picture: call them through engine::InBackground.

// Null for anything but a raster picture of bounded size.
QImage Decode(const QByteArray& bytes);
QByteArray EncodePng(const QImage& texture);
// Each pixel is the mean of a box centred on its first corner. A side is at least 1.
QImage ResizeTexture(const QImage& source, float width, float height);

}  // namespace Pictures
