/*
 * Answers initialization with two locally derived identifiers, through a callback that runs after
 * Initialize has returned.
 */
#include "platform/PushClient.h"

#include "engine/Routine.h"
#include "platform/Device.h"

namespace platform {

void PushClient::Initialize() {
    initialized = true;
    engine::After(this, 0, [this] {
        if (onTokenReceived) onTokenReceived(StableId("push"), StableId("push-token"));
    });
}

}  // namespace platform
