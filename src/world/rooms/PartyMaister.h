#pragma once

#include "chatparty/ChatPartyManager.h"
#include "party/PartyroomManager.h"
#include "social/PrivateChatManager.h"
#include "world/rooms/PartyManager.h"

// The room-level managers. They are made together on first use and live for the whole run.
namespace PartyMaister {

PartyroomManager& Partyroom();
ChatPartyManager& ChatParty();
PrivateChatManager& PrivateChat();
PartyManager& Manager();

}  // namespace PartyMaister
