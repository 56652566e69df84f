/*
 * Declares the requests that the party code sends to the server, and the function that registers
 * the handlers for the server's messages.
 */
#pragma once

#include <QString>

class ResponseListenerContainer;
namespace StreamingPartyInfo {
// Enough for a reference; a caller that fills one in needs the full definition.
struct StreamingContentData;
}

namespace party {

void Send_PACKET_PARTY_ROOM_INFO();
void Send_PACKET_STREAMING_JOINING_ADMINS(bool joining);
void Send_PACKET_STREAMING_PLAY(int index);
void Send_PACKET_STREAMING_PAUSE(int index, bool pause);
void Send_PACKET_STREAMING_RESTART(int index);
void Send_PACKET_STREAMING_LIST(int pageNum);
void Send_PACKET_STREAMING_REGIST(const StreamingPartyInfo::StreamingContentData& data);
void Send_PACKET_STREAMING_DELETE(int index);
void Send_PACKET_STREAMING_SCREEN_CHAT(const QString& chatMessage);
void Send_PACKET_STREAMING_REMINDER_INFO();

void DoInitListener_PACKET_STREAMING(ResponseListenerContainer& listeners);

}  // namespace party
