/*
 * Shows one lobby room and joins it on request. Open copies the portal's row into Ininfo, so a
 * list that arrives later does not alter the popup, and Init spreads that copy over the view's
 * properties.
 */
#include "world/directory/UIPartyRoomInfoPopup.h"

#include "app/GameInstance.h"
#include "ui/UIInstance.h"
#include "world/rooms/RoomTransitionManager.h"

void UIPartyRoomInfoPopup::Open(int portalIndex) {
    if (const auto* row = GameInstance::Instance()->lobbyPartyRoomList->RowAt(portalIndex))
        UIInstance::Instance()->ShowPopupUI<UIPartyRoomInfoPopup>(ePopupType::PartyRoomInfoPopup, Ininfo(*row));
}

void UIPartyRoomInfoPopup::Init(const UIData& InData) {
    // Throws std::bad_cast if the popup is opened with any other kind of data.
    const auto& room = dynamic_cast<const Ininfo&>(InData);
    // Kept apart from the decorated starNameText because joining needs the bare name.
    starName = room.starName;
    starNameText = Format("#{0}  #{1}", room.starName, room.fandomName);
    roomInfoText = room.roomInfo;
    userNameText = room.ambassadorName;
    gradeText = room.grade;
    userCount = room.userCount;
    starIndex = room.starIndex;
    // Type 1 lights both live marks, 2 only streaming, 3 only chat and 4 neither.
    const bool both = room.partyRoomType == ePartyRoomType::ChatAndStreamingParty;
    isChatLive = both || room.partyRoomType == ePartyRoomType::ChatParty;
    isStreamingLive = both || room.partyRoomType == ePartyRoomType::StreamingParty;
}

void UIPartyRoomInfoPopup::OnClick_Join() { Rooms().TryJoinRoom(eQuovaraStates::Partyroom, starName); }

#include "moc_UIPartyRoomInfoPopup.cpp"
