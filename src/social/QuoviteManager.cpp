/*
 * Keeps records of users by member index and fetches one user's data from the server. Lookups
 * through GetQuovite renew a record's access time, and ClearOldQuovites drops records by that
 * time. The request is separate from the records: profile::Send_PACKET_USER_DATA stores one
 * callback, and ExecuteUserDataDelegate hands it the result.
 */
#include "social/QuoviteManager.h"

#include "engine/Clock.h"
#include "net/ServerInstance.h"

namespace {

QDateTime Now() { return engine::Clock::Get().UtcNow(); }

}  // namespace

UserData UserData::ParseSRVObject(const protocol::Object& packet) {
    // The values fill the fields by position, so their order must follow the declaration of
    // UserData.
    return {packet.GetText("userName"),    packet.GetLong("userId"),
            packet.GetText("userPicture"), packet.GetInt("userRelationship"),
            packet.GetText("eventStar"),   packet.GetText("ultimateStar"),
            packet.GetInt("admin"),        packet.GetText("adminStar")};
}

QuoviteManager::Quovite::Quovite() : LastIndexedTime(Now()) {}

// The access time starts at the epoch, so a record added from this and not looked up since counts
// as old at the next ClearOldQuovites.
QuoviteManager::Quovite::Quovite(const UserData& data)
    : userMidx(data.userId),
      userName(data.userName),
      userPhotoURL(data.userPicture),
      userRelationShip(data.userRelationship),
      ultimateStarName(data.ultimateStarName),
      eventStarName(data.eventStarName),
      adminStarName(data.adminStarName),
      adminPermissionType(static_cast<eAdminType>(data.adminPermissionType)),
      LastIndexedTime(QDateTime::fromMSecsSinceEpoch(0, Qt::UTC)) {}

void QuoviteManager::Quovite::CopyData(const Quovite& other) {
    const QDateTime kept = LastIndexedTime;
    *this = other;
    LastIndexedTime = kept;
}

void QuoviteManager::AddQuovite(qint64 midx, const QString& name, const QString& photo) {
    // A known user gets only the new name and picture; relation, stars and access time stay.
    if (auto found = QuoviteList.find(midx); found != QuoviteList.end()) {
        found->userName = name;
        found->userPhotoURL = photo;
        return;
    }
    Quovite record;
    record.userMidx = midx;
    record.userName = name;
    record.userPhotoURL = photo;
    QuoviteList.insert(midx, record);
}

void QuoviteManager::AddQuovite(const Quovite& record) {
    auto found = QuoviteList.find(record.userMidx);
    if (found == QuoviteList.end()) return void(QuoviteList.insert(record.userMidx, record));
    // CopyData leaves the access time alone, so this value survives the copy below.
    found->LastIndexedTime = Now();
    found->CopyData(record);
}

std::optional<QuoviteManager::Quovite> QuoviteManager::GetQuovite(qint64 searchingMidx) {
    auto found = QuoviteList.find(searchingMidx);
    if (found == QuoviteList.end()) return std::nullopt;
    found->LastIndexedTime = Now();
    return *found;
}

std::optional<QList<QuoviteManager::Quovite>> QuoviteManager::GetQuovites(const QList<qint64>& searchingMidxs) {
    QList<Quovite> records;
    bool isMissing = false;
    // A missing user does not end the loop, so the others still have their access time renewed. An
    // empty request gives an empty list, not none.
    for (const qint64 midx : searchingMidxs) {
        if (const std::optional<Quovite> record = GetQuovite(midx))
            records.append(*record);
        else
            isMissing = true;
    }
    return isMissing ? std::nullopt : std::optional(records);
}

void QuoviteManager::ClearOldQuovites() {
    const QDateTime now = Now();
    // Removing from the hash would upset the loop over it, so the indexes are gathered first. With
    // 3600 seconds, an age of 3600000 ms is dropped and 3599999 ms is kept.
    QList<qint64> old;
    for (const Quovite& record : std::as_const(QuoviteList))
        if (record.LastIndexedTime.msecsTo(now) >= qint64(updateDueTime * 1000)) old.append(record.userMidx);
    for (const qint64 midx : old) QuoviteList.remove(midx);
}

void QuoviteManager::ExecuteUserDataDelegate(const std::optional<UserData>& data) {
    if (!UserDataDelegate) return;
    UserDataDelegate(data);
    UserDataDelegate = nullptr;
}

void profile::Send_PACKET_USER_DATA(qint64 midx, QuoviteManager::AfterPacketReceivedDelegate callback) {
    // The callback is stored before sending so that the reply finds it.
    QuoviteManager::Instance()->SetUserDataDelegate(std::move(callback));
    ServerInstance::Instance()->ExtensionSend(
        protocol::Object().PutLong("userId", midx).PutText(Flag::FLAG_COMMAND, Packet::PACKET_USER_DATA), true);
}
