/*
 * Gives the administrator commands that disturb a running backend: they end sessions, push
 * hand-written messages, override room variables, leave requests unanswered and take HTTP services
 * down. AddFaults binds the handlers to their usage lines. A handler gets its arguments as
 * strings, acts on the shared server at once, throws Failure when an argument does not fit, and
 * returns an empty string on success. Typed values pass through ParseValue.
 */
#include "Server.h"

namespace backend {
namespace {

using namespace protocol;

/// "int:5", "text:Hello"
Value ParseValue(const QString& argument) {
    // Takes all that follows the first colon, so "text:a:b" yields "a:b".
    const QString text = argument.section(':', 1);
    switch (ParseChoice(argument.section(':', 0, 0), {"text", "bool", "int", "long", "double"})) {
    case 0: return text;
    case 1: return ParseChoice(text, {"false", "true"}) == 1;
    case 2: return static_cast<qint32>(ParseNumber(text, std::numeric_limits<qint32>::min()));
    case 3: return ParseNumber(text, std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max());
    default:
        bool isNumber = false;
        const double number = text.toDouble(&isNumber);
        if (!isNumber) throw Failure(QString("\"%1\" is not a number").arg(text));
        return number;
    }
}

Session& OnlineSession(const Server& server, const QString& member) {
    Session* session = server.game.SessionOf(server.members.Get(member).midx);
    if (!session) throw Failure(member + " is not signed in");
    return *session;
}

QString Drop(Server& server, const QStringList& arguments) {
    // The word "all" is tested before any member lookup. With nobody signed in it yields an empty
    // list, and nothing happens.
    const std::vector<Session*> sessions =
        arguments[0] == "all" ? server.game.Sessions() : std::vector{&OnlineSession(server, arguments[0])};
    for (Session* session : sessions) session->End(arguments.value(1, "dropped by the administrator"));
    return {};
}

QString Push(Server& server, const QStringList& arguments) {
    Object params;
    // The value keeps later equals signs: "K=text:a=b" gives key K and text "a=b". Parsing ends
    // before the first push, so a bad pair sends nothing.
    for (const QString& pair : arguments.mid(2)) params.Put(pair.section('=', 0, 0), ParseValue(pair.section('=', 1)));
    for (const QString& command : arguments[1].split(',')) OnlineSession(server, arguments[0]).Push(command, params);
    return {};
}

QString SetRoomVariable(Server& server, const QStringList& arguments) {
    Room* room = server.rooms.Find(arguments[0]);
    if (!room) throw Failure("there is no room " + arguments[0]);
    const Value value = ParseValue(arguments[2]);
    const Value& old = room->variables.Get(arguments[1]);
    // A null old value fixes no type, so any is accepted. Otherwise an int variable takes "int:5"
    // but refuses "long:5".
    if (!old.IsNull() && old.GetType() != value.GetType())
        throw Failure(QString("%1 is of type %2").arg(arguments[1], TypeName(old.GetType())));
    server.rooms.SetVariable(*room, arguments[1], value);
    return {};
}

QString SetFault(Server& server, const QStringList& arguments) {
    if (arguments[1] == "off") {
        server.game.faults.remove(arguments[0]);
    } else {
        // The position in this list becomes the Fault value, so the list must follow the enum's
        // order.
        server.game.faults[arguments[0]] = static_cast<GameServer::Fault>(
            ParseChoice(arguments[1], {"ignore", "disconnect", "disconnect-after", "off"}));
    }
    return {};
}

QString SetService(Server& server, const QStringList& arguments) {
    server.http.SetDown(arguments[0], ParseChoice(arguments[1], {"up", "down"}) == 1);
    return {};
}

}  // namespace

void AddFaults(Server& server) {
    Admin& admin = server.admin;
    admin.Add("drop MEMBER|all [REASON]", "end a member's connection, or all", server.Bind(Drop));
    admin.Add("push MEMBER COMMAND,... [KEY=TYPE:VALUE]...",
              "send commands to a member's app; the types are text, bool, int, long and double", server.Bind(Push));
    admin.Add("room-variable ROOM NAME TYPE:VALUE", "set a room variable until the backend stops",
              server.Bind(SetRoomVariable));
    admin.Add("fault COMMAND|Login|JoinRoom|LeaveRoom ignore|disconnect|disconnect-after|off",
              "leave such requests unanswered, or end the connection at them or right after answering them",
              server.Bind(SetFault));
    admin.Add("service account|cdn|gateway|patch|store|site up|down", "make an HTTP service answer 503",
              server.Bind(SetService));
}

}  // namespace backend
