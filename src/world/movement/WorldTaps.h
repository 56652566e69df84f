#pragma once

#include "engine/graphics/SceneObject.h"

class TouchPanel;

// Does what a tap on an object with that tag means.
void TapWorldObject(engine::SceneObject& object, TouchPanel& panel);
