/*
 * Fills the chat party's option, member and moderation popups from their input, and turns taps
 * into packets or further popups. Each Init that takes input casts it to the popup's own struct
 * and keeps a copy, which the click handlers read later. A role is a number where lower ranks
 * higher, and it decides which administrative buttons appear. The participants panel takes no
 * input: it rebuilds its rows from the list the chat party manager holds. The moderation list
 * edits its own copy of the restricted members and opens a second popup to change one of them.
 */
#include "chatparty/options/ChatOptionPopups.h"

#include "app/GameInstance.h"
#include "app/util/ClipBoard.h"
#include "chatparty/ChatPartyProtocol.h"
#include "chatparty/UIChatPartyPopup.h"
#include "chatparty/photos/ChatPhotoPopups.h"
#include "chatroom/ChatRoomProtocol.h"
#include "chatroom/invite/InviteFriendManager.h"
#include "media/PictureAddress.h"
#include "social/friends/FriendDialogs.h"
#include "social/friends/FriendProtocol.h"
#include "social/profile/ProfileProtocol.h"
#include "ui/UIInstance.h"
#include "ui/popups/ComingSoon.h"
#include "world/rooms/PartyMaister.h"
#include "world/rooms/PartyManager.h"

namespace {

ChatPartyManager& Hub() { return PartyMaister::ChatParty(); }
qint64 Me() { return GameInstance::Instance()->MIDX; }

// The user's own role in the chat party; none while the list lacks the user.
std::optional<int> OwnPermission() {
    const auto* own = Hub().chattingUserListInfo.GetUserInfo(Me());
    return own ? std::optional(own->permission) : std::nullopt;
}

}  // namespace

// Message options

void UIChatMsgOptionPopup::Init(const UIData& data) {
    CurrentType = ePopupType::UIChatMsgOptionPopup;
    // The cast is to a reference, so input of another type throws std::bad_cast instead of giving
    // null.
    indata = dynamic_cast<const InData&>(data);
    showsDelete = indata.bCanDelete;
    if (indata.midx == Me()) {
        // Own messages may always be deleted, and never reported.
        showsReport = false;
        // Overrides bCanDelete, which counts only for messages of other users.
        showsDelete = true;
    }
}

void UIChatMsgOptionPopup::OnClick_Copy() {
    ClipBoard::SetClipboard(indata.messageText);
    ExitPopup();
}

void UIChatMsgOptionPopup::OnClick_Report() {
    ExitPopup();
    UIReportPopup::ReportData report;
    report.messageID = indata.messageID;
    UIReportPopup::Open(report);
}

void UIChatMsgOptionPopup::OnClick_Delete() {
    ExitPopup();
    // Without a current chat the popup just closes and nothing is deleted.
    if (CurrentChat* chat = PartyManager::GetCurrentChat()) chat->DeleteMessage(indata.messageID);
}

// User options

QList<int> UIChatPartyUserOptionPopup::SetButtons(int ownPermission, const Ininfo& target) {
    // Administrative slots need a role of 0 to 2 and a target ranked strictly lower, so equals
    // cannot act on each other. For example, role 1 on target 3 gives Moderator, Mute and Kick;
    // role 2 on target 3 gives Mute and Kick; role 2 on target 2 gives none of them. The slots for
    // the relation follow, in the order shown.
    QList<int> shown;
    if (ownPermission <= 2 && target.targetPermission > ownPermission) {
        // An ambassador offers either role, a co-creator only a moderator's; any administrator mutes and kicks.
        if (ownPermission <= 1) shown << Moderator;
        if (ownPermission == 0) shown << CoCreator;
        shown << Mute << Kick;
    }
    using enum eFLAG_USER_RELATION;
    switch (static_cast<eFLAG_USER_RELATION>(target.relation)) {
    case EMPTY: shown << AddFriend << Profile << Block; break;
    case REQUEST_FRIEND: shown << Accept << Block << Profile; break;
    case RECEIVE_FRIEND: shown << Profile << Block << RequestSent; break;
    case FRIEND: shown << Profile << Unfriend << Message << Block; break;
    case BLOCK: shown << Profile; break;
    case FRIEND_BLOCKED: shown << Profile << Unfriend; break;
    case NOT_FRIEND_BLOCKED_EMPTY: shown << Block << AddFriend; break;
    case NOT_FRIEND_BLOCKED_REQ: shown << RequestSent << Block; break;
    default: break;
    }
    // Report closes the list whatever the relation, so a relation without a case still leaves this
    // one slot.
    shown << Report;
    return shown;
}

void UIChatPartyUserOptionPopup::Init(const UIData& InData) {
    CurrentType = ePopupType::UIChatPartyUserOptionPopup;
    ininfo = dynamic_cast<const Ininfo&>(InData);
    userName = ininfo.userName;
    // A user missing from the list counts as role 3, which is past the administrators' limit of 2,
    // so no administrative slot appears.
    buttons = SetButtons(OwnPermission().value_or(3), ininfo);
}

void UIChatPartyUserOptionPopup::OnClick_Slot(int slot) {
    // A slot that is not on show is ignored and the popup stays open.
    if (!buttons.value().contains(slot)) return;
    const qint64 target = ininfo.userMidx;
    const QString name = ininfo.userName;
    ExitPopup();
    switch (slot) {
    // The last argument is the role to give, not the slot: slot Moderator (1) sends role 2, and
    // slot CoCreator (2) sends role 1.
    case Moderator: return chatparty::Send_PACKET_CHAT_PERMISSION(Me(), target, 2);
    case CoCreator: return chatparty::Send_PACKET_CHAT_PERMISSION(Me(), target, 1);
    case Mute: return chatparty::Send_PACKET_CHAT_MUTE_USER(target);
    case Kick: return chatparty::Send_PACKET_CHAT_KICK_USER(target);
    case AddFriend: return FriendManager::Instance()->RequestFromMenu(target);
    case Accept: return FriendManager::Instance()->AcceptFromMenu(target);
    case Unfriend: return UIUnfriendUserPopup::Open(target, name);
    case Block: return P_UIBlockUserPopup::Open(target, name);
    case Report: {
        UIReportPopup::ReportData report;
        report.midx = target;
        return UIReportPopup::Open(report);
    }
    case Profile: profile::SendCharacterProfile(target); return profile::SendProfile(target);
    case Message: return PartyMaister::PrivateChat().TryOpenPrivateChat(target);
    // RequestSent ends here: tapping it closes the popup and sends nothing.
    default: return;
    }
}

// Participants

QString ChatPartyUserListContent::ShortName(const QString& name) {
    // A name of 10 characters stays whole; one of 11 keeps its first 9 and gains three dots.
    // Length is counted in UTF-16 units, so an emoji can count as two.
    return name.size() > 10 ? name.left(9) + "..." : name;
}

void UIChatPartyUserListPopup::Init() {
    CurrentType = ePopupType::ChatPartyUserList;
    // Registers the open panel in the shared UIInstance; Release takes the entry back.
    UIInstance::Instance()->chatUserListPopup = this;
    settingButton = UIChatPartyPopup::Check_Permission_High();
    ReflushItem();
    participantsTxt = QString("Participants (%1/1000)").arg(std::max(0, Hub().chattingInfo.TalkerCnt));
}

void UIChatPartyUserListPopup::Release() {
    // Clears the entry only while it still names this panel, so that a later panel's registration
    // survives the release of an earlier one.
    if (UIInstance::Instance()->chatUserListPopup == this) UIInstance::Instance()->chatUserListPopup = nullptr;
}

// Replaces all rows instead of patching single ones. The settings button and the head count are
// renewed along with them, since a change in the list can be a change of the user's own role.
void UIChatPartyUserListPopup::ReflushItem() {
    QList<ChatPartyUserListContent> rows;
    for (const auto& user : Hub().chattingUserListInfo.chatUserInfoMap)
        rows.append({user.midx, ChatPartyUserListContent::ShortName(user.name), user.photo, user.midx == Me(),
                     user.permission});
    Users->Reset(rows);
    settingButton = UIChatPartyPopup::Check_Permission_High();
    SetParticipantsText();
}

void UIChatPartyUserListPopup::SetParticipantsText() {
    const ChattingInfo& room = Hub().chattingInfo;
    // A negative count is shown as 0: -1 of 500 reads "Participants (0/500)".
    participantsTxt = QString("Participants (%1/%2)").arg(std::max(0, room.TalkerCnt)).arg(room.TalkerMax);
}

void UIChatPartyUserListPopup::OnClick_Exit() {
    if (UIChatPartyPopup* screen = Hub().Screen()) screen->OnClick_Exit();
}

void UIChatPartyUserListPopup::OnClick_PhotoList() {
    ExitPopup();
    UIChatPhotoPopup::Open();
}

void UIChatPartyUserListPopup::OnClick_Share() {
    // Without a chat ID there is nothing to share, so no packet goes out.
    if (!Hub().chattingInfo.ChatID.isEmpty()) chatparty::Send_PACKET_CHAT_DEEP_LINK_SHARE(Hub().chattingInfo.ChatID);
}

void UIChatPartyUserListPopup::OnClick_Setting() {
    // The role is checked again at the tap and not taken from settingButton, which holds the
    // answer of the last refresh.
    if (UIChatPartyPopup::Check_Permission_High())
        chatparty::Send_PACKET_CHAT_USER_RESTRICTION_LIST(Hub().chattingInfo.ChatID);
}

void UIChatPartyUserListPopup::OnClick_InviteFriend() {
    if (Hub().Screen()) chatroom::Invitations().Open();
}

void UIChatPartyUserListPopup::OnClick_SmartInfo() { chatroom::Send_PACKET_SMART_INFO(1); }

void UIChatPartyUserListPopup::OnClick_User(const QString& midxText) {
    // The id arrives as text; text that is no number becomes 0.
    if (CurrentChat* chat = PartyManager::GetCurrentChat()) chat->OnClick_Profile(midxText.toLongLong());
}

// Moderation

QString ChatBlockUserInfo::StateText() const {
    switch (state) {
    case ChatBlockUserState::Mute: return "Mute";
    case ChatBlockUserState::Kick: return "Kick out";
    // Normal, like an unknown value, has no label and gives an empty string.
    default: return {};
    }
}

void UIChatBlockManagePopup::Init(const UIData& InData) {
    CurrentType = ePopupType::ChatBlockManage;
    ininfo = dynamic_cast<const InInfo&>(InData);
    countText = QString("Quovite %1").arg(ininfo.totalCount);
    Rows->Reset(ininfo.blockUserInfos);
}

// Applies a new state to this popup's copy of the list. Normal removes the member and lowers the
// total, so 12 becomes 11; another state is stored in the row. An id that is not listed changes
// nothing.
void UIChatBlockManagePopup::ChangeUserState(qint64 midx, int state) {
    for (int i = 0; i < ininfo.blockUserInfos.size(); ++i) {
        if (ininfo.blockUserInfos[i].midx != midx) continue;
        if (state == static_cast<int>(eUserBlockState::Normal)) {
            ininfo.blockUserInfos.removeAt(i);
            --ininfo.totalCount;
            countText = QString("Quovite %1").arg(ininfo.totalCount);
        } else {
            ininfo.blockUserInfos[i].state = static_cast<eUserBlockState>(state);
        }
        // Stopping at the first match also keeps the index valid, as removeAt has shifted the
        // later rows down.
        break;
    }
    Rows->Reset(ininfo.blockUserInfos);
}

void UIChatBlockManagePopup::OnClick_Manage(const QString& midxText) {
    const qint64 midx = midxText.toLongLong();
    // The state is looked up in the current copy, so an earlier ChangeUserState is respected. An
    // id no longer listed opens nothing.
    for (const BlockUserInfo& user : std::as_const(ininfo.blockUserInfos)) {
        if (user.midx != midx) continue;
        UIBlockManagementPopup::InInfo info;
        info.userBlockState = static_cast<int>(user.state);
        info.midx = midx;
        UIInstance::Instance()->ShowPopupUI<UIBlockManagementPopup>(ePopupType::BlockManagement, info);
        return;
    }
}

void UIBlockManagementPopup::Init(const UIData& InData) {
    CurrentType = ePopupType::BlockManagement;
    ininfo = dynamic_cast<const InInfo&>(InData);
    // Remembers the state at opening, against which OnClick_Confirm compares the choice.
    tmpState = ininfo.userBlockState;
    selected = tmpState;
}

void UIBlockManagementPopup::OnClick_Confirm() {
    const int chosen = selected;
    ExitPopup();
    // Confirming the unchanged state sends nothing: opened at 1, choosing 2 sends 2, while
    // choosing 1 just closes.
    if (chosen != tmpState) chatparty::Send_PACKET_CHAT_USER_RESTRICTION(ininfo.midx, chosen);
}

#include "moc_ChatOptionPopups.cpp"
