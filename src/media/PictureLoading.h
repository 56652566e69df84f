#pragma once

#include <QImage>
#include <functional>

#include "media/Pictures.h"

class ImageElement;
class QObject;

// Loads a picture, by address or storage key, through the cache that outlasts the run. `refresh` downloads it anew.
// A callback gets the address as it was asked for, and is not called once its receiver is gone.
namespace PictureLoading {

using ImageLoadCallback = std::function<void(bool success, const QString& key)>;
using ImageLoadReturnCallback = std::function<void(bool success, const QString& key, const QImage& texture)>;

// After a failure the element keeps what it shows. Once it has been given another picture, nothing more happens.
void LoadImageUrl(const QString& url, ImageElement* element, bool refresh = false, QObject* receiver = nullptr,
                  ImageLoadCallback callback = {});

void LoadUrlTexture(const QString& url, bool refresh, QObject* receiver, ImageLoadReturnCallback callback);

// By http or https address only, and with the reason for a failure.
engine::Future<Pictures::Downloaded> Fetch(const QString& address, bool refresh = false);

}  // namespace PictureLoading
