#pragma once

#include "world/lobby/LobbyWorldCanvas.h"

// The party room's world canvas: it has the name plates and none of the lobby's screens.
class PartyroomWorldCanvas : public LobbyWorldCanvas {
    Q_OBJECT
    QML_ELEMENT
};
