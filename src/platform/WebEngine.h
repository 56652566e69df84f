#pragma once

namespace platform {

// Readies the web views before the application object is made. Their sandbox cannot start as root, so only then is
// it switched off.
void PrepareWebEngine();

}  // namespace platform
