/*
 * Sends the name requests of sign-up and hands the server's answers to the screens concerned.
 * DoInitListener_SIGNUP ties each handled packet to a function above it. Those functions look up
 * the popup or the editor when the answer arrives, so one that comes after its screen has closed
 * finds nothing to update.
 */
#include "world/signup/flow/SignUpProtocol.h"

#include "app/GameInstance.h"
#include "app/analytics/Analytics.h"
#include "net/ResponseListener.h"
#include "net/ServerInstance.h"
#include "ui/UIInstance.h"
#include "ui/popups/P_UINoticePopup.h"
#include "world/signup/editor/UICreateCharacter.h"
#include "world/signup/name/UICharacterNamePopup.h"

using protocol::Object;

namespace signup {
namespace {

// ChooseStar is one of the two states for which EnterBirthdayState::OnEnd returns true.
void MemberBirth(const Object& packet) {
    SendAttributionEvent("SU_Birthday_Submitted");
    GameInstance::Instance()->Next(eQuovaraStates::ChooseStar);
    Logger::Log(packet.GetText(Flag::FLAG_ERROR_MESSAGE));
}

// Always a refusal: a character that was made arrives as PACKET_CHARACTER.
void RECIEVE_PACKET_CREATE_CHARACTER(const Object&) {
    // The name popup is released at once, so that a further check can enable OK again. The editor
    // stays in waiting until the notice's callback runs.
    if (auto* popup = UIInstance::Instance()->GetPopup<UICharacterNamePopup>()) popup->FailCreateCharacter();
    P_UINoticePopup::InInfo notice;
    notice.desc = "Failed to sign up";
    notice.enableCancelButton = false;  // only OK gives the editor its buttons back
    notice.callback = [] {
        // The editor is looked up inside the callback, not captured, because it may be gone by the
        // time the user answers the notice.
        if (UICreateCharacter* editor = UIInstance::Instance()->createCharacter) editor->FailCreateCharacter();
    };
    UIInstance::Instance()->ShowPopupUI<P_UINoticePopup>(ePopupType::P_UINoticePopup, notice);
}

void RECIEVE_PACKET_CHARACTER_NAME_CHECK(const Object& packet) {
    if (auto* popup = UIInstance::Instance()->GetPopup<UICharacterNamePopup>())
        popup->VerifyResult(packet.GetIntArray(Flag::FLAG_CHARACTER_VERIFY));
}

}  // namespace

void Send_PACKET_CHARACTER_NAME_CHECK(const QString& name) {
    ServerInstance::Instance()->ExtensionSend(Packet::PACKET_CHARACTER_NAME_CHECK,
                                              Object().PutText(Flag::FLAG_USER_NAME, name));
}

void ChangeName(const QString& userName) {
    ServerInstance::Instance()->ExtensionSend(Packet::PACKET_CHANGE_NAME,
                                              Object().PutText(Flag::FLAG_USER_NAME, userName));
}

// Not to be confused with PACKET_CHARACTER_NAME_CHECK: this packet has another key for its text,
// and DoInitListener_SIGNUP registers no listener for it.
void SendCheckCName(const QString& word) {
    ServerInstance::Instance()->ExtensionSend(Packet::PACKET_CHECK_CHARACTER_NAME,
                                              Object().PutText(Flag::FLAG_SEARCH_WORD, word));
}

void DoInitListener_SIGNUP(ResponseListenerContainer& listeners) {
    listeners.Add(Packet::PACKET_MEMBER_BIRTH, MemberBirth);
    listeners.Add(Packet::PACKET_CREATE_CHARACTER, RECIEVE_PACKET_CREATE_CHARACTER);
    listeners.Add(Packet::PACKET_CHARACTER_NAME_CHECK, RECIEVE_PACKET_CHARACTER_NAME_CHECK);
}

}  // namespace signup
