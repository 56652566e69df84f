/*
 * Carries out the operations on the app's shared state: moves between states, scene loads, chat
 * text checks, the notice banner, the user's looks, and the reaction to the back key and to
 * pausing. State moves and scene loads are only started by the call and finish on later turns of
 * the loop. The loop's callbacks work through flags that are public, so other code can hold back
 * the exit popup or the connection warning by setting them.
 */
#include "app/GameInstance.h"

#include <QRegularExpression>

#include "app/analytics/Analytics.h"
#include "app/state/QuovaraFSM.h"
#include "chatroom/BlockWordListInfo.h"
#include "chatroom/admin/AdminManager.h"
#include "chatroom/invite/InviteFriendManager.h"
#include "engine/Input.h"
#include "engine/Scenes.h"
#include "fandom/leaderboard/LeaderBoardRankManager.h"
#include "fandom/leaderboard/UILeaderBoard.h"
#include "media/ImageDownloadController.h"
#include "net/ServerInstance.h"
#include "party/PartyInfoContainer.h"
#include "ui/UIInstance.h"
#include "ui/loading/LoadingInstance.h"
#include "ui/popups/TapExitPopup.h"
#include "ui/popups/UIQuovaraNotice.h"
#include "world/directory/RoomLists.h"
#include "world/rooms/PartyMaister.h"

GameInstance::GameInstance()
    : imageDownloadController(std::make_unique<ImageDownloadController>()),
      blockWordInfos(new BlockWordListInfo),
      PartyInfoContainer(new ::PartyInfoContainer),
      lobbyPartyRoomList(new LobbyPartyRoomList),
      chatRoomInfos(new ChatRoomList),
      leaderBoardRankManager(new LeaderBoardRankManager),
      AdminManager(new ::AdminManager),
      InviteFriendManager(new ::InviteFriendManager) {}

GameInstance::~GameInstance() {
    // Done in the destructor's body, while the manager still exists; the members are destroyed
    // only after it ends.
    if (leaderBoardRankManager) leaderBoardRankManager->StopRequestLeaderBoardRankEvent();
}

void GameInstance::Initialized() {
    StartTrackingServices();
    Logger::Log("GameManager Created!");
}

void GameInstance::Next(eQuovaraStates state) {
    // The state machine is looked up when the delayed call runs, not when the move is asked for,
    // so it may still be missing at the time of the request.
    engine::After(this, 0, [state] {
        if (!QuovaraFSM::Instance) throw engine::Error("The state machine has not started.");
        QuovaraFSM::Instance->Process(state);
    });
}

eQuovaraStates GameInstance::GetCurrentState() const {
    return QuovaraFSM::Instance ? QuovaraFSM::Instance->getCurrentState() : eQuovaraStates::None;
}

void GameInstance::LoadScene(const QString& sceneName, std::function<void()> finish) {
    // Raised before the routine starts, so a caller that checks the flag right after this call
    // already sees the load.
    IsSceneLoading = true;
    engine::StartRoutine(this, [this, sceneName, finish = std::move(finish)]() -> engine::Routine {
        co_await engine::Seconds(0.01);
        const auto load = engine::Scenes::Get().Load(sceneName, false);
        while (!load->isDone) {
            // The load is started without leave to activate. Once progress reaches `Ready` the
            // leave is given, and the loop goes on waiting, one frame at a time, until the load is
            // done.
            if (load->progress >= engine::SceneLoad::Ready) load->allowActivation = true;
            co_await engine::NextFrame();
        }
        // Lowered before `finish` runs, so the callback sees the load as over; the loading screen
        // is told to hide only after the callback.
        IsSceneLoading = false;
        if (finish) engine::Guard(finish);
        LoadingInstance::Instance()->ShowLoadingHide();
    });
}

QString GameInstance::CheckBadWord(QString text) const {
    // Each match becomes as many asterisks as the word has characters, so "xabcx" with "abc"
    // blocked gives "x***x". Matching is case-sensitive. Empty words are skipped because replacing
    // an empty string would insert text between all the characters.
    for (const auto& blocked : blockWordInfos->blockWordInfos)
        if (!blocked.word.isEmpty()) text.replace(blocked.word, QString(blocked.word.size(), '*'));
    return text;
}

QString GameInstance::GetChatMsgURL(const QString& text) {
    constexpr auto AnyCase = QRegularExpression::CaseInsensitiveOption;
    static const QRegularExpression secure("(https://|www.)[a-z0-9/.~]*", AnyCase);
    static const QRegularExpression plain("(http://|www.)[a-z0-9/.~]*", AnyCase);
    return (text.contains("https") ? secure : plain).match(text).captured();
}

void GameInstance::ShowQuovaraNotice(const QString& text, float seconds) {
    if (noticeObj) noticeObj->Dispose();
    // Cleared by hand so that a call with 0 seconds, which returns next, leaves no pointer to the
    // old banner.
    noticeObj = nullptr;
    if (seconds == 0) return;
    noticeObj = UIInstance::Instance()->Create<UIQuovaraNotice>("UIQuovaraNotice");
    noticeObj->SetInfo(text, seconds);
}

void GameInstance::ResetJoinPartyRoomInfo() {
    partyRoomStarName.clear();
    partyRoomFandomName.clear();
    partyRoomAmbassadorName.clear();
    ambassadorMidx = 0;
    PartyMaister::Partyroom().SetInitializeInfo_StreamingState(StreamingState::None);
}

void GameInstance::ResponseData(qint64 midx, const QString& name, const QString& gender, int hair, int face,
                                int costume, int eye) {
    // Only the avatar record is filled; this class's own `MIDX` and `userName` are left as they
    // are.
    myCharacterInfo.SetMidx(midx);
    myCharacterInfo.SetCharacterName(name);
    myCharacterInfo.SetGender(gender);
    myCharacterInfo.SetHair(hair);
    myCharacterInfo.SetFace(face);
    myCharacterInfo.SetCustom(costume);
    myCharacterInfo.SetEye(eye);
}

void GameInstance::OnFrame() {
    // The press and the hold are read separately. A press that a screen used sets `isBackTaken`,
    // and the flag lasts until release, so one long press can't go back and then open the exit
    // popup as well.
    const engine::Input& input = engine::Input::Get();
    // A screen with a way back takes the key; holding it anywhere else asks whether to quit.
    if (input.WasBackPressed() && UIInstance::Instance()->GoBack()) isBackTaken = true;
    if (!input.IsBackHeld()) {
        isBackTaken = false;
        return;
    }
    if (isBackTaken || bFirstLogin || bOpenTapExit) return;
    if (UIInstance::Instance()->IsOpen(ePopupType::UIWebview)) return;
    UIInstance::Instance()->Create<TapExitPopup>("TapExitPopup");
    // Keeps a key that is still held from creating another popup on the next frame. It is not
    // lowered here.
    bOpenTapExit = true;
}

void GameInstance::OnPause(bool paused) {
    // `exchange` stores the new value and yields the old one, so only a change from paused to
    // running counts as a resume; a repeated false does not.
    const bool resumed = std::exchange(bPaused, paused) && !paused;
    const auto& client = ServerInstance::Instance()->sfxInstance;
    // With no client there is no connection to lose, so a null one raises no warning.
    const bool connectionLost = client && !client->IsConnected();
    if (!resumed || IsAssetDownload || !connectionLost) return;
    ServerInstance::ShowConnectionLost();
}
