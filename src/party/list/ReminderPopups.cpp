#include "party/list/ReminderPopups.h"

#include "party/list/PartyJoins.h"
#include "party/list/ReminderProtocol.h"
#include "party/list/UIPartyListPopup.h"
#include "ui/UIInstance.h"

namespace {

UIInstance& Ui() { return *UIInstance::Instance(); }

}  // namespace

void UIPartyReminderInfoPopup::Init(const UIData& InData) {
    CurrentType = ePopupType::PartyReminderInfo;
    _uiData = dynamic_cast<const InInfo&>(InData);
    if (!_uiData.info) return ExitPopup();
    shown.SetItemData(_uiData.info);
    emit shownChanged();
}

void UIPartyReminderInfoPopup::OnClick_Noti() {
    partylist::Send_PACKET_REMINDER_ACCEPT_NOTI(_uiData.info->FLAG_UID, NotiFlagFor(_uiData.info->FLAG_NOTI_TYPE));
    shown.ToggleNoti();
    emit shownChanged();
    if (_uiData.notiClickAction) _uiData.notiClickAction();
}

void UIPartyReminderInfoPopup::ForList(void (UIPartyListPopup::*action)(const ReminderRef&)) {
    if (auto* list = Ui().GetPopup<UIPartyListPopup>()) (list->*action)(_uiData.info);
}

void UIPartyReminderInfoPopup::OnClick_Join() { ForList(&UIPartyListPopup::JoinParty); }
void UIPartyReminderInfoPopup::OnClick_Edit() { ForList(&UIPartyListPopup::EditReminder); }
void UIPartyReminderInfoPopup::OnClick_Create() { ForList(&UIPartyListPopup::CreateParty); }

void UIReminderNotiPopup::Open(const InInfo& info) {
    Ui().ShowPopupUI<UIReminderNotiPopup>(ePopupType::ReminderNoti, info);
}

void UIReminderNotiPopup::Init(const UIData& InData) {
    CurrentType = ePopupType::ReminderNoti;
    ininfo = dynamic_cast<const InInfo&>(InData);
    // The names are the peers' words and stand as given: they are put in, never read as a pattern.
    descText = QStringLiteral(
                   "The %1\nyou remindered of is open!\nStart various conversations\nwith %2 friends\nby "
                   "earning points for\n%3!")
                   .arg(ininfo.chatPartyName, ininfo.fandomName, ininfo.starName);
}

void UIReminderNotiPopup::OnClick_Enter() {
    const InInfo info = ininfo;
    if (info.clickAction) {
        info.clickAction();
        // A chat party's start takes its creator into it. A streaming party's start has no answer, so the creator
        // is taken to the star's room as a subscriber is, instead of staying under a notice that leads nowhere.
        if (info.partyType != PartyType::Streaming) return;
    }
    ExitPopup();
    if (info.partyType == PartyType::Streaming) return partylist::EnterRemindedStreamingParty(info.starName);
    if (info.partyType == PartyType::Chat) partylist::JoinChatParty(info.chatID);
}

#include "moc_ReminderPopups.cpp"
