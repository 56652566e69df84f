#pragma once

#include "game/Session.h"

#include <map>

namespace backend {

struct Room {
    qint32 id = 0;
    QString name;
    /// The star whose party room this is; none for the lobby.
    const Star* star = nullptr;
    protocol::Object variables;
    std::vector<Session*> users;
};

/// The lobby and the stars' party rooms: who is in them, and what each user is told of the others.
class Rooms : public QObject {
    Q_OBJECT

public:
    explicit Rooms(const Catalogue& catalogue);

    Room* Find(const QString& name);
    Room& Of(const Star& star) { return rooms.at(star.name); }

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

private:
    void Announce(Session& newcomer);

    std::map<QString, Room> rooms;
};

}  // namespace backend
