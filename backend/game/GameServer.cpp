/*
 * Accepts client connections and takes each from login to removal, passing its messages to the
 * rooms or to the command table. Login names the device, while JoinRoom also demands a midx, which
 * Login does not set. Closing has two steps: End marks a session, and RemoveEndedSessions later
 * takes it out of its room and destroys it, so code in between checks HasEnded. Outgoing data
 * waits in the sessions until one of two timers flushes it.
 */
#include "game/GameServer.h"

#include "protocol/Message.h"

namespace backend {

using namespace protocol;
using namespace std::chrono_literals;

namespace {

/// Well under the app's 20 ms step, and long enough that a write carries dozens of updates in a crowd.
constexpr auto batchDelay = 8ms;
// Limits both the device name at login and the name of a command.
constexpr qsizetype maxNameLength = 128;

bool IsForOwnRoom(const Session& session, const Object& message) {
    return session.room && session.room->id == message.GetInt(Field::room);
}

}  // namespace

GameServer::GameServer(const Options& options, Members& members, Rooms& rooms, const Commands& commands)
    : members(members),
      rooms(rooms),
      commands(commands),
      idleTimeout(options.idleTimeout),
      messageRate(options.messageRate) {
    // No interval is set, so it stays at Qt's default of 0 and fires as soon as control returns to
    // the event loop, after the current handler has queued all its answers.
    promptTimer.setSingleShot(true);
    batchTimer.setSingleShot(true);
    batchTimer.setTimerType(Qt::PreciseTimer);
    batchTimer.setInterval(batchDelay);
    connect(&promptTimer, &QTimer::timeout, this, [this] { Flush(Pace::Prompt); });
    connect(&batchTimer, &QTimer::timeout, this, [this] { Flush(Pace::Batched); });
    connect(&listener, &QTcpServer::newConnection, this, &GameServer::Accept);
    // So a connection is closed between one and one and a quarter timeouts after it fell silent.
    idleTimer.callOnTimeout(this, &GameServer::CloseIdleSessions);
    idleTimer.start(idleTimeout / 4);
}

GameServer::~GameServer() {
    // Removal is called directly below because the queued call that End normally leads to would
    // not arrive any more once this object is gone.
    for (const auto& session : sessions) session->End("the server is shutting down");
    RemoveEndedSessions();
}

std::vector<Session*> GameServer::Sessions() const {
    std::vector<Session*> live;
    for (const auto& session : sessions) {
        if (!session->HasEnded()) live.push_back(session.get());
    }
    return live;
}

// Pass a nonzero midx: sessions that are not signed in hold zero and would match it.
Session* GameServer::SessionOf(Midx midx) const {
    const auto found = std::ranges::find_if(
        sessions, [midx](const auto& session) { return !session->HasEnded() && session->midx == midx; });
    return found == sessions.end() ? nullptr : found->get();
}

void GameServer::PushToMembers(const QString& command, const Object& params) const {
    // Encoded once for all of them.
    const QByteArray frame = EncodeFrame(
        MakeMessage(Op::ExtensionResponse).PutText(Field::command, command).PutObject(Field::params, params));
    for (const auto& session : sessions) {
        if (session->midx) session->Send(frame);
    }
}

void GameServer::Accept() {
    while (QTcpSocket* socket = listener.nextPendingConnection()) {
        // The lambdas below may keep the raw pointer, since the container owns the session through
        // a unique_ptr and its address stays the same when the container grows.
        Session* session = sessions.emplace_back(std::make_unique<Session>(++lastSessionId, socket, messageRate)).get();
        connect(session, &Session::Received, this, [this, session](const Object& message) {
            try {
                Handle(*session, message);
            } catch (const std::exception& error) {
                // A malformed message costs the sender its connection; the exception must not
                // escape into Qt's event loop.
                session->End(error.what());
            }
        });
        connect(session, &Session::FlushWanted, this, [this](Pace pace) {
            QTimer& timer = pace == Pace::Prompt ? promptTimer : batchTimer;
            // A running timer is left alone. Restarting it at each request would let a steady
            // stream of updates put off the flush for ever.
            if (!timer.isActive()) timer.start();
        });
        // Queued, because End can be called from within the session's own signal or from a loop
        // over the sessions, and removing it at once would destroy an object still in use.
        connect(session, &Session::Ended, this, &GameServer::RemoveEndedSessions, Qt::QueuedConnection);
    }
}

void GameServer::Handle(Session& session, const Object& message) {
    switch (OpOf(message)) {
    case Op::Login: return HandleUnlessFaulted(session, "Login", [&] { Login(session, message); });
    case Op::JoinRoom:
        // Set before the faults are consulted, so it holds even when the request is then ignored.
        // JoinRoom clears it after a successful join; a refused one leaves it set.
        session.isLeavingRoom = true;
        return HandleUnlessFaulted(session, "JoinRoom", [&] { JoinRoom(session, message.GetText(Field::name)); });
    case Op::LeaveRoom:
        session.isLeavingRoom = true;
        return HandleUnlessFaulted(session, "LeaveRoom", [&] {
            rooms.Leave(session);
            session.Send(MakeMessage(Op::RoomLeft));
        });
    case Op::ExtensionRequest: return RunCommand(session, message.GetObject(Field::params));
    case Op::SetUserVariables:
        // A message naming another room than the session's current one is dropped without an
        // answer, such as one sent just before a change of rooms.
        if (IsForOwnRoom(session, message)) rooms.SetUserVariables(session, message.GetObject(Field::variables));
        return;
    case Op::SendPublicMessage:
        if (IsForOwnRoom(session, message)) rooms.SendPublicMessage(session, message.GetText(Field::text));
        return;
    default: session.End("unknown operation");
    }
}

void GameServer::Login(Session& session, const Object& message) {
    const auto refuse = [&](const char* reason) {
        session.Send(MakeMessage(Op::LoginError).PutText(Field::reason, reason));
    };
    const QString device = message.GetText(Field::name);
    if (!session.device.isEmpty()) return refuse("already logged in");
    if (message.GetText(Field::zone) != zoneName) return refuse("no such zone");
    if (device.isEmpty() || device.size() > maxNameLength) return refuse("bad user name");

    // The newest connection of a device wins. The loop runs before this session takes the name, or
    // it would end itself as well.
    for (Session* other : Sessions()) {
        if (other->device == device) other->End("this device connected again");
    }
    session.device = device;
    session.Send(MakeMessage(Op::LoggedIn)
                     .PutObject(Field::user, Object().PutInt(Field::id, session.id).PutText(Field::name, device)));
}

void GameServer::JoinRoom(Session& session, const QString& name) {
    const auto refuse = [&](const char* reason) {
        session.Send(MakeMessage(Op::RoomJoinError).PutText(Field::reason, reason));
    };
    if (!session.midx) return refuse("not signed in");
    const Member member = members.Get(session.midx);
    if (!member.HasCharacter()) return refuse("sign-up is not complete");
    Room* room = rooms.Find(name);
    if (!room) return refuse("no such room");
    // A room without an admits function is open to each member who got this far.
    if (room->admits && !room->admits(session)) return refuse("not admitted");
    session.canBeSignedOut = true;
    rooms.Join(session, *room, member.name);
    session.isLeavingRoom = false;
}

void GameServer::RunCommand(Session& session, const Object& params) {
    const QString* command = params.Get(Flag::FLAG_COMMAND).If<QString>();
    // Logged but not answered, as a refusal goes out under the command's name. The same object
    // holds that name and the handler's arguments.
    if (!command || command->size() > maxNameLength)
        qInfo() << "session" << session.id << "sent a request without a command";
    else
        HandleUnlessFaulted(session, *command, [&] { commands.Dispatch({session, *command, params}); });
}

// Runs the handler unless a fault is set for this name, which is a command's own name or "Login",
// "JoinRoom" or "LeaveRoom". Ignore and Disconnect skip the handler, so its effects do not happen;
// DisconnectAfter lets them happen first.
void GameServer::HandleUnlessFaulted(Session& session, const QString& name, const std::function<void()>& handle) const {
    const auto fault = faults.constFind(name);
    if (fault == faults.cend()) return handle();
    switch (*fault) {
    case Fault::Ignore: return;
    case Fault::Disconnect: return session.End("dropped at " + name);
    case Fault::DisconnectAfter:
        // The answer is queued already, so the goodbye goes out behind it.
        handle();
        return session.End("dropped after " + name);
    }
}

void GameServer::Flush(Pace pace) {
    for (const auto& session : sessions) session->Flush(pace);
}

void GameServer::CloseIdleSessions() {
    for (Session* session : Sessions()) {
        if (session->Silence() > idleTimeout)
            session->End(QString("silent for %1 s").arg(idleTimeout.count()));
        else if (session->device.isEmpty() && session->Age() > idleTimeout)
            session->End(QString("not logged in after %1 s").arg(idleTimeout.count()));
    }
}

// Leaving comes first because the room must not be left with a pointer to a destroyed session. The
// erase spares an ended session that still has a room, for instance one that ended while this loop
// was running.
void GameServer::RemoveEndedSessions() {
    for (const auto& session : sessions) {
        if (session->HasEnded()) rooms.Leave(*session);
    }
    std::erase_if(sessions, [](const auto& session) { return session->HasEnded() && !session->room; });
}

}  // namespace backend
