#pragma once

#include <QString>

class ResponseListenerContainer;

namespace party {

void Send_PACKET_PARTY_ROOM_INFO();
void Send_PACKET_STREAMING_JOINING_ADMINS(bool joining);

void DoInitListener_PACKET_STREAMING(ResponseListenerContainer& listeners);

}  // namespace party
