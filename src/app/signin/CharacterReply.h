#pragma once

#include "protocol/Object.h"

namespace member {

// The hub of the signed-in start. It leads to sign-up or the lobby, and also ends a reconnection and a change of looks.
void DoOnReceivedCharacter(const protocol::Object& packet);

}  // namespace member
