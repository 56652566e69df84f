#include "engine/graphics/Occluder.h"

namespace engine {

Occluder::Occluder(QQuickItem* parent) : QQuickItem(parent) { all.append(this); }

Occluder::~Occluder() { all.removeOne(this); }

bool Occluder::IsAnyShown() { return std::ranges::any_of(std::as_const(all), &QQuickItem::isVisible); }

}  // namespace engine

#include "moc_Occluder.cpp"
