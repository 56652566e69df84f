#pragma once

#include <QString>

#include "engine/Service.h"

namespace platform {

// The folder that stands for one device: everything the app stores lies in it, readable by its owner only.
class Profile : public engine::Service<Profile> {
public:
    // Makes the folder when it is not there; throws when that fails.
    explicit Profile(QString folder);

    // The folder of a named profile under the user's data directory. Throws for a name that is not a plain word.
    static QString FolderOf(const QString& name);

    const QString& Folder() const { return folder; }
    QString PathOf(const QString& relative) const { return folder + '/' + relative; }

private:
    QString folder;
};

}  // namespace platform
