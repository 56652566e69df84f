#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace platform {

std::optional<QByteArray> ReadFile(const QString& path);

// Replaces the file whole or not at all, making its folder if need be. Throws when it cannot.
void WriteFile(const QString& path, const QByteArray& bytes);

}  // namespace platform
