/*
 * Derives a room's type from its group id, ignoring case, by list position.
 */
#include "world/rooms/RoomInfo.h"

RoomInfo RoomInfo::Of(const platform::Room& room) {
    static const QStringList Groups{"lobby", "partyroom", "starchat"};  // in the order of RoomType
    return {static_cast<RoomType>(Groups.indexOf(room.groupId.toLower())), room.name, room.id};
}
