/*
 * Drives three popups: a small card for a user in the lobby, that user's full profile window, and
 * the signed-in user's own window. Each Init copies a data struct into the popup and fills the
 * view properties from it; the click handlers then work from that copy. The two full windows share
 * a base: Init calls Open first, later builds the avatar and starts the score polling, and Release
 * undoes all of this on closing. Replies for the score and for friend requests come back later and
 * change only the properties they concern.
 */
#include "social/profile/ProfilePopups.h"

#include <QDateTime>

#include "app/GameInstance.h"
#include "app/QuovaraEventManager.h"
#include "app/analytics/Analytics.h"
#include "app/util/ClipBoard.h"
#include "chatroom/words/BlockPhrasePopups.h"
#include "engine/Clock.h"
#include "engine/Display.h"
#include "engine/graphics/World.h"
#include "fandom/FandomProtocol.h"
#include "fandom/eventstar/UIChooseEventStar.h"
#include "fandom/stars/choice/UIChooseStarList.h"
#include "net/ServerInstance.h"
#include "platform/Share.h"
#include "social/FriendManager.h"
#include "social/QuoviteManager.h"
#include "social/friends/FriendDialogs.h"
#include "social/friends/FriendProtocol.h"
#include "social/friends/FriendScreens.h"
#include "social/friends/UIFriendSystem.h"
#include "social/profile/CharacterProfileController.h"
#include "social/profile/ProfileProtocol.h"
#include "ui/UIInstance.h"
#include "ui/popups/ComingSoon.h"
#include "world/rooms/PartyMaister.h"
#include "world/signup/editor/UICreateCharacter.h"
#include "world/signup/preview/CreateCharacterCamera.h"
#include "world/signup/preview/SignupCharacter.h"

namespace {

bool IsEventProgressing() { return QuovaraEventManager::Instance()->IsEventProgressing(); }

// Rounds to a whole number and groups it in the English way whatever the device's locale, so
// 1234567.0 becomes "1,234,567".
QString Grouped(double value) { return QLocale(QLocale::English).toString(value, 'f', 0); }

bool IsChatPartyOpen() { return engine::IsAlive(PartyMaister::ChatParty().CurrentChat.data()); }

}  // namespace

// The card

void UILobbyUserProfilePopup::Init(const UIData& InData) {
    CurrentType = ePopupType::LobbyUserProfile;
    // A cast to a reference throws std::bad_cast when another data type is passed, so the caller
    // must pair this popup with its own InInfo.
    inInfo = dynamic_cast<const InInfo&>(InData);
    // The view gets the id as a double, which is exact only up to 2^53. Requests use the 64-bit
    // inInfo.midx instead.
    midx = double(inInfo.midx);
    userName = inInfo.userName;
    FandomText = inInfo.starName;
    // The event layout needs a running event and a star name that is both present and not empty;
    // otherwise the card keeps its plain layout.
    if (IsEventProgressing() && inInfo.eventStarName && !inInfo.eventStarName->isEmpty()) {
        eventStarLayout = true;
        eventStarText = *inInfo.eventStarName;
    }
    SetButton(inInfo.relation);
}

// Clears the five relation buttons before choosing, so at most one of them shows however often the
// relation changes. Block is apart from these: it stays beside any of them and gives way only to
// unblock. A relation the switch does not know leaves block alone on show.
void UILobbyUserProfilePopup::SetButton(int relation) {
    blockButton = true;
    for (QProperty<bool>* button :
         {&requestButton, &requestedButton, &acceptButton, &unblockButton, &sendMessageButton})
        *button = false;
    switch (static_cast<eFLAG_USER_RELATION>(relation)) {
    case eFLAG_USER_RELATION::REQUEST_FRIEND:
    case eFLAG_USER_RELATION::NOT_FRIEND_BLOCKED_REQ: requestedButton = true; break;
    case eFLAG_USER_RELATION::RECEIVE_FRIEND: acceptButton = true; break;
    case eFLAG_USER_RELATION::FRIEND:
    case eFLAG_USER_RELATION::FRIEND_BLOCKED: sendMessageButton = true; break;
    case eFLAG_USER_RELATION::BLOCK:
        unblockButton = true;
        blockButton = false;
        break;
    case eFLAG_USER_RELATION::EMPTY:
    case eFLAG_USER_RELATION::NOT_FRIEND_BLOCKED_EMPTY: requestButton = true; break;
    default: break;
    }
}

void UILobbyUserProfilePopup::OnClick_Profile() {
    // The id is copied before the popups close, because this card may be gone by the time the two
    // requests are sent.
    const qint64 member = inInfo.midx;
    UIInstance::Instance()->ExitPopupUI(true);
    // The look and the profile are separate requests. The profile reply opens the window, which
    // then waits for the look, so the replies may come in either order.
    profile::SendCharacterProfile(member);
    profile::SendProfile(member);
}

void UILobbyUserProfilePopup::OnClickExit() { UIInstance::Instance()->ClosePopupUI(); }

// The button changes once the server has taken the request.
void UILobbyUserProfilePopup::OnClick_AddFriend() {
    // A second click while an answer is pending sends nothing. Begin comes before Send so that the
    // wait is already in place when the reply arrives.
    if (friendRequest.IsWaiting() || !friendRequest.Begin(this)) return;
    FriendManager::Instance()->friendAddProcessor.Send(inInfo.midx);
}

// Only a Taken answer moves the card on to the requested state. Any other answer that belongs to
// this card still returns true, so the caller knows it was claimed, but leaves the buttons as they
// were and the request can be told apart from one sent elsewhere.
bool UILobbyUserProfilePopup::FriendRequestAnswered(const protocol::Object& reply) {
    const friends::RequestAnswer answer = friends::TakeRequestAnswer(friendRequest, inInfo.midx, reply);
    if (answer == friends::RequestAnswer::Taken) {
        inInfo.relation = static_cast<int>(eFLAG_USER_RELATION::REQUEST_FRIEND);
        SetButton(inInfo.relation);
    }
    return answer != friends::RequestAnswer::NotMine;
}

// Accepting, cancelling, unblocking and blocking only send. None of these handlers touches the
// buttons, which follow the relation through SetButton.
void UILobbyUserProfilePopup::OnClick_Accept() { friends::SendAddFriend(inInfo.midx, true); }

void UILobbyUserProfilePopup::OnClick_CancelRequest() { friends::Send_PACKET_FRIEND_RQUEST_CANCEL(inInfo.midx); }

void UILobbyUserProfilePopup::OnClick_UnBlock() {
    FriendManager::Instance()->friendBlockDeleteProcessor.Send(inInfo.midx);
}

void UILobbyUserProfilePopup::OnClick_AddBlock() {
    FriendManager::Instance()->friendBlockAddProcessor.Send(inInfo.midx);
}

void UILobbyUserProfilePopup::OnClick_SendMessage() {
    // Copied before closing for the same reason as in OnClick_Profile.
    const qint64 member = inInfo.midx;
    UIInstance::Instance()->ClosePopupUI();
    PartyMaister::PrivateChat().TryOpenPrivateChat(member);
}

void UILobbyUserProfilePopup::OnClick_Report() {
    UIReportPopup::ReportData data;
    data.midx = inInfo.midx;
    UIReportPopup::Open(data);
}

// What both windows share

void ProfileWindow::StarScoreProcesser::Send(const QString& starName) {
    PacketProcessor::Send(protocol::Object().PutText(Flag::FLAG_STAR_NAME, starName));
}

void ProfileWindow::OnClickExit() { UIInstance::Instance()->ClosePopupUI(); }

void ProfileWindow::OnClick_StarInfo(const QString& starName) { fandom::Send_PACKET_STAR_INFO(starName); }

// Character and camera are switched together. Both pointers are null until BuildAvatar has run and
// again after Release has destroyed the objects, so a call at either time does nothing.
void ProfileWindow::SetActiveRenderCharacter(bool isActive) {
    if (UserCharacter) UserCharacter->SetActive(isActive);
    if (CreateCameraObj) CreateCameraObj->SetActive(isActive);
}

// Both Inits call this before PollScore, so the score handler is registered when the first request
// goes out. The type names the window being opened, and the opposite one is looked up and closed.
void ProfileWindow::Open(ePopupType type) {
    UIInstance& ui = *UIInstance::Instance();
    if (type == ePopupType::UserProfile) {
        if (auto* own = ui.GetPopup<UIMyProfilePopup>()) {
            // The own avatar and its camera are switched off before the window is closed, so they
            // do not render along with the other user's.
            own->SetActiveRenderCharacter(false);
            ui.ClosePopupUI(own);
        }
    } else if (auto* other = ui.GetPopup<UIUserProfilePopup>()) {
        ui.ClosePopupUI(other);
    }
    if (auto* friends = ui.GetPopup<UIFriendSystem>()) ui.ClosePopupUI(friends);
    ui.ChangeScreen(eScreenType::Landscape);
    CurrentType = type;
    scoreProcesser.Register();
}

void ProfileWindow::BuildAvatar(const QString& gender, int hair, int face, int body, int eye) {
    // The camera and the character must live in the same world, the one embedded in this window's
    // view.
    auto* world = View()->findChild<engine::World*>();
    CreateCameraObj = CreateCharacterCamera::Create("ProfileCharacterCamera", world);
    // Only the exact text "Male" selects the male framing; any other value, an empty one included,
    // takes the other.
    CreateCameraObj->SetCameraGender(gender == "Male");
    UserCharacter = SignupCharacter::Create(world);
    UserCharacter->Load(gender, hair, face, body, eye);
    // Vertical movement is ignored and the sign is turned round: a horizontal drag of 10 calls
    // Turn(-10). The pointer is checked on each drag since the character may have been destroyed
    // meanwhile.
    touchPanel.dragAction = [this](float horizontal, float) {
        if (UserCharacter) UserCharacter->Turn(-horizontal);
    };
}

// The name is passed as a function and read afresh in each round, so a star chosen while the
// window is open is picked up without a restart. An empty name skips the request but keeps the
// loop going. The handle is kept so that Release can end it.
void ProfileWindow::PollScore(std::function<QString()> starName) {
    polling = engine::StartRoutine(this, [this, starName]() -> engine::Routine {
        while (true) {
            if (const QString name = starName(); !name.isEmpty()) scoreProcesser.Send(name);
            co_await engine::Seconds(1);
        }
    });
}

// Score and rank change together or not at all: a refusal or a NaN or infinite score is logged and
// the last shown values stay until a later poll succeeds. A score of 15300 with rank 4 shows as
// "15,300" and "4".
void ProfileWindow::ShowScore(const protocol::Object& packet) {
    if (!packet.GetText(Flag::FLAG_ERROR_CODE).isEmpty())
        return Logger::Log("errorMessage : " + packet.GetText(Flag::FLAG_ERROR_MESSAGE));
    const double score = packet.GetDouble(Flag::FLAG_STAR_SCORE);
    if (!std::isfinite(score)) return Logger::Log("A score that is no number is skipped", LogLevel::WARN);
    eventstarScore = Grouped(score);
    eventstarRank = QString::number(packet.GetLong(Flag::FLAG_STAR_RANK));
}

// Polling stops before the handler is unregistered, so no request goes out whose reply nobody
// takes. The avatar pointers may still be null here, as when the window closes before the look has
// arrived.
void ProfileWindow::Release() {
    polling.Stop();
    scoreProcesser.Unregister();
    if (UserCharacter) engine::Destroy(UserCharacter);
    if (CreateCameraObj) engine::Destroy(CreateCameraObj);
    UIInstance& ui = *UIInstance::Instance();
    // An own window that is still open gets its avatar back. The test against this keeps the own
    // window from reviving its avatar while it is itself closing.
    if (auto* own = ui.GetPopup<UIMyProfilePopup>(); own && own != this) own->SetActiveRenderCharacter(true);
    // The chat is shown in portrait, so the landscape set by Open is undone only when there is a
    // chat to return to.
    if (PartyManager::GetCurrentChat()) ui.ChangeScreen(eScreenType::Portrait);
}

// Another user's window

void UIUserProfilePopup::Init(const UIData& InData) {
    inInfo = dynamic_cast<const InInfo&>(InData);
    Open(ePopupType::UserProfile);
    profileMidx = double(inInfo.midx);
    userName = inInfo.userName;
    titleText = inInfo.userName;
    ultimateStarText = inInfo.starName;
    fandomName = inInfo.fandomName;
    starRank = QString::number(inInfo.starRank);
    starIndex = inInfo.starIndex;
    // Outside an event the event fields keep their defaults, bHasEventStar included, and so no
    // score is polled below.
    if (IsEventProgressing()) {
        eventShown = true;
        bHasEventStar = !inInfo.eventStarName.isEmpty();
        eventStarText = inInfo.eventStarName;
        eventfandomName = inInfo.eventFandomName;
        // A zero score or rank is not written, which leaves the text empty until the first score
        // reply fills it.
        if (inInfo.eventStarScore != 0) eventstarScore = Grouped(inInfo.eventStarScore);
        if (inInfo.eventStarRank != 0) eventstarRank = QString::number(inInfo.eventStarRank);
        eventStarIndex = inInfo.eventStarIndex;
    }
    // Only three buttons exist here. A received request or a block falls to the default and shows
    // none of them, unlike on the lobby card.
    switch (static_cast<eFLAG_USER_RELATION>(inInfo.relation)) {
    case eFLAG_USER_RELATION::EMPTY:
    case eFLAG_USER_RELATION::NOT_FRIEND_BLOCKED_EMPTY: addFriendBtn = true; break;
    case eFLAG_USER_RELATION::REQUEST_FRIEND:
    case eFLAG_USER_RELATION::NOT_FRIEND_BLOCKED_REQ: requestButton = true; break;
    case eFLAG_USER_RELATION::FRIEND:
    case eFLAG_USER_RELATION::FRIEND_BLOCKED: sendMessageButton = true; break;
    default: break;
    }
    avatarWait = engine::StartRoutine(this, GetRemotePlayer());
    if (bHasEventStar) PollScore([this] { return inInfo.eventStarName; });
}

// Waits for this user's look: one of an earlier user is not shown.
engine::Routine UIUserProfilePopup::GetRemotePlayer() {
    const GameInstance& game = *GameInstance::Instance();
    // Checked once a frame until the stored look belongs to this member and has a gender, face,
    // hair and body; zero counts as not yet there. The eye is not waited for, so a zero eye is
    // passed on as it is.
    while (game.remotePlayerMidx != inInfo.midx || game.remotePlayerGender.isEmpty() || !game.remotePlayerFace ||
           !game.remotePlayerHair || !game.remotePlayerBody)
        co_await engine::NextFrame();
    BuildAvatar(game.remotePlayerGender, game.remotePlayerHair, game.remotePlayerFace, game.remotePlayerBody,
                game.remotePlayerEye);
}

void UIUserProfilePopup::OnClick_AddFriend() {
    if (friendRequest.IsWaiting() || !friendRequest.Begin(this)) return;
    FriendManager::Instance()->friendAddProcessor.Send(inInfo.midx);
}

bool UIUserProfilePopup::FriendRequestAnswered(const protocol::Object& reply) {
    const friends::RequestAnswer answer = friends::TakeRequestAnswer(friendRequest, inInfo.midx, reply);
    // The buttons are swapped directly here, while inInfo.relation keeps the value the window was
    // opened with.
    if (answer == friends::RequestAnswer::Taken) {
        addFriendBtn = false;
        requestButton = true;
    }
    return answer != friends::RequestAnswer::NotMine;
}

void UIUserProfilePopup::OnClick_SendMessage() { PartyMaister::PrivateChat().TryOpenPrivateChat(inInfo.midx); }

void UIUserProfilePopup::RECIEVE_PACKET_STAR_SCORE(const protocol::Object& packet) { ShowScore(packet); }

// The own window

void UIMyProfilePopup::Init(const UIData& InData) {
    SendAttributionEvent("LB_Icon_Profile");
    info = dynamic_cast<const MyProfileInfo&>(InData);
    Open(ePopupType::MyProfile);
    const GameInstance& game = *GameInstance::Instance();
    profileMidx = double(game.MIDX);
    // Without a record of the signed-in user the name stays empty.
    if (const auto own = QuoviteManager::Instance()->GetQuovite(game.MIDX)) userName = own->userName;
    starIndex = info.starIndex;
    ultimateStarText = info.starName;
    fandomName = info.fandomName;
    starRank = QString::number(info.starRank);
    if (IsEventProgressing()) {
        eventShown = true;
        // The button to add an event star shows only during an event and only while none has been
        // chosen.
        addEventStarBtn = info.eventStarName.isEmpty();
        eventStarText = info.eventStarName;
        eventfandomName = info.eventFandomName;
        if (info.eventStarScore != 0) eventstarScore = Grouped(info.eventStarScore);
        if (info.eventStarRank != 0) eventstarRank = QString::number(info.eventStarRank);
        eventStarIndex = info.eventStarIndex;
    }
    SetDescription();
    // The looks of the character record: a chat party, whence this window also opens, has no avatar of the user.
    const MyCharacterInfo& mine = game.myCharacterInfo;
    BuildAvatar(mine.gender, mine.hairID, mine.faceID, mine.customeID, mine.eyeID);
    // The function reads info anew each second, so the star set by UpdateEventStarInfo is asked
    // for from the next round on.
    PollScore([this] { return info.eventStarName; });
}

// Reads only info, so callers must update that first. With star "Luna" and fandom "Moons", the
// event text says that Luna earns the points and asks for Moons friends, while the other text
// addresses Moons and shares Luna's link.
void UIMyProfilePopup::SetDescription() {
    if (IsEventProgressing() && !info.eventFandomName.isEmpty()) {
        descText = Format(
            "Every signup you bring, {0} earns\n500 bonus points! Share {0}'s link\nand bring your {1} "
            "friends!",
            info.eventStarName, info.eventFandomName);
    } else {
        descText = Format(
            "{1}, let's make your fandom a big community in Quovara!\nShare {0}'s link to invite your "
            "friends to join!\n",
            info.starName, info.fandomName);
    }
}

// Both info and the view properties are written: the properties change what is shown, while info
// feeds the description, the share message and the copied link.
void UIMyProfilePopup::UpdateStarInfo(int myStarIndex, const QString& in_StarName, const QString& in_FandomName,
                                      const QString& /*in_PhotoURL*/, const QString& in_StarLink) {
    info.starIndex = myStarIndex;
    info.starName = in_StarName;
    info.fandomName = in_FandomName;
    info.starLink = in_StarLink;
    starIndex = myStarIndex;
    ultimateStarText = in_StarName;
    fandomName = in_FandomName;
    SetDescription();
}

void UIMyProfilePopup::UpdateEventStarInfo(int myEventStarIndex, const QString& in_StarName,
                                           const QString& in_FandomName, const QString& /*in_Photo*/, qint64 in_Rank,
                                           double in_Score, const QString& in_Link) {
    if (!IsEventProgressing()) return;
    info.eventStarIndex = myEventStarIndex;
    info.eventFandomName = in_FandomName;
    info.eventStarLink = in_Link;
    info.eventStarName = in_StarName;
    info.eventStarRank = in_Rank;
    info.eventStarScore = in_Score;
    eventStarText = in_StarName;
    eventfandomName = in_FandomName;
    // The plain form stays until the next accepted score reply replaces it with the grouped one.
    eventstarScore = QString::number(in_Score, 'g', 15);  // every digit, no separators
    eventstarRank = QString::number(in_Rank);
    eventStarIndex = myEventStarIndex;
    addEventStarBtn = false;
    descText = Format(
        "Every signup you bring, {0} earns\n500 bonus points! Share {0}'s link\nand bring your {1} "
        "friends!",
        info.eventStarName, info.eventFandomName);
}

void UIMyProfilePopup::RECIEVE_PACKET_STAR_SCORE(const protocol::Object& packet) {
    // Polling does not stop when an event ends with the window open, so replies arriving after
    // that are dropped here.
    if (IsEventProgressing()) ShowScore(packet);
}

void UIMyProfilePopup::OnClcikCustomize() {
    TrackEvent("Avatar_MyProfile");
    SendAttributionEvent("MP_CharacterCustomized");
    // Nothing after this call uses the window's members, since the window may be among the popups
    // that close.
    if (!IsChatPartyOpen()) UIInstance::Instance()->ExitPopupUI(true);
    UICreateCharacter::OpenForChange();
}

void UIMyProfilePopup::OnClick_DMMessage() {
    // As customising does: a chat party beneath stays open.
    if (!IsChatPartyOpen()) UIInstance::Instance()->ExitPopupUI(true);
    PartyMaister::PrivateChat().ShowPopup(ePopupType::PrivateChatList);
}

// The event message needs a running event and a chosen event star; otherwise the ultimate star's
// fandom and link are used. Names are trimmed so that stray spaces do not break the sentence.
QString UIMyProfilePopup::ShareMessage() const {
    if (!IsEventProgressing() || info.eventStarName.isEmpty())
        return Format("Join me and let's make {0} a big community in Quovara! {1}", info.fandomName.trimmed(),
                      info.starLink);
    return Format(
        "{0}! Use this link to join me at Quovara and earn 500 bonus points to help {1} win subway + bus "
        "station + truck + YT ads! {2}",
        info.eventFandomName.trimmed(), info.eventStarName.trimmed(), info.eventStarLink);
}

void UIMyProfilePopup::OnClick_Share() {
    engine::StartRoutine(this, [this]() -> engine::Routine {
        // The capture waits for the end of the frame so that it holds a fully drawn window. The
        // file name ends in the UTC time in whole seconds.
        co_await engine::EndOfFrame();
        const QString fileName = Format("{0}_{1}", "quovara", engine::Clock::Get().UtcNow().toSecsSinceEpoch());
        platform::SharePicture(engine::Display::Get().CaptureWindow(), fileName, ShareMessage(), {});
        ShowToast("Copied! Paste it wherever you like.");
        SendAttributionEvent("MP_Copy_link");
        TrackEvent("Share Link Opened_MyProfile", {{"Type", "My Profile"}});
    });
}

void UIMyProfilePopup::OnClick_CopyLink() {
    ShowToast("The link has been copied!");
    // The test is on the link, not on the star's name as in ShareMessage, so an event star without
    // a link falls back to the ultimate star's link.
    const bool useEventLink = IsEventProgressing() && !info.eventStarLink.isEmpty();
    ClipBoard::SetClipboard(useEventLink ? info.eventStarLink : info.starLink);
    TrackEvent("Star Link Copied_MyProfile", {{"Type", "My Profile"}});
}

void UIMyProfilePopup::OnClick_ChangeUltimateStar() {
    UIInstance::Instance()->ShowPopupUI<UIChooseStarList>(ePopupType::ChooseStarList);
}

void UIMyProfilePopup::OnClick_AddEventStar() { UIChooseEventStar::Open(); }

void UIMyProfilePopup::OnClick_EnterSetting() {
    TrackEvent("Settings Opened");
    UIInstance::Instance()->ShowPopupUI<UIBlockPhrasePopup>(ePopupType::BlockPhrase);
}

void UIMyProfilePopup::OnClick_ProfileEdit() { CharacterProfileController::Get().ShowUICharacterProfileImageSetting(); }

void UIMyProfilePopup::OnClick_EventStarInfo() {
    if (!IsEventProgressing()) return UIInstance::Instance()->ShowLNoticePopup("Event coming soon!");
    // Whether a star has been chosen is read from GameInstance rather than from info. Without one
    // the click leads to the choice of a star, otherwise the details of the star shown in the
    // window are requested.
    if (GameInstance::Instance()->myEventStarName.isEmpty()) return OnClick_AddEventStar();
    OnClick_StarInfo(eventStarText);
}

#include "moc_ProfilePopups.cpp"
