#pragma once

#include <QString>

class ResponseListenerContainer;

namespace fandom {

void Send_PACKET_FANDOMSHOP_STATUS();
void Send_PACKET_CHECK_VITAPOINTS();
void Send_PACKET_EVENT_STATUS();
void Send_PACKET_CHECKIN_NOTI();
void Send_PACKET_LINK_ADD_POINT(const QString& link);

void DoInitListener_Fandom(ResponseListenerContainer& listeners);

}  // namespace fandom
