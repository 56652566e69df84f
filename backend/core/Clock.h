#pragma once

#include <QDateTime>
#include <QObject>

namespace backend {

/// The backend's idea of now: the system's time, moved on by `./run admin clock` so that tests can reach a party's
/// start, the half hour of a check-in or a shop's opening without waiting. Every feature reads the time here.
class Clock : public QObject {
    Q_OBJECT
public:
    QDateTime Now() const { return QDateTime::currentDateTimeUtc().addMSecs(offsetMs); }
    qint64 NowMs() const { return Now().toMSecsSinceEpoch(); }
    qint64 OffsetMs() const { return offsetMs; }

    /// Moves the clock on by so much from where it stands; it never goes back.
    void Advance(qint64 ms);
    /// Back to the system's time.
    void Reset();

signals:
    /// After every change, for features that act at a time of day.
    void Moved();

private:
    qint64 offsetMs = 0;
};

}  // namespace backend
