#include "chatroom/RoomAdminInfo.h"

#include "protocol/Keys.h"

void RoomAdminInfo::AdminInfoMap::Parse(const protocol::Value& variable) {
    if (variable.IsNull()) return;
    admins.clear();
    for (const protocol::Object& admin : variable.As<QList<protocol::Object>>())
        admins.insert(admin.GetLong(Flag::FLAG_USER_MIDX), eAdminType{admin.GetInt(Flag::FLAG_USER_ADMIN_TYPE)});
}
