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
void Send_PACKET_EVENT_STAR_CONFIRM(const QString& starName);
// The menu's check-in: while an event is progressing.
void SendPACKET_CHECKIN();
void SendConfirmCheckIn();
void Send_PACKET_MISSION_ADD_POINT();
// The chart comes as lobby variables; nothing asks for it this way.
void REQUEST_PACKET_LEADER_BOARD_RANK();
void Send_PACKET_STAR_INFO(const QString& starName);
void Send_PACKET_LEADER_BOARD_SEARCH(const QString& word);
void Send_PACKET_MAIN_HALL_OF_FAME(int season);
// The names of the first `count` results.
void Send_PACKET_HALL_OF_FAME_PHOTO_LIST(const QStringList& names, int count);
void OpenHallOfFameSeasons();
// The landscape toast, in place of one that is still shown. The text is plain.
void Toast(const QString& text);

void DoInitListener_Fandom(ResponseListenerContainer& listeners);

}  // namespace fandom
