#pragma once

#include <QDateTime>

#include "engine/Service.h"

namespace engine {

// The only source of time. The loop advances it once a frame, so it stands still within one.
class Clock : public Service<Clock> {
public:
    static constexpr double FixedStep = 0.02;

    void Advance(double realSeconds);

    double Now() const { return now; }          // seconds, slowed or stopped by timeScale
    double RealNow() const { return realNow; }  // seconds, whatever timeScale is
    float DeltaTime() const { return deltaTime; }
    qint64 Frame() const { return frame; }

    QDateTime UtcNow() const;
    QDate Today() const { return UtcNow().toLocalTime().date(); }
    // Takes the date off the system's: from here on it moves with the frames.
    void SetDate(const QDateTime& date);

    double timeScale = 1;
    int targetFrameRate = 60;

private:
    double now = 0;
    double realNow = 0;
    float deltaTime = 0;
    qint64 frame = 0;
    QDateTime dateAtStart;
};

}  // namespace engine
