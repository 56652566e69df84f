/*
 * Shows the friends to invite and passes the user's taps on, while the lists and the choice
 * themselves stay in InviteFriendManager. A tap or a search changes the manager first, and Refresh
 * then rebuilds rows, chips and marks from it. Between a submission and its answer, isSubmitted
 * keeps the button off.
 */
#include "chatroom/invite/InvitePopups.h"

#include "chatparty/ChatPartyManager.h"
#include "chatroom/invite/InviteFriendManager.h"
#include "ui/UIInstance.h"
#include "world/rooms/PartyMaister.h"

namespace {

InviteFriendRow RowOf(const SuggestFriendInfo& entry) {
    return {entry.info.MIDX, entry.info.name, entry.selected, entry.info.RoomName};
}

}  // namespace

void UIChatInviteFriendPopup::Init(const UIData&) {
    CurrentType = ePopupType::ChatInviteFriend;
    Refresh();
}

// The manager outlives the popup, so the choice is cleared here or the next picker would open with
// it.
void UIChatInviteFriendPopup::Release() { chatroom::Invitations().UnSelectAll(); }

void UIChatInviteFriendPopup::Refresh() {
    const InviteFriendManager& invitations = chatroom::Invitations();
    QList<InviteFriendRow> shown;
    for (const SuggestFriendInfo& entry : invitations.CurrentList()) shown.append(RowOf(entry));
    friends->Reset(shown);
    QList<InviteFriendRow> chips;
    for (const SuggestFriendInfo& entry : invitations.selectFriendList) chips.append(RowOf(entry));
    chosen->Reset(chips);
    isEmpty = shown.isEmpty();
    isWaiting = invitations.isWaiting;
    selectAllMark = invitations.IsAllSelected();
    SetCount();
}

void UIChatInviteFriendPopup::SetCount() {
    const qsizetype count = chatroom::Invitations().selectFriendList.size();
    countText = QString::number(count);
    okEnabled = count > 0 && !isSubmitted;
    bOpen = count > 0;
}

void UIChatInviteFriendPopup::OnClickContent(double midx) {
    chatroom::Invitations().Toggle(qint64(midx));
    Refresh();
}

void UIChatInviteFriendPopup::OnClick_SelectAll() {
    InviteFriendManager& invitations = chatroom::Invitations();
    if (selectAllMark)
        invitations.UnSelectAll();
    else
        invitations.SelectAll();
    Refresh();
    // Refresh compares sizes alone, and 0 equals 0 for an empty list; here the mark also needs at
    // least one chosen friend.
    selectAllMark = !invitations.selectFriendList.isEmpty() && invitations.IsAllSelected();
}

void UIChatInviteFriendPopup::OnSearchChanged(const QString& text) {
    InviteFriendManager& invitations = chatroom::Invitations();
    if (text.isEmpty())
        invitations.SwitchNormalFriendList();
    else
        invitations.FirstSearchPage(text);
    Refresh();
}

void UIChatInviteFriendPopup::OnPullEnd() {
    chatroom::Invitations().NextPage();
    // Only the waiting mark changes now; new rows come with the reply.
    isWaiting = chatroom::Invitations().isWaiting;
}

void UIChatInviteFriendPopup::OnClick_Submit() {
    if (!PartyMaister::ChatParty().Screen() || chatroom::Invitations().selectFriendList.isEmpty() || isSubmitted)
        return;
    if (!invitation.Begin(this, [this] {
            isSubmitted = false;
            SetCount();
        }))
        return;
    // Set before the invitation is sent, so that a second tap is turned away by the check above.
    isSubmitted = true;
    SetCount();
    chatroom::Invitations().Invite();
}

void UIChatInviteFriendPopup::Answered() {
    invitation.End();
    isSubmitted = false;
    SetCount();
}

void UIChatJoinRequestFriendPopup::Init(const UIData& InData) {
    CurrentType = ePopupType::ChatJoinRequestFriend;
    // Throws std::bad_cast if the data is not this popup's Ininfo.
    users->Reset(dynamic_cast<const Ininfo&>(InData).userInfos);
}

#include "moc_InvitePopups.cpp"
