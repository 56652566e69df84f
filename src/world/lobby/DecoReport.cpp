/*
 * Shows a tapped decoration's marker and hides the one shown before.
 */
#include "world/lobby/DecoReport.h"

#include "app/GameInstance.h"
#include "world/movement/PlayerController.h"

void DecoReportSprite::HideCurrent() {
    if (const auto shown = std::exchange(GameInstance::Instance()->currentReportSprite, nullptr))
        shown->SetActive(false);
}

void DecoReport::OnClick_Deco() {
    GameInstance& game = *GameInstance::Instance();
    // A tap is ignored while MovementDirty is set.
    if (game.MyPlayerController && game.MyPlayerController->MovementDirty) return;
    // Must come before the marker is shown: on a second tap both are the same sprite, which would
    // end up hidden.
    DecoReportSprite::HideCurrent();
    reportSprite->SetActive(true);
    reportSprite->decoLocation = decoLocation;
    game.currentReportSprite = reportSprite;
}

#include "moc_DecoReport.cpp"
