/*
 * Opens the screen that belongs to each state as the state begins. The confirmed preset travels
 * from the selection to the editor through SignUpManager::SelectedData, not through the state
 * change itself.
 */
#include "world/signup/flow/SignUpStates.h"

#include "app/GameInstance.h"
#include "ui/UIInstance.h"
#include "ui/loading/LoadingInstance.h"
#include "world/rooms/RoomTransitionManager.h"
#include "world/signup/birthday/UIEnterBirthday.h"
#include "world/signup/editor/UICreateCharacter.h"
#include "world/signup/flow/SignUpManager.h"
#include "world/signup/presets/UICharacterSelect.h"

void EnterBirthdayState::OnBegin() {
    LoadingInstance::Instance()->ShowLoadingHide();
    UIInstance::Instance()->ShowPopupUI<UIEnterBirthday>(ePopupType::EnterBirthday);
    Logger::Log("EnterBirthdayState_OnBegin");
}

// UICharacterSelect::Init reads characterType to choose between sign-up and change mode, so the
// reset must come before the popup is shown.
void CharacterSelectState::OnBegin() {
    // A member who has signed out may have left the editor's change mode behind.
    if (eCharacterType& type = GameInstance::Instance()->characterType; type == eCharacterType::ChangeCharacter)
        type = eCharacterType::None;
    UIInstance::Instance()->ExitPopupUI(true);
    UIInstance::Instance()->ShowPopupUI<UICharacterSelect>(ePopupType::CharacterSelect);
}

void CreateCharacterState::OnBegin() {
    UIInstance::Instance()->ExitPopupUI(true);
    // A reference: the mode is written into the manager's own data, and the popup is then opened
    // with it.
    SelectedCharacterData& preset = SignUpManager::Instance()->SelectedData;
    preset.eCharacterType = eCharacterType::CreateCharacter;
    UIInstance::Instance()->ShowPopupUI<UICreateCharacter>(ePopupType::CreateCharacter, preset);
}

// Leaves for any state, but only the way to the lobby starts the room transition.
bool CreateCharacterState::OnEnd(const State& newState) {
    if (newState.Id == eQuovaraStates::Lobby) Rooms().StartRoomTransition();
    return true;
}
