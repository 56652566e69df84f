/*
 * Runs the direct message screens: the conversation list with its friend search, the open
 * conversation, and the menus and confirmations around them. The screens share one
 * PrivateChatManager, reached through Hub(), which holds the list records, the open conversation's
 * messages and the popups. User actions go out as dm:: requests, and the screens' refresh methods
 * then rebuild rows from the manager's data instead of from what was typed or tapped. A
 * conversation must be initialised with its peer's record before its rows are built, and Release
 * undoes the shared state it set up.
 */
#include "social/dm/PrivateChatScreens.h"

#include <QJsonDocument>
#include <QJsonObject>

#include "app/GameInstance.h"
#include "app/Logger.h"
#include "app/analytics/Analytics.h"
#include "chatparty/options/ChatOptionPopups.h"
#include "chatparty/photos/ChatPhotoPopups.h"
#include "data/TableManager.h"
#include "engine/Clock.h"
#include "net/ServerInstance.h"
#include "platform/Device.h"
#include "protocol/Commands.h"
#include "social/FriendManager.h"
#include "social/QuoviteManager.h"
#include "social/dm/PrivateChatProtocol.h"
#include "social/friends/FriendDialogs.h"
#include "social/friends/FriendProtocol.h"
#include "social/friends/UIFriendSystem.h"
#include "social/profile/ProfileProtocol.h"
#include "ui/UIInstance.h"
#include "ui/popups/P_UINoticePopup.h"
#include "world/rooms/PartyMaister.h"
#include "world/rooms/PartyManager.h"

namespace {

PrivateChatManager& Hub() { return PartyMaister::PrivateChat(); }
qint64 Me() { return GameInstance::Instance()->MIDX; }

// Gives the open conversation's messages, or a shared empty container when none is open, so
// callers can hold a reference and count or index without a null check.
const ChatMsgContainer& OpenMessages() {
    static const ChatMsgContainer none;
    const ChatMsgView::PrivateChatData* open = Hub().GetCurrentChatData();
    return open ? open->msgList : none;
}

// Distance from the end above which the reader counts as scrolled up; exactly 2500 still counts as
// being at the end.
constexpr double ScrolledUpDistance = 2500;

}  // namespace

// The conversation list

PrivateChatContent PrivateChatContent::SetInfo(const PrivateChatListInfo::PrivateChatInfo& record) {
    PrivateChatContent row;
    row.midx = record.midx;
    row.cidx = record.cidx;
    row.timeStamp = record.timeStamp;
    row.userName = record.name;
    row.comment = record.message;
    row.unread = record.read == 0;
    row.muted = record.unnotiFlag == 1;
    row.TimeText = PartyManager::SetLastMessageTimeStamp(record.timeStamp);
    return row;
}

// Starts from an empty friend list and requests the conversations. The waiting indicator raised
// here stays until InitScrollView takes it down, so that method must run once the list data is in.
void UIPrivateChatListPopup::Init() {
    CurrentType = ePopupType::PrivateChatList;
    UIInstance::Instance()->ChangeScreen(eScreenType::Portrait);
    dMfriendList = DMFriendList();
    UIInstance::Instance()->ShowUIWaitingForReceiveData();
    dm::Send_PACKET_PRIVATECHAT_LIST();
}

void UIPrivateChatListPopup::InitScrollView() {
    UIInstance::Instance()->CloseUIWaitingForReceiveData();
    isLoaded = true;
    ReflushItem();
    FriendReflushItem();
}

// Rebuilds the whole list from the manager's records, in the order their container gives them.
// Changes made to a row alone are lost here unless the record was changed too.
void UIPrivateChatListPopup::ReflushItem() {
    QList<PrivateChatContent> rows;
    for (const auto& record : Hub().privateChatListInfo.chatUserInfoMap)
        rows.append(PrivateChatContent::SetInfo(record));
    messageListView->Reset(rows);
    emit listReset();
}

// Adds one result page to those already held. It leaves isMoreLoading as it is, so StopLoadingMore
// has to be called before a drag can ask for the next page.
void UIPrivateChatListPopup::FriendUpdateScrollView(const DMFriendList& page) {
    dMfriendList.mFriendLists.append(page.mFriendLists);
    FriendReflushItem();
}

void UIPrivateChatListPopup::FriendReflushItem() {
    QList<FriendContentData> rows;
    // An online flag outside 0 to 3 is pulled to the nearest end before the cast, so 7 becomes 3
    // and -1 becomes 0.
    for (const DMFriendList::DMfriend& row : std::as_const(dMfriendList.mFriendLists))
        rows.append({row.midx, static_cast<eUserOnlineType>(std::clamp(row.onlineFlag, 0, 3)), row.photoURL, row.cName,
                     row.roomName});
    // With 20 rows shown and 40 held, mid(20) yields the 20 new ones. An empty view, or fewer rows
    // held than shown, means a different list, which replaces the old one.
    const int shown = friendListView->Count();
    // Only the new rows are added: the list keeps its place.
    if (rows.size() >= shown && shown > 0) return friendListView->Append(rows.mid(shown));
    friendListView->Reset(rows);
}

void UIPrivateChatListPopup::OnValueChange(const QString& text) {
    // The same word again must not restart the search, as that would throw away the pages already
    // loaded.
    if (text == searchWord.value()) return;
    searchWord = text;
    SearchFriend();
}

// Clears both the held rows and the view, so that the first page of the new word is not appended
// to the old results. isMoreLoading is set along with the request to keep a drag from asking for
// page 1 before page 0 is in. An empty word sends nothing and leaves the list empty.
void UIPrivateChatListPopup::SearchFriend() {
    dMfriendList = DMFriendList();
    friendListView->Reset(QList<FriendContentData>());
    friendPage = 0;
    isSearch = !searchWord.value().isEmpty();
    isMoreLoading = isSearch.value();
    if (isSearch) dm::Send_PACKET_DM_FRIEND_LIST(0, searchWord.value());
}

void UIPrivateChatListPopup::OnDragAction() {
    const int rows = static_cast<int>(dMfriendList.mFriendLists.size());
    // A further page is asked for only when the last one came back full. With a page size of 20,
    // 40 rows may have more behind them, while 35 rows mean the end was reached.
    if (!isSearch.value() || rows < reflushCount || rows % reflushCount != 0 || isMoreLoading.value()) return;
    isMoreLoading = true;
    // SearchFriend asked for page 0, so the first drag increments to 1 before sending.
    dm::Send_PACKET_DM_FRIEND_LIST(++friendPage, searchWord.value());
}

void UIPrivateChatListPopup::OnClick_ResetInputFieldButton() {
    emit searchCleared();
    OnValueChange(QString());
}

void UIPrivateChatListPopup::OnClick_Exit() {
    Hub().ReleasePopup(ePopupType::PrivateChatList);
    // Releasing through the manager may already have closed this popup; it exits by itself only if
    // it is still the registered one.
    if (UIInstance::Instance()->GetPopup<UIPrivateChatListPopup>() == this) ExitPopup();
    UIInstance::Instance()->ChangeScreen(eScreenType::Landscape);
}

void UIPrivateChatListPopup::OnClick_Content(int row) {
    if (row < 0 || row >= messageListView->Count()) return;
    PrivateChatContent content = messageListView->At<PrivateChatContent>(row);
    // The shared record is marked read as well as the row, otherwise the next ReflushItem would
    // bring the unread mark back. A record missing from the map is skipped.
    if (auto* record = Hub().privateChatListInfo.getChatUserInfoMap(content.midx)) record->SetRead(1);
    content.unread = false;
    messageListView->Set(row, content);
    Hub().TryOpenPrivateChat(content.midx);
}

void UIPrivateChatListPopup::OnHold_Content(int row) {
    if (row < 0 || row >= messageListView->Count()) return;
    // Only while the list is open, which a hold on its row means.
    if (UIInstance::Instance()->GetPopup<UIPrivateChatListPopup>() != this) return;
    const PrivateChatContent content = messageListView->At<PrivateChatContent>(row);
    UIPrivateChatOptionPopup::Ininfo info;
    info.userName = content.userName;
    info.midx = content.midx;
    info.cidx = content.cidx;
    Hub().ShowPopup(ePopupType::PrivateChatOption, &info);
}

// The conversation

void UIPrivateChatPopup::Init() {
    // This overload has no peer to show, so it logs and leaves. The exit is scheduled instead of
    // called directly, which keeps the popup from closing inside its own Init.
    Logger::Log("A conversation opens only with its peer", LogLevel::WARN);
    engine::After(this, 0, [this] { ExitPopup(); });
}

// The order matters: InitCurrentChat registers this screen with the manager before SetNotFriend
// compares itself with CurrentChat and before DoInitScrollView reads the messages. InData must be
// this class's Ininfo, as the reference cast throws std::bad_cast for another type.
void UIPrivateChatPopup::Init(const UIData& InData) {
    CurrentType = ePopupType::PrivateChat;
    engine::Clock::Get().targetFrameRate = 60;
    UIInstance& ui = *UIInstance::Instance();
    ui.ShowUIWaitingForReceiveData();
    ininfo = dynamic_cast<const Ininfo&>(InData);
    Hub().InitCurrentChat(this);
    // The callback captures this screen, so Release has to reset it before the screen goes away.
    if (Hub().Message) Hub().Message->OnReflush = [this](qint64 midx) { OnChatting_Reflush(midx); };
    ui.ChangeScreen(eScreenType::Portrait);
    OnClick_CreateEmoticon(0);
    userName = ininfo.userName;
    userPhoto = ininfo.PhotoURL;
    peerMidx = double(ininfo.Midx);
    using enum eFLAG_USER_RELATION;
    const auto relation = static_cast<eFLAG_USER_RELATION>(ininfo.relation);
    // FRIEND and FRIEND_BLOCKED keep canWrite at its default of true. Other relations lock the
    // input with one of two explanations.
    if (relation == BLOCK)
        SetBlockUser();
    else if (relation != FRIEND && relation != FRIEND_BLOCKED)
        SetNotFriend();
    DoInitScrollView();
    ui.CloseUIWaitingForReceiveData();
}

void UIPrivateChatPopup::Release() {
    OnEndEdit();
    PrivateChatManager& hub = Hub();
    if (hub.Message) hub.Message->OnReflush = nullptr;
    // The shared messages and photos are cleared only while this screen is still the current chat;
    // otherwise they may belong to the one that replaced it.
    if (hub.CurrentChat == this) {
        hub.ClearMessageList();
        hub.ClearPhotoInfoList();
        hub.ReleaseCurrentChat();
    }
    UIInstance& ui = *UIInstance::Instance();
    UIChatPartyPopup* party = ui.GetPopup<UIChatPartyPopup>();
    if (party) party->OnReflushInit();
    const bool listOpen = hub.Popup && hub.Popup->privateChatListPopup;
    const bool profileOpen = ui.IsOpen(ePopupType::UserProfile) || ui.IsOpen(ePopupType::MyProfile);
    // Portrait is kept when a party chat or the conversation list remains underneath, unless a
    // profile is open; a profile gives landscape even with the list still there.
    ui.ChangeScreen((party || listOpen) && !profileOpen ? eScreenType::Portrait : eScreenType::Landscape);
    // Init raised the frame rate to 60. A party chat that is still open keeps that rate.
    if (!party) engine::Clock::Get().targetFrameRate = 30;
}

const ChatMsgContainer& UIPrivateChatPopup::ChatMessages() const { return OpenMessages(); }

ChatMsgPtr UIPrivateChatPopup::GetChatMsgAt(int _index) const { return OpenMessages().ContentAt(_index); }

// Rows hold one spacer before the messages and one after, so message i sits at row i + 1. Three
// messages give rows 0 to 4, and an empty conversation gives two spacers.
void UIPrivateChatPopup::DoInitScrollView() {
    QList<ChatRow> rows;
    for (int i = 0; i <= OpenMessages().ListCount() + 1; ++i) rows.append(BuildRow(i));
    Rows->Reset(rows);
    emit scrollToEnd();
}

// Turns a row index into a view row through the manager's parser. The spacer rows have no message
// behind them, so a default ChatMsg stands in for it. The item is copied out before the parser's
// output is destroyed, and a result of another type yields a row with an empty kind.
ChatRow UIPrivateChatPopup::BuildRow(int rowIndex) const {
    const ChatMsgContainer& messages = OpenMessages();
    const PrivateChatParser::ParseHelper helper(messages, rowIndex, ininfo.userName, ininfo.PhotoURL);
    const ChatMsgPtr message = messages.ContentAt(rowIndex - 1);
    const ChatMsg spacer;
    Parser::Output made = Hub().Parse(ParserType::MODELtoVIEW, Packet::PACKET_PRIVATECHAT_MESSAGE,
                                      message ? static_cast<const IParseInputData&>(*message) : spacer, &helper);
    if (const auto* holder = dynamic_cast<const PrivateChatParser::ViewDataHolder*>(made.get())) return holder->item;
    ChatRow none;
    none.kind.clear();
    return none;
}

void UIPrivateChatPopup::RefreshRow(int rowIndex) {
    if (rowIndex < 0 || rowIndex >= Rows->Count()) return;
    Rows->Set(rowIndex, BuildRow(rowIndex));
}

// Brings the rows in line with the message container. With 3 messages shown and 5 now held, the
// end spacer at row 4 is removed, rows 4 to 6 are appended (two messages and a new spacer), and
// row 3 is rebuilt.
void UIPrivateChatPopup::OnChatting_Reflush(qint64 midx) {
    const int count = OpenMessages().ListCount();
    const int shown = Rows->Count() - 2;  // messages that have rows
    if (count > shown) {
        // The spacer at the end makes room: a row keeps the template it was made with.
        Rows->Remove(Rows->Count() - 1, 1);
        QList<ChatRow> more;
        for (int row = shown + 1; row <= count + 1; ++row) more.append(BuildRow(row));
        Rows->Append(more);
        // A message changes how the one before it looks.
        if (shown >= 1) RefreshRow(shown);
    } else {
        // A message was hidden: its row changes.
        for (int row = 1; row <= count; ++row) RefreshRow(row);
    }
    // A reader who has scrolled up is not pulled down by someone else's message but gets a banner
    // with its name and text. The user's own message skips this branch and scrolls to the end.
    if (midx != Me() && bScrollUpside.value()) {
        const ChatMsgPtr newest = OpenMessages().LastElement();
        // A refresh that added no message, such as a hidden one, raises no banner.
        if (!newest || count <= shown) return;
        MoveToMessageNotice notice;
        notice.SetInfo(*newest);
        noticeUserName = notice.userName;
        noticeComment = notice.comment;
        showMoveToLast = false;
        return;
    }
    if (count > shown) emit scrollToEnd();
}

// The button to the last message gives way to the new-message banner when one is showing. Coming
// back near the end removes both.
void UIPrivateChatPopup::ScrollOnValueChange(double distanceFromEnd) {
    if (distanceFromEnd > ScrolledUpDistance) {
        bScrollUpside = true;
        if (noticeUserName.value().isEmpty()) showMoveToLast = true;
    } else {
        bScrollUpside = false;
        showMoveToLast = false;
        noticeUserName = QString();
    }
}

void UIPrivateChatPopup::OnClick_MoveToLastMessage() {
    emit scrollToEnd();
    showMoveToLast = false;
    noticeUserName = QString();
}

// Stops an earlier watch first, so that two never run side by side. The routine checks the height
// once a frame and ends when it is above zero; if no on-screen keyboard appears, it keeps checking
// until OnEndEdit stops it.
void UIPrivateChatPopup::OnBegineEdit() {
    keyboardWatch.Stop();
    keyboardWatch = engine::StartRoutine(this, [this]() -> engine::Routine {
        // The keyboard takes a few frames to come up and tell its height.
        for (;;) {
            if (const double height = platform::KeyboardHeight(); height > 0) {
                keyboardHeight = KeyboardLift(height);
                if (!bScrollUpside.value()) emit scrollToEnd();
                co_return;
            }
            co_await engine::NextFrame();
        }
    });
}

// Release calls this too, so the frame watch ends with the screen even if the input never lost its
// focus.
void UIPrivateChatPopup::OnEndEdit() {
    keyboardWatch.Stop();
    keyboardHeight = 0;
}

// Locks the input and writes EMPTY into the open conversation's record, which
// UIPrivateChatMenuPopup reads for isFriend. The peer and CurrentChat checks keep the record of a
// different conversation untouched.
void UIPrivateChatPopup::SetNotFriend() {
    // The menu then offers to ask again.
    if (ChatMsgView::PrivateChatData* open = Hub().GetCurrentChatData();
        open && open->userMidx == ininfo.Midx && Hub().CurrentChat == this)
        open->userRelationshipWithMe = static_cast<int>(eFLAG_USER_RELATION::EMPTY);
    canWrite = false;
    blockText = false;
    notFriendText = true;
    CloseEmoticon();
}

// Unlike SetNotFriend, this leaves the stored relation alone. Each of the two clears the other's
// text, so one explanation shows at a time.
void UIPrivateChatPopup::SetBlockUser() {
    canWrite = false;
    notFriendText = false;
    blockText = true;
    CloseEmoticon();
}

void UIPrivateChatPopup::OnClick_Exit() {
    // The flag drops on the first press, so a second press or a back gesture during closing does
    // nothing. A closeCallback takes over the closing entirely, and the manager's release is then
    // not called.
    if (!backEnabled.value()) return;
    backEnabled = false;
    if (ininfo.closeCallback) return ininfo.closeCallback();
    Hub().ReleasePopup(ePopupType::PrivateChat);
}

void UIPrivateChatPopup::OnClick_Menu() {
    UIPrivateChatMenuPopup::Ininfo info;
    info.friendMidx = ininfo.Midx;
    info.userName = ininfo.userName;
    info.userPhoto = ininfo.PhotoURL;
    Hub().ShowPopup(ePopupType::UIPrivateChatMenuPopup, &info);
}

// Sending

void UIPrivateChatPopup::InputFieldOnvalueChange(const QString& text) {
    const QString kept = OnValidateInput(text);
    inputText = kept;
    // An open emoticon field is enough to send, even with no text.
    isSendButtonOn = !kept.isEmpty() || bEmoticonFieldOpen.value();
}

QString UIPrivateChatPopup::OnValidateInput(const QString& text) {
    QString kept;
    // Walks whole code points, since a character outside the 16-bit range would otherwise arrive
    // as two surrogate halves. "Hi" followed by U+1F600 becomes "Hi". A separate combining accent
    // is dropped while a precomposed letter such as U+00E9 stays; "^" and the backtick are
    // modifier symbols and go too.
    for (const char32_t c : text.toUcs4()) {
        switch (QChar::category(c)) {
        case QChar::Mark_NonSpacing:
        case QChar::Other_Surrogate:
        case QChar::Symbol_Modifier:
        case QChar::Symbol_Other: continue;
        default: kept += QString::fromUcs4(&c, 1);
        }
    }
    return kept;
}

// Without a connection nothing goes, and the line stays in the field.
void UIPrivateChatPopup::SendChatMsg(int emoticonNum) {
    if (!canWrite.value() || !ServerInstance::Instance()->IsLoggedIn()) return;
    // -1 means no emoticon is chosen; then there must be text.
    if (tmp_emoNum.value() == -1 && inputText.value().isEmpty()) return;
    ChatInputData input;
    input.emoNum = emoticonNum;
    input.chatMessage = inputText.value();
    input.targetMidx = ininfo.Midx;
    Parser::Output made = Hub().Parse(ParserType::VIEWtoSRV, Packet::PACKET_PRIVATECHAT_MESSAGE, input);
    // The record points into made, which has to live until the send is done. The input is cleared
    // after that, so the early returns leave the typed text in place. No row is added here; it
    // appears through OnChatting_Reflush.
    const auto* record = dynamic_cast<const PrivateChatModel::PRIVATECHAT_MESSAGE*>(made.get());
    if (!record) return;
    dm::Send_PACKET_PRIVATECHAT_MESSAGE(*record);
    inputText = QString();
    isSendButtonOn = false;
    SetOnEmoticonField(false);
}

// Emoticons

void UIPrivateChatPopup::SelectEmoticon(int _emoNum) {
    // The first tap chooses an emoticon and a second tap on the same one sends it. Tapping 5 opens
    // the field with 5, tapping 7 then switches to 7, and tapping 7 again sends 7 with the text
    // typed so far.
    if (!canWrite.value()) return;
    if (bEmoticonFieldOpen.value() && _emoNum == tmp_emoNum.value()) return SendChatMsg(_emoNum);
    if (!bEmoticonFieldOpen.value()) SetOnEmoticonField(true);
    tmp_emoNum = _emoNum;
    isSendButtonOn = true;
}

void UIPrivateChatPopup::OnClick_Emoticon() {
    bEmoOpen = !bEmoOpen.value();
    // The picker and the on-screen keyboard should not be up together, so opening one dismisses
    // the other.
    if (bEmoOpen) emit hideKeyboard();
    emit scrollToEnd();
}

void UIPrivateChatPopup::CloseEmoticon() {
    bEmoOpen = false;
    SetOnEmoticonField(false);
    emit scrollToEnd();
}

// Hides the picker but keeps the chosen emoticon's field, unlike CloseEmoticon, which closes both
// and scrolls.
void UIPrivateChatPopup::HideEmoticonLayout() { bEmoOpen = false; }

void UIPrivateChatPopup::AnalyticsTrackEmo(int _type, int _group) {
    // The type counts from zero and is reported from one: type 0 with group 3 gives "DM_Emoji
    // Opened1-3".
    TrackEvent(QString("DM_Emoji Opened%1-%2").arg(_type + 1).arg(_group));
}

// What the rows and the popups ask

void UIPrivateChatPopup::OnUrlLoadCompleted(int _index) {
    // Loaded link content can make the row taller, so a reader at the end is moved to the end
    // again.
    RefreshRow(_index);
    if (!bScrollUpside.value()) emit scrollToEnd();
}

void UIPrivateChatPopup::OnItemSizeChanged(int) {
    // Rows take their height from their content: the list follows by itself.
}

void UIPrivateChatPopup::DeleteMessage(const QString& _cidx) { dm::Send_PACKET_PRIVATECHAT_DELETE_MESSAGE(_cidx); }

void UIPrivateChatPopup::OnClick_Profile(qint64 _midx) {
    if (_midx == Me()) return;
    dm::Send_PACKET_USER_RELATIONSHIP(_midx);
}

void UIPrivateChatPopup::OnHold_ChatMsg(qint64 _midx, const QString& _messageText, const QString& _cidx) {
    UIChatMsgOptionPopup::InData info;
    info.messageID = _cidx;
    info.messageText = _messageText;
    info.midx = _midx;
    info.bCanDelete = false;
    UIInstance::Instance()->ShowPopupUI<UIChatMsgOptionPopup>(ePopupType::UIChatMsgOptionPopup, info);
}

// Photos

void UIPrivateChatPopup::OnClick_SendPicture() {
    if (!canWrite.value()) return;
    OpenGallery([this](const QString& file) { PickPhoto(file); });
}

void UIPrivateChatPopup::PickPhoto(const QString& file) {
    // Sending a photo takes three steps: the callback here requests an image id,
    // RECIEVE_PACKET_IMAGE_UUID uploads under that id, and the stored name then goes out as a
    // message.
    CurrentChat::PickPhoto(file, "Do you want to send photos?", [] { dm::Send_PACKET_IMAGE_UUID(4); });
}

void UIPrivateChatPopup::RECIEVE_PACKET_IMAGE_UUID(const QString& id) {
    // The peer is captured by value, so the message goes to the peer the upload started with and
    // the callback does not need this screen. A stored name of abc is sent as the text
    // {"pic":"abc"}.
    UploadPhoto(id, [peer = ininfo.Midx](const QString& stored) {
        dm::Send_PACKET_PRIVATECHAT_MESSAGE(
            peer, QString::fromUtf8(QJsonDocument(QJsonObject{{"pic", stored}}).toJson(QJsonDocument::Compact)));
    });
}

// The side menu

void UIPrivateChatMenuPopup::Init(const UIData& InData) {
    CurrentType = ePopupType::UIPrivateChatMenuPopup;
    ininfo = dynamic_cast<const Ininfo&>(InData);
    const GameInstance& game = *GameInstance::Instance();
    myMidx = double(game.MIDX);
    // The user's own entry may be missing, in which case the name kept by GameInstance is used.
    const auto me = QuoviteManager::Instance()->GetQuovite(game.MIDX);
    myName = me ? me->userName : game.userName;
    userName = ininfo.userName;
    userMidx = double(ininfo.friendMidx);
    const ChatMsgView::PrivateChatData* open = Hub().GetCurrentChatData();
    // The relation comes from the open conversation, and only if its peer is the one this menu was
    // opened for; otherwise it is 0. It is read once, so a later change shows when the menu is
    // opened again.
    const int relation = open && open->userMidx == ininfo.friendMidx ? open->userRelationshipWithMe : 0;
    isFriend = relation == static_cast<int>(eFLAG_USER_RELATION::FRIEND) ||
               relation == static_cast<int>(eFLAG_USER_RELATION::FRIEND_BLOCKED);
}

void UIPrivateChatMenuPopup::OnClick_Close() {
    Hub().ReleasePopup(ePopupType::UIPrivateChatMenuPopup);
    if (UIInstance::Instance()->GetPopup<UIPrivateChatMenuPopup>() == this) ExitPopup();
}

void UIPrivateChatMenuPopup::OnClick_Exit() {
    OnClick_Close();
    // The menu is closed before the conversation beneath it. The cast gives null when there is no
    // current chat or it is of another kind, and then nothing more is closed.
    if (auto* screen = qobject_cast<UIPrivateChatPopup*>(Hub().CurrentChat.data())) screen->OnClick_Exit();
}

void UIPrivateChatMenuPopup::OnClick_PhotoList() {
    UIInstance::Instance()->ClosePopupUI(this);
    UIChatPhotoPopup::Open();
}

void UIPrivateChatMenuPopup::OnClick_AddFriend() { FriendManager::Instance()->RequestFromMenu(ininfo.friendMidx); }

void UIPrivateChatMenuPopup::OnClick_Manage() { UIUnfriendUserPopup::Open(ininfo.friendMidx, ininfo.userName); }

void UIPrivateChatMenuPopup::OnClick_MeContent() {
    P_UINoticePopup::InInfo notice;
    notice.desc = "Wanna open your profile?";
    notice.enableCancelButton = true;
    notice.callback = [] { profile::SendProfile(Me()); };
    UIInstance::Instance()->ShowPopupUI<P_UINoticePopup>(ePopupType::P_UINoticePopup, notice);
}

void UIPrivateChatMenuPopup::OnClick_FriendContent() { dm::Send_PACKET_USER_RELATIONSHIP(ininfo.friendMidx); }

// The row options

void UIPrivateChatOptionPopup::Init(const UIData& InData) {
    CurrentType = ePopupType::PrivateChatOption;
    ininfo = dynamic_cast<const Ininfo&>(InData);
    userName = ininfo.userName;
    // A conversation missing from the list counts as having notifications on. The text names what
    // the button will do, not the present state, so flag 1 (muted) offers to turn them on.
    const auto* row = Hub().privateChatListInfo.getChatUserInfoMap(ininfo.midx);
    unnotiFlag = row ? row->unnotiFlag : 0;
    unnotiText = unnotiFlag == 1 ? "Turn on message notifications" : "Turn off message notifications";
}

void UIPrivateChatOptionPopup::OnClick_UnNotiButton() {
    // What the request needs is copied out before ExitPopup, so nothing after the close reads this
    // popup's members; the other handlers here keep the same order. The flag is flipped: 1 sends
    // 0, anything else sends 1.
    const qint64 midx = ininfo.midx;
    const int flag = unnotiFlag == 1 ? 0 : 1;
    ExitPopup();
    dm::Send_PACKET_DM_NOT_NOTI(midx, flag);
}

void UIPrivateChatOptionPopup::OnClick_Delete() {
    // Nothing is deleted yet: UIPrivateChatDeletePopup asks first and sends the request.
    UIPrivateChatDeletePopup::Ininfo info;
    info.midx = ininfo.midx;
    ExitPopup();
    Hub().ShowPopup(ePopupType::DeletePrivateChat, &info);
}

void UIPrivateChatOptionPopup::OnClick_Report() {
    UIReportPopup::ReportData report;
    report.midx = ininfo.midx;
    ExitPopup();
    UIReportPopup::Open(report);
}

void UIPrivateChatOptionPopup::OnClick_Block() {
    const Ininfo info = ininfo;
    ExitPopup();
    P_UIBlockUserPopup::Open(info.midx, info.userName);
}

void UIPrivateChatOptionPopup::OnClick_Unread() {
    const QString cidx = ininfo.cidx;
    ExitPopup();
    dm::Send_PACKET_UNREAD_MESSAGE(cidx);
}

// The peer options

QList<UIPrivateChatUserOptionPopup::eButtonList> UIPrivateChatUserOptionPopup::ButtonsFor(int relation) {
    using enum eFLAG_USER_RELATION;
    // At most one friendship button comes first, then the three common ones: FRIEND gives
    // unfriend, profile, block, report. REQUEST_FRIEND leads to the button that accepts a request,
    // RECEIVE_FRIEND to the pending one. A relation without a case, such as BLOCK, gets just the
    // common three.
    QList<eButtonList> shown;
    switch (static_cast<eFLAG_USER_RELATION>(relation)) {
    case EMPTY:
    case NOT_FRIEND_BLOCKED_EMPTY: shown << eButtonList::addFriend; break;
    case REQUEST_FRIEND: shown << eButtonList::RecieveFriend; break;
    case RECEIVE_FRIEND:
    case NOT_FRIEND_BLOCKED_REQ: shown << eButtonList::PendingFriend; break;
    case FRIEND:
    case FRIEND_BLOCKED: shown << eButtonList::unfriend; break;
    default: break;
    }
    shown << eButtonList::profile << eButtonList::block << eButtonList::report;
    return shown;
}

void UIPrivateChatUserOptionPopup::Init(const UIData& InData) {
    CurrentType = ePopupType::UIPrivateChatUserOptionPopup;
    ininfo = dynamic_cast<const Ininfo&>(InData);
    userName = ininfo.userName;
    // The choice is kept twice: chosen is what Take checks against, and buttons holds the same
    // values as integers for the view.
    chosen = ButtonsFor(ininfo.relation);
    QList<int> shown;
    for (const eButtonList button : std::as_const(chosen)) shown << static_cast<int>(button);
    buttons = shown;
}

// The shared gate of the handlers. A button that was not offered returns nullopt and leaves the
// popup open; otherwise the record is copied before closing, so the caller can still use it.
std::optional<UIPrivateChatUserOptionPopup::Ininfo> UIPrivateChatUserOptionPopup::Take(eButtonList button) {
    if (!chosen.contains(button)) return std::nullopt;
    const Ininfo info = ininfo;
    ExitPopup();
    return info;
}

void UIPrivateChatUserOptionPopup::OnClick_profile() {
    if (const auto info = Take(eButtonList::profile)) {
        profile::SendCharacterProfile(info->userMidx);
        profile::SendProfile(info->userMidx);
    }
}

void UIPrivateChatUserOptionPopup::OnClick_addFriend() {
    if (const auto info = Take(eButtonList::addFriend)) FriendManager::Instance()->RequestFromMenu(info->userMidx);
}

// The result is dropped on purpose of the flow: a pending request has no further action, so the
// button just closes the popup.
void UIPrivateChatUserOptionPopup::OnClick_PendingFriend() { Take(eButtonList::PendingFriend); }

void UIPrivateChatUserOptionPopup::OnClick_RecieveFriend() {
    // Take runs before CurrentChat is tested, so the popup closes even when no chat is open; the
    // request is then not accepted.
    if (const auto info = Take(eButtonList::RecieveFriend); info && Hub().CurrentChat)
        FriendManager::Instance()->AcceptFromMenu(info->userMidx);
}

void UIPrivateChatUserOptionPopup::OnClick_unfriend() {
    if (const auto info = Take(eButtonList::unfriend)) UIUnfriendUserPopup::Open(info->userMidx, info->userName);
}

void UIPrivateChatUserOptionPopup::OnClick_block() {
    if (const auto info = Take(eButtonList::block)) P_UIBlockUserPopup::Open(info->userMidx, info->userName);
}

void UIPrivateChatUserOptionPopup::OnClick_report() {
    // As with accepting a request, the popup closes first and the report opens only while a chat
    // is current.
    if (const auto info = Take(eButtonList::report); info && Hub().CurrentChat) {
        UIReportPopup::ReportData report;
        report.midx = info->userMidx;
        UIReportPopup::Open(report);
    }
}

// The delete confirmation

void UIPrivateChatDeletePopup::Init(const UIData& InData) {
    CurrentType = ePopupType::DeletePrivateChat;
    ininfo = dynamic_cast<const Ininfo&>(InData);
}

// Sends the request without touching the list or its records.
void UIPrivateChatDeletePopup::OnClic_OK() {
    const qint64 midx = ininfo.midx;
    ExitPopup();
    dm::Send_PACKET_PRIVATECHAT_DELETE(midx);
}

#include "moc_PrivateChatScreens.cpp"
