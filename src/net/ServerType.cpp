#include "net/ServerType.h"

#include <QStringList>

namespace {

// In the order of eServerType, which counts from 1.
const QStringList Names{"Dev", "Live", "Test", "Alpha", "Sandbox1", "Sandbox2", "Demo", "None"};

}  // namespace

QString NameOf(eServerType type) { return Names.value(static_cast<int>(type) - 1); }

std::optional<eServerType> ServerTypeNamed(const QString& name) {
    if (!Names.contains(name)) return std::nullopt;
    return static_cast<eServerType>(Names.indexOf(name) + 1);
}
