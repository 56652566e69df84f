#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "engine/Future.h"

// Where the downloaded tables and their version file lie. A file name is never one that came from outside.
namespace ContentDataFiles {

// Answers nothing after a failure, which it logs.
engine::Future<std::optional<QByteArray>> Download(const QString& fileName);

QString DevicePath(const QString& fileName);

}  // namespace ContentDataFiles
