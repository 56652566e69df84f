#pragma once

#include <QImage>
#include <QJsonObject>
#include <QPointer>
#include <QVector3D>
#include <functional>
#include <memory>
#include <optional>

#include "app/GameTypes.h"
#include "app/MyCharacterInfo.h"
#include "app/Singleton.h"
#include "app/state/eQuovaraStates.h"
#include "platform/gameclient/Entities.h"

// A handler of the vita point balance (fandom/points/VitaPoints.h).
struct VitaPointUsageEvent {
    QPointer<QObject> receiver;
    std::function<void(qint64)> action;
};

// The state of the running app: who the user is, where they are, and the objects that the features keep for the run.
// Everything includes this header, so it only declares the features' classes. Request senders and the operations of
// one feature are free functions in that feature's folder.
class GameInstance : public Singleton<GameInstance> {
public:
    GameInstance();
    ~GameInstance() override;

    // Asks the state machine for a move, one frame from now.
    void Next(eQuovaraStates state);
    eQuovaraStates GetCurrentState() const;

    void LoadScene(const QString& sceneName, std::function<void()> finish);

    QString CheckBadWord(QString text) const;
    static QString GetChatMsgURL(const QString& text);

    // Replaces the notice banner; 0 seconds only removes it.
    void ShowQuovaraNotice(const QString& text, float seconds);
    void ResetJoinPartyRoomInfo();
    void ResponseData(qint64 midx, const QString& name, const QString& gender, int hair, int face, int costume,
                      int eye);

    // The run
    bool IsAssetDownload = true;
    bool IsSceneLoading = false;
    bool bAppLaunch = false;
    bool bFirstLogin = true;
    bool bFirstSignup = false;
    bool bOpenTapExit = false;
    bool isBackTaken = false;  // until the back key is let go, by the screen that went back
    bool bPaused = false;
    QString appUUID;
    const std::unique_ptr<class ImageDownloadController> imageDownloadController;

    // The user
    qint64 MIDX = 0;
    QString userName;
    MyCharacterInfo myCharacterInfo;
    eCharacterType characterType = eCharacterType::None;
    ::UserType UserType = ::UserType::Normal;
    QString StarNameOfUserType;
    QString FandomNameOfUserType;
    QString myStarName;
    QString myFandomName;
    QString myEventStarName;
    QString myEventFandomName;
    int myEventStarIndex = 0;
    qint64 vitaPoint = 0;
    QList<VitaPointUsageEvent> vitapointUsageEventList;
    QImage defaultTexture;
    const std::unique_ptr<struct BlockWordListInfo> blockWordInfos;

    // Where the user is
    platform::RoomPtr currentJoinRoom;
    UserLocation userLocation = UserLocation::Lobby;
    PartyType currentPartyType = PartyType::None;
    bool isFirstEnterLobby = false;
    bool isFromChatroomToPartyRoom = false;
    bool bChatting = false;
    bool bCreatingRoom = false;
    bool bTryJoinRoomByDeepLink = false;
    int partyRoomStarIndex = 0;
    QString partyRoomStarName;
    QString partyRoomFandomName;
    QString partyRoomAmbassadorName;
    qint64 ambassadorMidx = 0;
    // The reminder that the party room's streaming last announced.
    std::shared_ptr<const struct PartyReminderInfo> StreamingPartyReminderInfo;
    const std::unique_ptr<class PartyInfoContainer> PartyInfoContainer;
    QVector3D InitPos;
    std::optional<QVector3D> lastLobbyPos;
    std::optional<QVector3D> lastPartyRoomPos;

    // Objects of the scene
    QPointer<class BaseCharacter> MyPlayer;
    QPointer<class PlayerController> MyPlayerController;
    QPointer<class CameraMove> CameraMove;
    QPointer<class TouchPanel> touchPanel;
    QPointer<class LobbyWorldCanvas> lobbyWorldCanvas;
    QPointer<class CafeChatGroup> cafeChatGroup;
    QPointer<class DecoReportSprite> currentReportSprite;
    QPointer<class LetterboxingCanvas> letterboxingCanvas;
    QPointer<class UIQuovaraNotice> noticeObj;

    // The lobby
    const std::unique_ptr<struct LobbyPartyRoomList> lobbyPartyRoomList;
    const std::unique_ptr<struct ChatRoomList> chatRoomInfos;
    QJsonObject wallDecoJson;
    QJsonObject cupDecoJson;
    eEventStatus lobbyLeaderboardType = eEventStatus::Default;
    bool IsEventRevealedSoonOpen = false;
    bool IsEventResultPopupOpen = false;
    // The fandom event's chart
    const std::unique_ptr<class LeaderBoardRankManager> leaderBoardRankManager;
    QPointer<class UILeaderBoard> CurrentLeaderboard;

    // The looks of the user last read for a profile window, and whose they are
    qint64 remotePlayerMidx = 0;
    QString remotePlayerGender;
    int remotePlayerFace = 0;
    int remotePlayerHair = 0;
    int remotePlayerBody = 0;
    int remotePlayerEye = 0;

    // Administration: the candidates of the roster's picker, and the friends a chat party invites
    const std::unique_ptr<class AdminManager> AdminManager;
    const std::unique_ptr<class InviteFriendManager> InviteFriendManager;

private:
    void Initialized() override;
    void OnFrame() override;
    void OnPause(bool paused) override;
};
