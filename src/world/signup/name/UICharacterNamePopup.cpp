/*
 * Lets the server judge each edit of the name and sends the creation when OK is pressed on a name
 * that passed. An edit takes OK away, and the answer reaches VerifyResult, which can give it back.
 * After OK, isCreating holds it back until FailCreateCharacter. The editor behind the popup may be
 * absent, so its pointer is tested before use.
 */
#include "world/signup/name/UICharacterNamePopup.h"

#include "app/Core.h"
#include "app/analytics/Analytics.h"
#include "engine/graphics/World.h"
#include "ui/UIInstance.h"
#include "world/avatar/UserCharacterInfoManager.h"
#include "world/signup/editor/UICreateCharacter.h"
#include "world/signup/flow/SignUpProtocol.h"
#include "world/signup/preview/SignupCharacter.h"

void UICharacterNamePopup::Init() {
    UIInstance::Instance()->checkCharacterName = this;
    createCharacter = UIInstance::Instance()->createCharacter;
    NameinputField = Core::System().UserCharacterInfoManager->GetNickName();
    View()->findChild<QQuickItem*>("NameinputField")->forceActiveFocus();

    // The popup shows a figure of its own, in its own world, dressed in the looks the editor
    // holds. Without an editor there are no looks to load.
    if (!createCharacter) return;
    SignupCharacter* figure = SignupCharacter::Create(View()->findChild<engine::World*>());
    figure->Load(createCharacter->InSelectedCharacterData);
    figure->Wave();
}

void UICharacterNamePopup::Release() { UIInstance::Instance()->checkCharacterName = nullptr; }

// OK is withdrawn before the request goes out, so the verdict on the previous text cannot serve
// for the new one.
void UICharacterNamePopup::OnValueChange(const QString& text) {
    NameinputField = text;
    isAvailable = false;
    signup::Send_PACKET_CHARACTER_NAME_CHECK(text);
}

void UICharacterNamePopup::OnFocusNameInputField() {
    // The flag is set on the first focus and not cleared here, so the event is sent once for each
    // popup.
    if (!std::exchange(_isFocusedNameInputField, true)) AnalyticsManager::SendEvent("Click_Username_Bar");
}

// All flags must be 0: with 0, 0, 0 the count of zeros equals the size and OK appears, while 0, 2,
// 0 gives two of three and it does not.
void UICharacterNamePopup::VerifyResult(const QList<int>& flags) {
    verdicts = flags;
    // A check answered after OK must not offer a second creation.
    isAvailable = !isCreating && flags.count(0) == flags.size();
}

void UICharacterNamePopup::OnClick_OKBtn() {
    if (!isAvailable) return;
    // Cleared before anything is sent, so a second click stops at the test above.
    isAvailable = false;
    isCreating = true;
    DoOK();
    AnalyticsManager::SendEvent("Submit_Username");
    SendAttributionEvent("SU_Username_Submitted");
    TrackEvent("Username Submitted", {{"UserName", NameinputField}});
}

void UICharacterNamePopup::DoOK() {
    UserCharacterInfoManager& record = *Core::System().UserCharacterInfoManager;
    // The name goes into the record first, because the send below is given no name.
    record.UpdateNickName(NameinputField);
    record.SendUserCreateCharacter();
    if (!createCharacter) return;
    createCharacter->ShowPreview(true);
    createCharacter->SetWaiting(true);
}

void UICharacterNamePopup::OnClick_CloseBtn() {
    if (createCharacter) createCharacter->ShowPreview(true);
    ExitPopup();
}

#include "moc_UICharacterNamePopup.cpp"
