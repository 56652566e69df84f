/*
 * Runs the party room: it finds the streaming views of the scene, opens the popups and tracks the
 * streaming party and the user's part in it. The manager owns a controller of views and one of
 * popups from OpenPartyroomControl to ClosePartyroomControl, and both are null outside that span.
 * Server messages come in through SetStreamingState and the view controller, the avatar's
 * movements through the zone's callbacks. Standing in the zone and having joined the party are
 * separate flags: crossing the zone's edge during a party changes the first at once and asks the
 * user about the second.
 */
#include "party/PartyroomManager.h"

#include "app/GameInstance.h"
#include "app/QuovaraEventManager.h"
#include "app/log/LogManager.h"
#include "engine/Guard.h"
#include "fandom/events/PointBoards.h"
#include "fandom/points/VitaMeter.h"
#include "net/ServerInstance.h"
#include "party/PartyInfoContainer.h"
#include "party/PartyProtocol.h"
#include "party/streaming/StreamingScreen.h"
#include "party/streaming/StreamingScreenChat.h"
#include "party/streaming/StreamingViews.h"
#include "party/video/StreamingPopups.h"
#include "party/video/UIStreamingListPopup.h"
#include "protocol/Message.h"
#include "ui/UIInstance.h"
#include "ui/hud/UIMainHUD.h"
#include "ui/popups/P_UINoticePopup.h"
#include "ui/popups/P_UINoticeWithTitlePopup.h"
#include "ui/web/WebViewController.h"
#include "world/chat/UIMainChat.h"
#include "world/movement/PlayerController.h"
#include "world/presence/Presence.h"
#include "world/rooms/PartyMaister.h"

using namespace StreamingPartyInfo::CommonStrings;
namespace Tags = StreamingPartyInfo::TagStrings;

namespace {

// With a tag, the tagged object is cast to T, so one of another type gives null just as a missing
// one does. Without a tag the search goes by type.
template <class T>
T* FindInScene(const char* tag = nullptr) {
    if (tag) return dynamic_cast<T*>(engine::FindWithTag(tag));
    return engine::Find<T>();
}

void ShowNotice(const QString& title, const QString& text, const QString& ok, bool onlyOk, std::function<void()> onOk,
                std::function<void()> onCancel = nullptr) {
    P_UINoticeWithTitlePopup::InInfo info;
    info.TitleDesc = title;
    info.Desc = text;
    info.OKBtnDesc = ok;
    info.onlyOKBtn = onlyOk;
    info.OKCallback = std::move(onOk);
    info.cancelCallback = std::move(onCancel);
    UIInstance::Instance()->ShowPopupUI<P_UINoticeWithTitlePopup>(ePopupType::P_UINoticeWithTitlePopup, info);
}

void PutAvatarAt(CharacterPositionType point) {
    if (PlayerController* controller = GameInstance::Instance()->MyPlayerController) controller->SetPosition(point);
}

}  // namespace

StreamingZoneCollider::StreamingZoneCollider() {
    // Visitors that IsOn does not accept are ignored. The callbacks are tested at each crossing
    // because they are set later, by OpenPartyroomControl.
    connect(this, &Trigger::entered, this, [this](const SceneObject* visitor) {
        if (PlayerController::IsOn(visitor) && StreamingZoneEnterCallback) engine::Guard(StreamingZoneEnterCallback);
    });
    connect(this, &Trigger::exited, this, [this](const SceneObject* visitor) {
        if (PlayerController::IsOn(visitor) && StreamingZoneExitCallback) engine::Guard(StreamingZoneExitCallback);
    });
}

// The controller of the views

void StreamingPartyController::Init() {
    // Each view is optional: one that the scene lacks stays null, and the forwarding methods below
    // test for that.
    ScreenChat = FindInScene<StreamingScreenChat>(Tags::STREAMING_SCREEN_CHAT);
    Screen = FindInScene<StreamingScreen>(Tags::STREAMING_SCREEN);
    if (Screen) {
        Screen->Init();
        // The callback holds this controller, so the screen must be released before the controller
        // goes. ClosePartyroomControl calls Release and then destroys it.
        Screen->SetOutFocusCallback([this] { StreamingOutFocus(); });
    }
    if (ScreenChat) ScreenChat->Init();
    PointBoardView = FindInScene<StreamingPointBoardView>();
    NextTitleView = FindInScene<StreamingNextTitleView>();
    TimerView = FindInScene<StreamingTimerView>();
    StageHoloView = FindInScene<StreamingStageHoloView>();
    // The effects are appended, not replaced: a second Init without a Release between would list
    // each one twice and play it twice.
    for (StreamingEffects* effects : engine::FindAll<StreamingEffects>()) Effect.append(effects);
}

// Lets go of the scene's views without deleting them. The chat is cleared and the screen released
// while their pointers are still set.
void StreamingPartyController::Release() {
    Effect.clear();
    NextTitleView = nullptr;
    TimerView = nullptr;
    PointBoardView = nullptr;
    if (ScreenChat) ScreenChat->ClearChat();
    ScreenChat = nullptr;
    if (Screen) Screen->Release();
    Screen = nullptr;
}

void StreamingPartyController::SetStreamingScreen(StreamingState state) {
    if (Screen) Screen->SetStreamingScreen(state);
}

void StreamingPartyController::PlayVideo(const StreamingPartyInfo::StreamingContentData& data) {
    // Kept as the reference for later replies: PauseVideo and RestartVideo act when the index
    // matches this one.
    currentStreamingContentData = data;
    if (Screen) Screen->PlayVideo(data);
}

void StreamingPartyController::PauseVideo(const StreamingPartyInfo::StreamingContentData& data) {
    StreamingPartyInfo::StreamingContentData& current = currentStreamingContentData;
    // A late reply for a video that has been replaced is ignored: with entry 7 playing, a pause of
    // entry 6 changes nothing.
    if (data.index != current.index || !Screen) return;
    // The flag flips first and then decides: from false it becomes true and the screen pauses, and
    // the next reply turns it back and resumes.
    current.isPaused = !current.isPaused;
    if (current.isPaused)
        Screen->PauseVideo();
    else
        Screen->ResumeVideo();
}

void StreamingPartyController::RestartVideo(const StreamingPartyInfo::StreamingContentData& data) {
    if (data.index != currentStreamingContentData.index || !Screen) return;
    Screen->RestartVideo();
    // A restarted video is running. If the flag stayed true, the next pause reply would flip it to
    // false and resume instead of pausing.
    currentStreamingContentData.isPaused = false;
}

void StreamingPartyController::EndStreaming() {
    if (Screen) Screen->EndVideo();
}

// While the party is on, asks the server for a play message, with -1 in place of an entry. The
// answer comes back through PlayVideo with the video and the seconds passed.
void StreamingPartyController::StreamingOutFocus() {
    if (PartyMaister::Partyroom().IsStreamingPartyOn()) party::Send_PACKET_STREAMING_PLAY(-1);
}

void StreamingPartyController::SetOutFocusException(const QString& reason, bool on) {
    if (Screen) Screen->SetOutFocusException(reason, on);
}

void StreamingPartyController::SetStreamingScreenSound(bool on) {
    if (Screen) Screen->SetActiveSound(on);
}

void StreamingPartyController::StreamingScreenChatNewMessage(const StreamingPartyInfo::StreamingScreenChatInfo& info) {
    // A line can arrive after the party has ended; the state test keeps it out of the chat that
    // SetNoneState cleared.
    if (ScreenChat && PartyMaister::Partyroom().IsStreamingPartyOn()) ScreenChat->OnStreamingScreenRecieveMessage(info);
}

void StreamingPartyController::ClearStreamingScreenChat() {
    if (ScreenChat) ScreenChat->ClearChat();
}

void StreamingPartyController::SwitchActiveStreamingScreenChatObject(bool isOn) {
    if (ScreenChat) ScreenChat->SwitchActiveObject(isOn);
}

void StreamingPartyController::SetUserCount(int userCount) {
    if (PointBoardView) PointBoardView->SetUserCount(userCount);
}

void StreamingPartyController::SetStreamingTimer(qint64 totalSeconds) {
    if (TimerView) TimerView->SetTimerText(totalSeconds);
}

void StreamingPartyController::SetBoardTimer(qint64 totalSeconds) {
    if (PointBoardView) PointBoardView->SetTimerTextFromSecond(totalSeconds);
}

void StreamingPartyController::SwitchActiveTimerObject(bool isOn) {
    if (TimerView) TimerView->SwitchActiveObject(isOn);
}

void StreamingPartyController::SwitchActivePointBoardObject(bool isOn) {
    if (PointBoardView) PointBoardView->SwitchActiveObject(isOn);
}

void StreamingPartyController::SetNextVideoTitle(const QString& title) {
    if (NextTitleView) NextTitleView->SetNextTiteText(title);
}

void StreamingPartyController::SetClearNextVideoTitle() {
    if (NextTitleView) NextTitleView->ClearNextTitleText();
}

void StreamingPartyController::ShowAchievementAnimation() {
    // The const view keeps the loop from detaching the Qt list, and an effect that is null is
    // passed over.
    for (StreamingEffects* effects : std::as_const(Effect))
        if (effects) effects->ShowEffects();
}

void StreamingPartyController::PlayHologram() {
    if (StageHoloView) StageHoloView->PlayAnimation();
}

void StreamingPartyController::PlayPointBoardAchievement(qint64 hours) {
    if (PointBoardView) PointBoardView->PlayAchievementAnim(hours);
}

// The popups

void StreamingPartyPopupController::Release() {
    ListPopup = nullptr;
    NoticePopup = nullptr;
    NoticeWithTitlePopup = nullptr;
    MenuPopup = nullptr;
    TimepointPopup = nullptr;
}

void StreamingPartyPopupController::InitUINoticePopup(const UIData& data) {
    NoticePopup = UIInstance::Instance()->ShowPopupUI<P_UINoticePopup>(ePopupType::P_UINoticePopup, data);
}

void StreamingPartyPopupController::ReleaseUINoticePopup() {
    UIInstance::Instance()->ClosePopupUI<P_UINoticePopup>();
    NoticePopup = nullptr;
}

void StreamingPartyPopupController::InitUINoticeWithTitlePopup(const UIData& data) {
    NoticeWithTitlePopup =
        UIInstance::Instance()->ShowPopupUI<P_UINoticeWithTitlePopup>(ePopupType::P_UINoticeWithTitlePopup, data);
}

void StreamingPartyPopupController::ReleaseUINoticeWIthTitlePopup() {
    UIInstance::Instance()->ClosePopupUI<P_UINoticeWithTitlePopup>();
    NoticeWithTitlePopup = nullptr;
}

void StreamingPartyPopupController::InitStreamingTimepointPopup(const UIData& data) {
    TimepointPopup =
        UIInstance::Instance()->ShowPopupUI<UIStreamingTimepointPopup>(ePopupType::StreamingTimepoint, data);
}

void StreamingPartyPopupController::InitStreamingListPopup() {
    ListPopup = UIInstance::Instance()->ShowPopupUI<UIStreamingListPopup>(ePopupType::UIStreamingListPopup);
}

// Closes by type, not through ListPopup, so it also reaches a list opened elsewhere, as
// JoinStreamingFromPartyList does.
void StreamingPartyPopupController::ReleaseStreamingListPopup() {
    UIInstance::Instance()->ClosePopupUI<UIStreamingListPopup>();
    ListPopup = nullptr;
}

void StreamingPartyPopupController::AddMoreData(const QList<StreamingPartyInfo::StreamingContentData>& page,
                                                bool canLoadMore) {
    // Looked up afresh, since the stored pointer misses a list that was opened without this
    // controller. With no list open the page is dropped.
    ListPopup = UIInstance::Instance()->GetPopup<UIStreamingListPopup>();
    if (ListPopup) ListPopup->LoadContents(page, canLoadMore);
}

void StreamingPartyPopupController::InitStreamingPartyMenuPopup() {
    MenuPopup = UIInstance::Instance()->ShowPopupUI<UIStreamingPartyMenuPopup>(ePopupType::StreamingPartyMenuPopup);
}

void StreamingPartyPopupController::ReleaseStreamingPartyMenuPopup() {
    UIInstance::Instance()->ClosePopupUI<UIStreamingPartyMenuPopup>();
    MenuPopup = nullptr;
}

// The manager

PartyroomManager::PartyroomManager() = default;
PartyroomManager::~PartyroomManager() = default;

// The order counts: the views must be found and the popup controller must exist before
// SetStreamingState, which drives the views and may show the begin notice.
void PartyroomManager::OpenPartyroomControl() {
    Party = std::make_unique<StreamingPartyController>();
    Party->Init();
    Popup = std::make_unique<StreamingPartyPopupController>();
    ZoneCollider = FindInScene<StreamingZoneCollider>(Tags::STREAMING_ZONE_COLLIDER);
    if (ZoneCollider) {
        ZoneCollider->SetEnterCallback([this] { StreamingZoneColliderEnterCallback(); });
        ZoneCollider->SetExitCallback([this] { StreamingZoneColliderExitCallback(); });
    }
    // The address of pointBoardHooks identifies this registration, and ClosePartyroomControl
    // passes the same one to remove it.
    fandom::HookPointBoard(fandom::PointBoardPlace::PartyRoom, &pointBoardHooks,
                           {.switchEventState =
                                [this](bool isEventOn) {
                                    // A running event still goes through the status check, as some
                                    // statuses keep the board hidden; an event switched off hides
                                    // it directly.
                                    if (isEventOn) return OnGetEventStatusSetActivePointBoard();
                                    if (Party) Party->SwitchActivePointBoardObject(false);
                                },
                            .pointLog = [this](VitaPointType type, qint64 points) { CreatePointLog(type, points); }});
    // Restored before the state is applied, because the begin notice picks its inside or outside
    // form by this flag.
    SetIsInsideStreamingZone(Initializer.IsInsideStreamingZone);
    Initializer.ExecuteCallback();
    SetStreamingState(Initializer.InitialStreamingState);
    // A reconnection enters the room again without having left it: what the lost session had joined is not joined
    // in this one, and a party that ended meanwhile leaves no live chat on screen.
    IsJoiningStreaming = false;
    // The party is already on at entry, so its video is asked for here.
    if (IsStreamingPartyOn()) party::Send_PACKET_STREAMING_PLAY(-1);
    // With the flag just reset, a user inside the zone of a running party counts as a change, and
    // the join is sent in this session too. For others no request goes out, and the chat leaves
    // live mode.
    SetIsJoiningStreaming(IsStreamingPartyOn() && IsInsideStreamingZone);
}

void PartyroomManager::ClosePartyroomControl() {
    // Unhooked first, because the hooks capture this manager and use Party, which is destroyed
    // below.
    fandom::UnhookPointBoard(fandom::PointBoardPlace::PartyRoom, &pointBoardHooks);
    ZoneCollider = nullptr;
    if (Popup) Popup->Release();
    Popup.reset();
    if (Party) Party->Release();
    Party.reset();
    // Reading the mark clears it, so it is set again for the next reader. On this path the zone
    // flag is not saved; otherwise the next opening starts with the flag the user had here.
    if (GameInstance::Instance()->PartyInfoContainer->isFromPartyList())
        GameInstance::Instance()->PartyInfoContainer->SetFromPartyList();
    else
        Initializer.SetIsInsideStreamingZone(IsInsideStreamingZone);
    // Assigned directly, so closing the room sends no leave request and logs no change of
    // location. The HUD's live flag is therefore reset by hand below.
    IsJoiningStreaming = false;
    if (const UIMainHUD* hud = UIInstance::Instance()->MainHUD) hud->mainChat->isLiveChat = false;
}

void PartyroomManager::SetStreamingState(StreamingState state) {
    CurrentState = state;
    // Without an open room the state is recorded and no view is touched. With one, None and
    // PartyOn change the views, while OnlyReminder does not.
    if (!Party) return;
    if (state == StreamingState::None) SetNoneState();
    if (state == StreamingState::PartyOn) SetPartyOnState();
}

// Party must not be null here or in SetPartyOnState; SetStreamingState has tested it for both.
void PartyroomManager::SetNoneState() {
    Party->SetStreamingScreen(StreamingState::None);
    Party->ClearStreamingScreenChat();
    Party->SwitchActiveStreamingScreenChatObject(false);
    Party->SwitchActiveTimerObject(false);
    Party->SwitchActivePointBoardObject(false);
    Party->SetClearNextVideoTitle();
    Party->EndStreaming();
}

void PartyroomManager::SetPartyOnState() {
    Party->SetStreamingScreen(StreamingState::PartyOn);
    // Guarded on its own, so that a failure in showing the notice does not keep the board, the
    // chat and the timer from being switched on.
    engine::Guard([this] { StreamingBeginNoticePopup(); });
    // The board is not simply switched on with the others: it depends on the status of the event.
    OnGetEventStatusSetActivePointBoard();
    Party->SwitchActiveStreamingScreenChatObject(true);
    Party->SwitchActiveTimerObject(true);
}

void PartyroomManager::StreamingBeginNoticePopup() {
    // Inside the zone the user may have the video list or the party menu open from a click on the
    // screen. Both are closed before the notice asks the user in.
    if (IsInsideStreamingZone) {
        if (Popup) {
            Popup->ReleaseStreamingListPopup();
            Popup->ReleaseStreamingPartyMenuPopup();
        }
        ShowNotice(STREAMING_BEGIN_NOTICE_TITLE_INSIDE_STREAMINGZONE, STREAMING_BEGIN_NOTICE_DESC_INSIDE_STREAMINGZONE,
                   STREAMING_BEGIN_NOTICE_OKBTN_INSIDE_STREAMINGZONE, true, [this] {
                       // OK may come after the party has ended, and joining then would report a
                       // party that is no longer on. The zone flag is set again because the avatar
                       // may have walked out while the notice was open.
                       if (!IsStreamingPartyOn()) return;
                       SetIsInsideStreamingZone(true);
                       SetIsJoiningStreaming(true);
                   });
        return;
    }
    // A user outside the zone takes no part in the new party, so a join left from before is
    // withdrawn; without one this sends nothing.
    SetIsJoiningStreaming(false);
    ShowNotice(STREAMING_BEGIN_NOTICE_TITLE_OUTSIDE_STREAMINGZONE, STREAMING_BEGIN_NOTICE_DESC_OUTSIDE_STREAMINGZONE,
               STREAMING_BEGIN_NOTICE_OKBTN_OUTSIDE_STREAMINGZONE, true, nullptr);
}

void PartyroomManager::SetIsJoiningStreaming(bool state) {
    // The request, the party type and the location log belong to a change: calling twice with true
    // sends one request. The chat's live flag is written on each call, so it is also right for a
    // HUD that was missing at the change.
    if (IsJoiningStreaming != state) {
        party::Send_PACKET_STREAMING_JOINING_ADMINS(state);
        GameInstance::Instance()->currentPartyType = state ? PartyType::Streaming : PartyType::None;
        DoLogLocation(state);
        IsJoiningStreaming = state;
    }
    if (const UIMainHUD* hud = UIInstance::Instance()->MainHUD) hud->mainChat->isLiveChat = state;
}

bool PartyroomManager::WantsScreenSound() const {
    const UIInstance& ui = *UIInstance::Instance();
    // Either popup holds the sound back: a user who has joined and opens the video search gets
    // false until it closes.
    const bool isHeld = ui.IsOpen(ePopupType::UIVideoConfirmPopup) || ui.IsOpen(ePopupType::UISearchYoutubePopup);
    return IsJoiningStreaming && !isHeld;
}

void PartyroomManager::SubmitLiveChat(const QString& text) { StreamingScreenChat::OnStreamingScreenSendMessage(text); }

void PartyroomManager::StreamingZoneColliderEnterCallback() {
    // The flag follows the avatar at once, party or not, as OnClickStreamingScreen and the begin
    // notice depend on it.
    SetIsInsideStreamingZone(true);
    if (IsJoiningStreaming || !IsStreamingPartyOn()) return;
    // OK joins. Cancel moves the avatar to the entry point outside, so that the user does not stay
    // in the zone without having joined; an exit reported for that move asks nothing, since the
    // joining flag is false.
    ShowNotice(
        ENTER_STREAMINGZONE_TITLE, ENTER_STREAMINGZONE_DESC, ENTER_STREAMINGZONE_OKBTN, false,
        [this] {
            SetIsInsideStreamingZone(true);
            SetIsJoiningStreaming(true);
        },
        [] { PutAvatarAt(CharacterPositionType::ChatPartyEnterPoint); });
}

void PartyroomManager::StreamingZoneColliderExitCallback() {
    SetIsInsideStreamingZone(false);
    // Leaving needs an answer when the user has joined a running party; otherwise the cleared zone
    // flag is enough.
    if (!IsJoiningStreaming || !IsStreamingPartyOn()) return;
    // Being the last admin who has joined changes the wording of the notice; what OK and cancel do
    // stays the same.
    const bool isLast = CheckIsLastAdminJoiningStreaming(GameInstance::Instance()->MIDX);
    ShowNotice(
        isLast ? EXIT_STREAMINGZONE_TITLE_ADMIN : EXIT_STREAMINGZONE_TITLE,
        isLast ? EXIT_STREAMINGZONE_DESC_ADMIN : EXIT_STREAMINGZONE_DESC,
        isLast ? EXIT_STREAMINGZONE_OKBTN_ADMIN : EXIT_STREAMINGZONE_OKBTN, false,
        [this] {
            SetIsInsideStreamingZone(false);
            SetIsJoiningStreaming(false);
        },
        [this] {
            // Cancel undoes the exit: the flag is set back and the avatar goes to a free spot in
            // the zone. The user has stayed joined all along, so coming back in does not bring up
            // the entry question.
            SetIsInsideStreamingZone(true);
            const QVector3D spot = presence::FreeSpotInStreamingZone();
            TranslateMyPlayer(spot.x(), spot.y(), spot.z());
        });
}

void PartyroomManager::UpdateStreamingJoiningAdminList() {
    const platform::RoomPtr room = ServerInstance::Instance()->LastJoinedRoom();
    // Without a room or the variable, the list read before stays as it is.
    if (!room || !room->variables.Contains(protocol::RoomVariable::StreamingAdminList)) return;
    // A value of the wrong kind keeps the list read before.
    engine::Guard([&] {
        // The ids are read before the old list is cleared, so a failed read leaves that list
        // whole.
        const auto admins = room->variables.GetLongArray(protocol::RoomVariable::StreamingAdminList);
        StreamingJoiningAdminInfoContainer.admins.clear();
        // The variable carries ids alone, so each gets the same role.
        for (const qint64 midx : admins) StreamingJoiningAdminInfoContainer.admins.insert(midx, eAdminType::CoCreator);
    });
}

bool PartyroomManager::CheckIsLastAdminJoiningStreaming(qint64 midx) {
    // Read again for each question, since other admins may have joined or left in the meantime.
    UpdateStreamingJoiningAdminList();
    return StreamingJoiningAdminInfoContainer.CheckIsLastAdmin(midx);
}

void PartyroomManager::OnClickStreamingScreen() {
    if (!IsInsideStreamingZone || !Popup) return;
    engine::Guard([this] {
        // During a party the list opens for everyone. With no party on, an administrator gets the
        // party menu and others the list. In another state, such as OnlyReminder, a click does
        // nothing.
        if (CurrentState == StreamingState::PartyOn) return Popup->InitStreamingListPopup();
        if (CurrentState != StreamingState::None) return;
        PartyManager& manager = PartyMaister::Manager();
        // Refreshed before the check, so that the answer rests on the room's present
        // administrators.
        manager.UpdateCurrentRoomAdministratorMap();
        if (manager.CheckIsRoomAdministrator(GameInstance::Instance()->MIDX))
            Popup->InitStreamingPartyMenuPopup();
        else
            Popup->InitStreamingListPopup();
    });
}

void PartyroomManager::OnGetEventStatusSetActivePointBoard() {
    if (!Party) return;
    const eEventStatus status = QuovaraEventManager::Instance()->EventStatus();
    // Shown for InProgress and for statuses numbered above ShowingResults, but not for
    // ShowingResults itself. This relies on the order of the enum: a status added after
    // ShowingResults would show the board.
    Party->SwitchActivePointBoardObject(status == eEventStatus::InProgress ||
                                        static_cast<int>(status) > static_cast<int>(eEventStatus::ShowingResults));
}

void PartyroomManager::CreatePointLog(VitaPointType type, qint64 points) {
    // Without a meter the entry is dropped.
    if (VitaMeterController* meter = fandom::VitaMeter()) meter->CreatePointLog(type, points);
}

void PartyroomManager::LoadContents(const QList<StreamingPartyInfo::StreamingContentData>& page, bool canLoadMore) {
    if (Popup) Popup->AddMoreData(page, canLoadMore);
}

void PartyroomManager::SetYoutubeViewAutoPlayEnable() {
    // exchange sets the flag and returns its old value, so once it is true further calls leave
    // here and auto-play is not enabled again.
    if (std::exchange(YoutubeViewAutoPlayEnable, true)) return;
    WebViewController::EnableAutoPlay();
}

void GameInstanceStreaming::JoinStreamingFromPartyList() {
    // Reading the mark clears it, so the video list opens once for a party created from the party
    // list, and not again on the next arrival.
    if (!GameInstance::Instance()->PartyInfoContainer->isCreateStreamingFromPartyList()) return;
    UIInstance::Instance()->ShowPopupUI<UIStreamingListPopup>(ePopupType::UIStreamingListPopup);
}
