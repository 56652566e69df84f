#pragma once

#include <QHash>

#include "protocol/Object.h"

enum class eAdminType { Creator = 0, CoCreator = 1, Moderator = 2, NormalUser = 3, None = 4 };

namespace RoomAdminInfo {

// A room's administrators by member index.
struct AdminInfoMap {
    // Reads the room variable; without one, or with a damaged one (logged), nothing changes.
    void Parse(const protocol::Value& variable);

    bool SearchAdmin(qint64 midx) const { return admins.contains(midx); }
    bool CheckIsLastAdmin(qint64 midx) const { return admins.size() == 1 && SearchAdmin(midx); }

    QHash<qint64, eAdminType> admins;
};

}  // namespace RoomAdminInfo
