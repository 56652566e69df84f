#pragma once

#include "protocol/ErrorCodes.h"
#include "protocol/Object.h"

class ResponseListenerContainer;

namespace net {

// Shows an error as a ban from a chat. No command is routed to it.
void Kick(const protocol::Object& packet);

void DoInitListener_Errors(ResponseListenerContainer& container);

}  // namespace net
