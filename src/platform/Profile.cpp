/*
 * Creates the folder of a profile with access for its owner alone, and turns a profile name into a
 * path.
 */
#include "platform/Profile.h"

#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>

#include "engine/Guard.h"

namespace platform {

Profile::Profile(QString path) : folder(std::move(path)) {
    if (!QDir().mkpath(folder) ||
        !QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        throw engine::Error("Cannot make the profile folder " + folder);
}

QString Profile::FolderOf(const QString& name) {
    // The whole name must match, so "a/b" and ".." are refused and the result stays directly under
    // profiles/.
    if (!QRegularExpression(QRegularExpression::anchoredPattern("[A-Za-z0-9_-]{1,40}")).match(name).hasMatch())
        throw engine::Error("A profile name is 1 to 40 letters, digits, '_' or '-'.");
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/quovara/profiles/" + name;
}

}  // namespace platform
