/*
 * Sends the chat room's small requests and passes the block word replies to the list that
 * GameInstance holds. The full list is parsed into it, and a later single word is switched on or
 * off there. DoInitListener_ChatRoom ties those two replies to their handlers.
 */
#include "chatroom/ChatRoomProtocol.h"

#include "app/GameInstance.h"
#include "chatroom/BlockWordListInfo.h"
#include "net/ResponseListener.h"
#include "net/ServerInstance.h"
#include "world/rooms/PartyMaister.h"

namespace chatroom {
namespace {

using protocol::Object;

void RECIEVE_PACKET_WORD_BLOCK_LIST(const Object& reply) { GameInstance::Instance()->blockWordInfos->Parse(reply); }

// The reply toggles its word, so it must be handled exactly once: a second pass would undo the
// first.
void RECIEVE_PACKET_WORD_BLOCK(const Object& reply) {
    GameInstance::Instance()->blockWordInfos->AddOrDeleteWord(reply.GetText(Flag::FLAG_WORD_BLOCK));
}

}  // namespace

void Send_PACKET_WORD_BLOCK_LIST() { ServerInstance::Instance()->ExtensionSend(Packet::PACKET_WORD_BLOCK_LIST); }

void Send_PACKET_SMART_INFO(int type) {
    ServerInstance::Instance()->ExtensionSend(Packet::PACKET_SMART_INFO, Object().PutInt(Flag::FLAG_TYPE, type));
}

void Send_PACKET_BOARD_NOTI_SEND() {
    const auto& party = PartyMaister::ChatParty().chattingInfo;
    // Without a chat there is no board to announce.
    if (party.ChatID.isEmpty()) return;
    ServerInstance::Instance()->ExtensionSend(Packet::PACKET_BOARD_NOTI_SEND,
                                              Object().PutText(Flag::FLAG_STAR_NAME, party.StarName));
}

void DoInitListener_ChatRoom(ResponseListenerContainer& listeners) {
    listeners.Add(Packet::PACKET_WORD_BLOCK_LIST, RECIEVE_PACKET_WORD_BLOCK_LIST);
    listeners.Add(Packet::PACKET_WORD_BLOCK, RECIEVE_PACKET_WORD_BLOCK);
}

}  // namespace chatroom
