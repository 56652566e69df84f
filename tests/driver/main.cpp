#include "app/Application.h"
#include "app/Defines.h"
#include "driver/Driver.h"

#ifdef __SANITIZE_ADDRESS__
// Libraries stay loaded: once the graphics driver is unloaded, what its globals held counts as leaked, and by no one
// that a suppression could name.
extern "C" int dlclose(void*) { return 0; }
#endif

// QUOVARA_SCENE names another first scene than the loader; set but empty, the app starts with none.
int main(int argc, char** argv) {
    return Application::Main(argc, argv, [](Application& application) {
        application.Start(qEnvironmentVariable("QUOVARA_SCENE", SceneDefine::Loader));
        driver::Listen();
    });
}
