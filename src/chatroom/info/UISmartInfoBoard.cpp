/*
 * Fills the info board popup and the scene's board from server replies. A general reply updates
 * the scene's board and, for two of its types, brings up the popup, whose Init then asks for the
 * star's details, the notice board's and the administrators'. The roster is held as fixed places
 * with a hash from member index to place, and ShowRoster copies it to the row models the view
 * reads. The star depends on whether the user is in the chat party or not, so the helpers ask the
 * game state at each call.
 */
#include "chatroom/info/UISmartInfoBoard.h"

#include <QLocale>

#include "app/Core.h"
#include "app/GameInstance.h"
#include "app/Logger.h"
#include "app/QuovaraEventManager.h"
#include "chatparty/ChatPartyManager.h"
#include "chatroom/admin/AdminManager.h"
#include "chatroom/board/BoardNotice.h"
#include "chatroom/board/UIChatNotice.h"
#include "chatroom/info/SmartInfoBoard.h"
#include "fandom/leaderboard/UILeaderboardImageSubmitPopup.h"
#include "fandom/stars/StarDatasManager.h"
#include "media/PictureAddress.h"
#include "media/RemoteImageManager.h"
#include "net/ResponseListener.h"
#include "net/ServerInstance.h"
#include "protocol/Commands.h"
#include "ui/UIInstance.h"
#include "ui/popups/SimplePopups.h"
#include "world/directory/UIPartyRoomInfoPopup.h"
#include "world/rooms/PartyMaister.h"

// The whole value is replaced, so permission falls back to 3 and midx to 0, and nothing of a
// former member stays in the place.
void NoticeEditContent::Init(bool isAddFace) {
    *this = {};
    face = isAddFace ? eContentType::addContent : eContentType::defaultContent;
}

// After Init a place without a member holds midx 0, which names nobody, so no link is built for
// it.
QString NoticeEditContent::PhotoURL() const {
    return face == eContentType::userInfo ? PictureAddress::GetUserProfileImageLink(midx) : QString();
}

void NoticeEditContent::SetInfo(const QString& name, int in_permission, qint64 in_midx, bool userIsAmbassador) {
    // Permission 0 is the ambassador's own place and gets no delete button, whoever looks at it. A
    // member with permission 1 gets one only when the viewer is the ambassador.
    deleteButton = in_permission != 0 && userIsAmbassador;
    SwitchContent(eContentType::userInfo);
    userName = name;
    permission = in_permission;
    midx = in_midx;
}

namespace chatroom {
namespace {

bool InChatParty() { return GameInstance::Instance()->GetCurrentState() == eQuovaraStates::Chatting; }

// Fills the next free place of one kind, once for each member.
void Fill(QList<NoticeEditContent>& places, QHash<qint64, int>& taken, int& count,
          const ChatRoomAdminInfos::AdminInfo& admin, bool userIsAmbassador) {
    // The first entry of a member wins. Skipping repeats keeps one place for each key of the hash.
    if (taken.contains(admin.midx)) return;
    // At this point places[count] would lie outside the list, so further members are logged and
    // left out.
    if (count >= places.size()) return Logger::Log("An administrator past the last place is not shown", LogLevel::INFO);
    places[count].SetInfo(admin.userName, admin.permission, admin.midx, userIsAmbassador);
    // The place is noted before the count moves on: the first member is stored with 0, the second
    // with 1. DeleteContent relies on this number.
    taken.insert(admin.midx, count);
    ++count;
}

}  // namespace

// Rebuilds the roster from empty places. Entries with permissions 0, 1, 1, 2 for different members
// give the creator's place, co-creator places 0 and 1 and moderator place 0, if there is room; the
// places left over keep the face that Init gave them.
void SmartInfoBoardRoster::SetContentsInfo(const QList<ChatRoomAdminInfos::AdminInfo>& admins, bool userIsAmbassador) {
    // Counts and hashes have to go back together with the places: Fill carries on at the count and
    // skips members it finds in the hash.
    cocreCount = modCount = 0;
    selectedCocreDictionary.clear();
    selectedModDictionary.clear();
    // The creator's place takes no add face, even for the ambassador, since it cannot be filled by
    // hand.
    creatorContent.Init(false);
    for (NoticeEditContent& place : cocreContentList) place.Init(userIsAmbassador);
    for (NoticeEditContent& place : modContentList) place.Init(userIsAmbassador);
    for (const ChatRoomAdminInfos::AdminInfo& admin : admins) {
        // An entry with permission 0 but no name matches none of the branches, so the creator's
        // place stays in its default face. Permissions above 2 are passed over as well.
        if (admin.permission == 0 && !admin.userName.isEmpty())
            creatorContent.SetInfo(admin.userName, 0, admin.midx, userIsAmbassador);
        else if (admin.permission == 1)
            Fill(cocreContentList, selectedCocreDictionary, cocreCount, admin, userIsAmbassador);
        else if (admin.permission == 2)
            Fill(modContentList, selectedModDictionary, modCount, admin, userIsAmbassador);
    }
}

bool SmartInfoBoardRoster::DeleteContent(qint64 midx, int permission, bool userIsAmbassador) {
    // Permission 0 has no hash, so the creator cannot be removed here and the call ends in the
    // logged false.
    QHash<qint64, int>* taken = permission == 1   ? &selectedCocreDictionary
                                : permission == 2 ? &selectedModDictionary
                                                  : nullptr;
    if (!taken || !taken->contains(midx)) {
        Logger::Log("have not contain value", LogLevel::ERROR);
        return false;
    }
    QList<NoticeEditContent>& places = permission == 1 ? cocreContentList : modContentList;
    // The other members keep their places, so their hash entries stay right: with places 0, 1 and
    // 2 taken, removing the second member empties place 1 and leaves a gap until the next full
    // list. cocreCount and modCount are not lowered; the hash sizes tell how many members there
    // are.
    places[taken->take(midx)].ClearContent(userIsAmbassador);
    return true;
}

QString StarOfInfoBoard() {
    return InChatParty() ? PartyMaister::ChatParty().chattingInfo.StarName
                         : GameInstance::Instance()->partyRoomStarName;
}

// The locale is fixed to English, so 1234567 reads "1,234,567" whatever the device's language.
QString Figure(qint64 value) { return QLocale(QLocale::English).toString(value); }

// The tests go from the general to the particular. With no event running, the first text wins even
// if the star would take part; with one running in the party room and another star competing, the
// fandom text is returned. None comes back only when all three conditions hold.
std::optional<QString> NotEventText(bool eventInProgress, eQuovaraStates state, bool roomStarIsEventStar) {
    if (!eventInProgress) return "This section will become live when an event starts!";
    if (state != eQuovaraStates::Chatting && state != eQuovaraStates::Partyroom)
        return "Your fandom is not participating in this event.";
    if (!roomStarIsEventStar) return "Your fandom is not participating in this event.";
    return std::nullopt;
}

}  // namespace chatroom

// The popup

void UISmartInfoBoard::Init(const UIData& InData) {
    // The cast is to a reference, so data of another type throws std::bad_cast: callers have to
    // pass an Ininfo.
    const auto& info = dynamic_cast<const Ininfo&>(InData);
    CurrentType = ePopupType::SmartInfoBoard;
    UIInstance::Instance()->ChangeScreen(eScreenType::Portrait);
    SetInfo(info.roomGrade, info.membershipCount, info.roomUserCount, info.totalScore);
    titleText = chatroom::StarOfInfoBoard();
    // In any state but these two, fandomText is left as it was.
    const eQuovaraStates state = GameInstance::Instance()->GetCurrentState();
    if (state == eQuovaraStates::Partyroom)
        fandomText = GameInstance::Instance()->partyRoomFandomName;
    else if (state == eQuovaraStates::Chatting)
        fandomText = PartyMaister::ChatParty().chattingInfo.FandomName;
    isAmbassador = chatroom::IsAmbassador();
    // Empty places until this star's administrators arrive: the list held may be another star's.
    roster.SetContentsInfo({}, isAmbassador);
    ShowRoster();
    // A view without this slot leaves boardPage null, which is why the later uses of it check
    // first.
    if (auto* slot = View() ? View()->findChild<QQuickItem*>("boardSlot") : nullptr) {
        boardPage = UIChatNotice::Mount(this, slot, [this] { OnClick_Exit(); });
        boardPage->Hide();
    }
    // With this popup as the context object, Qt drops the connection when the popup is destroyed,
    // so the lambda cannot run on a dead one.
    connect(&StarImageNotifier::Get(), &StarImageNotifier::StarImageReplaced, this, [this](int index) {
        if (index == starIndex) RefreshStarImage();
    });
    chatroom::Send_PACKET_SMART_INFO_DETAIL();
    board::Send_PACKET_PARTY_ROOM_INFO_DETAIL();
    chatroom::Send_PACKET_ADMIN_INFO();
    // Comes after the mount, so that choosing the first page also deactivates the board page. The
    // view's tabs count from 0, the pages from 1.
    OnClick_TapButtons(1);
    if (auto* tabs = View() ? View()->findChild<QQuickItem*>("tabs") : nullptr)
        QMetaObject::invokeMethod(tabs, "focusTab", Q_ARG(QVariant, 0));
}

// Undoes the portrait turn of Init, except in the chat party, where the screen is left as it is.
void UISmartInfoBoard::Release() {
    if (boardPage) boardPage->Dispose();
    if (GameInstance::Instance()->GetCurrentState() != eQuovaraStates::Chatting)
        UIInstance::Instance()->ChangeScreen(eScreenType::Landscape);
}

void UISmartInfoBoard::OnClick_TapButtons(int pageNum) {
    // A number outside the range, such as 5, becomes 0: no page shows, and the board page is
    // deactivated below like for any page but 2.
    if (pageNum < 1 || pageNum > 4) {
        Logger::Log("Wrong pageNum !! UISmartInfoBoard/OnClick_TapButtons", LogLevel::ERROR);
        pageNum = 0;
    }
    page = pageNum;  // 0 and 4 hide all three pages
    if (!boardPage) return;
    if (pageNum == 2) {
        boardPage->Activate();
        boardPage->Show();
    } else {
        boardPage->Deactivate();
        boardPage->Hide();
    }
}

UIChatNotice* UISmartInfoBoard::BoardPage() const { return boardPage; }

void UISmartInfoBoard::ShowComingSoonPopup() {
    UIInstance::Instance()->ShowPopupUI<P_NoticePopup>(ePopupType::P_NoticePopup);
}

void UISmartInfoBoard::RefreshStarImage() {
    // Kept aside because starIndex itself passes through 0 below.
    const int index = starIndex;
    // The stored picture has to go before the index changes, or the view's new request could be
    // met with the old one.
    RemoteImageManager::ClearStarImage(index);
    starIndex = 0;  // the picture asks again when the index comes back
    starIndex = index;
}

// Three of the arguments are plain ints, so a swapped pair compiles unnoticed. The grade comes
// first here, but third in SmartInfoBoard::SetSmartBoardInfo.
void UISmartInfoBoard::SetInfo(const QString& in_roomGrade, int in_memberShipCount, int in_roomUserCount,
                               int in_totalScore) {
    membershipText = chatroom::StarOfInfoBoard() + " membership";
    membershipPointText = chatroom::Figure(in_memberShipCount);
    roomUserCountText = chatroom::Figure(in_roomUserCount);
    totalPointScoreText = chatroom::Figure(in_totalScore);
    partyRoomGradeText = in_roomGrade;
    starPhotoCameraImage = chatroom::IsAmbassador();
}

void UISmartInfoBoard::SetStarImage(int myStarIndex) { starIndex = myStarIndex; }

void UISmartInfoBoard::SetEventInfo(qint64 in_starRank, double in_starScore) {
    const QString star = chatroom::StarOfInfoBoard();
    const auto text = chatroom::NotEventText(QuovaraEventManager::Instance()->IsEventProgressing(),
                                             GameInstance::Instance()->GetCurrentState(),
                                             Core::System().StarDatasManager->IsEventStar(star));
    // Exactly one side shows: either the figures with an empty notEventText, or the text in their
    // place.
    eventShown = !text;
    notEventText = text.value_or(QString());
    if (text) return;
    eventRankText = "#" + QString::number(in_starRank);
    // A NaN or infinite score cannot be converted to an integer, so it shows as a dash. Otherwise
    // the fraction is cut off: 1234.9 gives "1,234".
    eventScoreText = std::isfinite(in_starScore) ? chatroom::Figure(qint64(in_starScore)) : "-";
}

void UISmartInfoBoard::OnClick_UploadPhoto() {
    // The view can call this at any time, so the role is asked again here and not taken from
    // starPhotoCameraImage.
    if (!chatroom::IsAmbassador()) return;
    P_UISmartInfoImageSubmitPopup::Ininfo info;
    info.starIndex = starIndex;
    info.starName = chatroom::StarOfInfoBoard();
    UIInstance::Instance()->ShowPopupUI<P_UISmartInfoImageSubmitPopup>(ePopupType::SmartInfoImageSubmitPopup, info);
}

void UISmartInfoBoard::OnClick_GradeInfo() {
    UIInstance::Instance()->ShowPopupUI<UIPartyRoomGradeInfoPopup>(ePopupType::PartyRoomGradeInfo);
}

void UISmartInfoBoard::SetContentsInfo() {
    const auto& admins = PartyMaister::ChatParty().ChatRoomAdminInfos;
    // Asked again before the fill, as the add faces and delete buttons both depend on it.
    isAmbassador = chatroom::IsAmbassador();
    // With no administrator data held, an empty list clears the roster instead of leaving old
    // members in it.
    roster.SetContentsInfo(admins ? admins->adminInfos : QList<ChatRoomAdminInfos::AdminInfo>{}, isAmbassador);
    ShowRoster();
    UIInstance::Instance()->CloseUIWaitingForReceiveData();
}

void UISmartInfoBoard::DeleteContent(qint64 midx, int permission) {
    // Uses the role found at the last fill, so the emptied place gets the same face as the other
    // free ones.
    roster.DeleteContent(midx, permission, isAmbassador);
    ShowRoster();
}

void UISmartInfoBoard::ShowRoster() {
    creatorContent->Reset(QList{roster.creatorContent});
    cocreContentList->Reset(roster.cocreContentList);
    modContentList->Reset(roster.modContentList);
    AdminManager& admins = chatroom::Admins();
    // Taken from the hashes because cocreCount does not fall on a removal: after three co-creators
    // and one deletion the hash holds 2, the count still 3.
    admins.SetCoCreatorCount(int(roster.selectedCocreDictionary.size()));
    admins.SetModeratorCount(int(roster.selectedModDictionary.size()));
}

void UISmartInfoBoard::AddButton(int type) {
    if (!chatroom::IsAmbassador() || (type != 1 && type != 2)) return;
    AdminManager& admins = chatroom::Admins();
    admins.SetCoCreatorCount(int(roster.selectedCocreDictionary.size()));
    admins.SetModeratorCount(int(roster.selectedModDictionary.size()));
    admins.ShowAddAdminPopUp(type);
}

void UISmartInfoBoard::OnClick_Delete(int permission, int place) {
    // Any permission but 1 selects the moderators here, which does no harm because the next line
    // turns away all but 1 and 2 before the list is read.
    const QList<NoticeEditContent>& places = permission == 1 ? roster.cocreContentList : roster.modContentList;
    if ((permission != 1 && permission != 2) || place < 0 || place >= places.size()) return;
    const NoticeEditContent& slot = places[place];
    if (slot.face != NoticeEditContent::eContentType::userInfo || !slot.deleteButton) return;
    // The place is not emptied here; that is left to DeleteContent.
    chatroom::ShowAdminRemovePopup(slot.userName, slot.permission, slot.midx);
}

void UISmartInfoBoard::OnClick_Exit() { UIInstance::Instance()->ClosePopupUI(); }

void UISmartInfoBoard::SendUpdateList(const QList<qint64>& targetMidx, int adminType, int changeType) {
    chatroom::Send_PACKET_ADMIN_UPDATE(targetMidx, adminType, changeType);
}

// Replies

namespace chatroom {
namespace {

void RECIEVE_PACKET_SMART_INFO(const protocol::Object& data) {
    // A refusal carries no figures: the scene's board keeps its own, and no popup opens on nothing.
    if (data.Contains(Flag::FLAG_ERROR_CODE)) {
        Logger::Log("PACKET_SMART_INFO refused: " + data.GetText(Flag::FLAG_ERROR_CODE), LogLevel::ERROR);
        return;
    }
    const int type = data.GetInt(Flag::FLAG_TYPE);
    UISmartInfoBoard::Ininfo info;
    info.membershipCount = data.GetInt(Flag::FLAG_MEMBERSHIP);
    info.roomUserCount = data.GetInt(Flag::FLAG_COUNT);
    info.roomGrade = data.GetText(Flag::FLAG_GRADE);
    info.totalScore = data.GetInt(Flag::FLAG_TOTAL_EXP);
    if (SmartInfoBoard* board = SmartInfoBoard::Current())
        board->SetSmartBoardInfo(info.membershipCount, info.roomUserCount, info.roomGrade, info.totalScore);
    // Types 1 and 2 bring up the popup. Any other type ends here, with only the scene's board
    // updated.
    if (type != 1 && type != 2) return;
    UIInstance& ui = *UIInstance::Instance();
    UISmartInfoBoard* popup = ui.GetPopup<UISmartInfoBoard>();
    // A popup that is already open stays as it is; the new figures reach only a freshly opened
    // one.
    if (!popup) popup = ui.ShowPopupUI<UISmartInfoBoard>(ePopupType::SmartInfoBoard, info);
    // From the notice bar: the board tab, on the pinned post.
    if (type != 2 || !popup || !PartyMaister::ChatParty().Screen()) return;
    // The tab is chosen first, so that the board page is active and visible before it is told to
    // open the post.
    popup->OnClick_TapButtons(2);
    if (const QString pinned = BoardNotice::Instance()->PinnedID(); !pinned.isEmpty() && popup->BoardPage())
        popup->BoardPage()->OpenPost(pinned);
}

void RECIEVE_PACKET_SMART_INFO_DETAIL(const protocol::Object& data) {
    UISmartInfoBoard* popup = UIInstance::Instance()->GetPopup<UISmartInfoBoard>();
    // The popup may have been closed while the request was on its way.
    if (!popup) return;
    popup->SetStarImage(data.GetInt(Flag::FLAG_STAR_INDEX));
    popup->SetEventInfo(data.GetLong(Flag::FLAG_STAR_RANK), data.GetDouble(Flag::FLAG_STAR_SCORE));
}

}  // namespace

void Send_PACKET_SMART_INFO_DETAIL() {
    const QString star = StarOfInfoBoard();
    // Outside the chat party an empty star name leaves nothing to ask about. Inside it the request
    // goes out even with an empty name.
    if (!InChatParty() && star.isEmpty()) return;
    ServerInstance::Instance()->ExtensionSend(Packet::PACKET_SMART_INFO_DETAIL,
                                              protocol::Object().PutText(Flag::FLAG_STAR_NAME, star));
}

void DoInitListener_SmartInfo(ResponseListenerContainer& listeners) {
    listeners.Add(Packet::PACKET_SMART_INFO, RECIEVE_PACKET_SMART_INFO);
    listeners.Add(Packet::PACKET_SMART_INFO_DETAIL, RECIEVE_PACKET_SMART_INFO_DETAIL);
}

}  // namespace chatroom

#include "moc_UISmartInfoBoard.cpp"
