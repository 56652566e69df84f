/*
 * Lifts an avatar's parts by the height between two tagged nodes of the body, which a depth-first
 * search finds.
 */
#include "world/avatar/Character.h"

namespace Utils::Character {

void SetHeightOffset(engine::SceneObject* hair, engine::SceneObject* face, engine::SceneObject* body) {
    const engine::SceneObject* bottom = DoGetTargetObjectByTag(body, HeelHeightBottomTag);
    const engine::SceneObject* top = DoGetTargetObjectByTag(body, HeelHeightTag);
    // Measured once, before the body and its markers move. With the bottom at 0.02 and the top at
    // 0.10, each part rises by 0.08.
    const float heel = bottom && top ? top->Position().y() - bottom->Position().y() : 0;
    for (engine::SceneObject* part : {hair, face, body}) {
        if (!part) continue;
        // Without a bottom marker, or without a body, the parts return to their local origin.
        if (bottom)
            part->SetPosition(part->Position() + engine::Up * heel);
        else
            part->SetLocalPosition({});
    }
}

engine::SceneObject* DoGetTargetObjectByTag(engine::SceneObject* root, const QString& tag) {
    if (!root || root->tag == tag) return root;
    for (engine::SceneObject* child : root->Children())
        if (engine::SceneObject* found = DoGetTargetObjectByTag(child, tag)) return found;
    return nullptr;
}

}  // namespace Utils::Character
