/*
 * Declares the directory's requests, whose replies arrive later through the listeners that
 * DoInitListener_Directory adds.
 */
#pragma once

#include <QString>

class ResponseListenerContainer;

namespace directory {

void Send_PACKET_LOBBY_PARTY_ROOM_LIST();
void Send_PACKET_PARTY_ROOM_LIST(int pageNum);
void Send_PACKET_PARTY_ROOM_LIST_SEARCH(const QString& searchWord, int pageNum);

void DoInitListener_Directory(ResponseListenerContainer& listeners);

}  // namespace directory
