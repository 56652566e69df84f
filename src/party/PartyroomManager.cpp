#include "party/PartyroomManager.h"

void PartyroomManager::OpenPartyroomControl() { Party = std::make_unique<StreamingPartyController>(); }

void PartyroomManager::ClosePartyroomControl() {
    Party.reset();
    IsJoiningStreaming = false;
}
