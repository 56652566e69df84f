#pragma once

#include <utility>

// What the party list keeps for the run.
class PartyInfoContainer {
public:
    void SetFromPartyList() { fromPartyList = true; }
    // Whether the room being joined was opened from the party list. Reading it clears it.
    bool isFromPartyList() { return std::exchange(fromPartyList, false); }

    void SetCreateStreamingFromPartyList() { createStreamingFromPartyList = true; }
    // Whether a streaming party was created from the party list, to open the video list on arrival. Reading clears it.
    bool isCreateStreamingFromPartyList() { return std::exchange(createStreamingFromPartyList, false); }

private:
    bool fromPartyList = false;
    bool createStreamingFromPartyList = false;
};
