#include "party/PartyProtocol.h"

#include "app/GameInstance.h"
#include "net/ResponseListener.h"
#include "net/ServerInstance.h"
#include "world/rooms/PartyMaister.h"

namespace party {
namespace {

using protocol::Object;

void RECIEVE_PACKET_PARTY_ROOM_INFO(const Object& reply) {
    GameInstance& game = *GameInstance::Instance();
    game.partyRoomStarIndex = reply.GetInt(Flag::FLAG_STAR_INDEX);
    game.partyRoomStarName = reply.GetText(Flag::FLAG_STAR_NAME);
    game.partyRoomFandomName = reply.GetText(Flag::FLAG_FANDOM_NAME);
    game.partyRoomAmbassadorName = reply.GetText(Flag::FLAG_USER_NAME);
    game.ambassadorMidx = reply.GetLong(Flag::FLAG_USER_MIDX);
    PartyMaister::Partyroom().SetInitializeInfo_StreamingState(StreamingState{reply.GetInt(Flag::FLAG_ACTIVE_TYPE)});
}

}  // namespace

void Send_PACKET_PARTY_ROOM_INFO() { ServerInstance::Instance()->ExtensionSend(Packet::PACKET_PARTY_ROOM_INFO); }

void Send_PACKET_STREAMING_JOINING_ADMINS(bool joining) {
    Object request;
    request.PutText(Flag::FLAG_STAR_NAME, GameInstance::Instance()->partyRoomStarName)
        .PutBool(Flag::FLAG_STREAMING_JOINING, joining)
        .PutLong(Flag::FLAG_USER_MIDX, GameInstance::Instance()->MIDX);
    ServerInstance::Instance()->ExtensionSend(Packet::PACKET_STREAMING_JOINING_ADMINS, request, true);
}

void DoInitListener_PACKET_STREAMING(ResponseListenerContainer& listeners) {
    listeners.Add(Packet::PACKET_PARTY_ROOM_INFO, RECIEVE_PACKET_PARTY_ROOM_INFO);
}

}  // namespace party
