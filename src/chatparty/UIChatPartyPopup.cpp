/*
 * Runs the room screen of a chat party: the message list, the input footer, reactions, the point
 * board, photos and confetti. Init makes the screen the current chat, hooks the point board and
 * builds the rows; Release unties it again. The messages stay in the manager behind Hub(), and
 * BuildRow makes each row from them, so a changed message shows only once its row is built anew.
 * Row numbers run one ahead of message indexes, because an extra row stands before the first
 * message.
 */
#include "chatparty/UIChatPartyPopup.h"

#include <QLocale>
#include <QUrl>
#include <QUrlQuery>

#include <QGuiApplication>
#include <QImageReader>
#include <QInputMethod>
#include <QJsonDocument>
#include <QJsonObject>
#include "app/GameInstance.h"
#include "app/QuovaraEventManager.h"
#include "app/analytics/Analytics.h"
#include "chatparty/ChatPartyPopups.h"
#include "chatparty/ChatPartyProtocol.h"
#include "chatparty/links/LinkPreview.h"
#include "chatparty/messages/ChatPartyModel.h"
#include "chatparty/options/ChatOptionPopups.h"
#include "chatparty/photos/ChatPhotoPopups.h"
#include "data/TableManager.h"
#include "engine/Clips.h"
#include "engine/Clock.h"
#include "engine/Display.h"
#include "engine/Preferences.h"
#include "fandom/events/PointBoards.h"
#include "fandom/points/VitaPoints.h"
#include "media/CDNInstance.h"
#include "media/Pictures.h"
#include "net/ServerInstance.h"
#include "platform/Device.h"
#include "protocol/Commands.h"
#include "ui/UIInstance.h"
#include "ui/popups/P_UINoticePopup.h"
#include "world/rooms/PartyMaister.h"
#include "world/rooms/PartyManager.h"

namespace {

ChatPartyManager& Hub() { return PartyMaister::ChatParty(); }

// Before the manager has a Message there is nothing to read, so callers get a lasting empty
// container and need no null check.
const ChatMsgContainer& Messages() {
    static const ChatMsgContainer none;
    return Hub().Message ? Hub().Message->ChatPartyMsgData : none;
}

constexpr double ConfettiSeconds = 15;
constexpr double ScrolledUpDistance = 2500;
constexpr double ReactionCoolDown = 0.5;

}  // namespace

QVariant ChatRowModel::data(const QModelIndex& index, int role) const {
    // The kind has a role of its own, so a delegate can be chosen without reading the whole row.
    if (role == Qt::UserRole + 1) return At<ChatRow>(index.row()).kind;
    return RowModel::data(index, role);
}

UIChatPartyPopup* UIChatPartyPopup::Open() {
    return UIInstance::Instance()->ShowPopupUI<UIChatPartyPopup>(ePopupType::UIChatPartyPopup);
}

void UIChatPartyPopup::Init() {
    CurrentType = ePopupType::UIChatPartyPopup;
    keyboardState = KeyboardState::Hide;
    Hub().InitCurrentChat(this);
    OnClick_CreateEmoticon(0);
    // The board starts from the phase known so far; the phase's reactions and the point log then reach it here.
    SwitchEventState(QuovaraEventManager::Instance()->EventStatus() == eEventStatus::InProgress);
    fandom::HookPointBoard(
        fandom::PointBoardPlace::ChatParty, this,
        {.switchEventState = [this](bool isEventOn) { SwitchEventState(isEventOn); },
         .pointLog = [this](VitaPointType type, qint64) { SetPointConvert(static_cast<int>(type)); }});
    SetChatRoomInfo();
    InitCreatorRoomSetting();
    if (GameInstance::Instance()->bTryJoinRoomByDeepLink) {
        chatparty::Send_PACKET_CHAT_DEEP_LINK_JOIN(engine::Preferences::Get().GetText("chatRoomIndex"));
        // Once is enough: the link has been used.
        GameInstance::Instance()->bTryJoinRoomByDeepLink = false;
    }
    DoInitScrollView();
}

void UIChatPartyPopup::Init(const UIData&) {
    CurrentType = ePopupType::UIChatPartyPopup;
    Hub().InitCurrentChat(this);
}

void UIChatPartyPopup::Release() {
    fandom::UnhookPointBoard(fandom::PointBoardPlace::ChatParty, this);
    // The callback set in DoInitScrollView captures this screen, so it must be gone before the
    // screen is.
    if (Hub().Message) Hub().Message->OnReflush = nullptr;
    StopConfetti();
    confettiOverPopups = false;
    // Another screen may have become the current chat since; only this one's own registration is
    // given up.
    if (Hub().CurrentChat == this) Hub().ReleaseCurrentChat();
}

void UIChatPartyPopup::SetChatRoomInfo() {
    titleText = " " + Hub().chattingInfo.ChatTitle;
    emit titleSet();
    SetStartPointBoard();
    QList<double> members;  // as layouts read numbers
    for (const auto& user : Hub().chattingUserListInfo.chatUserInfoMap) members.append(double(user.midx));
    Faces->Refill(members);
}

void UIChatPartyPopup::InitCreatorRoomSetting() {
    GameInstance& game = *GameInstance::Instance();
    if (Hub().chattingInfo.ChatID.isEmpty() || !game.bCreatingRoom) return;
    // The flag is cleared before sending, so one creation sends one link. While the room has no ID
    // the flag stays set.
    game.bCreatingRoom = false;
    chatparty::Send_PACKET_CHAT_DEEP_LINK(ShareLinkOf(Hub().chattingInfo), Hub().chattingInfo.ChatID);
}

// The share link of a new room is the app's own link to it, with the title as the screen shows it and the room's
// description, which the app that opens it keeps.
QString UIChatPartyPopup::ShareLinkOf(const ChattingInfo& room) {
    QUrlQuery query;
    const auto put = [&query](const QString& key, const QString& value) {
        // The value is encoded before it joins the query, so its own separators can't split it. A
        // title "A&B" goes in as "%20A%26B", the leading space included.
        query.addQueryItem(key, QString::fromUtf8(QUrl::toPercentEncoding(value)));
    };
    put("chatRoomTitle", " " + room.ChatTitle);
    put("chatRoomIndex", room.ChatID);
    if (!room.Infomation.isEmpty()) put("chatRoomDesc", room.Infomation);
    QUrl link("quovara://open");
    link.setQuery(query);
    return link.toString(QUrl::FullyEncoded);
}

void UIChatPartyPopup::DoInitScrollView() {
    if (Hub().Message) Hub().Message->OnReflush = [this](qint64 midx) { OnChatting_Reflush(midx); };
    QList<ChatRow> rows;
    // Two rows more than there are messages: with 3 messages the rows run from 0 to 4, messages 0
    // to 2 sit in rows 1 to 3, and rows 0 and 4 are the ends.
    for (int i = 0; i <= Messages().ListCount() + 1; ++i) rows.append(BuildRow(i));
    Rows->Reset(rows);
    emit scrollToEnd();
}

ChatRow UIChatPartyPopup::BuildRow(int rowIndex) const {
    const ChatMsgContainer& messages = Messages();
    const ChatPartyParser::ParseHelper helper(messages, rowIndex);
    const ChatMsgPtr message = messages.ContentAt(rowIndex - 1);
    const ChatMsg spacer;
    // The end rows have no message, so the parser gets an empty one instead; the helper tells it
    // which row is being made.
    Parser::Output made = Hub().Parse(ParserType::MODELtoVIEW, Packet::PACKET_CHAT,
                                      message ? static_cast<const IParseInputData&>(*message) : spacer, &helper);
    if (const auto* holder = dynamic_cast<const ChatPartyParser::ViewDataHolder*>(made.get())) return holder->item;
    ChatRow none;
    // A failed parse still yields a row, with an empty kind, so the rows after it keep their
    // numbers.
    none.kind.clear();
    return none;
}

void UIChatPartyPopup::OnChatting_Reflush(qint64 _midx) {
    const int count = Messages().ListCount();
    // Counts on the two end rows that DoInitScrollView made, so the list must have been built
    // before.
    const int shown = Rows->Count() - 2;  // messages that have rows
    // The spacer at the end makes room: a row keeps the template it was made with.
    Rows->Remove(Rows->Count() - 1, 1);
    QList<ChatRow> more;
    // With 3 messages shown and 5 now present, row 4, the old end, has just been removed. Rows 4
    // and 5 take the new messages and row 6 is the new end.
    for (int row = shown + 1; row <= count + 1; ++row) more.append(BuildRow(row));
    Rows->Append(more);
    // A message changes how the one before it looks.
    if (shown >= 1) Rows->Set(shown, BuildRow(shown));

    // The list jumps down for the user's own message, or when they are already near the end.
    // Otherwise it stays where they are reading, and the new message is announced instead.
    if (_midx == GameInstance::Instance()->MIDX || !bScrollUpside.value()) return emit scrollToEnd();
    const ChatMsgPtr newest = Messages().LastElement();
    if (!newest || newest->IsNoti()) return;
    MoveToMessageNotice notice;
    notice.SetInfo(*newest);
    // A name that isn't empty is what brings the notice up, and it replaces the plain button for
    // moving to the end.
    newMessageName = notice.userName;
    newMessageText = notice.comment;
    showMoveToLast = false;
}

void UIChatPartyPopup::RefreshRow(int messageIndex) {
    // An index of -1 or one past the rows is ignored, so callers may pass an index whose row
    // doesn't exist.
    if (messageIndex < 0 || messageIndex + 1 >= Rows->Count()) return;
    Rows->Set(messageIndex + 1, BuildRow(messageIndex + 1));
}

void UIChatPartyPopup::ScrollOnValueChange(double belowTheTop) {
    if (belowTheTop > ScrolledUpDistance) {
        bScrollUpside = true;
        // While a new-message notice is up the plain button stays away, so the two never show
        // together from here.
        if (newMessageName.value().isEmpty()) showMoveToLast = true;
    } else {
        bScrollUpside = false;
        showMoveToLast = false;
        // Back near the end the new message is in view, so emptying the name takes its notice
        // down.
        newMessageName = QString();
    }
}

void UIChatPartyPopup::OnClick_MoveToLastMessage() {
    emit scrollToEnd();
    showMoveToLast = false;
    newMessageName = QString();
}

// Sending

void UIChatPartyPopup::InputFieldOnvalueChange(const QString& text) {
    inputText = text;
    isSendButtonOn = !text.isEmpty();
}

void UIChatPartyPopup::SendChatMsg(int _emoticonNum) {
    // Without a connection the line would go nowhere: it stays in the field.
    if (!CheckCanSendMessage() || !ServerInstance::Instance()->IsLoggedIn()) return;
    ChatInputData input;
    input.emoNum = _emoticonNum;
    input.chatMessage = inputText.value();
    Parser::Output made = Hub().Parse(ParserType::VIEWtoSRV, Packet::PACKET_CHAT, input);
    const auto* record = dynamic_cast<const ChatPartyModel::CHATPARTY_MESSAGE*>(made.get());
    // When the parser gives no record nothing is sent, and the text and the chosen emoticon are
    // left as they were.
    if (!record) return;
    chatparty::Send_PACKET_CHAT(record->FLAG_CHAT_MESSAGE);
    inputText = QString();
    isSendButtonOn = false;
    SetOnEmoticonField(false);
}

// Emoticons

void UIChatPartyPopup::SelectEmoticon(int _emoNum) {
    // The first tap on an emoticon previews it and a second tap on the same one sends it. Tapping
    // another while the preview is open only changes the preview.
    if (bEmoticonFieldOpen.value() && _emoNum == tmp_emoNum.value()) return SendChatMsg(_emoNum);
    if (!bEmoticonFieldOpen.value()) {
        // An emoticon can go out without text, so the send button comes on even with an empty
        // field.
        isSendButtonOn = true;
        bEmoticonFieldOpen = true;
    }
    tmp_emoNum = _emoNum;
}

void UIChatPartyPopup::OnClick_Emoticon() {
    const bool open = !bEmoOpen.value();
    // This has to be set before OnEndEdit below, which ends in UpdateMessageInputPosition(0): with
    // the picker marked closed, that would bring the footer's buttons back.
    bEmoOpen = open;
    otherButtonsOn = !open;
    isReactionButtonOn = !open;
    if (!open) return;
    // The picker takes the keyboard's place.
    if (QInputMethod* keyboard = QGuiApplication::inputMethod()) keyboard->hide();
    emit deselectInput();
    OnEndEdit();
}

void UIChatPartyPopup::CloseEmoticon() {
    bEmoOpen = false;
    otherButtonsOn = true;
    isReactionButtonOn = true;
    SetOnEmoticonField(false);
}

void UIChatPartyPopup::HideEmoticonLayout() {
    bEmoOpen = false;
    otherButtonsOn = true;
    isReactionButtonOn = true;
}

// The on-screen keyboard

void UIChatPartyPopup::OnBegineEdit() {
    // A wait left from an earlier focus would otherwise report its height as well.
    keyboardWait.Stop();
    // The keyboard takes a few frames to come up and tell its height.
    keyboardWait = engine::StartRoutine(this, [this]() -> engine::Routine {
        for (;;) {
            // A height of 0 means the keyboard isn't up yet. If it never comes, the loop looks
            // again each frame until OnEndEdit stops it.
            if (const double height = platform::KeyboardHeight(); height != 0) {
                keyboardState = KeyboardState::Show;
                DoKeyboardHeightChange(height);
                co_return;
            }
            co_await engine::NextFrame();
        }
    });
}

void UIChatPartyPopup::OnEndEdit() {
    keyboardState = KeyboardState::Hide;
    // Losing the focus before the height is known must end the wait, or a late height would lift
    // the footer again.
    keyboardWait.Stop();
    DoKeyboardHeightChange(0);
}

void UIChatPartyPopup::DoKeyboardHeightChange(double h) {
    // A direct message opened on top handles the keyboard itself.
    const CurrentChat* chat = PartyManager::GetCurrentChat();
    if (!chat || chat->CurrentChatType() != ::CurrentChatType::ChatParty) return;
    UpdateMessageInputPosition(h);
    // The list ends where the footer begins, and keeps showing the newest messages unless scrolled away.
    if (!bScrollUpside.value()) emit scrollToEnd();
}

void UIChatPartyPopup::UpdateMessageInputPosition(double h) {
    if (h != 0) {
        otherButtonsOn = false;
        isReactionButtonOn = false;
        footerLift = KeyboardLift(h);
        return;
    }
    // The open picker keeps these buttons hidden even when the keyboard goes; CloseEmoticon or
    // HideEmoticonLayout shows them later.
    if (!bEmoOpen.value()) {
        otherButtonsOn = true;
        isReactionButtonOn = true;
    }
    footerLift = 0;
}

void UIChatPartyPopup::AnalyticsTrackEmo(int _type, int _group) {
    // The type counts from 0 but is reported from 1: type 0 with group 3 gives "Chat_Emoji
    // Opened1-3".
    TrackEvent(QString("Chat_Emoji Opened%1-%2").arg(_type + 1).arg(_group));
}

// Reactions

void UIChatPartyPopup::OnClick_Reaction(int num) {
    if (num < 1 || num > 4) return;
    // During the cool-down a reaction is only shown here.
    if (!canReact) return ShowReaction(num);
    chatparty::SendReaction(num);
    // Further taps within the next half second stay on this screen and send nothing.
    canReact = false;
    // The cool-down belongs to this screen: a new screen starts without one.
    engine::After(this, ReactionCoolDown, [this] { canReact = true; });
}

void UIChatPartyPopup::ShowReaction(int kind) { reactions.GetReactionObject(kind); }

// The point board and the timers

void UIChatPartyPopup::SetStartPointBoard() {
    // A negative count is shown as 0. With 1200 talkers and 5 points each the texts become
    // "1,200x5P", "+6,000P" and "1,200".
    const qint64 talkers = std::max(0, Hub().chattingInfo.TalkerCnt);
    const QLocale numbers(QLocale::English);
    onUserCountText = QString("%1x%2P").arg(numbers.toString(talkers)).arg(eventPoint.value());
    pointText = "+" + numbers.toString(talkers * eventPoint.value()) + "P";
    offUserCountText = numbers.toString(talkers);
}

void UIChatPartyPopup::SwitchEventState(bool eventOn) {
    isEventCheck = eventOn;
    // Only the end of an event sets the board's texts again; its start leaves them as they are.
    if (!eventOn) SetStartPointBoard();
}

void UIChatPartyPopup::SetFiveMinuteTimerConvert(qint64 seconds) {
    if (!isEventCheck.value()) return;
    const qint64 span = std::max<qint64>(0, seconds);
    // Both parts are padded to two digits and then the first character is cut: 272 seconds make
    // "04:32" and show as "4:32". This suits spans below ten minutes.
    fiveTimerText = QString("%1:%2").arg((span / 60) % 60, 2, 10, QChar('0')).arg(span % 60, 2, 10, QChar('0')).mid(1);
}

void UIChatPartyPopup::SetTotalTimerConvert(qint64 seconds) {
    if (!isEventCheck.value()) return;
    const qint64 span = std::max<qint64>(0, seconds);
    // Hours are not wrapped at a day, and each part has at least two digits: 3725 seconds give
    // "01:02:05".
    totalTimerText = QString("%1:%2:%3")
                         .arg(span / 3600, 2, 10, QChar('0'))
                         .arg((span / 60) % 60, 2, 10, QChar('0'))
                         .arg(span % 60, 2, 10, QChar('0'));
}

void UIChatPartyPopup::SetPointConvert(int pointType) {
    if (pointType == static_cast<int>(VitaPointType::TimePoint)) FiveMinPointAni();
}

void UIChatPartyPopup::OnClick_NoticeBtn() {
    noticeOpen = true;
    // A closing move still under way would set noticeOpen to false at its end and hide the bar
    // just opened.
    noticeMove.Stop();
    if (View())
        engine::Guard(
            [this] { noticeMove = engine::StartRoutine(this, engine::PlayClip(View(), "Notice_InAnimation")); });
}

// The bar slides away first, and only then gives way to its button.
void UIChatPartyPopup::OnClick_CloseNotice() {
    noticeMove.Stop();
    // Without a view there is no clip to wait for, so the bar goes at once.
    if (!View()) return (void)(noticeOpen = false);
    engine::Guard([this] { noticeMove = engine::StartRoutine(this, CloseNotice()); });
}

engine::Routine UIChatPartyPopup::CloseNotice() {
    co_await engine::PlayClip(View(), "Notice_OutAnimation");
    // Reached only when the clip has run to its end; a routine stopped before that leaves the bar
    // open.
    noticeOpen = false;
}

void UIChatPartyPopup::FiveMinPointAni() {
    if (!View()) return;
    // Each clip gets a routine of its own, so the two run side by side rather than one after the
    // other.
    for (const char* clip : {"5minPoint", "5minPoint_text"})
        engine::Guard([&] { engine::StartRoutine(this, engine::PlayClip(View(), clip)); });
}

// Achievements

void UIChatPartyPopup::PlayConfetti(const std::shared_ptr<ChatMsgAchievementPointNotice>& notice) {
    // This must come before the new notice is stored, since it ends whichever notice
    // confettiNotice holds.
    StopConfetti();  // a newer mark takes over from the one before
    confettiNotice = notice;
    confettiOn = true;
}

void UIChatPartyPopup::OnFixedStep() {
    if (!confettiNotice) return;
    // The time is kept in the notice, not in the screen, so it counts on from whatever the notice
    // already had.
    confettiNotice->AchievementAniTime += static_cast<float>(engine::Clock::FixedStep);
    if (confettiNotice->AchievementAniTime >= ConfettiSeconds) StopConfetti();
}

void UIChatPartyPopup::StopConfetti() {
    confettiOn = false;
    // Emptying the field first ends the timing, and a further call finds no notice and returns.
    const std::shared_ptr<ChatMsgAchievementPointNotice> notice = std::exchange(confettiNotice, nullptr);
    if (!notice) return;
    // Only the notice that was timed stops, and only a row that shows it changes.
    notice->isAniPlay = false;
    int index = 0;
    for (const ChatMsgPtr& message : Messages()) {
        // The row is built from the message, so isAniPlay has to be false by now. A notice no
        // longer in the list refreshes nothing.
        if (message == notice) return RefreshRow(index);
        ++index;
    }
}

// What the rows and the popups ask

ChatMsgPtr UIChatPartyPopup::GetChatMsgAt(int _index) const { return Messages().ContentAt(_index); }

const ChatMsgContainer& UIChatPartyPopup::ChatMessages() const { return Messages(); }

void UIChatPartyPopup::OnUrlLoadCompleted(int _index) {
    // The index passed in is a row number, while RefreshRow expects a message index, one lower.
    RefreshRow(_index - 1);
    if (!bScrollUpside.value()) emit scrollToEnd();
}

void UIChatPartyPopup::OnItemSizeChanged(int) {
    // Rows take their height from their content: the list follows by itself.
}

void UIChatPartyPopup::DeleteMessage(const QString& _cidx) { chatparty::Send_PACKET_CHATPARTY_DELETE_MESSAGE(_cidx); }

void UIChatPartyPopup::OnClick_Profile(qint64 _midx) {
    if (_midx == GameInstance::Instance()->MIDX) return;
    chatparty::Send_PACKET_CHAT_USER_RELATION(_midx);
}

void UIChatPartyPopup::OnHold_ChatMsg(qint64 _midx, const QString& _messageText, const QString& _cidx) {
    UIChatMsgOptionPopup::InData info;
    info.messageID = _cidx;
    info.messageText = _messageText;
    info.midx = _midx;
    const ChattingUserListInfo& users = Hub().chattingUserListInfo;
    // A lower number means a higher rank. Someone with 1 may delete the message of someone with 2,
    // but two members with 2 may not delete each other's. An author no longer in the list can be
    // overruled by anyone up to 2.
    if (const auto* own = users.GetUserInfo(GameInstance::Instance()->MIDX); own && own->permission <= 2) {
        const auto* target = users.GetUserInfo(_midx);
        info.bCanDelete = !target || own->permission < target->permission;
    }
    UIInstance::Instance()->ShowPopupUI<UIChatMsgOptionPopup>(ePopupType::UIChatMsgOptionPopup, info);
}

// Photos

void UIChatPartyPopup::OnClick_SendPicture() {
    TrackEvent("Chat_Photo Click");
    OpenGallery([this](const QString& file) { PickPhoto(file); });
}

void UIChatPartyPopup::PickPhoto(const QString& file) {
    // Sending a photo takes two steps: this asks for an image ID with type 1, and
    // RECIEVE_PACKET_IMAGE_UUID uploads under the ID that comes back.
    CurrentChat::PickPhoto(file, "Would you like to send a photo?", [] { chatparty::Send_PACKET_IMAGE_UUID(1); });
}

void UIChatPartyPopup::RECIEVE_PACKET_IMAGE_UUID(const QString& id, int type) {
    // IDs asked for with another type are not for a photo message of this chat.
    if (type != 1) return;
    UploadPhoto(id, [](const QString& stored) {
        // The photo travels as an ordinary chat message whose text is compact JSON: a stored name
        // "a" is sent as {"pic":"a"}.
        chatparty::Send_PACKET_CHAT(
            QString::fromUtf8(QJsonDocument(QJsonObject{{"pic", stored}}).toJson(QJsonDocument::Compact)));
    });
}

bool UIChatPartyPopup::Check_Permission_High() {
    const auto* own = Hub().chattingUserListInfo.GetUserInfo(GameInstance::Instance()->MIDX);
    // A user who is not in the list counts as having no rights.
    return own && own->permission < 3;
}

void UIChatPartyPopup::OnClick_UserList() {
    UIInstance::Instance()->ShowPopupUI<UIChatPartyUserListPopup>(ePopupType::ChatPartyUserList);
    // A party's celebration stays in sight over the panel.
    confettiOverPopups = true;
}

QQuickItem* UIChatPartyPopup::RootCanvas() { return UIInstance::GetRootCanvas(); }

void UIChatPartyPopup::OnClick_Exit() {
    confettiOverPopups = false;
    ChatPartyManager& hub = Hub();
    hub.UpdateChatPartyJoiningAdminList();
    // The exit popup opens either way; only the last admin present gets the text that the party
    // will close.
    if (hub.CheckIsLastAdminJoiningChatParty(GameInstance::Instance()->MIDX)) {
        UIChatCheckExitPopup::Ininfo info;
        info.Desc =
            "At least 1 Creator, Co-creator, or Mod must be online in order to keep this Chat Party open! This Chat "
            "Party will permanently close once you exit.";
        UIInstance::Instance()->ShowPopupUI<UIChatCheckExitPopup>(ePopupType::ChatExitPopup, info);
    } else {
        UIInstance::Instance()->ShowPopupUI<UIChatCheckExitPopup>(ePopupType::ChatExitPopup);
    }
}

#include "moc_UIChatPartyPopup.cpp"
