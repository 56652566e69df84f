#pragma once

#include "chatparty/CurrentChat.h"
#include "chatroom/RoomAdminInfo.h"

// What the chat screens and the room screens share.
class PartyManager {
public:
    // The open direct-message screen, else the open chat party's, else null.
    static CurrentChat* GetCurrentChat();

    // A room without the variable keeps the last room's administrators.
    void UpdateCurrentRoomAdministratorMap();
    bool CheckIsRoomAdministrator(qint64 midx) const { return AdministratorMap.SearchAdmin(midx); }
    bool CheckIsLastRoomAdministrator(qint64 midx) const { return AdministratorMap.CheckIsLastAdmin(midx); }

    // Time stamps are the server's milliseconds; the texts are in local time.
    static QString SetTimeStamp(qint64 msgTimeStamp);
    static QString SetLastMessageTimeStamp(qint64 timeStamp);
    // Whether a message's row shows its time.
    static bool SetTimeStampSwitch(bool isNewChat, bool isSameTimeStamp, bool isTimeUseSamePerson) {
        return isNewChat || !isSameTimeStamp || !isTimeUseSamePerson;
    }

    RoomAdminInfo::AdminInfoMap AdministratorMap;
};
