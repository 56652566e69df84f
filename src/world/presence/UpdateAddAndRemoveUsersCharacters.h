#pragma once

#include <QHash>

#include "platform/gameclient/Entities.h"

// Keeps the latest proximity lists of each room, and spawns and removes avatars by those of the current one.
class UpdateAddAndRemoveUsersCharacters {
public:
    void UpdateUserList(const platform::ProximityListEvent& event);
    void UpdateCharacters();
    void SetSkip(bool skip) { _isSkip = skip; }
    // Lists that outlived a visit would bring back users who have gone since.
    void ForgetRooms() { _AOIUserContainer.clear(); }

private:
    struct AOIUsersInfo {
        QList<platform::UserPtr> addUsers;
        QList<platform::UserPtr> removeUsers;
    };

    QHash<qint32, AOIUsersInfo> _AOIUserContainer;
    bool _isSkip = false;
};
