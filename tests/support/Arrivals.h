#pragma once

#include <QElapsedTimer>

#include <vector>

namespace support {

/// When the next bytes reach each of these connections, by `clock`, polling them all at once. Read and decoded in turn
/// by the one process that holds them, the last connection's would wait for the decoding of all the others, and a
/// figure of how fast something reaches many members would be the bench's own. Throws std::runtime_error when one of
/// them has had nothing for ten seconds.
std::vector<qint64> StampArrivals(const std::vector<qintptr>& descriptors, const QElapsedTimer& clock);

}  // namespace support
