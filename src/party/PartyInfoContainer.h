#pragma once

#include <utility>

// What the party list keeps for the run.
class PartyInfoContainer {
public:
    void SetFromPartyList() { fromPartyList = true; }
    // Whether the room being joined was opened from the party list. Reading it clears it.
    bool isFromPartyList() { return std::exchange(fromPartyList, false); }

private:
    bool fromPartyList = false;
};
