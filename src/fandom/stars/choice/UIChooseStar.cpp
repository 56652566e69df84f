/*
 * Shows the star that SignUpManager holds and asks for a confirmation before sign-up moves on.
 * Init reads the manager afresh, so a pick made in the list appears when the ChooseStar state
 * opens this popup again.
 */
#include "fandom/stars/choice/UIChooseStar.h"

#include "app/Core.h"
#include "app/GameInstance.h"
#include "app/analytics/Analytics.h"
#include "fandom/stars/StarDatasManager.h"
#include "ui/UIInstance.h"
#include "world/signup/flow/SignUpManager.h"

void UIChooseStar::Init() {
    const QString& name = SignUpManager::Instance()->starName;
    const QList<StarData>& stars = Core::System().StarDatasManager->GetStarDatas();
    // The pick is known here by name alone, so index and fandom come from an exact match in the
    // catalogue. Without a match both properties are left untouched.
    if (const auto star = std::ranges::find(stars, name, &StarData::StarName); star != stars.end()) {
        starIndex = static_cast<int>(star->Index);
        fandomName = star->FandomName;
    }
    fieldText = name;
}

void UIChooseStar::OnClick_NameField() { GameInstance::Instance()->Next(eQuovaraStates::ChooseStarList); }

void UIChooseStar::OnClick_GetStarted() {
    UIUltimateStarConfirmPopup::Ininfo info;
    info.starName = fieldText;
    UIInstance::Instance()->ShowPopupUI<UIUltimateStarConfirmPopup>(ePopupType::UltimateStarConfirm, info);
}

void UIUltimateStarConfirmPopup::OnClick_Confirm() {
    // Set before Next, so the state that follows already finds the flag.
    SignUpManager::Instance()->bStarSelected = true;
    GameInstance::Instance()->Next(eQuovaraStates::CharacterSelect);
    SendAttributionEvent("SU_UltimateStar_Submitted");
    TrackEvent("Ult Submitted", {{"Ultimate Star", starName}});
}

#include "moc_UIChooseStar.cpp"
