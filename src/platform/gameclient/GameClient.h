#pragma once

#include "platform/gameclient/Entities.h"
#include "platform/gameclient/Event.h"
#include "protocol/Codec.h"

#include <QHash>

#include <deque>
#include <variant>

class QTcpSocket;

namespace platform {

/// One connection to the game server.
///
/// The thread's event loop keeps reading the socket, but nothing that arrives takes effect, and no handler runs,
/// until ProcessEvents. A handler may subscribe, unsubscribe, send, disconnect or destroy the client.
/// Requests made without a connection are dropped; one that does not fit into a frame throws protocol::FrameError.
class GameClient {
public:
    GameClient();
    GameClient(const GameClient&) = delete;
    GameClient& operator=(const GameClient&) = delete;
    ~GameClient();

    /// Ends in `onConnection`. Does nothing while a connection is open or being opened.
    void Connect(const QString& host, quint16 port);
    /// Ends in `onConnectionLost` with DisconnectionReason::manual.
    void Disconnect();
    bool IsConnected() const;

    void Login(const QString& userName, const QString& zone);
    void JoinRoom(const QString& name);
    /// Leaves the room joined last.
    void LeaveRoom();
    /// Sends `params` as they are now, to the extension of `room`, or of the zone when there is none.
    void SendExtension(const QString& name, const protocol::Object& params, const RoomPtr& room = {});
    /// The own user's variables change when the server echoes them. A null value removes one.
    void SetUserVariables(const protocol::Object& variables);
    void SendPublicMessage(const QString& message);

    /// The own user; none before the zone login.
    UserPtr MySelf() const { return mySelf; }
    /// None before the first join, and from leaving one room until the next is joined.
    RoomPtr LastJoinedRoom() const { return room; }

    /// Hands over the queued events in order of arrival. `hold` is asked before each; true leaves the rest queued.
    /// Changes of one user's variables with only other users' changes between them are folded into one, so that a long
    /// hold keeps about one change for each user in range rather than every step that they walked meanwhile.
    void ProcessEvents(const std::function<bool()>& hold = {});
    void RemoveAllEventListeners();

    Event<ConnectionEvent> onConnection;
    Event<ConnectionLostEvent> onConnectionLost;
    Event<LoginEvent> onLogin;
    Event<ErrorEvent> onLoginError;
    Event<RoomJoinEvent> onRoomJoin;
    Event<ErrorEvent> onRoomJoinError;
    Event<ErrorEvent> onRoomCreationError;
    Event<ExtensionResponseEvent> onExtensionResponse;
    Event<UserVariablesEvent> onUserVariablesUpdate;
    Event<RoomVariablesEvent> onRoomVariablesUpdate;
    Event<ProximityListEvent> onProximityListUpdate;
    Event<PublicMessageEvent> onPublicMessage;

private:
    enum class State { Closed, Connecting, Connected };
    using Arrival = std::variant<protocol::Object, ConnectionEvent, ConnectionLostEvent>;

    void Send(const protocol::Object& message);
    void ReadFrames();
    void Queue(Arrival arrival);
    void QueueMessage(protocol::Object message);
    void Close(const QString& reason);
    qint32 RoomId() const;

    // Raising the event is the last thing that each of these does, since a handler may destroy the client.
    void Deliver(const ConnectionEvent& event);
    void Deliver(const ConnectionLostEvent& event);
    void Deliver(const protocol::Object& message);
    void DeliverRoomJoined(const protocol::Object& message);
    void DeliverUserVariables(const protocol::Object& message);
    void DeliverRoomVariables(const protocol::Object& message);
    void DeliverProximityList(const protocol::Object& message);
    void DeliverPublicMessage(const protocol::Object& message);

    std::shared_ptr<User> FindUser(qint32 id) const;
    void ForgetRoom();

    State state = State::Closed;
    QTcpSocket* socket = nullptr;
    protocol::FrameReader frames;
    std::deque<Arrival> arrivals;
    /// For each user, the place in `arrivals` of their change of variables, while nothing else has arrived since.
    QHash<qint32, std::size_t> foldable;

    std::shared_ptr<User> mySelf;
    std::shared_ptr<Room> room;
    QHash<qint32, std::shared_ptr<User>> usersInRange;

    /// Tells ProcessEvents that a handler has destroyed the client.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace platform
