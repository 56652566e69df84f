#pragma once

#include "Server.h"

namespace backend {

/// The kinds of a gain of vita points, as the app numbers them.
enum class VitaPointType { TimePoint, CheckInPoint, AddEventStarPoint, AchievementPoint, LinkPoint, TwitterPoint };

/// The fandom event's phase: 0 none, 1 running, 2 counting, 3 results, 4 over.
int EventPhase(Server& server);
/// The points earned for a star.
qint64 VitaPoints(Server& server, const Star& star);
/// Books points earned for a star: every gain of vita points goes through here. It updates the star's room
/// ("FandomVita"), the lobby's charts, and tells those in the star's room of the gain (VITA_METER_POINT_LOG).
void GainVitaPoints(Server& server, const Star& star, qint64 points, VitaPointType type = VitaPointType::TimePoint);
/// The event stars of one gender (0 male, 1 female) that have points, by points and then in the catalogue's order.
QList<const Star*> Chart(Server& server, int gender);
/// The star's place in its gender's chart, from 1; 0 when it has none.
qint64 ChartRank(Server& server, const Star& star);
/// Puts the top of both charts into the lobby's variables.
void PublishCharts(Server& server);
QString Grade(const Server& server, const Star& star);
/// The member's event star, if one is chosen.
std::optional<int> EventStar(Server& server, Midx midx);
/// A member with index 0 and no name when the star has no ambassador.
Member Ambassador(const Server& server, const Star& star);
/// Brings the variables of the stars' rooms up to date with the stored roles and points.
void RefreshRooms(Server& server);

}  // namespace backend
