/*
 * Converts between a server type and its name through one list, where position plus one is the
 * enum value.
 */
#include "net/ServerType.h"

#include <QStringList>

namespace {

// In the order of eServerType, which counts from 1.
const QStringList Names{"Dev", "Live", "Test", "Alpha", "Sandbox1", "Sandbox2", "Demo", "None"};

}  // namespace

// A value outside 1 to 8 gives an empty string.
QString NameOf(eServerType type) { return Names.value(static_cast<int>(type) - 1); }

std::optional<eServerType> ServerTypeNamed(const QString& name) {
    const qsizetype index = Names.indexOf(name);
    if (index < 0) return std::nullopt;
    return static_cast<eServerType>(index + 1);
}
