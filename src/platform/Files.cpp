/*
 * Reads files whole and replaces them by way of a temporary file.
 */
#include "platform/Files.h"

#include <QDir>
#include <QSaveFile>

#include "engine/Guard.h"

std::optional<QByteArray> platform::ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? std::optional(file.readAll()) : std::nullopt;
}

void platform::WriteFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile file(path);
    // Until commit() succeeds the old file stays in place; a failure before that discards only the
    // temporary one.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw engine::Error("Cannot write " + path + ": " + file.errorString());
}
