/*
 * Runs the form that creates or edits a reminder. Init announces the edit to the server and fills
 * the fields, either from the reminder given or with a time one hour ahead. Picker and text
 * changes go into selectedTuple and the view properties, and OnClick_Next checks the time against
 * the server's clock, sends the reminder and closes. Close gives the edit up again, after a
 * successful send as well. All times in the form are the server's calendar values; they become UTC
 * only when sent.
 */
#include "party/list/ReminderForm.h"

#include <QDebug>

#include "app/GameInstance.h"
#include "app/util/TimeUtil.h"
#include "chatparty/create/ChatPartyCreation.h"
#include "engine/Clock.h"
#include "party/PartyInfoContainer.h"
#include "party/list/PartyListUIManager.h"
#include "party/list/ReminderProtocol.h"
#include "party/list/UIPartyListPopup.h"
#include "protocol/Limits.h"
#include "ui/QVCamera.h"
#include "ui/UIInstance.h"
#include "ui/popups/P_UINoticePopup.h"

namespace {

UIInstance& Ui() { return *UIInstance::Instance(); }
const QLocale English(QLocale::English);
// KST is UTC+9 all year with no daylight saving, so a fixed 32,400,000 ms is enough.
constexpr qint64 KstOffsetMs = 9LL * 3600 * 1000;
constexpr int farthestDays = 90;

}  // namespace

void UICreatePartyReminder::Init(const UIData& InData) {
    CurrentType = ePopupType::PartyReminderCreatePopup;
    if (Ui().GetScreenType() == eScreenType::Landscape) {
        // Remembered so that Release turns the screen back only if this form turned it.
        _changedScreenType = true;
        Ui().ChangeScreen(eScreenType::Portrait);
    }
    // Must be set before DoInitExpirtDateTime, because DateLabel compares against it to say
    // "Today".
    nowKSTime = PartyListUIManager::serverDateTime();
    nowYear = nowKSTime.date().year();
    // The cast is to a reference, so data of another type throws std::bad_cast instead of giving
    // null.
    inInfo = dynamic_cast<const InInfo&>(InData);
    starNameText = UICreateChatParty::DoInitStarAndFandomName();
    partylist::Send_PACKET_CS_REMINDER_CREATE_START(inInfo.partyType);
    const bool chat = inInfo.partyType == PartyType::Chat;
    titleText = chat ? "Chat party reminder" : "Streaming party reminder";
    nameTitle = chat ? "Chat Party name" : "Streaming Party name";
    preivewTitle = chat ? "Chat party preview" : "Streaming party preview";
    remindArea = true;
    bEditing = inInfo.info != nullptr;
    // An edited reminder arrives with its fields filled, so it can be sent without a change; a new
    // one waits for OnValueChange.
    nextButton = bEditing;
    if (!bEditing) return DoInitExpirtDateTime(nowKSTime.addSecs(3600));
    chatID = inInfo.info->FLAG_UID;
    DoInitExpirtDateTime(inInfo.info->DateTime());
    titleIF = inInfo.info->FLAG_CHAT_TITLE;
    infoIF = inInfo.info->FLAG_PREVIEW;
    infoCountText = QString::number(infoIF.value().size()) + "/" + QString::number(Limit::reminderPreview);
}

void UICreatePartyReminder::Release() {
    if (_changedScreenType) Ui().ChangeScreen(eScreenType::Landscape);
}

QString UICreatePartyReminder::DateLabel(const QDate& date) const {
    if (date == nowKSTime.date()) return "Today";
    // The year is appended as a plain number: 2 January 2030 gives "01-02-2030".
    return English.toString(date, "MM-dd-") + QString::number(date.year());
}

void UICreatePartyReminder::DoInitExpirtDateTime(const QDateTime& t) {
    selectedTuple = {t.date().year(), t.date().month(), t.date().day(), t.time().hour(), t.time().minute()};
    ShowSelection();
}

// Brings the texts and the pickers' positions in line with selectedTuple; call it after every
// change to the tuple. An impossible date shows as empty text.
void UICreatePartyReminder::ShowSelection() {
    const QDate date(selectedTuple[0], selectedTuple[1], selectedTuple[2]);
    dateIF = date.isValid() ? DateLabel(date) : QString();
    inputFieldTime = English.toString(QTime(selectedTuple[3], selectedTuple[4]), "hh:mm AP");
    pickedYear = selectedTuple[0];
    pickedMonth = selectedTuple[1];
    pickedDay = selectedTuple[2];
    pickedHour = selectedTuple[3];
    pickedMinute = selectedTuple[4];
}

// Moves the limits that OnClick_Next checks along with the server's clock, and leaves the chosen
// time alone.
void UICreatePartyReminder::SetTime(qint64 in_timeStamp) {
    nowKSTime = TimeUtil::ConvertFromUnixTimestamp(static_cast<double>(in_timeStamp));
    nowYear = nowKSTime.date().year();
    timeText = English.toString(nowKSTime, "MM.dd hh:mm AP ") + "KST";
}

void UICreatePartyReminder::OnClick_Date() {
    // The picker starts at the server's today.
    pickedYear = nowKSTime.date().year();
    pickedMonth = nowKSTime.date().month();
    pickedDay = nowKSTime.date().day();
    datePickerOpen = true;
}

void UICreatePartyReminder::OnDateChanged(int year, int month, int day, bool final) {
    const QDate date(year, month, day);
    // A turn of the wheels can pass through a date such as 30 February. It is ignored, the last
    // valid date stays, and the picker stays open even if the value was final.
    if (!date.isValid()) return;
    selectedTuple[0] = year;
    selectedTuple[1] = month;
    selectedTuple[2] = day;
    qInfo().noquote() << "OnClick_Date ::: " + date.toString(Qt::ISODate);
    ShowSelection();
    if (final) datePickerOpen = false;
}

void UICreatePartyReminder::OnTimeChanged(int hour, int minute, bool final) {
    // Hours run from 0 to 23; anything outside is dropped and the earlier time kept.
    if (!QTime::isValid(hour, minute, 0)) return;
    selectedTuple[3] = hour;
    selectedTuple[4] = minute;
    ShowSelection();
    if (final) timePickerOpen = false;
}

void UICreatePartyReminder::OnValueChange(const QString& title, const QString& preview) {
    titleIF = title;
    infoIF = preview;
    // size() counts UTF-16 units, so many emoji count as two.
    infoCountText = QString::number(preview.size()) + "/" + QString::number(Limit::reminderPreview);
    nextButton = !inputFieldTime.value().isEmpty() && !title.isEmpty() && !preview.isEmpty();
}

// Building the value as UTC keeps the device's zone and daylight saving from shifting it. It is
// not the true instant: 15:00 chosen means 15:00 KST, and OnClick_Next takes off nine hours to
// send 06:00 UTC.
QDateTime UICreatePartyReminder::Chosen() const {
    return QDateTime(QDate(selectedTuple[0], selectedTuple[1], selectedTuple[2]),
                     QTime(selectedTuple[3], selectedTuple[4]), Qt::UTC);
}

void UICreatePartyReminder::OnClick_Next() {
    if (!nextButton) return;
    const QDateTime chosen = Chosen();
    // The limit is strict and counts seconds: with the server at 14:20:30, 15:20 is refused and
    // 15:21 accepted.
    if (!chosen.isValid() || chosen <= nowKSTime.addSecs(3600)) {
        return PartyListUIManager::ShowNotice(
            "You can't choose past dates for a reminder.\nYou can only set reminders for at least an hour ahead.");
    }
    // The year wheel runs far ahead, as a platform's own does, but the server keeps plans for 90 days at most and
    // would refuse a later one after the form had closed.
    if (chosen > nowKSTime.addDays(farthestDays))
        return PartyListUIManager::ShowNotice("You can only set reminders up to 90 days ahead.");
    // Turned off before sending, so a second tap stops at the check on top and does not send
    // twice.
    nextButton = false;
    // The form's values are the server's clock, which runs nine hours ahead of UTC.
    const qint64 date = chosen.toMSecsSinceEpoch() - KstOffsetMs;
    // An edit names its reminder by chatID; a new one has no id to send yet.
    if (bEditing)
        partylist::Send_PACKET_REMINDER_MODIFY(chatID, date, titleIF, infoIF, inInfo.partyType);
    else
        partylist::Send_PACKET_STAR_CHAT_REMINDER(inInfo.partyType, date, titleIF, infoIF);
    PartyInfoContainer& container = *GameInstance::Instance()->PartyInfoContainer;
    // Marked at once, so that menus opened before the server answers already count the reminder.
    container.UpdateCreatPartyReminderStatus(inInfo.partyType, PartyStatus::Created);
    // The server's word replaces that guess, with the new reminder's id and title, whatever the cool time.
    container.statusRequestedAt = engine::Clock::Get().Now();
    partylist::Send_PACKET_PARTY_STATUS_INFO();
    Close();
}

void UICreatePartyReminder::Close() {
    if (auto* list = Ui().GetPopup<UIPartyListPopup>()) list->ForceUpdateReminderList();
    partylist::Send_PACKET_CS_REMINDER_CREATE_CANCEL(inInfo.partyType);
    ExitPopup();
}

void UICreatePartyReminder::OnClick_Exit() {
    if (dateIF.value().isEmpty() && inputFieldTime.value().isEmpty() && titleIF.value().isEmpty() &&
        infoIF.value().isEmpty()) {
        partylist::Send_PACKET_CS_REMINDER_CREATE_CANCEL(inInfo.partyType);
        // Copied first, because Close exits the popup and inInfo belongs to it.
        const auto callback = inInfo.onCallBack;
        Close();
        if (callback) callback(false, nullptr);
        return;
    }
    // The notice is answered later, so its action gets a copy of the kind and does not touch the
    // form.
    const PartyType type = inInfo.partyType;
    PartyListUIManager::ShowNotice(
        "Do you want to stop making reminders and head out to the lobby?\n\n<b>! What you have written so far will "
        "not be saved.</b>",
        [type] {
            partylist::Send_PACKET_CS_REMINDER_CREATE_CANCEL(type);
            Ui().ClosePopupUI();
        },
        true, true);
}

#include "moc_ReminderForm.cpp"
