#pragma once

#include <QString>

class ResponseListenerContainer;

// The signed-in member's character and the small messages that belong to the member.
namespace member {

void SendCharacterCheck();
void SendLoginHistory();  // once a run
void Send_PACKET_QUOVARA_NOTICE();
void Send_PACKET_USER_ADMIN_INFO();
void Send_PACKET_NOTI_JOIN_LOBBY();  // no screen asks for it
void Send_PACKET_CS_EXTERNALID(const QString& playerId);

void DoInitListener_Member(ResponseListenerContainer& container);
void DoInitListener_USER_ADMIN_INFO(ResponseListenerContainer& container);

}  // namespace member
