#pragma once

#include <QHash>
#include <QStringList>

#include "engine/Service.h"

namespace platform {

// The addresses and keys of this installation, by "section/key". content/settings.ini lists them all.
class Settings : public engine::Service<Settings> {
public:
    // Reads INI files; a later one overrides an earlier. Throws for a file that cannot be read.
    explicit Settings(const QStringList& files);

    QString Text(const QString& key) const { return values.value(key); }
    void Set(const QString& key, const QString& value) { values.insert(key, value); }

private:
    QHash<QString, QString> values;
};

}  // namespace platform
