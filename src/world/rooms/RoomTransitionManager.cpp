/*
 * Carries a room move through a chain of callbacks, since its steps wait for a cover, a server
 * reply or a scene. TryJoinRoom changes the state; the end of the old state leads through
 * StartRoomTransition, BeforeLeaveRoom and DoLeaveRoom, the start of the new one through
 * RequestJoinRoom, ResponseJoinRoom and AfterJoinRoom to EndTransition. LeaveRoomCompleted is
 * false while the old room is being left, isTransitioningRoom blocks further requests, and
 * isBoundForRoom tells late callbacks whether a room is still wanted.
 */
#include "world/rooms/RoomTransitionManager.h"

#include "app/Defines.h"
#include "app/GameInstance.h"
#include "engine/Clock.h"
#include "engine/Scenes.h"
#include "net/ResponseListener.h"
#include "net/ServerInstance.h"
#include "party/PartyInfoContainer.h"
#include "party/PartyroomManager.h"
#include "ui/UIInstance.h"
#include "ui/loading/LoadingInstance.h"
#include "ui/popups/P_UINoticePopup.h"
#include "ui/popups/UIErrorPopup.h"
#include "world/presence/Presence.h"
#include "world/rooms/PartyMaister.h"
#include "world/rooms/RoomRoutes.h"

namespace {

using enum eQuovaraStates;

GameInstance& Game() { return *GameInstance::Instance(); }
ServerInstance& Server() { return *ServerInstance::Instance(); }
UIInstance& Ui() { return *UIInstance::Instance(); }

}  // namespace

RoomTransitionManager& Rooms() { return *Server().RoomTransitionManager; }

bool RoomTransitionManager::TryJoinRoom(eQuovaraStates state, const QString& roomName) {
    if (!CanJoinRoom(roomName)) return false;
    isLeavingChatParty = Game().GetCurrentState() == Chatting && state != Chatting;
    JoiningRoomName = roomName;
    isBoundForRoom = true;
    Game().Next(state);
    // The old state may still refuse, so it is the states that set isTransitioningRoom, one frame from now.
    pendingRequest = engine::After(this, 0, [] {});
    return true;
}

bool RoomTransitionManager::CanJoinRoom(const QString& roomName) const {
    const bool isThere = CurrentRoomType() == RoomType::PartyRoom && currentRoomInfo.myRoomName == roomName;
    if (isThere && !Game().partyRoomStarName.isEmpty() && Game().GetCurrentState() != Reconnection) {
        P_UINoticePopup::InInfo notice;
        notice.desc = "You are already in this party room.";
        Ui().ShowPopupUI<P_UINoticePopup>(ePopupType::P_UINoticePopup, notice);
        return false;
    }
    return !isTransitioningRoom && !pendingRequest.IsRunning();
}

void RoomTransitionManager::StartRoomTransition(eQuovaraStates next) {
    // Updated even when the next line returns, because a leave already under way reads it in
    // DoLeaveRoom to decide whether the world has to go as well.
    isBoundForRoom = next == Lobby || next == Partyroom || next == Chatting;
    // The fallback flag counts once. After a failed join the old room is gone, so going to the
    // lobby needs no second leave, while a fallback diverted to a state without a room still runs
    // the whole transition.
    if (!LeaveRoomCompleted || (std::exchange(isFallingBack, false) && isBoundForRoom)) return;

    // A join still unanswered is given up here, or its timeout would report a missing reply in the
    // middle of the new move.
    pendingJoin.Stop();
    LeaveRoomCompleted = false;
    isTransitioningRoom = true;
    emit Ui().events.MoveAllowed(false);
    emit Ui().events.RotateAllowed(false);
    // A revoked sign-in can arrive in the middle of a move, when the screen is covered already.
    if (LoadingInstance::Instance()->IsShowLoading())
        BeforeLeaveRoom();
    else
        LoadingInstance::Instance()->StartLoadingTransition([this] { BeforeLeaveRoom(); });
}

void RoomTransitionManager::BeforeLeaveRoom() {
    Ui().ExitPopupUI(false);
    PacketRequestContainer farewell;
    if (const RoomRoute* route = RoomRoute::Of(CurrentRoomType()); route && Server().LastJoinedRoom())
        engine::Guard([&] {
            route->DoSetLastPosition();
            farewell = route->Leave();
        });
    // A farewell chain that fails does not keep the user in the room: it is left all the same.
    const auto giveUp = [this] {
        DoLeaveRoom();
        EndTransition();
    };
    ExtensionRequestManager::Start(
        farewell, [this] { DoLeaveRoom(); }, giveUp);
}

void RoomTransitionManager::DoLeaveRoom() {
    if (Server().LastJoinedRoom()) Server().sfxInstance->LeaveRoom();
    currentRoomInfo = {};
    // Set before LeaveWorld, whose EndTransition would otherwise return early and keep the cover
    // up.
    LeaveRoomCompleted = true;
    if (!isBoundForRoom) LeaveWorld();
}

void RoomTransitionManager::RequestJoinRoom(RoomType type) {
    if (type == RoomType::None || !isBoundForRoom) return;
    isTransitioningRoom = true;
    emit Ui().events.MoveAllowed(false);
    joiningType = type;
    pendingJoin.Stop();
    // Started before the name is checked, because JoinRoomError ignores errors while no join is
    // pending.
    pendingJoin = engine::StartRoutine(this, AwaitJoin());

    const QString name = type == RoomType::Lobby ? StringsKeyDefine::LobbyName : JoiningRoomName;
    if (name.isEmpty())
        JoinRoomError();
    else if (Server().IsConnected)
        Server().sfxInstance->JoinRoom(name);
}

// Stopped by the server's answer.
engine::Routine RoomTransitionManager::AwaitJoin() {
    const double deadline = engine::Clock::Get().Now() + ExtensionRequestManager::ReplyTimeout;
    // With no connection the loop ends after one frame, so a join that could not be sent is
    // reported without waiting for the deadline.
    do {
        co_await engine::NextFrame();
    } while (Server().IsConnected && engine::Clock::Get().Now() < deadline);
    EndTransition();
    ExtensionRequestManager::ShowNoReply();
}

void RoomTransitionManager::JoinRoomError() {
    // A refusal is ignored once the timeout has passed or a newer move has stopped the join.
    if (!pendingJoin.IsRunning()) return;
    pendingJoin.Stop();
    Game().isFromChatroomToPartyRoom = false;
    // What the party list armed for the room that was not entered must not carry over to the next.
    Game().PartyInfoContainer->ClearMarks();
    PartyMaister::Partyroom().SetInitialilzeInfo_IsInsideStreamingZone(false);
    PartyMaister::Partyroom().SetInitializeInfo_Callback(nullptr);
    // The lobby is itself the fallback, so its failure ends the move instead of asking for it
    // again.
    if (joiningType == RoomType::Lobby) return Fail("The lobby cannot be entered right now.");
    // The old room has been left and the cover is up: only the state has to change.
    isFallingBack = true;
    Game().Next(Lobby);
}

void RoomTransitionManager::RoomCreationError() {
    if (pendingJoin.IsRunning())
        JoinRoomError();
    else
        TryJoinRoom(Lobby);
}

void RoomTransitionManager::ResponseJoinRoom(const platform::RoomPtr& room) {
    pendingJoin.Stop();
    isLeavingChatParty = false;
    currentRoomInfo = RoomInfo::Of(*room);
    Game().currentJoinRoom = room;
    Ui().HideLeaderBoardUI(eLeaderBoardType::LeaderBoard);
    // The destination may have changed to a state without a room since the join was sent; then no
    // scene is loaded.
    if (!isBoundForRoom) return;
    const RoomRoute* route = RoomRoute::Of(CurrentRoomType());
    if (!route) return Fail("This kind of room cannot be shown.");

    route->LogEntry(currentRoomInfo);
    Game().LoadScene(route->Scene(), [this, route] {
        // Checked again because loading takes time: a scene that arrives after the user has turned
        // away is unloaded by LeaveWorld.
        if (!isBoundForRoom) return LeaveWorld();
        if (!engine::Guard([&] { AfterJoinRoom(*route); })) Fail("This room cannot be shown.");
    });
}

void RoomTransitionManager::AfterJoinRoom(const RoomRoute& route) {
    route.PrepareScene();
    while (!sceneLoadingEventQueue.isEmpty()) engine::Guard(sceneLoadingEventQueue.dequeue());
    emit Ui().events.MoveAllowed(true);
    const auto arrive = [this, &route] {
        // Guarded on its own, so that a failure in the route does not keep EndTransition from
        // running.
        engine::Guard([&] { route.AfterPacketsReceived(); });
        EndTransition();
    };
    ExtensionRequestManager::Start(route.Join(), arrive, [this] { EndTransition(); });
}

// The next state is no room, so nothing else would end the transition.
void RoomTransitionManager::LeaveWorld() {
    presence::LeaveField();
    Ui().DestoryMainHUD();
    engine::Scenes::Get().Unload();
    presence::ClearPlayer();
    Game().ResetJoinPartyRoomInfo();
    Game().lastLobbyPos = Game().lastPartyRoomPos = std::nullopt;
    EndTransition();
}

void RoomTransitionManager::EndTransition() {
    // A newer move has begun meanwhile. It waits for its cover, and will lift it itself.
    if (!LeaveRoomCompleted) return;
    LoadingInstance::Instance()->ShowLoadingHide();
    LoadingInstance::Instance()->EndLoadingTransition();
    // Cleared before the queue runs, so that a queued action can start the next move with
    // TryJoinRoom.
    isTransitioningRoom = false;
    while (!transitionEndEventQueue.isEmpty()) engine::Guard(transitionEndEventQueue.dequeue());
}

void RoomTransitionManager::Fail(const QString& text) {
    EndTransition();
    UIErrorPopup::Open(text);
}

void DoInitListener_RoomTransition(ResponseListenerContainer& listeners) {
    // The room to join bears the name of the chat party's star; during a reconnection the packet
    // is ignored.
    listeners.Add(Packet::PACKET_GOOH, [](const protocol::Object&) {
        if (Game().GetCurrentState() != Reconnection)
            Rooms().TryJoinRoom(Partyroom, PartyMaister::ChatParty().chattingInfo.StarName);
    });
}
