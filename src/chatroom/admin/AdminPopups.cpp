/*
 * Shows the picker of new administrators and the question before one is removed. The picker keeps
 * no candidates or selection of its own: its taps, search text and pulls go to AdminManager, and
 * UpdateUI copies the state back into the view. Confirmed removals go out as an administrator
 * update.
 */
#include "chatroom/admin/AdminPopups.h"

#include "app/Format.h"
#include "chatroom/ChatRoomAdminInfos.h"
#include "chatroom/admin/AdminManager.h"
#include "chatroom/info/UISmartInfoBoard.h"
#include "ui/UIInstance.h"

void UIChatInviteAdminPopup::Init(const UIData&) {
    CurrentType = ePopupType::ChatInviteAdmin;
    // The type must be set in AdminManager before the popup opens; any value but 2 gets the
    // co-creator texts.
    const bool isModerator = chatroom::Admins().addAdminType == 2;
    titleText = isModerator ? "Invite Moderators" : "Invite Co-Creators";
    subtitleText = isModerator ? "you can only invite moderators from your friends list"
                               : "you can only invite co-creators from your friends list";
    UpdateUI();
}

void UIChatInviteAdminPopup::UpdateUI() {
    const AdminManager& admins = chatroom::Admins();
    QList<AdminCandidateCell> shown;
    // The grid is rebuilt whole from the shown list. The callback stays empty because taps arrive
    // through ClickButton with the midx.
    for (int line = 0; line < admins.friendLineCount(); ++line)
        for (const AddAdminGroupInfo& cell : admins.GetFriendListAt(line, {}))
            shown.append({cell.info.MIDX, cell.info.name, cell.bSelect});
    cells->Reset(shown);
    isEmpty = shown.isEmpty();
    isWaiting = admins.isWaiting;
    DoUpdateAdminCount();
}

void UIChatInviteAdminPopup::DoUpdateAdminCount() {
    countText = chatroom::Admins().CountText();
    canContinue = chatroom::Admins().CanContinue();
}

void UIChatInviteAdminPopup::ClickButton(double midx) {
    // The view passes the midx as a double, which holds whole numbers exactly up to 2^53.
    chatroom::Admins().ClickButton(qint64(midx));
    UpdateUI();
}

void UIChatInviteAdminPopup::OnSearchChanged(const QString& text) {
    AdminManager& admins = chatroom::Admins();
    // An emptied field goes back to the friends already loaded, without a request; the manager
    // refreshes the picker itself.
    if (text.isEmpty()) return admins.SwitchNormalFriendList();
    admins.FirstSearchPage(text);
    // The search has just emptied its results, so the old ones vanish at once and the wait shows.
    UpdateUI();
}

void UIChatInviteAdminPopup::OnPullEnd() {
    chatroom::Admins().NextPage();
    // Just the wait is copied here; the new rows come with the reply, through UpdateUI.
    isWaiting = chatroom::Admins().isWaiting;
}

void UIChatInviteAdminPopup::OnClick_Info() {
    UIInstance& ui = *UIInstance::Instance();
    if (chatroom::Admins().addAdminType == 2)
        ui.ShowPopupUI<UIModeratorsInfoPopup>(ePopupType::ModeratorsInfo);
    else
        ui.ShowPopupUI<UICocreatorsInfoPopup>(ePopupType::CocreatorsInfo);
}

void UIChatInviteAdminPopup::OnClick_Continue() {
    if (!chatroom::Admins().CanContinue()) return;
    chatroom::Admins().RegisterAdmin();
    ExitPopup();
    UIInstance::Instance()->ShowUIWaitingForReceiveData();
}

void UIChatAdminRemovePopup::Init(const UIData& InData) {
    // Kept for OnClick_Confirm, which runs later. Data of another type makes the cast throw
    // std::bad_cast.
    inInfo = dynamic_cast<const InInfo&>(InData);
    CurrentType = ePopupType::ChatAdminRemove;
    descText = Format("Do you really want to exclude\n{0} from {1}?", inInfo.userName,
                      inInfo.permission == 1 ? "Co-creator" : "Mod");
}

void UIChatAdminRemovePopup::OnClick_Confirm() {
    // The open board is told before the request goes out, not after the reply.
    if (auto* board = UIInstance::Instance()->GetPopup<UISmartInfoBoard>())
        board->DeleteContent(inInfo.midx, inInfo.permission);
    chatroom::Send_PACKET_ADMIN_UPDATE({inInfo.midx}, inInfo.permission, 0);
    ExitPopup();
    UIInstance::Instance()->ShowUIWaitingForReceiveData();
}

namespace chatroom {

void ShowAdminRemovePopup(const QString& userName, int permission, qint64 midx) {
    UIChatAdminRemovePopup::InInfo info;
    info.userName = userName;
    info.permission = permission;
    info.midx = midx;
    UIInstance::Instance()->ShowPopupUI<UIChatAdminRemovePopup>(ePopupType::ChatAdminRemove, info);
}

void ShowAdminFull(int type) {
    if (type != 0 && type != 1) return;
    UIAdminFullPopup::InInfo info;
    // The push counts kinds from 0 while the popup counts from 1, so 0 becomes 1 and 1 becomes 2.
    info.adminType = type == 0 ? 1 : 2;
    UIInstance::Instance()->ShowPopupUI<UIAdminFullPopup>(ePopupType::AdminFull, info);
}

}  // namespace chatroom

#include "moc_AdminPopups.cpp"
