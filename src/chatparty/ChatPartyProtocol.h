#pragma once

#include <QString>

class ResponseListenerContainer;

namespace chatparty {

void Send_PACKET_CHAT_PARTY_ENTRANCE();
void Send_PACKET_PICTURE_LIST();

// Asks to enter the chat party that the link which opened the app points to, if there was one.
void LinkedToChatRoom();

void DoInitListener_PACKET_CHATPARTY(ResponseListenerContainer& listeners);

}  // namespace chatparty
