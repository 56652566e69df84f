#include "app/signin/MemberProtocol.h"

#include "app/GameInstance.h"
#include "net/ServerInstance.h"

using protocol::Object;

namespace member {

void SendCharacterCheck() {
    ServerInstance::Instance()->ExtensionSend(Packet::PACKET_CHARACTER,
                                              Object().PutLong(Flag::FLAG_USER_MIDX, GameInstance::Instance()->MIDX));
}

void SendLoginHistory() {
    GameInstance& game = *GameInstance::Instance();
    if (std::exchange(game.bAppLaunch, true)) return;
    ServerInstance::Instance()->ExtensionSend(Packet::PACKET_LOGIN_HISTORY,
                                              Object().PutLong(Flag::FLAG_USER_MIDX, game.MIDX));
}

void Send_PACKET_QUOVARA_NOTICE() { ServerInstance::Instance()->ExtensionSend(Packet::PACKET_QUOVARA_NOTICE); }

void Send_PACKET_USER_ADMIN_INFO() { ServerInstance::Instance()->ExtensionSend(Packet::PACKET_USER_ADMIN_INFO); }

void Send_PACKET_CS_EXTERNALID(const QString& playerId) {
    ServerInstance::Instance()->ExtensionSend(Packet::PACKET_CS_EXTERNALID,
                                              Object().PutText(Flag::FLAG_USER_PUSHID, playerId));
}

}  // namespace member
