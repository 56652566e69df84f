#pragma once

#include "engine/graphics/SceneObject.h"
#include "world/avatar/UserName.h"

// Holds what the lobby shows in the world: the name plates. The newest one is the game instance's.
class LobbyWorldCanvas : public engine::SceneObject {
    Q_OBJECT
    QML_ELEMENT

public:
    UserNames* const userNames = new UserNames(this);

private:
    void OnStart() override;
};
