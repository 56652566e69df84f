/*
 * Shows the star name that SignUpManager holds, and turns the popup's two actions into state
 * changes.
 */
#include "fandom/stars/choice/UIAddMoreStar.h"

#include "app/GameInstance.h"
#include "app/analytics/Analytics.h"
#include "world/signup/flow/SignUpManager.h"

void UIAddMoreStar::Init() { starName = SignUpManager::Instance()->starName; }

void UIAddMoreStar::OnClick_Optional(int slot) {
    // Stored before the change of state, because the list passes on only a star's index and name,
    // not the slot.
    SignUpManager::Instance()->optionalNum = slot;
    GameInstance::Instance()->Next(eQuovaraStates::ChooseStarList);
}

void UIAddMoreStar::OnClick_GetStarted() {
    SendAttributionEvent("More_StarsAdded");
    GameInstance::Instance()->Next(eQuovaraStates::CharacterSelect);
}

#include "moc_UIAddMoreStar.cpp"
