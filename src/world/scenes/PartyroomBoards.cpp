#include "world/scenes/PartyroomBoards.h"

#include "app/GameInstance.h"

void PartyroomBoards::OnFrame() {
    const GameInstance& game = *GameInstance::Instance();
    starName = game.partyRoomStarName;
    fandomName = game.partyRoomFandomName;
    ambassadorName = game.partyRoomAmbassadorName;
}

#include "moc_PartyroomBoards.cpp"
