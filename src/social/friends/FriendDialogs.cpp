/*
 * Runs the dialogs that report, block and unfriend a member. Each Open() packs its subject into a
 * record, ShowPopupUI carries that record to Init(), and the confirming button sends from the
 * stored copy. Block and unfriend close at once and leave the rest to FriendManager, while the
 * report form waits for a server answer, which Answered() matches to the form that is open by
 * then.
 */
#include "social/friends/FriendDialogs.h"

#include "app/Format.h"
#include "protocol/Refusal.h"
#include "social/FriendManager.h"
#include "social/friends/FriendProtocol.h"
#include "social/friends/FriendScreens.h"
#include "ui/UIInstance.h"
#include "world/rooms/PartyMaister.h"

namespace {

bool IsChatPartyOpen() { return engine::IsAlive(PartyMaister::ChatParty().CurrentChat.data()); }

}  // namespace

void UIReportPopup::Open(const ReportData& data) {
    UIInstance::Instance()->ShowPopupUI<UIReportPopup>(ePopupType::Report, data);
}

void UIReportPopup::Init(const UIData& InData) {
    CurrentType = ePopupType::Report;
    // A record of another type leaves `info` empty, and OnClick_Send() then closes the form
    // without sending.
    if (const auto* data = dynamic_cast<const ReportData*>(&InData)) info = *data;
}

void UIReportPopup::OnClick_Button(int num) {
    // Reasons count from 1 but marks from 0: with five reasons, 3 sets marks[2], and 0 or 6 is
    // ignored. The list is rebuilt on each tap, so one reason at most is marked.
    if (num < 1 || num > reasonCount) return;
    type = num;
    sendButton = true;
    QList<bool> marks(reasonCount, false);
    marks[num - 1] = true;
    selectImgae = marks;
}

void UIReportPopup::OnValueChange(const QString& text) {
    // The cut comes before the count, so the counter shows what will be sent: "hello" gives
    // "(5/200)". Length is in UTF-16 units, so some emoji count as two.
    sendText = text.left(maxComment);
    countText = Format("({0}/200)", sendText.value().size());
}

// The form stays until the server has taken the report.
void UIReportPopup::OnClick_Send() {
    if (!sendButton || answer.IsWaiting()) return;
    if (!info) return ExitPopup();
    if (!answer.Begin(this)) return;
    // Waiting begins before the send, so when Send() finds nothing to report it has to be ended by
    // hand, as no answer will come.
    if (!Send(type, sendText)) {
        answer.End();
        ExitPopup();
    }
}

bool UIReportPopup::Send(qint32 reason, const QString& comment) const {
    // In a chat party the most specific subject wins. A picture record can also carry a message
    // and a member, so testing the message first would lose the picture. For example, member 42
    // with a message ID and no picture is reported as a message here, but as user 42 outside a
    // party.
    if (IsChatPartyOpen()) {
        if (!info->photoURL.isEmpty()) {
            friends::Send_PACKET_REPORT_CHAT_IMAGE(info->midx, reason, info->photoURL, info->messageID, comment);
            return true;
        }
        if (!info->messageID.isEmpty()) {
            friends::Send_PACKET_REPORT_MESSAGE(info->messageID, reason, comment);
            return true;
        }
        if (!info->replyID.isEmpty()) {
            friends::Send_PACKET_REPORT_NOTICE_BOARD_REPLY(info->replyID, reason, comment);
            return true;
        }
    }
    // Outside a chat party a member is reported as a user; a record with only a message or a reply reports that.
    if (info->midx) {
        friends::Send_PACKET_REPORT_USER(info->midx, reason, comment);
    } else if (!info->messageID.isEmpty()) {
        friends::Send_PACKET_REPORT_MESSAGE(info->messageID, reason, comment);
    } else if (!info->replyID.isEmpty()) {
        friends::Send_PACKET_REPORT_NOTICE_BOARD_REPLY(info->replyID, reason, comment);
    } else {
        Logger::Log("A report about nothing is not sent", LogLevel::WARN);
        return false;
    }
    return true;
}

void UIReportPopup::Answered(const protocol::Object& reply) {
    auto* form = UIInstance::Instance()->GetPopup<UIReportPopup>();
    // End() also decides whether this form was waiting: if it returns false, the answer is dropped
    // and neither thanks nor refusal appears.
    if (!form || !form->answer.End()) return;
    if (protocol::IsRefusal(reply)) return friends::ShowRequestRefused(reply);
    UIInstance::Instance()->ClosePopupUI(form);  // under the popup that said no answer came, when it was late
    UIReportCompletePopup::Open();
}

void UIReportCompletePopup::Open() {
    UIInstance::Instance()->ShowPopupUI<UIReportCompletePopup>(ePopupType::ReportComplete);
}

void P_UIBlockUserPopup::Open(qint64 midx, const QString& userName) {
    Ininfo info;
    info.midx = midx;
    info.userName = userName;
    UIInstance::Instance()->ShowPopupUI<P_UIBlockUserPopup>(ePopupType::P_BlockUser, info);
}

void P_UIBlockUserPopup::Init(const UIData& InData) {
    CurrentType = ePopupType::P_BlockUser;
    // The cast is to a reference, so a record of another type throws std::bad_cast instead of
    // leaving the popup without a member.
    ininfo = dynamic_cast<const Ininfo&>(InData);
    titleText = Format("Block {0}", ininfo.userName);
}

void P_UIBlockUserPopup::OnClic_OK() {
    ExitPopup();
    FriendManager::Instance()->friendBlockAddProcessor.Send(ininfo.midx);
}

void UIUnfriendUserPopup::Open(qint64 midx, const QString& userName) {
    Ininfo info;
    info.midx = midx;
    info.userName = userName;
    UIInstance::Instance()->ShowPopupUI<UIUnfriendUserPopup>(ePopupType::UnfriendUser, info);
}

void UIUnfriendUserPopup::Init(const UIData& InData) {
    CurrentType = ePopupType::UnfriendUser;
    ininfo = dynamic_cast<const Ininfo&>(InData);
    titleText = Format("UNFRIEND {0}", ininfo.userName);
    descText = Format("Remove {0} as a friend?", ininfo.userName);
}

void UIUnfriendUserPopup::OnClick_Confirm() {
    ExitPopup();
    FriendManager::Instance()->friendDeleteProcessor.Send(ininfo.midx);
}

#include "moc_FriendDialogs.cpp"
