/*
 * Copies the party room's names and vita every frame, so changes show without a signal; 12345 is
 * written as 12,345.
 */
#include "world/scenes/PartyroomBoards.h"

#include <QLocale>

#include "app/GameInstance.h"
#include "world/rooms/PartyMaister.h"

void PartyroomBoards::OnFrame() {
    const GameInstance& game = *GameInstance::Instance();
    starName = game.partyRoomStarName;
    fandomName = game.partyRoomFandomName;
    ambassadorName = game.partyRoomAmbassadorName;
    vitaText = QLocale(QLocale::English).toString(PartyMaister::Partyroom().fandomVita);
}

#include "moc_PartyroomBoards.cpp"
