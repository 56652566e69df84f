#include "app/Application.h"
#include "app/Defines.h"
#include "driver/Driver.h"

// QUOVARA_SCENE names another first scene than the loader; set but empty, the app starts with none.
int main(int argc, char** argv) {
    return Application::Main(argc, argv, [](Application& application) {
        application.Start(qEnvironmentVariable("QUOVARA_SCENE", SceneDefine::Loader));
        driver::Listen();
    });
}
