#pragma once

#include "Server.h"

namespace backend {

/// The kinds of party, as the wire numbers them.
enum class PartyKind { Chat = 0, Streaming = 1 };

/// What the star is to the viewer: 2 the viewer's own star, 1 the viewer's event star, else 0.
int StarTypeFor(Server& server, Midx viewer, const Star& star);
/// The member's role in the star: 0 ambassador, 1 co-creator, 2 moderator, 3 none.
int PermissionIn(const Member& member, const Star& star);

/// A planned party that has not started yet.
struct PlannedParty {
    QString id;
    QString title;
};
/// The star's planned party of that kind, if it has one.
std::optional<PlannedParty> PlannedPartyOf(Server& server, const Star& star, PartyKind kind);
/// Whether another member than `midx` holds the edit lock of the star's planned party of that kind.
bool IsPlanLockedByOther(Server& server, const Star& star, PartyKind kind, Midx midx);

}  // namespace backend
