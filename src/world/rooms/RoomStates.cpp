/*
 * Ties the room states to the transition manager: the end of one state starts the move out of its
 * room, and the OnBegin of the next asks to join its own.
 */
#include "world/rooms/RoomStates.h"

#include "app/GameInstance.h"
#include "app/analytics/Analytics.h"
#include "ui/UIInstance.h"
#include "world/rooms/PartyMaister.h"
#include "world/rooms/RoomTransitionManager.h"

bool RoomState::OnEnd(const State& newState) {
    if (newState.Id != eQuovaraStates::Reconnection) Rooms().StartRoomTransition(newState.Id);
    return true;
}

void LobbyState::OnBegin() {
    TrackEvent("Session Start_Total");
    TrackEvent("Session Start_Android");
    Rooms().RequestJoinRoom(RoomType::Lobby);
    GameInstance::Instance()->ResetJoinPartyRoomInfo();
}

void PartyroomState::OnBegin() {
    Rooms().RequestJoinRoom(RoomType::PartyRoom);
    UIInstance::Instance()->ChangeScreen(eScreenType::Landscape);
}

void ChattingState::OnBegin() {
    GameInstance::Instance()->bChatting = true;
    Rooms().RequestJoinRoom(RoomType::StarChat);
}

bool ChattingState::OnEnd(const State& newState) {
    // A reconnection skips StartRoomTransition and with it the route's Leave, which closes the
    // controls in an ordinary move.
    if (newState.Id == eQuovaraStates::Reconnection) PartyMaister::ChatParty().CloseChatPartyControl();
    return RoomState::OnEnd(newState);
}
