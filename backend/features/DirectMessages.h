#pragma once

#include "Server.h"

#include <optional>

namespace backend {

/// The sender of the direct message with this id, as `reader` sees it; none when the id is no direct message's.
/// Throws Failure for a direct message that is not in one of the reader's conversations.
std::optional<Midx> DirectMessageSender(Server& server, const QString& id, Midx reader);

}  // namespace backend
