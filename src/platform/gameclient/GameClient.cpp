/*
 * Connects over TCP to the game server and turns what it sends into events, in two stages. Socket
 * signals decode frames and put them in `arrivals` without touching the known users or room;
 * ProcessEvents later takes them out in order, and Deliver updates the own user, the room and the
 * users in range before raising the event. Close reports the end of a connection through the same
 * queue, so messages read before it are still delivered first. Requests go the other way at once,
 * through Send, and their effects show when the server's answer is delivered.
 */
#include "platform/gameclient/GameClient.h"

#include "protocol/Message.h"

#include <QTcpSocket>
#include <QTimer>

namespace platform {

using namespace protocol;

namespace {

constexpr std::chrono::seconds connectTimeout{10};

/// Returns the names of the variables that `changes` set or removed.
QStringList ApplyVariables(Object& variables, const Object& changes) {
    // A null value stands for removal, so changes of {a: 1, b: null} set a, remove b and return
    // both names.
    for (const auto& [name, value] : changes) {
        if (value.IsNull())
            variables.Remove(name);
        else
            variables.Put(name, value);
    }
    return changes.Keys();
}

std::shared_ptr<User> ReadUser(const Object& record) {
    auto user = std::make_shared<User>();
    user->id = record.GetInt(Field::id);
    user->name = record.GetText(Field::name);
    user->variables = record.GetObject(Field::variables);
    const auto coordinate = [&](Name name) {
        const double* value = user->variables.Get(name).If<double>();
        return value ? *value : 0.0;
    };
    user->entryPoint = {coordinate(UserVariable::x), coordinate(UserVariable::y), coordinate(UserVariable::z)};
    return user;
}

}  // namespace

GameClient::GameClient() = default;

GameClient::~GameClient() {
    *alive = false;
    // The signals are cut first, so that deleting the socket cannot call back into a client half
    // destroyed.
    if (socket) {
        socket->disconnect();
        delete socket;
    }
}

void GameClient::Connect(const QString& host, quint16 port) {
    if (state != State::Closed) return;
    state = State::Connecting;
    // Bytes of an unfinished frame from the last connection must not be read as the start of this
    // one.
    frames = {};
    socket = new QTcpSocket;
    QObject::connect(socket, &QTcpSocket::connected, socket, [this] {
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        state = State::Connected;
        Queue(ConnectionEvent{true});
    });
    QObject::connect(socket, &QTcpSocket::readyRead, socket, [this] { ReadFrames(); });
    QObject::connect(socket, &QTcpSocket::errorOccurred, socket, [this] { Close(DisconnectionReason::unknown); });
    // The timer is bound to this attempt's socket and ends with it, so it cannot strike a later
    // connection. An attempt still pending after ten seconds goes through the same error signal as
    // a refused one, and ends in Close.
    QTimer::singleShot(connectTimeout, socket, [attempt = socket] {
        if (attempt->state() != QAbstractSocket::ConnectedState)
            Q_EMIT attempt->errorOccurred(QAbstractSocket::SocketTimeoutError);
    });
    socket->connectToHost(host, port);
}

void GameClient::Disconnect() { Close(DisconnectionReason::manual); }

bool GameClient::IsConnected() const { return state == State::Connected; }

void GameClient::Close(const QString& reason) {
    if (state == State::Closed) return;
    // An attempt that did not open reports ConnectionEvent{false} and drops the reason; an open
    // connection reports its loss with the reason.
    if (state == State::Connecting)
        Queue(ConnectionEvent{false});
    else
        Queue(ConnectionLostEvent{reason});
    state = State::Closed;
    // This may run inside one of the socket's own signals.
    socket->disconnect();
    socket->abort();
    std::exchange(socket, nullptr)->deleteLater();
}

void GameClient::ReadFrames() {
    frames.Append(socket->readAll());
    try {
        while (std::optional<Object> message = frames.Next()) {
            // The socket member is null after Close, so the loop must end here; frames behind a
            // goodbye are dropped.
            if (OpOf(*message) == Op::Goodbye) return Close(message->GetText(Field::reason));
            QueueMessage(std::move(*message));
        }
    } catch (const std::exception& error) {
        qWarning() << "The game server sent a malformed frame:" << error.what();
        Close(DisconnectionReason::unknown);
    }
}

void GameClient::Queue(Arrival arrival) {
    // Whatever is queued here bars folding across it. Changes for users 5, 7, 5 take two places,
    // but 5, a room message, 5 take three.
    foldable.clear();
    arrivals.push_back(std::move(arrival));
}

// Applying the folded change is applying both in turn, since only other users' changes came between them. A malformed
// one is queued like any other arrival, and parts those on either side of it.
void GameClient::QueueMessage(Object message) {
    const qint32* id = message.Get(Field::id).If<qint32>();
    const Object* changes = message.Get(Field::variables).If<Object>();
    if (OpOf(message) != Op::UserVariables || !id || !changes) return Queue(std::move(message));
    if (const auto queued = foldable.constFind(*id); queued != foldable.cend()) {
        auto& earlier = std::get<Object>(arrivals[*queued]);
        Object variables = earlier.GetObject(Field::variables);
        // Nulls are put in like other values, so that a removal is still in the message when
        // ApplyVariables sees it. Folding {x: 1, y: 2} with {x: 3, y: null} gives {x: 3, y: null}.
        for (const auto& [name, value] : *changes) variables.Put(name, value);
        earlier.PutObject(Field::variables, std::move(variables));
        return;
    }
    foldable.insert(*id, arrivals.size());
    arrivals.emplace_back(std::move(message));
}

void GameClient::Send(const Object& message) {
    if (!IsConnected()) return;
    socket->write(EncodeFrame(message));
    socket->flush();
}

qint32 GameClient::RoomId() const { return room ? room->id : noRoom; }

void GameClient::Login(const QString& userName, const QString& zone) {
    Send(MakeMessage(Op::Login).PutText(Field::name, userName).PutText(Field::zone, zone));
}

void GameClient::JoinRoom(const QString& name) { Send(MakeMessage(Op::JoinRoom).PutText(Field::name, name)); }

void GameClient::LeaveRoom() { Send(MakeMessage(Op::LeaveRoom)); }

void GameClient::SendExtension(const QString& name, const Object& params, const RoomPtr& target) {
    Send(MakeMessage(Op::ExtensionRequest)
             .PutText(Field::command, name)
             .PutInt(Field::room, target ? target->id : noRoom)
             .PutObject(Field::params, params));
}

void GameClient::SetUserVariables(const Object& variables) {
    Send(MakeMessage(Op::SetUserVariables).PutInt(Field::room, RoomId()).PutObject(Field::variables, variables));
}

void GameClient::SendPublicMessage(const QString& message) {
    Send(MakeMessage(Op::SendPublicMessage).PutInt(Field::room, RoomId()).PutText(Field::text, message));
}

void GameClient::ProcessEvents(const std::function<bool()>& hold) {
    // This copy of the pointer outlives the client, and it is tested before any member is touched,
    // so the loop can end cleanly once a handler has destroyed the client.
    const std::shared_ptr<const bool> stillAlive = alive;
    while (*stillAlive && !arrivals.empty() && !(hold && hold())) {
        // The arrival leaves the queue before it is delivered: a handler may call back into the
        // client, and a message that throws TypeError is skipped, not met again.
        const Arrival arrival = std::move(arrivals.front());
        arrivals.pop_front();
        foldable.clear();  // the places have moved
        try {
            std::visit([this](const auto& held) { Deliver(held); }, arrival);
        } catch (const TypeError& error) {
            qWarning() << "Skipped a message from the game server:" << error.what();
        }
    }
}

void GameClient::RemoveAllEventListeners() {
    [](auto&... events) { (events.Clear(), ...); }(
        onConnection, onConnectionLost, onLogin, onLoginError, onRoomJoin, onRoomJoinError, onRoomCreationError,
        onExtensionResponse, onUserVariablesUpdate, onRoomVariablesUpdate, onProximityListUpdate, onPublicMessage);
}

void GameClient::Deliver(const ConnectionEvent& event) { onConnection.Raise(event); }

void GameClient::Deliver(const ConnectionLostEvent& event) {
    // The state is cleared at delivery, not in Close, so events queued before the loss still find
    // the user and room. Handlers of the loss find neither.
    ForgetRoom();
    mySelf.reset();
    onConnectionLost.Raise(event);
}

void GameClient::Deliver(const Object& message) {
    switch (OpOf(message)) {
    case Op::LoggedIn:
        mySelf = ReadUser(message.GetObject(Field::user));
        mySelf->isItMe = true;
        return onLogin.Raise({mySelf});
    case Op::LoginError: return onLoginError.Raise({message.GetText(Field::reason)});
    case Op::RoomJoined: return DeliverRoomJoined(message);
    case Op::RoomJoinError: return onRoomJoinError.Raise({message.GetText(Field::reason)});
    case Op::RoomCreationError: return onRoomCreationError.Raise({message.GetText(Field::reason)});
    case Op::RoomLeft: return ForgetRoom();
    case Op::ExtensionResponse:
        return onExtensionResponse.Raise({message.GetText(Field::command), message.GetObject(Field::params)});
    case Op::UserVariables: return DeliverUserVariables(message);
    case Op::RoomVariables: return DeliverRoomVariables(message);
    case Op::ProximityList: return DeliverProximityList(message);
    case Op::PublicMessage: return DeliverPublicMessage(message);
    default: qWarning() << "Skipped a message from the game server: unknown operation" << message.GetInt(Field::op);
    }
}

void GameClient::DeliverRoomJoined(const Object& message) {
    // Users of the former room go without a proximity event. A fresh Room is made, so a RoomPtr
    // kept by a handler still shows the old one.
    ForgetRoom();
    room = std::make_shared<Room>(Room{message.GetInt(Field::id), message.GetText(Field::name),
                                       message.GetText(Field::group), message.GetObject(Field::variables)});
    onRoomJoin.Raise({room});
}

void GameClient::DeliverUserVariables(const Object& message) {
    // The variables are applied while the event is built, so handlers read the new values. A
    // change for an unknown user is dropped.
    if (const auto user = FindUser(message.GetInt(Field::id)))
        onUserVariablesUpdate.Raise({user, ApplyVariables(user->variables, message.GetObject(Field::variables))});
}

void GameClient::DeliverRoomVariables(const Object& message) {
    if (room) onRoomVariablesUpdate.Raise({room, ApplyVariables(room->variables, message.GetObject(Field::variables))});
}

void GameClient::DeliverProximityList(const Object& message) {
    if (!room) return;
    ProximityListEvent event{room, {}, {}};
    for (const Object& record : message.GetObjectArray(Field::added)) {
        const auto user = ReadUser(record);
        // The own user is held in mySelf alone, so that one object gets its changes.
        if (mySelf && user->id == mySelf->id) continue;
        usersInRange.insert(user->id, user);
        event.addedUsers.append(user);
    }
    for (const qint32 id : message.GetIntArray(Field::removed)) {
        if (const auto user = usersInRange.take(id)) event.removedUsers.append(user);
    }
    onProximityListUpdate.Raise(event);
}

void GameClient::DeliverPublicMessage(const Object& message) {
    const auto described = ReadUser(message.GetObject(Field::user));
    // A sender out of range is described by the message itself and is not added to the users in
    // range.
    const auto known = FindUser(described->id);
    onPublicMessage.Raise({room, known ? known : described, message.GetText(Field::text)});
}

std::shared_ptr<User> GameClient::FindUser(qint32 id) const {
    return mySelf && mySelf->id == id ? mySelf : usersInRange.value(id);
}

void GameClient::ForgetRoom() {
    room.reset();
    usersInRange.clear();
}

}  // namespace platform
