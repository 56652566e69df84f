#pragma once

#include <QImage>

namespace platform {

// A desktop has no share sheet, so what is shared goes to the clipboard.
/// The text share: a link or a line, with its subject above it. The caller says that it was copied.
void ShareText(const QString& message, const QString& subject);
void SharePicture(const QImage& picture, const QString& fileName, const QString& message, const QString& subject);

}  // namespace platform
