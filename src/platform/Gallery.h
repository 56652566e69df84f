#pragma once

#include <QImage>

#include "engine/Future.h"

// The device's picture gallery: the profile's folder "Gallery", with a folder for each album.
namespace platform::Gallery {

enum class Permission { Denied, Granted };
QString NameOf(Permission permission);

struct Saving {
    Permission permission;
    engine::Future<QString> file;  // the path of what was written; empty after a failure
};

// Writes a PNG. It never overwrites: when "Image.png" is taken the picture becomes "Image 2.png", and so on.
Saving Save(const QImage& picture, const QString& album, const QString& fileName);

}  // namespace platform::Gallery
