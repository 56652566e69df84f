#pragma once

#include "Server.h"

namespace backend {

qint64 VitaPoints(Server& server, const Star& star);
/// Books points earned for a star: every gain of vita points goes through here.
void GainVitaPoints(Server& server, const Star& star, qint64 points);
QString Grade(const Server& server, const Star& star);
/// A member with index 0 and no name when the star has no ambassador.
Member Ambassador(const Server& server, const Star& star);
/// Brings the variables of the stars' rooms up to date with the stored roles and points.
void RefreshRooms(Server& server);

}  // namespace backend
