/*
 * Keeps a list of the living occluders, which answers whether one is visible, and calls
 * World::Covered when one that is visible in a window has just been shown, reparented or moved
 * between scenes.
 */
#include "engine/graphics/Occluder.h"

#include "engine/graphics/World.h"

namespace engine {

Occluder::Occluder(QQuickItem* parent) : QQuickItem(parent) { all.append(this); }

Occluder::~Occluder() { all.removeOne(this); }

void Occluder::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    const bool shows = change == ItemVisibleHasChanged || change == ItemParentHasChanged || change == ItemSceneChange;
    if (shows && window() && isVisible()) World::Covered();
}

bool Occluder::IsAnyShown() { return std::ranges::any_of(std::as_const(all), &QQuickItem::isVisible); }

}  // namespace engine

#include "moc_Occluder.cpp"
