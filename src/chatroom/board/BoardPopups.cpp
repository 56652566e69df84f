/*
 * Holds the board's small dialogs: the delete confirmation, the post and reply menus, and the
 * editor of About and Rules with its save-or-discard question. Each Init copies its typed data out
 * of the UIData, and the handlers act on that copy. The menus reach the page through
 * UIChatNotice::Active(), which may be null. An edit goes from the editor to the question and back
 * to the editor's Save, whose answer arrives later in the static Answered.
 */
#include "chatroom/board/BoardPopups.h"

#include "app/GameInstance.h"
#include "app/util/ClipBoard.h"
#include "chatroom/ChatRoomAdminInfos.h"
#include "chatroom/board/UIChatNotice.h"
#include "engine/Clips.h"
#include "protocol/Refusal.h"
#include "social/friends/FriendDialogs.h"
#include "ui/UIInstance.h"

// Delete confirmation

void UIChatNoticeRemovePopup::Init(const UIData& InData) {
    CurrentType = ePopupType::ChatNoticeRemove;
    info = dynamic_cast<const ChatNoticeRemoveInfo&>(InData);
    DescText = "Are you sure you want to delete this post?\nOnce deleted, it cannot be recovered!";
}

void UIChatNoticeRemovePopup::OnClick_Confirm() {
    // The action and its id are copied first, so that neither is read from this popup after
    // ExitPopup.
    const ChatNoticeRemoveInfo kept = info;
    ExitPopup();
    if (kept.deleteAction) kept.deleteAction(kept.boardID);
}

// Post menu

void UIBoardOptionPopup::Init(const UIData& InData) {
    CurrentType = ePopupType::BoardOption;
    ininfo = dynamic_cast<const InInfo&>(InData);
    const bool own = ininfo.midx == GameInstance::Instance()->MIDX;
    writterMenu = own;
    adminMenu = !own && chatroom::IsAmbassador();
    // The background closes the menu only once it has opened.
    engine::StartRoutine(this, [this]() -> engine::Routine {
        co_await engine::PlayClip(View(), "BoardOptionPopupAnim");
        opened = true;
    });
}

void UIBoardOptionPopup::OnClick_Panel() {
    if (!opened) return;
    // Cleared at once, so that a second tap during the closing clip does not start another close.
    opened = false;
    engine::StartRoutine(this, [this]() -> engine::Routine {
        co_await engine::PlayClip(View(), "BoardOptionPopupCloseAnim");
        UIInstance::Instance()->ClosePopupUI(this);
    });
}

void UIBoardOptionPopup::OnClick_Modity() {
    const InInfo kept = ininfo;
    UIChatNotice* page = UIChatNotice::Active();
    if (!page) return;
    UIInstance::Instance()->ClosePopupUI(this);
    // The request goes out before SetButtons, which takes the page from the post back to its list.
    page->SendModifyBegin(kept.boardID);
    page->SetButtons();
}

void UIBoardOptionPopup::OnClick_Delete() {
    const InInfo kept = ininfo;
    UIChatNotice* page = UIChatNotice::Active();
    if (!page) return;
    UIInstance::Instance()->ClosePopupUI(this);
    page->SendDelete(kept.boardID);
    page->SetButtons();
}

// Reply menu

void UIReplyOptionPopup::Init(const UIData& InData) {
    CurrentType = ePopupType::ReplyOption;
    ininfo = dynamic_cast<const InInfo&>(InData);
    const bool own = ininfo.midx == GameInstance::Instance()->MIDX;
    // The writer gets delete alone, an ambassador gets both buttons on another's reply, and
    // everyone else gets report alone.
    deleteButton = own || chatroom::IsAmbassador();
    reportButton = !own;
}

void UIReplyOptionPopup::OnClick_Copy() {
    ClipBoard::SetClipboard(ininfo.desc);
    ExitPopup();
}

void UIReplyOptionPopup::OnClick_Delete() {
    if (UIChatNotice* page = UIChatNotice::Active()) page->SendReplyDelete(ininfo.boardID, ininfo.replyID);
    UIInstance::Instance()->ClosePopupUI(this);
}

void UIReplyOptionPopup::OnClick_Report() {
    UIReportPopup::ReportData data;
    data.replyID = ininfo.replyID;
    UIReportPopup::Open(data);
}

// About and Rules

void UIChatNoticeEditRules::Init(const UIData& InData) {
    CurrentType = ePopupType::ChatNoticeEditRules;
    indata = dynamic_cast<const NoticeEditRulesData&>(InData);
    titleText = indata.chatNoticeType == NoticeEditRulesData::eChatNoticeType::About ? "Information" : "Rules";
    tmp_DescText = indata._rulesDesc;
    startText = tmp_DescText;
    // Run once by hand, so that okButton fits the starting text before the user types: an empty
    // text leaves it off.
    OnValueChange(tmp_DescText);
}

void UIChatNoticeEditRules::OnValueChange(const QString& changed) {
    text = changed;
    okButton = !text.isEmpty();
}

void UIChatNoticeEditRules::OnClick_OkBtn() {
    if (text.isEmpty()) return;
    UIChatNoticeEditPopup::InInfo info;
    info.type = 1;
    info.editType = indata.chatNoticeType == NoticeEditRulesData::eChatNoticeType::Rules ? 1 : 0;
    info.editDesc = text;
    UIInstance::Instance()->ShowPopupUI<UIChatNoticeEditPopup>(ePopupType::ChatNoticeEdit, info);
}

void UIChatNoticeEditRules::Onclick_BackBtn() {
    // An unchanged text closes without a question; any difference asks first, with type 0 for
    // discarding.
    if (text == tmp_DescText) return ExitPopup();
    UIChatNoticeEditPopup::InInfo info;
    info.type = 0;
    info.editType = indata.chatNoticeType == NoticeEditRulesData::eChatNoticeType::Rules ? 1 : 0;
    UIInstance::Instance()->ShowPopupUI<UIChatNoticeEditPopup>(ePopupType::ChatNoticeEdit, info);
}

void UIChatNoticeEditRules::Save(bool isRules, const QString& edited) {
    // While one save waits for its answer, another sends nothing.
    if (saving.IsWaiting() || !saving.Begin(this)) return;
    if (isRules)
        board::Send_PACKET_CHAT_RULE_UPDATE(edited);
    else
        board::Send_PACKET_CHAT_ABOUT_UPDATE(edited);
}

void UIChatNoticeEditRules::Answered(const protocol::Object& reply) {
    // The editor is looked up when the answer arrives, since it may have closed meanwhile. End()
    // is false when no save was waited for, and the answer is then dropped. After a refusal the
    // editor stays open with its text.
    UIChatNoticeEditRules* editor = UIInstance::Instance()->GetPopup<UIChatNoticeEditRules>();
    if (!editor || !editor->saving.End()) return;
    if (!protocol::IsRefusal(reply)) return editor->ExitPopup();
    AwaitedAnswer::ShowRefusal(reply);
}

void UIChatNoticeEditPopup::Init(const UIData& InData) {
    CurrentType = ePopupType::ChatNoticeEdit;
    ininfo = dynamic_cast<const InInfo&>(InData);
    type = ininfo.type;
}

void UIChatNoticeEditPopup::OnClick_Confirm() {
    // Copied before this popup closes, as the choice is carried out afterwards on the editor
    // beneath. Type 1 with editType 1 saves the Rules; type 0 closes the editor unsaved.
    const InInfo kept = ininfo;
    UIInstance& ui = *UIInstance::Instance();
    ui.ClosePopupUI(this);
    auto* editor = ui.GetPopup<UIChatNoticeEditRules>();
    if (!editor) return;
    // Saving waits for the server with the editor open; discarding closes it.
    if (kept.type == 1) return editor->Save(kept.editType == 1, kept.editDesc);
    ui.ClosePopupUI(editor);
}

#include "moc_BoardPopups.cpp"
