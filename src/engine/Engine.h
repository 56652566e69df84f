#pragma once

#include "engine/Clock.h"
#include "engine/Display.h"
#include "engine/Input.h"
#include "engine/Loop.h"
#include "engine/Preferences.h"
#include "engine/Resources.h"
#include "engine/Scenes.h"
#include "engine/physics/Physics.h"

namespace engine {

// Owns the engine's services, each of which is reached by its own Get().
class Engine {
public:
    // Call before the QGuiApplication is made.
    static void PrepareProcess();

    Engine(const QString& contentFolder, const QString& preferencesFile);
    ~Engine();

private:
    Clock clock;
    Preferences preferences;
    Loop loop;
    Physics physics;
    Resources resources;
    Display display;
    Input input;
    Scenes scenes;
};

}  // namespace engine
