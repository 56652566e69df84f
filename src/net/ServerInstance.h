#pragma once

#include <functional>
#include <map>
#include <memory>

#include "app/GameTypes.h"
#include "app/Singleton.h"
#include "engine/Routine.h"
#include "platform/gameclient/GameClient.h"
#include "protocol/Commands.h"
#include "protocol/Keys.h"

class PacketProcessor;

using CheckExtensionResponse = std::function<void(const QString& cmd)>;
struct EventArgs {};

// The app's one connection to the game server: every request leaves through it, and every reply is routed by it.
class ServerInstance : public Singleton<ServerInstance> {
public:
    ServerInstance();
    ~ServerInstance() override;

    void Connect();
    // Enters the Reconnection state, from a room's state only.
    void DoReconnect();
    static bool CanReconnect();
    static bool IsInReconnection();
    // Before a room is entered there is none to come back to: the sign-in starts over on a new connection.
    static bool CanSignInAgain();
    void SignInAgain();
    // Ends the connection, or the attempt at one, without a word, so that the next Connect starts afresh.
    void DropClient();
    // Throws for a type that has no host.
    void SetHostType(eServerType type);
    void SetHostAdress(const QString& address) { Host = address; }

    // Connected or connecting, with the zone login still to come.
    bool IsConnecting() const { return isConnecting; }
    bool IsLoggedIn() const { return IsConnected && !isConnecting; }
    // Tells the user that the app cannot go on; its OK quits.
    static void ShowConnectionFailed();
    // The sign-in could not reach the server: at start-up as ShowConnectionFailed; when signing in again after a lost
    // connection, OK tries again.
    static void ShowSignInFailed();
    // A sign-in step after the zone login (the account, the access key, the character) that the server has not
    // answered in time: the attempt is dropped, and OK signs in afresh, at the first start as on a sign-in again.
    static void ShowSignInUnanswered();
    // Tells the user that the connection was lost; in a room its OK reconnects, on the way in it signs in again.
    static void ShowConnectionLost(const QString& reason = {});

    // Requests go to the room joined last, or to the zone. Without a connection they are dropped.
    void ExtensionSend(const QString& cmd, protocol::Object packet = {}, PacketProcessor* packetProcessor = nullptr,
                       bool SendToZone = false);
    void ExtensionSend(const QString& cmd, protocol::Object packet, bool isWaittingResponse);
    // For an object that already names its command.
    void ExtensionSend(protocol::Object packet, bool SendToZone);
    // Shows the waiting indicator until the reply, whose handler runs before the callback.
    void ExtensionSendWaitingForResponse(const QString& cmd, protocol::Object packet, QObject* receiver,
                                         std::function<void()> callback);

    void SendSetUserVariablesRequest(const protocol::Object& variables);
    void SendPublicMessage(const QString& message);
    platform::RoomPtr LastJoinedRoom() const { return sfxInstance ? sfxInstance->LastJoinedRoom() : nullptr; }
    platform::UserPtr MySelf() const { return sfxInstance ? sfxInstance->MySelf() : nullptr; }

    void OnExtensionResponse(const platform::ExtensionResponseEvent& event);
    void AddProcesser(PacketProcessor* processor);
    void RemoveProcesser(const PacketProcessor* processor);

    // Subscribe(this, handler) lasts for the subscribing QObject's life, across connections.
    platform::Event<platform::UserVariablesEvent> onUserVariablesUpdate;
    platform::Event<platform::RoomVariablesEvent> onRoomVariablesUpdate;
    platform::Event<platform::ProximityListEvent> onProximityListUpdate;
    platform::Event<platform::PublicMessageEvent> onPublicMessage;
    platform::Event<EventArgs> ConnectErrorHandler;
    platform::Event<EventArgs> LoginSuccessHandler;
    platform::Event<EventArgs> LoginErrorHandler;

    const std::unique_ptr<class RoomTransitionManager> RoomTransitionManager;  // see Rooms()
    QString Host;
    eServerType serverType = eServerType::None;
    std::unique_ptr<platform::GameClient> sfxInstance;  // none before Connect and after a loss
    bool IsConnected = false;
    bool isReconnecting = false;
    bool isSigningInAgain = false;                  // from SignInAgain until the zone login succeeds
    QStringList roomTransitionPacketNameList;       // sent with the waiting flag and not yet answered
    CheckExtensionResponse checkExtensionResponse;  // the hook of the running request chain

private:
    void OnFixedStep() override;
    void ApplicationQuit() override;

    void SubscribeToClient();
    void OnConnection(const platform::ConnectionEvent& event);
    void OnConnectionLost(const platform::ConnectionLostEvent& event);
    void OnLogin(const platform::LoginEvent& event);
    void OnLoginError(const platform::ErrorEvent& event);
    engine::Routine KeepAlive();

    bool CanSend() const { return sfxInstance && sfxInstance->IsConnected(); }
    void Transmit(const protocol::Object& packet, bool toZone);
    void StopWaiting();

    static constexpr double pingpongTime = 15;
    const quint16 TcpPort;
    const QString Zone;
    std::map<eServerType, QString> serverTypeToHost;
    bool isConnecting = false;
    qint64 packetIndex = 0;
    engine::RoutineHandle keepAlive;
    QHash<QString, QPointer<PacketProcessor>> ProcesserList;
    QString WaitingPacketName;
    std::function<void()> ServerResponseCallback;
};
