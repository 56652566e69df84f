#pragma once

#include "protocol/Name.h"
#include "protocol/Object.h"

namespace protocol {

/// What a frame is about. docs/protocol.md lists the fields of each.
enum class Op : qint32 {
    // Client to server
    Login = 1,
    JoinRoom = 2,
    LeaveRoom = 3,
    ExtensionRequest = 4,
    SetUserVariables = 5,
    SendPublicMessage = 6,

    // Server to client
    LoggedIn = 101,
    LoginError = 102,
    RoomJoined = 103,
    RoomJoinError = 104,
    RoomCreationError = 105,
    RoomLeft = 106,
    ExtensionResponse = 107,
    UserVariables = 108,
    RoomVariables = 109,
    ProximityList = 110,
    PublicMessage = 111,
    Goodbye = 112,
};

/// The keys of a frame's own object.
namespace Field {
inline constexpr Name op = u"op";
inline constexpr Name added = u"added";
inline constexpr Name command = u"cmd";
inline constexpr Name group = u"group";
inline constexpr Name id = u"id";
inline constexpr Name name = u"name";
inline constexpr Name params = u"params";
inline constexpr Name reason = u"reason";
inline constexpr Name removed = u"removed";
inline constexpr Name room = u"room";
inline constexpr Name text = u"text";
inline constexpr Name user = u"user";
inline constexpr Name variables = u"vars";
inline constexpr Name zone = u"zone";
}  // namespace Field

/// The user variables that make up an avatar's presence.
namespace UserVariable {
inline constexpr Name x = u"x";
inline constexpr Name y = u"y";
inline constexpr Name z = u"z";
inline constexpr Name rot = u"rot";
inline constexpr Name action = u"action";
inline constexpr Name body = u"body";
}  // namespace UserVariable

namespace RoomVariable {
inline constexpr Name Administrators = u"Administrators";
inline constexpr Name StreamingAdminList = u"StreamingAdminList";
inline constexpr Name FandomVita = u"FandomVita";
inline constexpr Name UserCount = u"UserCount";
inline constexpr Name StreamingDuration = u"StreamingDuration";
inline constexpr Name TimeUntilNextCheck = u"TimeUntilNextCheck";
// Of a chat party
inline constexpr Name ChatAdminList = u"ChatAdminList";
inline constexpr Name ChatDuration = u"ChatDuration";
}  // namespace RoomVariable

/// The room id that stands for the zone, or for no room.
inline constexpr qint32 noRoom = -1;

inline Object MakeMessage(Op op) {
    Object message;
    message.PutInt(Field::op, static_cast<qint32>(op));
    return message;
}

inline Op OpOf(const Object& message) { return static_cast<Op>(message.GetInt(Field::op)); }

}  // namespace protocol
