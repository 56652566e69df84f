#include "net/ErrorProtocol.h"

#include "app/GameInstance.h"
#include "app/signin/AuthInstance.h"
#include "net/ResponseListener.h"

namespace net {
namespace {

void ErrorListener(const protocol::Object& packet) {
    const QString code = packet.GetText(Flag::FLAG_ERROR_CODE);
    Logger::Log("ErrorListener --- errorCode > " + code);
    if (code != ErrorClass::LOGIN_FAIL && code != ErrorClass::TOKEN_INVALID) return;
    AuthInstance::Instance()->ClearLoginInfo();
    GameInstance::Instance()->Next(eQuovaraStates::Intro);
}

}  // namespace

void DoInitListener_Errors(ResponseListenerContainer& container) { container.Add(Packet::PACKET_ERROR, ErrorListener); }

}  // namespace net
