#include "engine/Clock.h"

#include <algorithm>

namespace engine {

void Clock::Advance(double realSeconds) {
    // After a stall the world goes on from where it was, rather than jumping through walls to catch up.
    constexpr double LongestFrame = 0.25;
    const double scaled = std::min(realSeconds, LongestFrame) * timeScale;
    deltaTime = static_cast<float>(scaled);
    now += scaled;
    realNow += realSeconds;
    ++frame;
}

QDateTime Clock::UtcNow() const {
    return dateAtStart.isValid() ? dateAtStart.addMSecs(qRound64(realNow * 1000)) : QDateTime::currentDateTimeUtc();
}

void Clock::SetDate(const QDateTime& date) { dateAtStart = date.toUTC().addMSecs(-qRound64(realNow * 1000)); }

}  // namespace engine
