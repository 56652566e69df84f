#pragma once

#include "Server.h"

namespace backend {

qint64 VitaPoints(Server& server, const Star& star);
/// Books points earned for a star: every gain of vita points goes through here.
void GainVitaPoints(Server& server, const Star& star, qint64 points);
QString Grade(const Server& server, const Star& star);
/// The member's event star, if one is chosen.
std::optional<int> EventStar(Server& server, Midx midx);
/// A member with index 0 and no name when the star has no ambassador.
Member Ambassador(const Server& server, const Star& star);

}  // namespace backend
