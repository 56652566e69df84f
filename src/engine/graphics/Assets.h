#pragma once

#include "engine/Future.h"
#include "engine/graphics/Model.h"

namespace engine {

// Models and pictures by resource path, each read once and shared. These throw when it is missing or unsound.
std::shared_ptr<const Model> LoadModel(const QString& path);
QImage LoadPicture(const QString& path);

// These decode on a worker thread. An unsound picture is logged and arrives as a null image.
Future<QImage> FetchPicture(const QString& path);
Future<QImage> FetchHalfPicture(const QString& path);  // at half the width and height
// Reads the models of a folder, or one model, on worker threads, so that no later frame has to.
void PreloadModels(const QString& folder);
void PreloadModel(const QString& path);

}  // namespace engine
