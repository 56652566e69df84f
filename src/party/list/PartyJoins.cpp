/*
 * Moves the user into parties picked in the party list. Party room joins go through the room
 * transition manager, and only an accepted move leaves marks: on the party info container, and for
 * a streaming join also on the room's initializer, which applies at the room's next opening. Chat
 * parties skip the transition and just send an enter request.
 */
#include "party/list/PartyJoins.h"

#include "app/GameInstance.h"
#include "chatparty/ChatPartyProtocol.h"
#include "party/PartyInfoContainer.h"
#include "party/PartyroomManager.h"
#include "party/video/UIStreamingListPopup.h"
#include "ui/UIInstance.h"
#include "world/avatar/BaseCharacter.h"
#include "world/movement/CharacterPositionDefine.h"
#include "world/movement/PlayerController.h"
#include "world/presence/Presence.h"
#include "world/rooms/PartyMaister.h"
#include "world/rooms/RoomTransitionManager.h"

namespace partylist {

void JoinStreamingParty(const QString& starName, bool openVideoList) {
    if (!Rooms().TryJoinRoom(eQuovaraStates::Partyroom, starName)) return;
    PartyInfoContainer& container = *GameInstance::Instance()->PartyInfoContainer;
    container.SetFromPartyList();
    if (openVideoList) container.SetCreateStreamingFromPartyList();
    PartyroomManager& room = PartyMaister::Partyroom();
    room.SetInitialilzeInfo_IsInsideStreamingZone(true);
    // The callback is armed whatever openVideoList says; that flag only adds the container's
    // second mark.
    room.SetInitializeInfo_Callback([] { GameInstanceStreaming::JoinStreamingFromPartyList(); });
}

void EnterRemindedStreamingParty(const QString& starName) {
    const RoomTransitionManager& rooms = Rooms();
    if (rooms.CurrentRoomType() == RoomType::PartyRoom && rooms.GetCurrentRoomInfo().myRoomName == starName) return;
    if (Rooms().TryJoinRoom(eQuovaraStates::Partyroom, starName))
        GameInstance::Instance()->PartyInfoContainer->SetFromPartyList();
}

void JoinPartyRoom(const QString& starName) { Rooms().TryJoinRoom(eQuovaraStates::Partyroom, starName); }

void JoinChatParty(const QString& chatID) { chatparty::SendEnterStarChat(chatID); }

void StartOwnStreamingParty() {
    GameInstance& game = *GameInstance::Instance();
    // When the room's star is already the user's own, no room opens and the initializer would not
    // apply. The avatar is therefore moved and the zone flag set directly.
    if (game.StarNameOfUserType != game.partyRoomStarName) return JoinStreamingParty(game.StarNameOfUserType, true);
    if (!game.MyPlayer) return;
    const QVector3D at = presence::FreeSpotInStreamingZone();
    TranslateMyPlayer(at.x(), at.y(), at.z());
    PartyMaister::Partyroom().SetIsInsideStreamingZone(true);
    UIInstance::Instance()->ShowPopupUI<UIStreamingListPopup>(ePopupType::UIStreamingListPopup);
}

}  // namespace partylist
