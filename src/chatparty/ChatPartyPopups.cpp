/*
 * Fills the exit and room info popups and carries out their buttons. An Init that takes data needs
 * the popup's own Ininfo, since the cast to a reference throws std::bad_cast for another type.
 */
#include "chatparty/ChatPartyPopups.h"

#include "app/GameInstance.h"
#include "chatparty/ChatPartyProtocol.h"
#include "ui/UIInstance.h"
#include "world/rooms/PartyMaister.h"
#include "world/rooms/RoomTransitionManager.h"

void UIChatCheckExitPopup::Init() {
    CurrentType = ePopupType::ChatExitPopup;
    Desc = "Leave this Chat Party?";
}

void UIChatCheckExitPopup::Init(const UIData& InData) {
    CurrentType = ePopupType::ChatExitPopup;
    Desc = dynamic_cast<const Ininfo&>(InData).Desc;
}

void UIChatCheckExitPopup::OnClick_OK() {
    GameInstance::Instance()->isFromChatroomToPartyRoom = true;
    ExitPopup();
    // The way out leads to the party room of this chat party's star.
    Rooms().TryJoinRoom(eQuovaraStates::Partyroom, PartyMaister::ChatParty().chattingInfo.StarName);
}

void UIChatRoomInfoPopup::Init(const UIData& InData) {
    CurrentType = ePopupType::ChatRoomInfo;
    const auto& info = dynamic_cast<const Ininfo&>(InData);
    const GameInstance& game = *GameInstance::Instance();
    roomName = info.roomName;
    ambassadorName = info.ambassadorName;
    // Both names go into one arg call, so a %2 inside the first is not taken for a place marker.
    tagsText = QString("#%1 #%2").arg(game.partyRoomStarName, game.partyRoomFandomName);
    countText = QString("%1/%2").arg(info.TalkerCnt).arg(info.TalkerMax);
    chatRoomId = info.ChatRoomId;
}

void UIChatRoomInfoPopup::OnClick_Join() {
    // Without an id nothing is sent and the popup stays open.
    if (chatRoomId.isEmpty()) return;
    chatparty::SendEnterStarChat(chatRoomId);
    ExitPopup();
}

#include "moc_ChatPartyPopups.cpp"
