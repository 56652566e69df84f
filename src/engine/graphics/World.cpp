#include "engine/graphics/World.h"

#include <QQmlProperty>

#include "engine/Guard.h"
#include "engine/Loop.h"
#include "engine/graphics/Drawable.h"
#include "engine/graphics/Occluder.h"
#include "engine/graphics/Stage.h"

namespace engine {

World::World(QQuickItem* parent) : QQuickItem(parent) {
    all.append(this);
    connect(&Loop::Get(), &Loop::FrameEnded, this, [this] { Guard([this] { DrawFrame(); }); });
}

World::~World() { all.removeOne(this); }

World* World::Main() {
    for (World* world : all | std::views::reverse)
        if (!world->preview) return world;
    return nullptr;
}

void World::Covered() {
    for (World* world : std::as_const(all))
        if (!world->preview && world->stage && world->stage->IsSettled()) world->stage->Hide();
}

World::Load World::LastFrame() const { return stage ? stage->LastFrame() : Load{}; }

void World::componentComplete() {
    QQuickItem::componentComplete();
    if (size().isNull() && parentItem()) QQmlProperty::write(this, "anchors.fill", QVariant::fromValue(parentItem()));
}

void World::itemChange(ItemChange change, const ItemChangeData& data) {
    // A View3D does not survive a frame outside its window.
    if (change == ItemSceneChange) stage.reset();
    // A popup is hidden before it is deleted: the last moment at which its view can be handed on.
    if (change == ItemVisibleHasChanged && preview && !data.boolValue) stage.reset();
    QQuickItem::itemChange(change, data);
}

void World::DrawFrame() {
    // A hidden scene goes on being drawn while it still loads, so that it is whole when it is uncovered.
    const bool isHidden = !preview && stage && stage->IsSettled() && Occluder::IsAnyShown();
    const Camera* camera = window() && isVisible() && !size().isEmpty() && !isHidden ? Camera::ActiveIn(this) : nullptr;
    if (!stage && !camera) return;
    if (!stage) {
        stage = std::make_unique<Stage>(*this, preview);
        // A first picture needs buffers and shaders, for which the popup around it should not wait.
        if (preview) return stage->Begin(nullptr);
    }

    stage->Begin(camera);
    // By index, since coming into view may make more.
    for (qsizetype i = 0; i < Drawable::all.size(); ++i)
        if (Drawable* drawable = Drawable::all[i]; drawable->ShownIn() == this)
            Guard([&] {
                drawable->SetInView(camera && drawable->opacity > 0 && drawable->IsActive() && drawable->Draw(*stage));
            });
    stage->End();
}

}  // namespace engine

#include "moc_World.cpp"
