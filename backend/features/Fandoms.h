#pragma once

#include "Server.h"

namespace backend {

qint64 VitaPoints(Server& server, const Star& star);
QString Grade(const Server& server, const Star& star);
/// A member with index 0 and no name when the star has no ambassador.
Member Ambassador(const Server& server, const Star& star);

}  // namespace backend
