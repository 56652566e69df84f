#pragma once

#include <QDateTime>
#include <QHash>
#include <functional>
#include <optional>

#include "app/Singleton.h"
#include "protocol/Object.h"

// Another user as PACKET_USER_DATA tells of one. The keys are the wire's own.
struct UserData {
    // Throws protocol::TypeError for a key of the wrong type.
    static UserData ParseSRVObject(const protocol::Object& packet);

    QString userName;
    qint64 userId = 0;
    QString userPicture;
    qint32 userRelationship = 0;
    QString eventStarName;
    QString ultimateStarName;
    qint32 adminPermissionType = 4;
    QString adminStarName;
};

// The users that the app knows of, by member index; in practice the signed-in user alone. Also the one pending
// callback of the user data request.
class QuoviteManager : public Singleton<QuoviteManager> {
public:
    enum class eAdminType { Creator = 0, CoCreator = 1, Moderator = 2, NormalUser = 3, None = 4 };

    struct Quovite {
        Quovite();
        explicit Quovite(const UserData& data);
        // Every field but the access time.
        void CopyData(const Quovite& other);

        qint64 userMidx = -1;
        QString userName;
        QString userPhotoURL;
        qint32 userRelationShip = -1;
        QString ultimateStarName;
        QString eventStarName;
        QString adminStarName;
        eAdminType adminPermissionType = eAdminType::None;
        QDateTime LastIndexedTime;
    };
    // Gets the parsed reply, or none when the server refused.
    using AfterPacketReceivedDelegate = std::function<void(const std::optional<UserData>&)>;

    // An existing record keeps its access time.
    void AddQuovite(qint64 midx, const QString& name, const QString& photo);
    void AddQuovite(const Quovite& record);
    // Moves the access time of what it finds to now.
    std::optional<Quovite> GetQuovite(qint64 searchingMidx);
    // None when any is missing.
    std::optional<QList<Quovite>> GetQuovites(const QList<qint64>& searchingMidxs);
    // Drops the records looked at last an hour ago or more.
    void ClearOldQuovites();

    void SetUserDataDelegate(AfterPacketReceivedDelegate callback) { UserDataDelegate = std::move(callback); }
    // Runs the pending callback once, if there is one.
    void ExecuteUserDataDelegate(const std::optional<UserData>& data);

    double updateDueTime = 3600;

private:
    QHash<qint64, Quovite> QuoviteList;
    AfterPacketReceivedDelegate UserDataDelegate;
};

namespace profile {
// Asks the server about a user; the reply goes to `callback`, which replaces any pending one.
void Send_PACKET_USER_DATA(qint64 midx, QuoviteManager::AfterPacketReceivedDelegate callback);
}  // namespace profile
