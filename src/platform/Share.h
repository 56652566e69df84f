#pragma once

#include <QImage>

namespace platform {

// A desktop has no share sheet, so the picture and its message go to the clipboard.
void SharePicture(const QImage& picture, const QString& fileName, const QString& message, const QString& subject);

}  // namespace platform
