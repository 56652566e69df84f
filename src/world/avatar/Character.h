#pragma once

#include "engine/graphics/SceneObject.h"

namespace Utils::Character {

inline constexpr auto HeelHeightTag = "HeelHeight_Top";
inline constexpr auto HeelHeightBottomTag = "HeelHeight_Bottom";

// Raises the parts by the height of the body's heels. A part may be missing.
void SetHeightOffset(engine::SceneObject* hair, engine::SceneObject* face, engine::SceneObject* body);
// The root itself and inactive objects count too.
engine::SceneObject* DoGetTargetObjectByTag(engine::SceneObject* root, const QString& tag);

}  // namespace Utils::Character
