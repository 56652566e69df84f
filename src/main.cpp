/*
 * Hands Application::Main a callback that starts the Loader scene.
 */
#include "app/Application.h"
#include "app/Defines.h"

int main(int argc, char** argv) {
    return Application::Main(argc, argv, [](Application& application) { application.Start(SceneDefine::Loader); });
}
