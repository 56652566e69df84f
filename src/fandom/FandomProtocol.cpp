#include "fandom/FandomProtocol.h"

#include "app/GameInstance.h"
#include "app/QuovaraEventManager.h"
#include "fandom/points/VitaPoints.h"
#include "net/ResponseListener.h"
#include "net/ServerInstance.h"
#include "ui/popups/ComingSoon.h"

namespace fandom {
namespace {

using protocol::Object;

void SendToZone(const QString& cmd) { ServerInstance::Instance()->ExtensionSend(cmd, {}, nullptr, true); }

// A refusal comes under the same name and leaves the balance as it was.
bool IsRefusal(const Object& reply) {
    if (!reply.Contains(Flag::FLAG_ERROR_CODE)) return false;
    Logger::Log("refused: " + reply.GetText(Flag::FLAG_ERROR_CODE), LogLevel::WARN);
    return true;
}

void RECIEVE_PACKET_CHECK_VITAPOINTS(const Object& reply) {
    if (!IsRefusal(reply)) UpdateVitaPoints(reply.GetLong(Flag::FLAG_VITAPOINTS));
}

void RECIEVE_PACKET_EVENT_STATUS(const Object& reply) {
    QuovaraEventManager::Instance()->SetEventStatus(eEventStatus{reply.GetInt(Flag::FLAG_TYPE)});
}

}  // namespace

void Send_PACKET_FANDOMSHOP_STATUS() { ServerInstance::Instance()->ExtensionSend(Packet::PACKET_FANDOMSHOP_STATUS); }

void Send_PACKET_CHECK_VITAPOINTS() { ServerInstance::Instance()->ExtensionSend(Packet::PACKET_CHECK_VITAPOINTS); }

void Send_PACKET_EVENT_STATUS() { SendToZone(Packet::PACKET_EVENT_STATUS); }

void Send_PACKET_CHECKIN_NOTI() { SendToZone(Packet::PACKET_CHECKIN_NOTI); }

void Send_PACKET_LINK_ADD_POINT(const QString& link) {
    ServerInstance::Instance()->ExtensionSend(Packet::PACKET_LINK_ADD_POINT, Object().PutText(Flag::FLAG_LINK, link));
}

void Send_PACKET_SUPPORT_STAR_POPUP() { ServerInstance::Instance()->ExtensionSend(Packet::PACKET_EVENT_STAR_POPUP); }

void SendPACKET_CHECKIN() { ShowComingSoon("Check-in is coming soon!"); }

void DoInitListener_Fandom(ResponseListenerContainer& listeners) {
    listeners.Add(Packet::PACKET_CHECK_VITAPOINTS, RECIEVE_PACKET_CHECK_VITAPOINTS);
    listeners.Add(Packet::PACKET_EVENT_STATUS, RECIEVE_PACKET_EVENT_STATUS);
}

}  // namespace fandom
