#pragma once

#include "engine/graphics/SceneObject.h"

class TouchPanel;

// Does what a tap on an object with that tag means.
void TapWorldObject(engine::SceneObject& object, TouchPanel& panel);
// Whether a tap on it means anything; what does not leaves the tap to a screen behind it.
bool AnswersTap(const engine::SceneObject& object);
