#pragma once

#include <QDateTime>
#include <chrono>

// The server's time stamps are milliseconds since 1970.
namespace TimeUtil {

qint64 GMTimeStamp(const QDateTime& myLocalDataTime);

// Counted on the local wall clock, so these are off by however much the zone's offset has changed since 1970.
qint64 TimeStamp();
// A date-time without a zone is a server time, so UTC. Qt keeps no such date-time apart from one in local time, so any
// local date-time is read as UTC: give a local time with its offset (toOffsetFromUtc) or zone.
qint64 TimeStamp(const QDateTime& dateTime, bool convertToKST = false);

QDateTime ConvertFromUnixTimestamp(double milliseconds);

// The time left until then, negative once it has passed. A stamp of 0 or less stands for no time and gives zero.
std::chrono::milliseconds GetTimeSpanFromTimeStamp(qint64 timeStamp);
std::chrono::milliseconds GetTimeSpanFromDateTime(const QDateTime& dateTime);

}  // namespace TimeUtil
