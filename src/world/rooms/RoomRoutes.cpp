/*
 * Defines what entering and leaving mean for the lobby, the party room and the chat party, with
 * one route class for each. A route names its scene, prepares it, sends what joining needs and
 * returns further requests as pairs of a send function and a packet id; other hooks cover what
 * follows the answers and the way out. The lobby and the party room share InitSceneState and the
 * presence functions, while the chat party uses neither. The routes hold no state of their own:
 * what outlives a visit sits in GameInstance and the managers.
 */
#include "world/rooms/RoomRoutes.h"

#include "app/Core.h"
#include "app/Defines.h"
#include "app/GameInstance.h"
#include "app/log/LogManager.h"
#include "app/signin/AuthInstance.h"
#include "app/signin/MemberProtocol.h"
#include "chatparty/ChatPartyProtocol.h"
#include "chatparty/UIChatPartyPopup.h"
#include "chatroom/ChatRoomProtocol.h"
#include "engine/Clock.h"
#include "engine/Preferences.h"
#include "fandom/FandomProtocol.h"
#include "fandom/centre/QuoviteCenter.h"
#include "fandom/leaderboard/LeaderBoardRankManager.h"
#include "fandom/points/VitaMeter.h"
#include "party/PartyProtocol.h"
#include "protocol/Commands.h"
#include "ui/UIInstance.h"
#include "ui/loading/LoadingInstance.h"
#include "world/avatar/BaseCharacter.h"
#include "world/directory/DirectoryProtocol.h"
#include "world/movement/CameraMove.h"
#include "world/presence/Presence.h"
#include "world/rooms/PartyMaister.h"

namespace {

GameInstance& Game() { return *GameInstance::Instance(); }

void TurnScreen(eScreenType type) {
    LoadingInstance::Instance()->SetLoadingCanvasResolution(type);
    UIInstance::Instance()->ChangeScreen(type);
}

// What the two walkable places share.
void InitSceneState(UserLocation location) {
    UIInstance::Instance()->SetWorldCanvas();
    SetCameraMoveActive(true);
    Game().userLocation = location;
    // Has to come before listening starts: a MyPlayer left over from the last scene would keep the
    // own avatar from being spawned again.
    presence::ClearPlayer();
    presence::EnterField();
    // Comes after ClearPlayer because it applies the lists held back so far; clearing afterwards
    // would lose track of the avatars just spawned.
    presence::ContinueUpdateUsersCharacters();
    UIInstance::Instance()->CreateMainHUD();
}

std::optional<QVector3D> OwnPosition() {
    return Game().MyPlayer ? std::optional(Game().MyPlayer->Position()) : std::nullopt;
}

class LobbyRoute final : public RoomRoute {
    const char* Scene() const override { return SceneDefine::Lobby; }

    void LogEntry(const RoomInfo&) const override {
        Core::System().LogManager->SendEnterLocation(LobbyPartyRoomType::Lobby, StringsKeyDefine::LobbyName,
                                                     PartyType::None);
    }

    void PrepareScene() const override {
        AuthInstance::Instance()->InitPush();
        TurnScreen(eScreenType::Landscape);
        // If the flag is still unset, this entry goes without skipping. The exchange sets it, and
        // later entries hold lists back until InitSceneState releases them.
        if (std::exchange(Game().isFirstEnterLobby, true)) presence::SkipUpdateUsersCharacters();
        InitSceneState(UserLocation::Lobby);
        Game().leaderBoardRankManager->RequestLeaderBoardRankEvent();
        Game().currentPartyType = PartyType::None;
        Game().ResetJoinPartyRoomInfo();
        QuoviteCenter& centre = *Core::System().QuoviteCenter;
        centre.InitQuoviteCenterObjectControl();
        centre.CheckQuoviteCenter();
    }

    PacketRequestContainer Join() const override {
        if (const QString link = engine::Preferences::Get().GetText("referring_link"); !link.isEmpty())
            fandom::Send_PACKET_LINK_ADD_POINT(link);
        // The exchange clears the flag, so coming back to the lobby does not ask for the notice
        // again.
        if (std::exchange(Game().bFirstLogin, false)) member::Send_PACKET_QUOVARA_NOTICE();
        // Needs PrepareScene to have run: the echo of these variables spawns the own avatar, and
        // EnterField is what subscribes to it.
        presence::SendVariable();
        member::SendLoginHistory();
        return {{
            {member::Send_PACKET_USER_ADMIN_INFO, Packet::PACKET_USER_ADMIN_INFO},
            {directory::Send_PACKET_LOBBY_PARTY_ROOM_LIST, Packet::PACKET_LOBBY_PARTY_ROOM_LIST},
            {fandom::Send_PACKET_FANDOMSHOP_STATUS, Packet::PACKET_FANDOMSHOP_STATUS},
            {fandom::Send_PACKET_CHECK_VITAPOINTS, Packet::PACKET_CHECK_VITAPOINTS},
            {chatroom::Send_PACKET_WORD_BLOCK_LIST, Packet::PACKET_WORD_BLOCK_LIST},
            {fandom::Send_PACKET_EVENT_STATUS, Packet::PACKET_EVENT_STATUS},
        }};
    }

    void AfterPacketsReceived() const override {
        fandom::Send_PACKET_CHECKIN_NOTI();
        chatparty::LinkedToChatRoom();
        UIInstance& ui = *UIInstance::Instance();
        if (UIPopupBase* access = ui.GetPopup(ePopupType::SignUpTokenAccess)) ui.ClosePopupUI(access);
    }

    // Must run while the avatar still exists. Without one the stored place is emptied, and the
    // next start falls back on the row at the starting point.
    void DoSetLastPosition() const override { Game().lastLobbyPos = OwnPosition(); }

    PacketRequestContainer Leave() const override {
        presence::LeaveField();
        Core::System().QuoviteCenter->ReleaseQuoviteCenterObjectControl();
        return {};
    }
};

class PartyroomRoute final : public RoomRoute {
    const char* Scene() const override { return SceneDefine::Partyroom; }

    void LogEntry(const RoomInfo& room) const override {
        Core::System().LogManager->SendEnterLocation(LobbyPartyRoomType::PartyRoom, room.myRoomName, PartyType::None);
    }

    void PrepareScene() const override {
        TurnScreen(eScreenType::Landscape);
        Game().leaderBoardRankManager->StopRequestLeaderBoardRankEvent();
        // Holds proximity lists back until ClearPlayer and EnterField are done; InitSceneState
        // then applies them.
        presence::SkipUpdateUsersCharacters();
        InitSceneState(UserLocation::PartyRoom);
    }

    PacketRequestContainer Join() const override {
        presence::SendVariable();
        return {{
            {chatparty::Send_PACKET_CHAT_PARTY_ENTRANCE, Packet::PACKET_CHAT_PARTY_ENTRANCE},
            {party::Send_PACKET_PARTY_ROOM_INFO, Packet::PACKET_PARTY_ROOM_INFO},
            {[] { chatroom::Send_PACKET_SMART_INFO(0); }, Packet::PACKET_SMART_INFO},
        }};
    }

    void AfterPacketsReceived() const override {
        PartyMaister::Partyroom().OpenPartyroomControl();
        fandom::OpenVitaMeter();
        // Room events report changes alone, so values set before this user came in are read here.
        // It follows the opening of the meter, since the points are passed to the meter if there
        // is one.
        presence::DoCheckVitaPointInPartyRoom();
        presence::DoCheckUserCountInPartyRoom();
        presence::DoCheckStreamingDurationInPartyRoom();
    }

    void DoSetLastPosition() const override { Game().lastPartyRoomPos = OwnPosition(); }

    PacketRequestContainer Leave() const override {
        // Goes first, so that room variable events no longer reach the control and the meter while
        // they close.
        presence::LeaveField();
        PartyMaister::Partyroom().ClosePartyroomControl();
        fandom::CloseVitaMeter();
        return {
            {{[] { party::Send_PACKET_STREAMING_JOINING_ADMINS(false); }, Packet::PACKET_STREAMING_JOINING_ADMINS}}};
    }
};

class ChatPartyRoute final : public RoomRoute {
    const char* Scene() const override { return SceneDefine::ChatParty; }

    void LogEntry(const RoomInfo&) const override {
        // The room has been joined: the data of the accepted enter or create holds from now on.
        ChatPartyManager& hub = PartyMaister::ChatParty();
        // The pending data moves over and leaves joiningInfo empty; with nothing pending,
        // chattingInfo stays as it is. This precedes the log entry, which reads StarName from the
        // result.
        if (hub.joiningInfo) hub.chattingInfo = *std::exchange(hub.joiningInfo, std::nullopt);
        Core::System().LogManager->SendEnterLocation(LobbyPartyRoomType::PartyRoom, hub.chattingInfo.StarName,
                                                     PartyType::Chat);
    }

    void PrepareScene() const override {
        UIInstance::Instance()->DestoryMainHUD();
        PartyMaister::ChatParty().OpenChatPartyControl();
        TurnScreen(eScreenType::Portrait);
        Game().currentPartyType = PartyType::Chat;
        Game().userLocation = UserLocation::Chat;
        Game().ResetJoinPartyRoomInfo();
        UIChatPartyPopup::Open();
    }

    PacketRequestContainer Join() const override {
        return {{
            {chatparty::Send_PACKET_PICTURE_LIST, Packet::PACKET_PICTURE_LIST},
            {fandom::Send_PACKET_EVENT_STATUS, Packet::PACKET_EVENT_STATUS},
            {chatroom::Send_PACKET_BOARD_NOTI_SEND, Packet::PACKET_BOARD_NOTI_SEND},
        }};
    }

    void AfterPacketsReceived() const override { engine::Clock::Get().targetFrameRate = 60; }

    PacketRequestContainer Leave() const override {
        UIInstance::Instance()->ClosePopupUI<UIChatPartyPopup>();
        PartyMaister::ChatParty().CloseChatPartyControl();
        return {};
    }
};

}  // namespace

// The routes are made on the first call and kept for the whole run, so a caller may hold the
// pointer but must not delete it. RoomType::None has no route and gives null, which the caller has
// to check.
const RoomRoute* RoomRoute::Of(RoomType type) {
    static const LobbyRoute lobby;
    static const PartyroomRoute partyroom;
    static const ChatPartyRoute chatParty;
    switch (type) {
    case RoomType::Lobby: return &lobby;
    case RoomType::PartyRoom: return &partyroom;
    case RoomType::StarChat: return &chatParty;
    case RoomType::None: break;
    }
    return nullptr;
}
