/*
 * Sets the app up and holds the table in which the states are looked up. Start-up loads the
 * shipped data, registers one object per state and enters Intro; after that Process turns a
 * requested value into its State and hands it to UpdateState of the base class. The two queries at
 * the end tell the base when a move has to wait for a room to be left and when a reconnection
 * holds it back.
 */
#include "app/state/QuovaraFSM.h"

#include "app/Core.h"
#include "app/GameInstance.h"
#include "app/signin/SignInStates.h"
#include "app/state/QuovaraState.h"
#include "chatparty/EmoticonManager.h"
#include "data/TableManager.h"
#include "engine/Clock.h"
#include "engine/Guard.h"
#include "engine/graphics/Assets.h"
#include "fandom/stars/StarDatasManager.h"
#include "fandom/stars/choice/StarChoiceStates.h"
#include "net/Reconnection.h"
#include "net/ServerInstance.h"
#include "social/FriendManager.h"
#include "ui/UIInstance.h"
#include "ui/loading/LoadingInstance.h"
#include "ui/popups/UIErrorPopup.h"
#include "world/rooms/RoomStates.h"
#include "world/rooms/RoomTransitionManager.h"
#include "world/signup/flow/SignUpStates.h"

namespace {

void LoadShippedData() {
    TableManager::Instance()->LoadAll();
    Core::System().StarDatasManager->Load();
    EmoticonManager::Instance();
    // Read during sign-in, so that no later frame waits for a model, nor the first frame of the lobby, where a
    // returning user arrives, for its buildings, nor the opening frame of the avatar editor for its podium.
    for (const char* folder : {"Avatar", "Avatar/Models", "Places/Centre"}) engine::PreloadModels(folder);
    for (const char* model : {"Places/Lobby", "Places/Portal", "Places/Podium"}) engine::PreloadModel(model);
}

}  // namespace

void QuovaraFSM::SetupStateHandlers() {
    GameInstance::Instance()->IsAssetDownload = false;
    engine::Clock::Get().targetFrameRate = 30;
    setParent(engine::Persistent());

    // Guard gives false when a loader throws. The function then returns before Instance is set or
    // a state is registered, so the popup's only way on is to quit.
    if (!engine::Guard(LoadShippedData)) {
        LoadingInstance::Instance()->TapTouch();  // its cover lies above the popups
        UIErrorPopup::Open("Quovara's data is damaged. Please install the app again.", engine::Quit);
        return;
    }
    FriendManager::Instance();

    Instance = this;
    UIInstance::Instance()->InitScreen(eScreenType::Landscape);
    DoInitState();
}

template <class T>
void QuovaraFSM::AddState() {
    QuovaraState* component = new T;
    component->setParent(this);
    // StateList keeps a pointer into the component, so the component has to live as long as the
    // machine; being its child gives it that lifetime.
    const State& state = component->GetStateInstance();
    if (!StateList.emplace(state.Id, &state).second) throw engine::Error("Registered twice: " + state.ToString());
}

void QuovaraFSM::DoInitState() {
    AddState<IntroState>();
    AddState<LoginState>();

    AddState<EnterBirthdayState>();
    AddState<ChooseStarState>();
    AddState<ChooseStarListState>();
    AddState<AddMoreStarState>();
    AddState<CharacterCheckState>();
    AddState<CharacterSelectState>();
    AddState<CreateCharacterState>();

    AddState<LobbyState>();
    AddState<ChattingState>();
    AddState<PartyroomState>();

    AddState<ReconnectionState>();

    if (!StateList.contains(eQuovaraStates::Intro)) throw engine::Error("시작 State 지정 하세요.버그임");
    UpdateState(*StateList.at(eQuovaraStates::Intro));
}

void QuovaraFSM::Process(eQuovaraStates state) {
    // Current stands for the state in force: in Lobby it asks for Lobby again, which that state's
    // OnEnd can still refuse. Before the first state getCurrentState gives None, which is not
    // registered, so _Process throws.
    _Process(state == eQuovaraStates::Current ? getCurrentState() : state);
}

void QuovaraFSM::_Process(eQuovaraStates state) {
    if (!StateList.contains(state)) throw engine::Error(Format("{0} 사용하고 있습니다. 버그임", NameOf(state)));
    UpdateState(*StateList.at(state));
}

bool QuovaraFSM::IsLeavingRoom() const { return !Rooms().LeaveRoomCompleted; }

bool QuovaraFSM::IsReconnecting() const { return ServerInstance::Instance()->isReconnecting; }

#include "moc_QuovaraFSM.cpp"
