#pragma once

#include "app/GameTypes.h"
#include "platform/gameclient/Entities.h"

struct RoomInfo {
    // A room's group id is the name of its type.
    static RoomInfo Of(const platform::Room& room);

    RoomType myRoomType = RoomType::None;
    QString myRoomName;
    int myRoomId = -1;
};
