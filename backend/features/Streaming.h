#pragma once

#include "Server.h"

namespace backend {

/// Whether a streaming party runs in the star's room.
bool IsStreamingPartyOn(const Star& star);
/// What PACKET_PARTY_ROOM_INFO says of the room: 3 while a party runs, else 1.
int StreamingActiveType(const Star& star);

/// A running streaming party, as lists of parties show it.
struct LiveStreamingParty {
    const Star* star = nullptr;
    /// The title of the video playing.
    QString title;
    /// Who started it; 0 when not known.
    Midx starter = 0;
    /// Users in the star's room.
    int users = 0;
};
/// The running parties, in the catalogue's order.
QList<LiveStreamingParty> LiveStreamingParties(Server& server);
/// Starts the star's party with the first entry of its list, as that member. False, starting nothing, when a party
/// runs already or the list is empty.
bool StartStreamingParty(Server& server, const Star& star, Midx starter);

}  // namespace backend
