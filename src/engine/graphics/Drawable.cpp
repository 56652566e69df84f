/*
 * Keeps a shared list of living drawables, hands each a fresh id, and signals inViewChanged only
 * when the value flips.
 */
#include "engine/graphics/Drawable.h"

namespace engine {
namespace {

quint64 lastId = 0;

}  // namespace

Drawable::Drawable(QObject* parent) : SceneObject(parent), id(++lastId) { all.append(this); }

Drawable::~Drawable() { all.removeOne(this); }

void Drawable::SetInView(bool value) {
    if (std::exchange(inView, value) != value) emit inViewChanged();
}

}  // namespace engine

#include "moc_Drawable.cpp"
