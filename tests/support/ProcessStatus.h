#pragma once

#include <QString>

namespace support {

/// A line of /proc/PID/status in megabytes: "VmRSS" for the memory that the process holds now, "VmHWM" for its peak.
/// Throws std::runtime_error when the process or the line is missing.
double StatusMegabytes(qint64 process, const QString& field);

}  // namespace support
