/*
 * Holds the four managers as members of one singleton, so callers share their state, and the
 * references handed out stay valid for as long as that instance does.
 */
#include "world/rooms/PartyMaister.h"

#include "app/Singleton.h"

namespace {

struct RoomManagers : Singleton<RoomManagers> {
    PartyroomManager partyroom;
    ChatPartyManager chatParty;
    PrivateChatManager privateChat;
    PartyManager manager;
};

}  // namespace

PartyroomManager& PartyMaister::Partyroom() { return RoomManagers::Instance()->partyroom; }
ChatPartyManager& PartyMaister::ChatParty() { return RoomManagers::Instance()->chatParty; }
PrivateChatManager& PartyMaister::PrivateChat() { return RoomManagers::Instance()->privateChat; }
PartyManager& PartyMaister::Manager() { return RoomManagers::Instance()->manager; }
