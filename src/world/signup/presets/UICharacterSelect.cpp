/*
 * Connects the carousel with the arrows, the touch panel and the screen that follows. The carousel
 * reports a new front preset through OnChangeConfirmButtonAction, which decides whether it can be
 * confirmed. Confirming passes a figure's looks to StartNext, where the two modes part: sign-up
 * stores them and moves to the next state, while a member's change opens the editor directly.
 */
#include "world/signup/presets/UICharacterSelect.h"

#include "app/GameInstance.h"
#include "app/analytics/Analytics.h"
#include "engine/graphics/World.h"
#include "ui/UIInstance.h"
#include "world/signup/editor/UICreateCharacter.h"
#include "world/signup/flow/SignUpManager.h"
#include "world/signup/presets/UISignUpCharacter.h"
#include "world/signup/preview/CreateCharacterCamera.h"
#include "world/signup/preview/SignupCharacter.h"

void UICharacterSelect::Init() {
    UIInstance::Instance()->uiCharacterSelect = this;
    auto* world = View()->findChild<engine::World*>();
    signUpCharacter = UISignUpCharacter::Create(world);
    signUpCharacter->SetViewCamera(true, CreateCharacterCamera::Create("CharacterSelectCamera", world));
    signUpCharacter->OnChangeConfirmButtonAction = [this] { OnChangeConfirmButton(); };
    presetCount = signUpCharacter->PresetCount();

    isChanging = GameInstance::Instance()->characterType == eCharacterType::ChangeCharacter;
    if (!isChanging) AnalyticsManager::SendEvent("Arrive_Avatar_Select_Screen");

    // bind_front fixes the carousel as the object, so the panel supplies only the remaining
    // argument, if there is one. The carousel is held by plain pointer and must exist for as long
    // as the panel can be dragged.
    touchPanel.dragAction = std::bind_front(&UISignUpCharacter::SetDragPosition, signUpCharacter);
    touchPanel.rotateAction = std::bind_front(&UISignUpCharacter::SetIsRotate, signUpCharacter);
    touchPanel.draggingAction = std::bind_front(&UISignUpCharacter::SetIsDrag, signUpCharacter);
    touchPanel.twinKillAction = std::bind_front(&UISignUpCharacter::KillTwin, signUpCharacter);
    touchPanel.rotateEndAction = std::bind_front(&UISignUpCharacter::OnDragRotateEnd, signUpCharacter);
}

void UICharacterSelect::Release() { UIInstance::Instance()->uiCharacterSelect = nullptr; }

void UICharacterSelect::OnClick_LeftMove() { signUpCharacter->RotateLeft(); }

void UICharacterSelect::OnClick_RightMove() { signUpCharacter->RotateRight(); }

// Presets 0 to 3 can be confirmed. From 4 on they can be turned to the front, but the confirm flag
// goes off.
void UICharacterSelect::OnChangeConfirmButton() {
    constexpr int OfferedPresets = 4;
    frontPreset = signUpCharacter->count;
    canConfirm = frontPreset < OfferedPresets;
}

void UICharacterSelect::OnClick_CustomButton() {
    if (const SignupCharacter* signupChar = signUpCharacter->getDefaultCharacter()) StartNext(signupChar->Looks());
}

// The preset is a copy, so setting the mode leaves the figure's looks alone. In sign-up the mode
// is set later, by CreateCharacterState.
void UICharacterSelect::StartNext(SelectedCharacterData preset) {
    if (isChanging) {
        preset.eCharacterType = eCharacterType::ChangeCharacter;
        UIInstance::Instance()->ExitPopupUI(true);
        UIInstance::Instance()->ShowPopupUI<UICreateCharacter>(ePopupType::CreateCharacter, preset);
        return;
    }
    // Must be stored before Next, since CreateCharacterState::OnBegin opens the editor with this
    // data.
    SignUpManager::Instance()->SelectedData = preset;
    const QString index = QString::number(signUpCharacter->count);
    TrackEvent("Avatar Selected", {{"Type", "Basic"}});
    SendAttributionEvent("SU_Basic_Avatar_Selected", "Selected", index);
    AnalyticsManager::SendEvent("Select_Avatar", "Avatar_Index", index);
    GameInstance::Instance()->Next(eQuovaraStates::CreateCharacter);
}

// An editor that is still registered gets its preview back. Otherwise only this popup closes.
void UICharacterSelect::OnClick_Back() {
    if (UICreateCharacter* editor = UIInstance::Instance()->createCharacter) editor->ShowPreview(true);
    ExitPopup();
}

#include "moc_UICharacterSelect.cpp"
