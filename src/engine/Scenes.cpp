#include "engine/Scenes.h"

#include <malloc.h>
#include <QQmlComponent>

#include "engine/Display.h"
#include "engine/Guard.h"
#include "engine/Loop.h"
#include "engine/Resources.h"

namespace engine {

void Scenes::Unload() {
    Destroy(active);
    active.clear();
    activeName.clear();
}

std::shared_ptr<SceneLoad> Scenes::Load(const QString& name, bool allowActivation) {
    newest = std::make_shared<SceneLoad>(SceneLoad{allowActivation});
    StartRoutine(this, Run(name, newest));
    return newest;
}

Routine Scenes::Run(QString name, std::shared_ptr<SceneLoad> load) {
    const std::optional<Resource> scene = Resources::Get().Find(name);
    QQmlComponent compiling(&Resources::Get().Qml());
    if (scene) compiling.loadUrl(scene->Url(), QQmlComponent::Asynchronous);
    while (compiling.isLoading()) co_await NextFrame();

    load->progress = SceneLoad::Ready;
    while (!load->allowActivation && load == newest) co_await NextFrame();

    if (load == newest) {
        // The old scene is wholly gone before the new one is made, and no frame is drawn between them.
        co_await EndOfFrame();
        Unload();
        Loop::Get().DeleteDoomedObjects();
        activeName = name;
        Guard([&] {
            active = qobject_cast<QQuickItem*>(Resources::Get().Require(name).Instantiate(Display::Get().SceneLayer()));
        });
        // One more frame, in which its actors start.
        co_await NextFrame();
        // Once the new one has loaded, and while it is still covered, the system gets the old one's memory back.
        After(active, 0.5, [] { malloc_trim(0); });
    }
    load->progress = 1;
    load->isDone = true;
}

}  // namespace engine
