#pragma once

#include "Server.h"

namespace backend {

/// What a fandom can still spend in the points shop: the points it has earned less what it has redeemed.
qint64 SpendableVitaPoints(Server& server, const Star& star);

}  // namespace backend
