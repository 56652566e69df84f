#pragma once

#include <QStringList>

namespace support {

/// The names that a header of src/protocol declares, such as "Keys.h" or "Commands.h", read from the source so that a
/// name added later is covered without being listed anywhere else. Throws std::runtime_error when it cannot be read.
QStringList DeclaredNames(const QString& header);

}  // namespace support
