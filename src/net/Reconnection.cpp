#include "net/Reconnection.h"

#include "app/GameInstance.h"
#include "app/signin/AuthInstance.h"
#include "net/ExtensionRequestManager.h"
#include "net/ResponseListener.h"
#include "net/ServerInstance.h"
#include "ui/UIInstance.h"
#include "ui/hud/UIMainHUD.h"
#include "ui/popups/UIErrorPopup.h"
#include "world/presence/Presence.h"
#include "world/rooms/PartyMaister.h"
#include "world/rooms/RoomTransitionManager.h"

using protocol::Object;

void ReconnectionState::OnBegin() {
    ServerInstance& server = *ServerInstance::Instance();
    // No transition has left the old room, and its avatar must not publish on the new connection.
    presence::LeaveField();

    const auto failed = [this](const EventArgs&) { ReportFailure(); };
    server.ConnectErrorHandler.Subscribe(this, failed);
    server.LoginErrorHandler.Subscribe(this, failed);
    server.LoginSuccessHandler.Subscribe(this, [](const EventArgs&) {
        Logger::Log("::: Reconnect Success~!");
        AuthInstance::Instance()->SendLogin();
    });
    Attempt();
}

void ReconnectionState::Attempt() {
    ServerInstance& server = *ServerInstance::Instance();
    UIInstance& ui = *UIInstance::Instance();
    server.isReconnecting = true;
    // A client whose loss is not yet delivered is still there, and Connect would take it for a live one.
    server.DropClient();
    server.Connect();
    if (ui.GetPopup<UIErrorPopup>()) ui.ClosePopupUI<UIErrorPopup>();
    ui.ShowUIWaitingForReceiveData();
    // A server that takes the connection and then answers nothing is given as long as any reply, and the attempt ends.
    giveUp.Stop();
    giveUp = engine::After(this, ExtensionRequestManager::ReplyTimeout, [this] {
        if (!ServerInstance::IsInReconnection() || !ServerInstance::Instance()->isReconnecting) return;
        Logger::Log("The reconnection was not answered.", LogLevel::ERROR);
        ServerInstance::Instance()->DropClient();
        ReportFailure();
    });
}

// The server could not be reached, or refused the zone login or the character, or the new connection broke before the
// room was back.
void ReconnectionState::ReportFailure() {
    giveUp.Stop();
    UIInstance& ui = *UIInstance::Instance();
    ui.CloseUIWaitingForReceiveData();
    if (ui.GetPopup<UIErrorPopup>()) ui.ClosePopupUI<UIErrorPopup>();  // its OK would not try again
    UIErrorPopup::Open("Could not connect to the server. Tap OK to try again.", [this] {
        if (ServerInstance::IsInReconnection()) Attempt();
    });
}

bool ReconnectionState::OnEnd(const State&) {
    ServerInstance& server = *ServerInstance::Instance();
    giveUp.Stop();
    UIInstance::Instance()->CloseUIWaitingForReceiveData();
    for (auto* event : {&server.ConnectErrorHandler, &server.LoginErrorHandler, &server.LoginSuccessHandler})
        event->Unsubscribe(this);
    return true;
}

namespace net {
namespace {

void SendToZone(const QString& cmd) { ServerInstance::Instance()->ExtensionSend(cmd, {}, nullptr, true); }

void TakePosition(const Object& packet, std::optional<QVector3D>& remembered) {
    if (packet.GetInt(Flag::FLAG_STATE) != 0) return;
    const Object position = packet.GetObject(Flag::FLAG_POSITION);
    const QVector3D place(position.GetFloat(Flag::FLAG_X), position.GetFloat(Flag::FLAG_Y),
                          position.GetFloat(Flag::FLAG_Z));
    if (qIsFinite(place.lengthSquared())) remembered = place;
}

void RECIEVE_PACKET_RECONNECTION(const Object& packet) {
    GameInstance& game = *GameInstance::Instance();
    ServerInstance::Instance()->isReconnecting = false;
    UIInstance::Instance()->ExitPopupUI(true);
    if (UIMainHUD* hud = UIInstance::Instance()->MainHUD) hud->Init();
    Rooms().isTransitioningRoom = false;

    Logger::Log(Format("state is : {0}", packet.GetInt(Flag::FLAG_STATE)));
    // A server that has forgotten the room, as one that has started again has, still lets the user in: to the lobby.
    const auto toLobby = [] { return (void)Rooms().TryJoinRoom(eQuovaraStates::Lobby, {}); };
    if (packet.GetInt(Flag::FLAG_RESULT) != 1) {
        Logger::Log("Reconnect impossible");
        return toLobby();
    }

    const QString name = packet.GetText(Flag::FLAG_ROOM_NAME);
    switch (static_cast<RoomType>(packet.GetInt(Flag::FLAG_ROOM_TYPE))) {
    case RoomType::StarChat:
        // A user who was on the way out of it when the connection went is not taken back in.
        if (Rooms().isLeavingChatParty)
            return (void)Rooms().TryJoinRoom(eQuovaraStates::Partyroom,
                                             PartyMaister::ChatParty().chattingInfo.StarName);
        return (void)Rooms().TryJoinRoom(eQuovaraStates::Chatting, name);
    case RoomType::PartyRoom:
        TakePosition(packet, game.lastPartyRoomPos);
        return (void)Rooms().TryJoinRoom(eQuovaraStates::Partyroom, name);
    case RoomType::Lobby: TakePosition(packet, game.lastLobbyPos); return toLobby();
    default: Logger::Log("Room Type is None"); return toLobby();
    }
}

}  // namespace

void REQUEST_PACKET_RECONNECTION() { SendToZone(Packet::PACKET_RECONNECTION); }

void REQUEST_PACKET_USER_APPEAR() { SendToZone(Packet::PACKET_USER_APPEAR); }

void REQUEST_PACKET_USER_DISAPPEAR() { SendToZone(Packet::PACKET_USER_DISAPPEAR); }

void DoInitListener_Reconnection(ResponseListenerContainer& container) {
    container.Add(Packet::PACKET_USER_DISAPPEAR, [](const Object&) { Logger::Log("RECIEVE_PACKET_USER_DISAPPEAR"); });
    container.Add(Packet::PACKET_USER_APPEAR, [](const Object&) { Logger::Log("RECIEVE_PACKET_USER_APPEAR"); });
    container.Add(Packet::PACKET_RECONNECTION, RECIEVE_PACKET_RECONNECTION);
}

}  // namespace net
