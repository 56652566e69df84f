#pragma once

#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

#include "chatroom/RoomAdminInfo.h"
#include "engine/physics/Trigger.h"
#include "party/streaming/StreamingPartyInfo.h"
#include "party/video/YoutubePageParser.h"

enum class VitaPointType : qint32;

enum class StreamingState { Default = 0, None = 1, OnlyReminder = 2, PartyOn = 3 };

class StreamingScreen;
class StreamingScreenChat;
class StreamingTimerView;
class StreamingPointBoardView;
class StreamingNextTitleView;
class StreamingStageHoloView;
class StreamingEffects;
class UIStreamingListPopup;
class UIStreamingPartyMenuPopup;
class UIStreamingTimepointPopup;
class P_UINoticePopup;
class P_UINoticeWithTitlePopup;

namespace StreamingPartyInfo {

// What the next opening of a party room applies.
struct StreamingPartyInitializeInfo {
    std::function<void()> JoinStreamingPartyCallback;
    bool IsInsideStreamingZone = false;
    StreamingState InitialStreamingState = StreamingState::None;

    void SetCallback(std::function<void()> callback) { JoinStreamingPartyCallback = std::move(callback); }
    void SetIsInsideStreamingZone(bool value) { IsInsideStreamingZone = value; }
    void SetInitialStreamingState(StreamingState state) { InitialStreamingState = state; }
    void ExecuteCallback() {
        if (auto callback = std::exchange(JoinStreamingPartyCallback, nullptr)) callback();
    }
};

}  // namespace StreamingPartyInfo

// The trigger in front of the big screen. Only the own avatar counts; being put inside counts, appearing there not.
class StreamingZoneCollider : public engine::Trigger {
    Q_OBJECT
    QML_ELEMENT

public:
    StreamingZoneCollider();
    void SetEnterCallback(std::function<void()> callback) { StreamingZoneEnterCallback = std::move(callback); }
    void SetExitCallback(std::function<void()> callback) { StreamingZoneExitCallback = std::move(callback); }

private:
    std::function<void()> StreamingZoneEnterCallback;
    std::function<void()> StreamingZoneExitCallback;
};

// The screen views of one opened party room. Each operation does nothing while its view is missing.
class StreamingPartyController {
public:
    void Init();
    void Release();

    void SetStreamingScreen(StreamingState state);
    void PlayVideo(const StreamingPartyInfo::StreamingContentData& data);
    void PauseVideo(const StreamingPartyInfo::StreamingContentData& data);
    void RestartVideo(const StreamingPartyInfo::StreamingContentData& data);
    void EndStreaming();
    void StreamingOutFocus();
    void SetOutFocusException(const QString& reason, bool on);
    void SetStreamingScreenSound(bool on);

    void StreamingScreenChatNewMessage(const StreamingPartyInfo::StreamingScreenChatInfo& info);
    void ClearStreamingScreenChat();
    void SwitchActiveStreamingScreenChatObject(bool isOn);

    void SetUserCount(int userCount);
    void SetStreamingTimer(qint64 totalSeconds);
    void SetBoardTimer(qint64 totalSeconds);
    void SwitchActiveTimerObject(bool isOn);
    void SwitchActivePointBoardObject(bool isOn);
    void SetNextVideoTitle(const QString& title);
    void SetClearNextVideoTitle();
    void ShowAchievementAnimation();
    void PlayHologram();
    void PlayPointBoardAchievement(qint64 hours);

    QPointer<StreamingScreen> Screen;
    QPointer<StreamingScreenChat> ScreenChat;
    QPointer<StreamingNextTitleView> NextTitleView;
    QPointer<StreamingTimerView> TimerView;
    QPointer<StreamingPointBoardView> PointBoardView;
    QPointer<StreamingStageHoloView> StageHoloView;
    QList<QPointer<StreamingEffects>> Effect;
    StreamingPartyInfo::StreamingContentData currentStreamingContentData;
    YoutubePageParser::YoutubeParseDataContainer youtubeParseData;  // nothing fills or reads it yet
};

// Opens and closes the streaming party's popups.
class StreamingPartyPopupController {
public:
    void Init() {}
    void Release();
    void InitUINoticePopup(const UIData& data);
    void ReleaseUINoticePopup();
    void InitUINoticeWithTitlePopup(const UIData& data);
    void ReleaseUINoticeWIthTitlePopup();
    void InitStreamingListPopup();
    void ReleaseStreamingListPopup();
    void AddMoreData(const QList<StreamingPartyInfo::StreamingContentData>& page, bool canLoadMore);
    void InitStreamingPartyMenuPopup();
    void ReleaseStreamingPartyMenuPopup();
    // The hour show as a popup; the party shows it on the stage instead.
    void InitStreamingTimepointPopup(const UIData& data);

    QPointer<UIStreamingListPopup> ListPopup;
    QPointer<P_UINoticePopup> NoticePopup;
    QPointer<P_UINoticeWithTitlePopup> NoticeWithTitlePopup;
    QPointer<UIStreamingPartyMenuPopup> MenuPopup;
    QPointer<UIStreamingTimepointPopup> TimepointPopup;
};

// The state of the party room that the user is in, and of its streaming party.
class PartyroomManager {
public:
    PartyroomManager();
    ~PartyroomManager();

    void OpenPartyroomControl();
    void ClosePartyroomControl();

    void SetStreamingState(StreamingState state);
    bool IsStreamingPartyOn() const { return CurrentState == StreamingState::PartyOn; }
    void SetIsJoiningStreaming(bool state);
    void SetIsInsideStreamingZone(bool state) { IsInsideStreamingZone = state; }
    void OnClickStreamingScreen();
    void OnGetEventStatusSetActivePointBoard();
    void LoadContents(const QList<StreamingPartyInfo::StreamingContentData>& page, bool canLoadMore);
    // The screen's sound is on exactly while the user joins and neither the preview nor the video site is open.
    bool WantsScreenSound() const;
    // A line of the shared chat field while joining.
    void SubmitLiveChat(const QString& text);
    void SetYoutubeViewAutoPlayEnable();

    // For the next time the controls open
    void SetInitializeInfo_StreamingState(StreamingState state) { Initializer.SetInitialStreamingState(state); }
    void SetInitialilzeInfo_IsInsideStreamingZone(bool state) { Initializer.SetIsInsideStreamingZone(state); }
    void SetInitializeInfo_Callback(std::function<void()> callback) { Initializer.SetCallback(std::move(callback)); }

    void SetVitaMeterText(qint64 point) { fandomVita = point; }
    // A gain of points, for the room's vita meter.
    void CreatePointLog(VitaPointType type, qint64 points);

    // The administrators joining the party, from the room's "StreamingAdminList".
    void UpdateStreamingJoiningAdminList();

    StreamingPartyInfo::StreamingPartyInitializeInfo Initializer;
    RoomAdminInfo::AdminInfoMap StreamingJoiningAdminInfoContainer;
    QPointer<StreamingZoneCollider> ZoneCollider;
    std::unique_ptr<StreamingPartyController> Party;  // while the controls are open
    std::unique_ptr<StreamingPartyPopupController> Popup;
    StreamingState CurrentState = StreamingState::Default;
    bool IsInsideStreamingZone = false;
    bool IsJoiningStreaming = false;
    bool YoutubeViewAutoPlayEnable = false;
    qint64 fandomVita = 0;
    QObject pointBoardHooks;  // holds the point board's hooks while the controls are open

private:
    void SetNoneState();
    void SetPartyOnState();
    void StreamingBeginNoticePopup();
    void StreamingZoneColliderEnterCallback();
    void StreamingZoneColliderExitCallback();
    bool CheckIsLastAdminJoiningStreaming(qint64 midx);
};

namespace GameInstanceStreaming {
// The join callback that the party list puts into the initializer: opens the video list once.
void JoinStreamingFromPartyList();
}  // namespace GameInstanceStreaming
