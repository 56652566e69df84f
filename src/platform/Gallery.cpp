/*
 * Saves pictures as PNG files in an album folder of the profile. Save() makes the folder at once,
 * which decides the permission, and leaves encoding and writing to a background task.
 */
#include "platform/Gallery.h"

#include <QDir>

#include "platform/Profile.h"

namespace platform::Gallery {
namespace {

QString WriteUnderFreeName(const QImage& picture, const QDir& album, const QFileInfo& wanted) {
    for (int number = 1;; ++number) {
        const QString suffix = number == 1 ? QString() : ' ' + QString::number(number);
        QFile file(album.filePath(wanted.completeBaseName() + suffix + ".png"));
        // Making the file is what claims the name, so two saves at once cannot take the same.
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            // Only a taken name is worth another number. Any other failure would repeat for every
            // number and the loop would not end.
            if (file.exists()) continue;
            return {};
        }
        if (picture.save(&file, "PNG") && file.flush()) return file.fileName();
        // Removes the partly written file, which also frees its name.
        file.remove();
        return {};
    }
}

}  // namespace

QString NameOf(Permission permission) { return permission == Permission::Granted ? "Granted" : "Denied"; }

Saving Save(const QImage& picture, const QString& album, const QString& fileName) {
    const QString folder = Profile::Get().PathOf("Gallery/" + album);
    if (!QDir().mkpath(folder)) return {Permission::Denied, engine::Future<QString>::Resolved({})};
    return {Permission::Granted,
            engine::InBackground([=] { return WriteUnderFreeName(picture, folder, QFileInfo(fileName)); })};
}

}  // namespace platform::Gallery
