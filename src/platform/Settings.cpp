/*
 * Merges INI files into one table of text values, in the order given.
 */
#include "platform/Settings.h"

#include <QFileInfo>
#include <QSettings>

#include "engine/Guard.h"

namespace platform {

Settings::Settings(const QStringList& files) {
    for (const QString& file : files) {
        const QSettings ini(file, QSettings::IniFormat);
        for (const QString& key : ini.allKeys()) values.insert(key, ini.value(key).toString());
        // QSettings reports no error for a file that does not exist, so readability is tested as
        // well.
        if (!QFileInfo(file).isReadable() || ini.status() != QSettings::NoError)
            throw engine::Error("Cannot read the settings file " + file);
    }
}

}  // namespace platform
