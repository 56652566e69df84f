/*
 * Finds the open chat screen, reads the room's administrators and formats message times in the
 * user's locale.
 */
#include "world/rooms/PartyManager.h"

#include <QLocale>

#include "engine/Clock.h"
#include "net/ServerInstance.h"
#include "protocol/Message.h"
#include "world/rooms/PartyMaister.h"

CurrentChat* PartyManager::GetCurrentChat() {
    for (CurrentChat* screen :
         {PartyMaister::PrivateChat().CurrentChat.data(), PartyMaister::ChatParty().CurrentChat.data()})
        if (engine::IsAlive(screen)) return screen;
    return nullptr;
}

void PartyManager::UpdateCurrentRoomAdministratorMap() {
    if (const platform::RoomPtr room = ServerInstance::Instance()->LastJoinedRoom())
        AdministratorMap.Parse(room->variables.Get(protocol::RoomVariable::Administrators));
}

QString PartyManager::SetTimeStamp(qint64 msgTimeStamp) {
    // A 12-hour clock: 15:05 becomes 03:05 with the afternoon mark.
    return QLocale().toString(QDateTime::fromMSecsSinceEpoch(msgTimeStamp), "hh:mm AP");
}

QString PartyManager::SetLastMessageTimeStamp(qint64 timeStamp) {
    const QDate day = QDateTime::fromMSecsSinceEpoch(timeStamp).date();
    // Decided by calendar day, not by age: at 00:05 a message of 23:58 already shows its date,
    // while one of 00:01 shows its time.
    return day == engine::Clock::Get().Today() ? SetTimeStamp(timeStamp) : QLocale().toString(day, "MMMM dd");
}
