#pragma once

#include "Server.h"

namespace backend {

/// The folder of the server type that the gateway names, under which the apps keep profile pictures.
inline constexpr char serverFolder[] = "Dev";

/// Gives the session a new key pair for its member's uploads to the picture store, in place of any it had.
protocol::StoreCredentials IssueStoreKeys(Session& session);

/// Throws Failure unless `key` is a chat picture's storage key, "ChatImage/<id>", whose id was issued to `sender`.
void RequireIssuedChatImage(Server& server, Midx sender, const QString& key);

}  // namespace backend
