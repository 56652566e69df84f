/*
 * Changes the offset before emitting Moved, so that receivers read the new time.
 */
#include "core/Clock.h"

namespace backend {

void Clock::Advance(qint64 ms) {
    // A negative step counts as 0, but Moved is still emitted.
    offsetMs += std::max<qint64>(ms, 0);
    emit Moved();
}

void Clock::Reset() {
    offsetMs = 0;
    emit Moved();
}

}  // namespace backend

#include "moc_Clock.cpp"
