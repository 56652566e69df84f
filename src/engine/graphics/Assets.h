#pragma once

#include "engine/graphics/Model.h"

namespace engine {

// Models and pictures by resource path, each read once and shared. Both throw when it is missing or unsound.
std::shared_ptr<const Model> LoadModel(const QString& path);
QImage LoadPicture(const QString& path);

// Reads the models and pictures of a folder on a worker thread, so that no later frame has to.
void PreloadFolder(const QString& folder);

}  // namespace engine
