#include "world/avatar/UserName.h"

#include "engine/graphics/Camera.h"
#include "world/avatar/BaseCharacter.h"

void UserName::OnLateFrame() {
    if (!engine::IsAlive(baseCharacter)) return engine::Destroy(this);
    SetPosition(baseCharacter->namePosObj->Position());
    opacity = baseCharacter->IsActive() ? 1 : 0;
}

void UserNames::OnFixedStep() {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    const QVector3D eye = camera->Position();
    std::vector<std::pair<float, QQuickItem*>> plates;
    for (QObject* child : children())
        if (const auto* plate = qobject_cast<engine::Pin*>(child); plate && plate->IsInView())
            plates.emplace_back((plate->Position() - eye).lengthSquared(), plate->Item());
    std::ranges::sort(plates);
    // By rank rather than distance, so that the layer is rebuilt only when the order changes. Bubbles stay above.
    for (int z = 0; const auto& [distance, item] : plates) item->setZ(--z);
}

#include "moc_UserName.cpp"
