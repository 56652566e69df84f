/*
 * Holds the one client connection to the game server, from connecting through the zone login to
 * its loss, and carries commands both ways. Connect creates the client and OnFixedStep lets it
 * deliver its events. A successful OnConnection sends the zone login and starts the pings, and
 * OnLogin announces the success. Commands leave through Transmit, and replies come back through
 * OnExtensionResponse to a processor or to the central table. sfxInstance is the state that most
 * of this shares: Connect makes a new client only when it is null, so the paths for failure and
 * loss reset it.
 */
#include "net/ServerInstance.h"

#include "app/Core.h"
#include "app/GameInstance.h"
#include "app/analytics/Analytics.h"
#include "app/log/LogManager.h"
#include "app/signin/AuthInstance.h"
#include "media/CDNInstance.h"
#include "net/PacketProcessor.h"
#include "net/ResponseListener.h"
#include "net/ServerType.h"
#include "platform/ObjectStore.h"
#include "platform/Settings.h"
#include "ui/UIInstance.h"
#include "ui/loading/LoadingInstance.h"
#include "ui/popups/P_UINoticePopup.h"
#include "ui/popups/UIErrorPopup.h"
#include "world/rooms/RoomTransitionManager.h"

using platform::Settings;
using protocol::Object;

ServerInstance::ServerInstance()
    : RoomTransitionManager(new ::RoomTransitionManager),
      TcpPort(Settings::Get().Text("game/port").toUShort()),
      Zone(Settings::Get().Text("game/zone")) {
    using enum eServerType;
    for (const eServerType type : {Dev, Live, Test, Alpha, Sandbox1, Sandbox2}) {
        // A type with an empty host setting of its own falls back to game/host, so each of the six
        // types gets an entry.
        const QString own = Settings::Get().Text("hosts/" + NameOf(type));
        serverTypeToHost[type] = own.isEmpty() ? Settings::Get().Text("game/host") : own;
    }
}

ServerInstance::~ServerInstance() = default;

void ServerInstance::SetHostType(eServerType type) {
    // Checked before anything is assigned, so an unknown type leaves the current host in place.
    if (!serverTypeToHost.contains(type)) throw engine::Error("No host for the server type " + NameOf(type));
    serverType = type;
    Host = serverTypeToHost.at(type);
    CDNInstance::Instance()->InitServerFolder(type);
}

// With a client present this opens no second connection and only moves the app to the Login state.
// A caller that wants a fresh connection must call DropClient first.
void ServerInstance::Connect() {
    if (sfxInstance) {
        Core::System().LogManager->SendUserStep(LogStep::ReadyLogin);
        GameInstance::Instance()->Next(eQuovaraStates::Login);
        return;
    }
    sfxInstance = std::make_unique<platform::GameClient>();
    isConnecting = true;
    // The handlers are attached before the connection starts, so its outcome finds them in place.
    SubscribeToClient();
    sfxInstance->Connect(Host, TcpPort);
}

bool ServerInstance::CanReconnect() {
    using enum eQuovaraStates;
    const eQuovaraStates state = GameInstance::Instance()->GetCurrentState();
    return state == Lobby || state == Chatting || state == Partyroom;
}

void ServerInstance::DoReconnect() {
    if (CanReconnect()) GameInstance::Instance()->Next(eQuovaraStates::Reconnection);
}

bool ServerInstance::CanSignInAgain() {
    using enum eQuovaraStates;
    const eQuovaraStates state = GameInstance::Instance()->GetCurrentState();
    // Relies on the order of eQuovaraStates: Intro itself counts, Lobby does not, and a state
    // inserted between them would count too.
    return state >= Intro && state < Lobby;
}

void ServerInstance::SignInAgain() {
    UIInstance::Instance()->ExitPopupUI(false);
    // Raised before Connect, so that a failure of this attempt does not open the popup that asks
    // for a restart.
    isSigningInAgain = true;
    // Connect would take the old client for a live one and make no new connection.
    DropClient();
    Connect();
    GameInstance::Instance()->Next(eQuovaraStates::Login);
}

bool ServerInstance::IsInReconnection() {
    return GameInstance::Instance()->GetCurrentState() == eQuovaraStates::Reconnection;
}

void ServerInstance::DropClient() {
    IsConnected = isConnecting = false;
    keepAlive.Stop();
    if (!sfxInstance) return;
    // Done before Disconnect, so that a disconnection made on purpose does not arrive in
    // OnConnectionLost and get reported as a loss.
    sfxInstance->RemoveAllEventListeners();
    sfxInstance->Disconnect();
    sfxInstance.reset();
}

void ServerInstance::SubscribeToClient() {
    platform::GameClient& client = *sfxInstance;
    client.onConnection.Subscribe(this, &ServerInstance::OnConnection);
    client.onConnectionLost.Subscribe(this, &ServerInstance::OnConnectionLost);
    client.onLogin.Subscribe(this, &ServerInstance::OnLogin);
    client.onLoginError.Subscribe(this, &ServerInstance::OnLoginError);
    client.onExtensionResponse.Subscribe(this, &ServerInstance::OnExtensionResponse);
    client.onRoomJoin.Subscribe(this, [](const auto& event) { Rooms().ResponseJoinRoom(event.room); });
    client.onRoomJoinError.Subscribe(this, [](const auto&) { Rooms().JoinRoomError(); });
    client.onRoomCreationError.Subscribe(this, [](const auto&) { Rooms().RoomCreationError(); });

    // Passes client events on to events that outlive the client. Their subscribers need not
    // subscribe again when a reconnection replaces it.
    const auto forward = [this](auto& from, auto& to) {
        from.Subscribe(this, [&to](const auto& event) { to.Raise(event); });
    };
    forward(client.onUserVariablesUpdate, onUserVariablesUpdate);
    forward(client.onRoomVariablesUpdate, onRoomVariablesUpdate);
    forward(client.onProximityListUpdate, onProximityListUpdate);
    forward(client.onPublicMessage, onPublicMessage);
}

// No handler may run against a half-loaded scene, so a load that one event starts holds back the next.
void ServerInstance::OnFixedStep() {
    if (sfxInstance) sfxInstance->ProcessEvents([] { return GameInstance::Instance()->IsSceneLoading; });
}

void ServerInstance::ApplicationQuit() {
    if (!CanSend()) return;
    // With the listeners gone, quitting brings up no message about a lost connection.
    sfxInstance->RemoveAllEventListeners();
    sfxInstance->Disconnect();
}

void ServerInstance::ShowConnectionFailed() {
    LoadingInstance::Instance()->ShowLoadingHide();  // the cover lies above the popups
    P_UINoticePopup::InInfo info;
    info.desc = "Connection failed. please restart the app.";
    info.callback = engine::Quit;
    info.enableCancelButton = false;
    UIInstance::Instance()->ShowPopupUI<P_UINoticePopup>(ePopupType::P_UINoticePopup, info);
}

// A first sign-in that fails ends in the notice whose button quits the app. A repeated one drops
// its client and offers another try.
void ServerInstance::ShowSignInFailed() {
    if (!Instance()->isSigningInAgain) return ShowConnectionFailed();
    Instance()->DropClient();
    LoadingInstance::Instance()->ShowLoadingHide();
    UIErrorPopup::Open("Could not connect to the server. Tap OK to try again.", [] {
        // Tested at the tap and not when the popup opens, since the app may have changed its state
        // in between.
        if (CanSignInAgain()) Instance()->SignInAgain();
    });
}

// Unlike ShowSignInFailed, this offers another try after a first sign-in too.
void ServerInstance::ShowSignInUnanswered() {
    Logger::Log("A sign-in step was not answered.", LogLevel::ERROR);
    Instance()->DropClient();
    LoadingInstance::Instance()->ShowLoadingHide();
    UIErrorPopup::Open("The server did not answer. Tap OK to try again.", [] {
        if (CanSignInAgain()) Instance()->SignInAgain();
    });
}

void ServerInstance::OnConnection(const platform::ConnectionEvent& event) {
    ProductAnalyticsManager::ActiveUser();
    if (event.success) {
        // Set before the routine starts, because KeepAlive ends as soon as it finds this false.
        IsConnected = true;
        sfxInstance->Login(AuthInstance::GetAppUUID(), Zone);
        keepAlive = engine::StartRoutine(this, KeepAlive());
        return;
    }
    isConnecting = false;
    sfxInstance.reset();  // so that the next Connect tries afresh
    // Raised after the reset, so a subscriber that calls Connect at once gets a new client.
    ConnectErrorHandler.Raise({});
    // The Reconnection state and a sign-in again tell of their own failures, and let the user try again.
    if (!IsInReconnection() && !isSigningInAgain) ShowConnectionFailed();
}

void ServerInstance::OnLogin(const platform::LoginEvent& event) {
    // A failure leaves isSigningInAgain raised, so the next attempt still counts as a repeated
    // sign-in.
    isConnecting = isSigningInAgain = false;
    // The id comes from the user that the server reports, and it is stored before the subscribers
    // of LoginSuccessHandler run.
    GameInstance::Instance()->appUUID = event.user->name;
    Core::System().LogManager->SendAppUUID(event.user->name);
    LoginSuccessHandler.Raise({});
}

void ServerInstance::OnLoginError(const platform::ErrorEvent& event) {
    Logger::Log("The zone login was refused: " + event.errorMessage, LogLevel::ERROR);
    IsConnected = isConnecting = false;
    // Removed first, so that this disconnection is not reported a second time as a loss.
    sfxInstance->RemoveAllEventListeners();
    sfxInstance->Disconnect();
    sfxInstance.reset();  // so that the next Connect tries afresh
    LoginErrorHandler.Raise({});
    if (!IsInReconnection() && !isSigningInAgain) ShowConnectionFailed();
}

void ServerInstance::OnConnectionLost(const platform::ConnectionLostEvent& event) {
    // The copy keeps the text valid whatever becomes of the event once the client is reset.
    const QString reason = event.reason;
    IsConnected = isConnecting = false;
    platform::ObjectStore::ForgetSessionKeys();
    keepAlive.Stop();
    sfxInstance.reset();
    // The awaited reply cannot come over this connection any more. The wait ends and its callback
    // is dropped without being run.
    if (!WaitingPacketName.isEmpty()) StopWaiting();
    // A disconnection asked for on this side needs the cleanup above but no message and no retry.
    if (reason == platform::DisconnectionReason::manual) return;

    ConnectErrorHandler.Raise({});
    // During a reconnection, ReconnectionState has just reported the failure through
    // ConnectErrorHandler, and a second popup would compete with its own.
    if (IsInReconnection() || !UIInstance::Instance()->bInitLoadObjects) return;
    LoadingInstance::Instance()->ShowLoadingHide();
    // What waits on a screen for the server waits no longer: the reconnection closes it all anyway.
    if (CanReconnect()) UIInstance::Instance()->ExitPopupUI(false);
    ShowConnectionLost(reason);
}

// Builds the text from the reason and from what a tap can do in the present state. In the Lobby,
// the reason "Idle" gives "Connection was lost: Idle. Tap OK to connect again.", and an empty
// reason gives "Connection was lost. Tap OK to connect again."
void ServerInstance::ShowConnectionLost(const QString& reason) {
    // The library's own reason says only that the socket closed; the server's reasons are words for people.
    QString text = reason.isEmpty() || reason == platform::DisconnectionReason::unknown
                       ? QString("Connection was lost.")
                       : Format("Connection was lost: {0}.", reason);
    if (CanReconnect()) text += " Tap OK to connect again.";
    if (CanSignInAgain()) text += " Tap OK to sign in again.";
    UIErrorPopup::Open(text, [text] {
        Logger::Log(text, LogLevel::DEBUG);
        // The state is read again at the tap. Where neither way back applies any more, DoReconnect
        // does nothing.
        if (CanSignInAgain()) return Instance()->SignInAgain();
        Instance()->DoReconnect();
    });
}

// Sends the first ping one frame after the start and another after each wait of pingpongTime
// seconds. The flag is tested after the wait, so a loss during it ends the loop before the next
// ping.
engine::Routine ServerInstance::KeepAlive() {
    co_await engine::NextFrame();
    while (IsConnected) {
        ExtensionSend(Packet::PACKET_PING);
        co_await engine::Seconds(pingpongTime);
    }
}

void ServerInstance::ExtensionSend(const QString& cmd, Object packet, PacketProcessor* packetProcessor,
                                   bool SendToZone) {
    if (cmd.isEmpty() || !CanSend()) return;
    if (packetProcessor && ProcesserList.value(packetProcessor->GetPacketName())) AddProcesser(packetProcessor);
    // Packets leave under the single extension name Packet::Ext, so the command has to travel
    // inside the packet.
    packet.PutText(Flag::FLAG_COMMAND, cmd);
    ExtensionSend(std::move(packet), SendToZone);
}

void ServerInstance::ExtensionSend(const QString& cmd, Object packet, bool isWaittingResponse) {
    if (cmd.isEmpty() || !CanSend()) return;
    // Each reply takes out one entry. After two sends of the same command the list holds it twice,
    // and the first reply leaves one still awaited.
    if (isWaittingResponse) roomTransitionPacketNameList.append(cmd);
    ExtensionSend(cmd, std::move(packet));
}

void ServerInstance::ExtensionSend(Object packet, bool SendToZone) {
    // The number is used up only by a packet that is sent: with packetIndex at 7 the packet
    // carries 7 and the next one 8.
    if (CanSend()) Transmit(packet.PutLong(Flag::QVPID, packetIndex++), SendToZone);
}

// Covers the screen until the reply to cmd arrives, then runs the callback. There is one wait at a
// time: a second call replaces the name and the callback of the first. These packets go to the
// room and carry no request number.
void ServerInstance::ExtensionSendWaitingForResponse(const QString& cmd, Object packet, QObject* receiver,
                                                     std::function<void()> callback) {
    UIInstance::Instance()->ShowUIWaitingForReceiveData();
    WaitingPacketName = cmd;
    ServerResponseCallback = WhileAlive(receiver, std::move(callback));
    const auto send = [&] { Transmit(packet.PutText(Flag::FLAG_COMMAND, cmd), false); };
    // When nothing could be sent, no reply would ever lift the cover, so the wait ends here and
    // the callback does not run.
    if (cmd.isEmpty() || !CanSend() || !engine::Guard(send)) StopWaiting();
}

void ServerInstance::Transmit(const Object& packet, bool toZone) {
    // A null room addresses the zone.
    sfxInstance->SendExtension(Packet::Ext, packet, toZone ? nullptr : LastJoinedRoom());
}

void ServerInstance::StopWaiting() {
    WaitingPacketName.clear();
    ServerResponseCallback = nullptr;
    UIInstance::Instance()->CloseUIWaitingForReceiveData();
}

void ServerInstance::SendSetUserVariablesRequest(const Object& variables) {
    if (sfxInstance) sfxInstance->SetUserVariables(variables);
}

void ServerInstance::SendPublicMessage(const QString& message) {
    if (sfxInstance) sfxInstance->SendPublicMessage(message);
}

// Settles the bookkeeping first, then lets one receiver handle the reply, and last ends a wait for
// it. The callback therefore finds what the handler has already stored.
void ServerInstance::OnExtensionResponse(const platform::ExtensionResponseEvent& event) {
    const QString& cmd = event.cmd;
    roomTransitionPacketNameList.removeOne(cmd);
    // A copy, since the chain replaces or clears its own hook.
    if (const CheckExtensionResponse hook = checkExtensionResponse) engine::Guard([&] { hook(cmd); });
    // A pong needs no handler, but the list and the hook above have seen it.
    if (cmd == Packet::PACKET_PONG) return;

    PacketProcessor* processor = ProcesserList.value(cmd);
    // Without a live processor the reply falls to the central table.
    if (engine::IsAlive(processor))
        engine::Guard([&] { processor->receive(event.params); });
    else
        ResponseListener::Instance()->Dispatch(cmd, event.params);

    if (cmd != WaitingPacketName || !ServerResponseCallback) return;
    // Copied because StopWaiting clears the member. Running it afterwards lets the callback start
    // a wait of its own, which would otherwise be cleared at once.
    const auto callback = ServerResponseCallback;
    StopWaiting();
    engine::Guard(callback);
}

void ServerInstance::AddProcesser(PacketProcessor* processor) {
    // An entry under the same command is replaced, which is how the newest registration wins.
    ProcesserList.insert(processor->GetPacketName(), processor);
}

void ServerInstance::RemoveProcesser(const PacketProcessor* processor) {
    ProcesserList.remove(processor->GetPacketName());
}
