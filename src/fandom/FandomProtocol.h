#pragma once

#include <QString>

class ResponseListenerContainer;

namespace fandom {

void Send_PACKET_FANDOMSHOP_STATUS();
void Send_PACKET_CHECK_VITAPOINTS();
void Send_PACKET_EVENT_STATUS();
void Send_PACKET_CHECKIN_NOTI();
void Send_PACKET_LINK_ADD_POINT(const QString& link);
// Asks for the choice of an event star.
void Send_PACKET_SUPPORT_STAR_POPUP();
// The check-in is yet to come; this tells the user so.
void SendPACKET_CHECKIN();

void DoInitListener_Fandom(ResponseListenerContainer& listeners);

}  // namespace fandom
