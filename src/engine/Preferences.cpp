/*
 * Clears stored keys except those spared, and saves the rest; a failed save only logs a warning.
 */
#include "engine/Preferences.h"

#include <QFile>

namespace engine {

void Preferences::Clear(const QStringList& except) {
    for (const QString& key : store.allKeys())
        if (!except.contains(key)) store.remove(key);
}

void Preferences::Save() {
    store.sync();
    // After the sync, which may create the file.
    QFile::setPermissions(store.fileName(), QFile::ReadOwner | QFile::WriteOwner);
    if (store.status() != QSettings::NoError) qWarning() << "Cannot save the preferences to" << store.fileName();
}

}  // namespace engine
