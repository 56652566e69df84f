#include "app/util/TimeUtil.h"

#include "engine/Clock.h"

using std::chrono::milliseconds;

qint64 TimeUtil::GMTimeStamp(const QDateTime& myLocalDataTime) { return myLocalDataTime.toMSecsSinceEpoch(); }

qint64 TimeUtil::TimeStamp() { return TimeStamp(engine::Clock::Get().UtcNow()); }

qint64 TimeUtil::TimeStamp(const QDateTime& given, bool convertToKST) {
    // A date-time made without a zone holds a server time, and the server's times are UTC.
    const QDateTime dateTime =
        given.timeSpec() == Qt::LocalTime ? QDateTime(given.date(), given.time(), Qt::UTC) : given;
    const std::chrono::seconds drift(dateTime.toLocalTime().offsetFromUtc() -
                                     QDateTime::fromMSecsSinceEpoch(0).offsetFromUtc());
    return (milliseconds(dateTime.toMSecsSinceEpoch()) + drift + std::chrono::hours(convertToKST ? 9 : 0)).count();
}

QDateTime TimeUtil::ConvertFromUnixTimestamp(double milliseconds) {
    constexpr double Farthest = 1e15;  // keeps a peer's absurd stamp within what a date can hold
    return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(qBound(-Farthest, milliseconds, Farthest)), Qt::UTC);
}

milliseconds TimeUtil::GetTimeSpanFromTimeStamp(qint64 timeStamp) {
    return timeStamp <= 0 ? milliseconds(0)
                          : GetTimeSpanFromDateTime(ConvertFromUnixTimestamp(static_cast<double>(timeStamp)));
}

milliseconds TimeUtil::GetTimeSpanFromDateTime(const QDateTime& dateTime) {
    return milliseconds(engine::Clock::Get().UtcNow().msecsTo(dateTime));
}
