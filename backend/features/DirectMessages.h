#pragma once

#include "Server.h"

#include <optional>

namespace backend {

struct DirectMessage {
    Midx sender = 0;
    /// The storage key of a picture message; empty for the others.
    QString picture;
};

/// The direct message with this id, as `reader` sees it; none when the id is no direct message's. Throws Failure for a
/// direct message that is not in one of the reader's conversations.
std::optional<DirectMessage> FindDirectMessage(Server& server, const QString& id, Midx reader);

}  // namespace backend
