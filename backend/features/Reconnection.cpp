/*
 * Remembers where each member was so that a returning app can be sent back there. The room signals
 * write one row per member into the places table, and ReplyWithPlace reads it on reconnection. A
 * chat party that can be rejoined takes precedence over that row. The reply names a room and,
 * where one is known, a position; entering the room is left to a later request.
 */
#include "Server.h"
#include "features/ChatParties.h"
#include "protocol/Message.h"

namespace backend {
namespace {

using namespace protocol;

/// Runs on joining, when there is no position yet, and again on leaving.
void RememberPlace(Server& server, const Session& user) {
    // Gives a null value for a variable that is unset, not a double, or not finite, so the table
    // holds a usable number or NULL.
    const auto coordinate = [&](Name name) {
        const double* value = user.variables.Get(name).If<double>();
        return value && std::isfinite(*value) ? *value : QVariant();
    };
    // A chat party is entered only by a request of its own, and a position in it means nothing in the party room.
    const bool isChatParty = user.room->group == RoomGroup::StarChat;
    const auto position = [&](Name name) { return isChatParty ? QVariant() : coordinate(name); };
    // This runs inside the signals for joining and leaving, so a database error is logged and goes
    // no further; the member's move is not disturbed by it.
    try {
        // The member is the primary key, so leaving overwrites what joining wrote. For a chat
        // party the star's name is stored, which is the name of its party room: if the chat party
        // has closed by the time the member returns, that room is offered instead.
        server.database.Run("REPLACE INTO places VALUES (?, ?, ?, ?, ?)",
                            {user.midx, isChatParty ? user.room->star->name : user.room->name,
                             position(UserVariable::x), position(UserVariable::y), position(UserVariable::z)});
    } catch (const std::exception& error) {
        qWarning() << "cannot remember where member" << user.midx << "was:" << error.what();
    }
}

enum RoomType { LobbyType = 0, PartyRoomType = 1, ChatPartyType = 2 };

void ReplyWithPlace(Server& server, const Request& request) {
    // A connection that was lost in a chat party that is still open comes back to it, without a position.
    if (const std::optional<QString> party = ChatPartyToRejoin(server, request.session.midx)) {
        return request.Reply(Object()
                                 .PutInt(Flag::FLAG_RESULT, 1)
                                 .PutInt(Flag::FLAG_STATE, 1)
                                 .PutInt(Flag::FLAG_ROOM_TYPE, ChatPartyType)
                                 .PutText(Flag::FLAG_ROOM_NAME, *party));
    }
    // A member without a row yields an empty one here, and value(0) below then gives an empty room
    // name instead of reading out of range.
    const Database::Row place =
        server.database.Run("SELECT room, x, y, z FROM places WHERE midx = ?", {request.session.midx}).value(0);
    const Room* room = server.rooms.Find(place.value(0).toString());
    Object reply;
    // A remembered room that can no longer be found gives the result 0 and no further keys.
    reply.PutInt(Flag::FLAG_RESULT, room ? 1 : 0);
    if (room) {
        // One missing coordinate is enough to count as no position. The position object is still
        // sent, with 0 for what is missing, so the state, 0 with a position and 1 without, tells
        // whether to use it.
        const bool hasPosition = std::ranges::none_of(place, &QVariant::isNull);
        reply.PutInt(Flag::FLAG_STATE, hasPosition ? 0 : 1)
            .PutInt(Flag::FLAG_ROOM_TYPE, room->star ? PartyRoomType : LobbyType)
            .PutText(Flag::FLAG_ROOM_NAME, room->name)
            .PutObject(Flag::FLAG_POSITION, Object()
                                                .PutFloat(Flag::FLAG_X, place[1].toFloat())
                                                .PutFloat(Flag::FLAG_Y, place[2].toFloat())
                                                .PutFloat(Flag::FLAG_Z, place[3].toFloat()));
    }
    request.Reply(reply);
}

}  // namespace

void AddReconnection(Server& server) {
    server.database.Run(R"(CREATE TABLE IF NOT EXISTS places (
        midx INTEGER PRIMARY KEY REFERENCES members, room TEXT NOT NULL, x REAL, y REAL, z REAL))");
    const auto remember = [&server](const Session& user) { RememberPlace(server, user); };
    // Saving on joining as well replaces the previous room at once, along with its position, which
    // would be wrong in the new one. On leaving, the session must still point to its room, since
    // RememberPlace reads it.
    QObject::connect(&server.rooms, &Rooms::Joined, remember);
    QObject::connect(&server.rooms, &Rooms::Leaving, remember);

    // These two requests get an empty reply and change nothing on the server.
    const auto acknowledge = [](const Request& request) { request.Reply(); };
    server.commands.Add(Packet::PACKET_RECONNECTION, {server.Bind(ReplyWithPlace)});
    server.commands.Add(Packet::PACKET_USER_APPEAR, {acknowledge});
    server.commands.Add(Packet::PACKET_USER_DISAPPEAR, {acknowledge});
}

}  // namespace backend
