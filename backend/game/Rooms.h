#pragma once

#include "game/Session.h"
#include "protocol/Name.h"

#include <functional>

#include <map>

namespace backend {

/// The wire's names of the kinds of room.
namespace RoomGroup {
inline constexpr protocol::Name Lobby = u"Lobby";
inline constexpr protocol::Name PartyRoom = u"PartyRoom";
inline constexpr protocol::Name StarChat = u"StarChat";
}  // namespace RoomGroup

struct Room {
    qint32 id = 0;
    QString name;
    QString group;
    /// The star whose party room or chat party this is; none for the lobby.
    const Star* star = nullptr;
    protocol::Object variables;
    std::vector<Session*> users;
    /// Whether the user may join. Unset, anyone with a character may.
    std::function<bool(Session& user)> admits;
};

/// The lobby and the stars' party rooms: who is in them, and what each user is told of the others.
class Rooms : public QObject {
    Q_OBJECT

public:
    explicit Rooms(const Catalogue& catalogue);

    Room* Find(const QString& name);
    Room& Of(const Star& star) { return rooms.at(star.name); }
    /// The star's party room and its chat parties.
    std::vector<Room*> RoomsOf(const Star& star);

    /// A room that lasts until Close, under a name that no other room has.
    Room& Open(const QString& name, const QString& group, const Star& star);
    /// Everyone in the room leaves it, as if they had left themselves, without being told; then it is gone.
    void Close(Room& room);

    /// Leaves the user's current room first.
    void Join(Session& user, Room& room, const QString& characterName);
    void Leave(Session& user);

    void SetUserVariables(Session& user, const protocol::Object& variables);
    void SendPublicMessage(const Session& sender, const QString& text);
    /// One event for each variable, since the app applies only one from an event. An unchanged value sends none.
    void SetVariable(Room& room, const QString& name, const protocol::Value& value);

Q_SIGNALS:
    void Joined(backend::Session& user);
    /// The user's room and variables are still in place.
    void Leaving(backend::Session& user);
    /// After SetVariable changed a value.
    void VariableChanged(backend::Room& room, const QString& name);

private:
    void Announce(Session& newcomer);

    Room& Add(const QString& name, const QString& group, const Star* star);

    std::map<QString, Room> rooms;
    qint32 lastId = -1;
};

}  // namespace backend
