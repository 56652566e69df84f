/*
 * Reacts to error packets from the server: the listener logs each code and signs the user out for
 * two of them, while Kick shows an error as a ban popup.
 */
#include "net/ErrorProtocol.h"

#include "app/GameInstance.h"
#include "app/signin/AuthInstance.h"
#include "chatparty/UIChatBanUserPopup.h"
#include "net/ResponseListener.h"
#include "ui/UIInstance.h"

namespace net {
namespace {

void ErrorListener(const protocol::Object& packet) {
    const QString code = packet.GetText(Flag::FLAG_ERROR_CODE);
    Logger::Log("ErrorListener --- errorCode > " + code);
    // Any other code ends here, with only the log entry.
    if (code != ErrorClass::LOGIN_FAIL && code != ErrorClass::TOKEN_INVALID) return;
    // The stored login is cleared before the move to the intro, so that the rejected one is gone
    // by then.
    AuthInstance::Instance()->ClearLoginInfo();
    GameInstance::Instance()->Next(eQuovaraStates::Intro);
}

}  // namespace

void Kick(const protocol::Object& packet) {
    if (packet.GetText(Flag::FLAG_ERROR_CODE) == ErrorClass::CAFE_PERMISSION) return;
    UIChatBanUserPopup::BanInfo info;
    // Without a message, value(0) gives an empty string and the popup still opens.
    info.BanDesc = Format("ErrorMessage : {0}", packet.GetTextArray(Flag::FLAG_ERROR_MESSAGE).value(0));
    UIInstance::Instance()->ShowPopupUI<UIChatBanUserPopup>(ePopupType::ChatBanUser, info);
}

void DoInitListener_Errors(ResponseListenerContainer& container) { container.Add(Packet::PACKET_ERROR, ErrorListener); }

}  // namespace net
