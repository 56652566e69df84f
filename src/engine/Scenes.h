#pragma once

#include <QPointer>
#include <QQuickItem>
#include <memory>

#include "engine/Routine.h"
#include "engine/Service.h"

namespace engine {

// A scene on its way in. Its progress stops at 0.9 until activation is allowed.
struct SceneLoad {
    static constexpr float Ready = 0.9F;

    bool allowActivation = true;
    float progress = 0;
    bool isDone = false;
};

// Holds the one active scene: a layout whose root is an item that fills the display's scene layer.
class Scenes : public QObject, public Service<Scenes> {
public:
    // Compiles the scene in the background, then replaces the active one. A newer load takes the place of a running
    // one. A scene that cannot be made is logged, and its load ends all the same.
    std::shared_ptr<SceneLoad> Load(const QString& name, bool allowActivation = true);

    void Unload();  // the scene is deleted at the end of the frame

    // Also the owner for whatever should end with the scene.
    QQuickItem* Active() const { return active; }
    const QString& ActiveName() const { return activeName; }

private:
    Routine Run(QString name, std::shared_ptr<SceneLoad> load);

    QPointer<QQuickItem> active;
    QString activeName;
    std::shared_ptr<SceneLoad> newest;
};

}  // namespace engine
