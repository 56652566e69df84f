#pragma once

#include "Server.h"

namespace backend {

/// Throws Failure unless `key` is a chat picture's storage key, "ChatImage/<id>", whose id was issued to `sender`.
void RequireIssuedChatImage(Server& server, Midx sender, const QString& key);

}  // namespace backend
