#pragma once

#include "protocol/Object.h"

#include <memory>

namespace platform {

struct EntryPoint {
    double x = 0;
    double y = 0;
    double z = 0;
};

/// A user of the game server. The client keeps `variables` current for as long as the user is in range.
struct User {
    /// The same for as long as the user's connection lasts.
    qint32 id = -1;
    QString name;
    bool isItMe = false;
    protocol::Object variables;
    /// Where the user stood on coming into range.
    EntryPoint entryPoint;
};

/// A room that the own user has joined. The client keeps `variables` current until it is left.
struct Room {
    qint32 id = -1;
    QString name;
    QString groupId;
    protocol::Object variables;
};

using UserPtr = std::shared_ptr<const User>;
using RoomPtr = std::shared_ptr<const Room>;

/// Reasons for a lost connection. A server that ends one on purpose gives a reason of its own.
namespace DisconnectionReason {
inline const QString manual = QStringLiteral("manual");
inline const QString unknown = QStringLiteral("unknown");
}  // namespace DisconnectionReason

struct ConnectionEvent {
    bool success = false;
};

struct ConnectionLostEvent {
    QString reason;
};

struct LoginEvent {
    UserPtr user;
};

/// A refused zone login, room join or room creation.
struct ErrorEvent {
    QString errorMessage;
};

struct RoomJoinEvent {
    RoomPtr room;
};

struct ExtensionResponseEvent {
    QString cmd;
    protocol::Object params;
};

struct UserVariablesEvent {
    UserPtr user;
    QStringList changedVars;
};

struct RoomVariablesEvent {
    RoomPtr room;
    QStringList changedVars;
};

struct ProximityListEvent {
    RoomPtr room;
    QList<UserPtr> addedUsers;
    QList<UserPtr> removedUsers;
};

struct PublicMessageEvent {
    RoomPtr room;
    UserPtr sender;
    QString message;
};

}  // namespace platform
