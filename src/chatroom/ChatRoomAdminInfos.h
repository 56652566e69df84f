#pragma once

#include <QList>
#include <QString>

#include "protocol/Object.h"

class ResponseListenerContainer;

// The administrators of a star: its co-creators, its moderators and, last, its ambassador.
struct ChatRoomAdminInfos {
    struct AdminInfo {
        static AdminInfo ParseEntry(const protocol::Object& row);
        QString photoURL;
        QString userName;
        qint64 midx = 0;
        int permission = 3;
        int Flag = 0;
    };

    static ChatRoomAdminInfos Parse(const protocol::Object& data);
    const AdminInfo* MidxToAdminInfo(qint64 midx) const;
    // Takes the member's place, or a new one at the end.
    void Upsert(const AdminInfo& admin);

    QList<AdminInfo> adminInfos;
};

namespace chatroom {

inline constexpr int kCocreatorMax = 4;
inline constexpr int kModeratorMax = 7;

// The star that administrator requests are about: the chat party's inside one, else the party room's.
QString StarOfRoom();
bool IsAmbassador();
bool isAdmin();
bool isExistStarName();

void Send_PACKET_ADMIN_INFO();
// 1 co-creator, 2 moderator; 1 adds, 0 removes.
void Send_PACKET_ADMIN_UPDATE(const QList<qint64>& targetMidx, int adminType, int changeType);
void Send_PACKET_CHAT_PERMISSION(qint64 modifierID, qint64 targetMidx, int permission);

void DoInitListener_ChatRoomAdmins(ResponseListenerContainer& listeners);

}  // namespace chatroom
