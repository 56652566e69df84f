#include "engine/Engine.h"

#include <malloc.h>

namespace engine {

void Engine::PrepareProcess() {
    // Drawing on the main thread keeps layouts, 3D and logic on one clock; a frame is drawn as soon as it is made.
    qputenv("QSG_RENDER_LOOP", "basic");
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    qputenv("QT_QUICK_CONTROLS_STYLE", "Basic");

    // Pictures and textures get pages of their own. Left to itself, the allocator soon takes them from the heap, which
    // then grows round the holes that they leave.
    constexpr int Megabyte = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, Megabyte);
    mallopt(M_TRIM_THRESHOLD, 16 * Megabyte);
    // Each thread would otherwise get a heap of its own, up to eight for each core. Decoders and workers come and go
    // with every room, and their heaps keep what they freed: from the 10th to the 60th room change that grew the app
    // by 25 to 45 MB while what it held stayed the same. Its threads allocate too seldom to queue for a shared heap.
    mallopt(M_ARENA_MAX, 2);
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
