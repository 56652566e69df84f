/*
 * Polls all connections together and drops each from the set once it has something to read, has
 * failed or was closed, until none is left.
 */
#include "support/Arrivals.h"

#include <poll.h>

#include <cerrno>
#include <stdexcept>

namespace support {

std::vector<qint64> StampArrivals(const std::vector<qintptr>& descriptors, const QElapsedTimer& clock) {
    std::vector<qint64> arrived(descriptors.size(), -1);
    std::vector<pollfd> waiting;
    // whose[i] is the index in descriptors of waiting[i], so both are erased together.
    std::vector<std::size_t> whose;
    for (std::size_t i = 0; i < descriptors.size(); ++i) {
        waiting.push_back({.fd = static_cast<int>(descriptors[i]), .events = POLLIN, .revents = 0});
        whose.push_back(i);
    }
    const qint64 deadline = clock.nsecsElapsed() + 10'000'000'000;
    while (!waiting.empty()) {
        if (::poll(waiting.data(), waiting.size(), 100) < 0 && errno != EINTR) throw std::runtime_error("poll failed");
        // Read once per poll, so connections found ready together share a stamp.
        const qint64 now = clock.nsecsElapsed();
        if (now > deadline) throw std::runtime_error("nothing reached a connection within ten seconds");
        // Backwards, so that an erase shifts only entries already looked at.
        for (std::size_t i = waiting.size(); i-- > 0;) {
            if ((waiting[i].revents & (POLLIN | POLLERR | POLLHUP)) == 0) continue;
            arrived[whose[i]] = now;
            waiting.erase(waiting.begin() + static_cast<std::ptrdiff_t>(i));
            whose.erase(whose.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    return arrived;
}

}  // namespace support
