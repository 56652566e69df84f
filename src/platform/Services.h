#pragma once

#include "platform/PushClient.h"
#include "platform/Telemetry.h"

namespace platform {

// Owns the outside services that keep state for the run. Each is reached by its own Get().
struct Services {
    ProductAnalytics productAnalytics;
    Attribution attribution;
    SocialSdk socialSdk;
    AppPlatform appPlatform;
    PushClient push;
};

}  // namespace platform
