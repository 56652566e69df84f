#include "engine/Engine.h"

namespace engine {

void Engine::PrepareProcess() {
    // Drawing on the main thread keeps layouts, 3D and logic on one clock; a frame is drawn as soon as it is made.
    qputenv("QSG_RENDER_LOOP", "basic");
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    qputenv("QT_QUICK_CONTROLS_STYLE", "Basic");
    qputenv("QT_MEDIA_BACKEND", "gstreamer");
}

Engine::Engine(const QString& contentFolder, const QString& preferencesFile)
    : preferences(preferencesFile), resources(contentFolder) {}

Engine::~Engine() {
    // Actors go first, the scene's before the persistent ones, while every service is still there.
    scenes.Unload();
    loop.Shutdown();
}

}  // namespace engine
