#pragma once

namespace PartyListUIManager {

// The list of live and planned parties is yet to come; this tells the user so.
void ShowPartyList();

}  // namespace PartyListUIManager
