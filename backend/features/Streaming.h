#pragma once

#include "Server.h"

namespace backend {

/// Whether a streaming party runs in the star's room.
bool IsStreamingPartyOn(const Star& star);
/// What PACKET_PARTY_ROOM_INFO says of the room: 3 while a party runs, else 1.
int StreamingActiveType(const Star& star);

}  // namespace backend
