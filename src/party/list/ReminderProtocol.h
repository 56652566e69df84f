#pragma once

#include <QString>

#include "app/GameTypes.h"
#include "engine/Routine.h"

class ResponseListenerContainer;

namespace partylist {

void Send_PACKET_PARTY_LIST(int myPage);
void Send_PACKET_PARTY_STATUS_INFO();
void Send_PACKET_PARTY_REMINDER_LIST(int myPage);
void Send_PACKET_PARTY_REMINDER_INFO(const QString& myStarName);
void Send_PACKET_STAR_CHAT_REMINDER(PartyType myPartyType, qint64 myGMTimeStamp, const QString& in_title,
                                    const QString& in_info);
void Send_PACKET_REMINDER_MODIFY(const QString& in_chatID, qint64 myGMTimeStamp, const QString& in_title,
                                 const QString& in_info, PartyType myPartyType);
// Both carry the kind less one: -1 for chat, 0 for streaming.
void Send_PACKET_CS_REMINDER_CREATE_START(PartyType partyType);
void Send_PACKET_CS_REMINDER_CREATE_CANCEL(PartyType partyType);
void Send_PACKET_REMINDER_ACCEPT_NOTI(const QString& in_ChatID, int in_noti);
void Send_PACKET_TIMESTAMP_SEND();
// Asks the server's time every second for as long as `owner` lives, so that a screen showing it keeps up when the
// server's clock moves. Screens open together share one request a second.
engine::RoutineHandle FollowServerTime(QObject* owner);
// Starts a reminder's party. Only a chat reminder's party opens a chat room of the user's.
void Send_PACKET_STAR_CHAT_REMINDER_CREATE(const QString& chatID, PartyType type);
void Send_PACKET_STAR_CHAT_REMINDER_LIST();

void DoInitListener_PARTY_LIST(ResponseListenerContainer& listeners);
void DoInitListener_PARTY_REMINDER_LIST(ResponseListenerContainer& listeners);
void DoInitListener(ResponseListenerContainer& listeners);

}  // namespace partylist
