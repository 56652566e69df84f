#include "party/list/PartyListUIManager.h"

#include "ui/popups/ComingSoon.h"

void PartyListUIManager::ShowPartyList() { ShowComingSoon("The party list is coming soon!"); }
