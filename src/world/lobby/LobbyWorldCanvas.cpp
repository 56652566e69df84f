#include "world/lobby/LobbyWorldCanvas.h"

#include "app/GameInstance.h"

void LobbyWorldCanvas::OnStart() { GameInstance::Instance()->lobbyWorldCanvas = this; }

#include "moc_LobbyWorldCanvas.cpp"
