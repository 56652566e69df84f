/*
 * Brings up the popup that belongs to a state when that state begins. What the step before left
 * open is closed first, because a close that came after ShowPopupUI could hit the popup just
 * opened.
 */
#include "fandom/stars/choice/StarChoiceStates.h"

#include "fandom/stars/choice/UIAddMoreStar.h"
#include "fandom/stars/choice/UIChooseStar.h"
#include "fandom/stars/choice/UIChooseStarListRenewal.h"
#include "ui/UIInstance.h"

void ChooseStarState::OnBegin() {
    UIInstance::Instance()->ClosePopupUI();
    UIInstance::Instance()->ShowPopupUI<UIChooseStar>(ePopupType::ChooseStar);
}

void ChooseStarListState::OnBegin() {
    UIInstance::Instance()->ExitPopupUI(true);
    UIInstance::Instance()->ShowPopupUI<UIChooseStarListRenewal>(ePopupType::UIChooseStarListRenewal);
}

void AddMoreStarState::OnBegin() {
    UIInstance::Instance()->ClosePopupUI();
    UIInstance::Instance()->ShowPopupUI<UIAddMoreStar>(ePopupType::AddMoreStar);
    Logger::Log("AddMoreStar_OnBegin");
}
