/*
 * Declares the chat room's requests and the hook that registers its reply handlers.
 */
#pragma once

#include <QString>

class ResponseListenerContainer;

namespace chatroom {

void Send_PACKET_WORD_BLOCK_LIST();
void Send_PACKET_SMART_INFO(int type);
void Send_PACKET_BOARD_NOTI_SEND();

void DoInitListener_ChatRoom(ResponseListenerContainer& listeners);

}  // namespace chatroom
