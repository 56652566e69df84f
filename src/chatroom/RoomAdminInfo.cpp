#include "chatroom/RoomAdminInfo.h"

#include "app/Logger.h"
#include "protocol/Keys.h"

void RoomAdminInfo::AdminInfoMap::Parse(const protocol::Value& variable) {
    if (variable.IsNull()) return;
    // Read whole before anything changes: the rights that the screens show stand on this map.
    QHash<qint64, eAdminType> read;
    try {
        for (const protocol::Object& admin : variable.As<QList<protocol::Object>>("Administrators"))
            read.insert(admin.GetLong(Flag::FLAG_USER_MIDX), eAdminType{admin.GetInt(Flag::FLAG_USER_ADMIN_TYPE)});
    } catch (const protocol::TypeError& error) {
        Logger::Log(QString("The room's Administrators were not read, the last ones stay: ") + error.what(),
                    LogLevel::ERROR);
        return;
    }
    admins = std::move(read);
}
