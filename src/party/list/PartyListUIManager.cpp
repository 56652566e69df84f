/*
 * Opens the party list and the reminder form, and passes paging, status and server time through to
 * the shared PartyInfoContainer. Opening the list is asynchronous: a wait timer and a one-time
 * callback are set up, the first page is requested, and whichever of reply and timeout comes first
 * ends the wait. Requests for pages register their callback before they send. The reminder form is
 * reached through the user's status and own reminder, which decide between a refusal, a new form
 * and an offer to edit.
 */
#include "party/list/PartyListUIManager.h"

#include "app/GameInstance.h"
#include "app/util/TimeUtil.h"
#include "engine/Clock.h"
#include "engine/Routine.h"
#include "net/ExtensionRequestManager.h"
#include "net/ResponseListener.h"
#include "party/PartyInfoContainer.h"
#include "party/list/ReminderForm.h"
#include "party/list/ReminderProtocol.h"
#include "party/list/UIPartyListPopup.h"
#include "ui/UIInstance.h"
#include "ui/popups/P_UINoticePopup.h"

namespace PartyListUIManager {
namespace {

PartyInfoContainer& Container() { return *GameInstance::Instance()->PartyInfoContainer; }
UIInstance& Ui() { return *UIInstance::Instance(); }

// The one wait for the first page. Whether it is still running also tells the reply's callback if
// anyone is waiting.
engine::RoutineHandle noReply;

}  // namespace

// Set `isMarkup` when the text holds tags, as the reminder form's exit question does.
void ShowNotice(const QString& text, std::function<void()> onOk, bool canCancel, bool isMarkup) {
    P_UINoticePopup::InInfo notice;
    notice.desc = text;
    notice.callback = std::move(onOk);
    notice.enableCancelButton = canCancel;
    notice.isMarkup = isMarkup;
    Ui().ShowPopupUI<P_UINoticePopup>(ePopupType::P_UINoticePopup, notice);
}

void ShowPartyList() {
    Ui().ShowUIWaitingForReceiveData();
    CheckPartyStatusInfo();
    // An earlier wait must end here, or its timeout would close the indicator of this new one and
    // report an error.
    noReply.Stop();
    noReply = engine::After(&Ui(), ExtensionRequestManager::ReplyTimeout, [] {
        Ui().CloseUIWaitingForReceiveData();
        ExtensionRequestManager::ShowNoReply();
    });
    ResponseListener::Instance()->SetOneTimeCallBack(Packet::PACKET_PARTY_LIST, &Ui(), [] {
        if (!noReply.IsRunning()) return;  // the wait has ended with its error: a late page opens nothing
        noReply.Stop();
        Ui().CloseUIWaitingForReceiveData();
        // The list may already be open, and a second copy must not be stacked on it.
        if (!Ui().GetPopup<UIPartyListPopup>()) Ui().ShowPopupUI<UIPartyListPopup>(ePopupType::PartyList);
    });
    Container().FirstPage();
}

void CheckPartyStatusInfo() {
    PartyInfoContainer& container = Container();
    const double now = engine::Clock::Get().Now();
    // The first call has no earlier time and goes straight through. After a request at 10.0 s, a
    // call at 12.5 s is dropped and one at 13.0 s is sent. The reminder form sets the same time
    // when it asks by itself.
    if (container.statusRequestedAt && now - *container.statusRequestedAt < PARTY_STATUS_INFO_CoolSecTime) return;
    container.statusRequestedAt = now;
    partylist::Send_PACKET_PARTY_STATUS_INFO();
}

void PartyListNextPage(QObject* receiver, std::function<void()> myOnCallBack) {
    ResponseListener::Instance()->SetOneTimeCallBack(Packet::PACKET_PARTY_LIST, receiver, std::move(myOnCallBack));
    Container().NextPage();
}

void PartyReminderListNextPage(QObject* receiver, std::function<void()> myOnCallBack) {
    ResponseListener::Instance()->SetOneTimeCallBack(Packet::PACKET_PARTY_REMINDER_LIST, receiver,
                                                     std::move(myOnCallBack));
    Container().Reminders.NextPage();
}

void DoOnCallBackResponsePartyReminderListFirstPage() {
    if (!Ui().GetPopup<UIPartyListPopup>()) Ui().ShowPopupUI<UIPartyListPopup>(ePopupType::PartyList);
}

// The stored time does not advance on its own; readers get the value last stored here.
void UpdateTimer(qint64 timeStamp) { Container().serverTimeStamp = timeStamp; }

qint64 serverTimeStamp() { return Container().serverTimeStamp; }

QDateTime serverDateTime() { return TimeUtil::ConvertFromUnixTimestamp(static_cast<double>(serverTimeStamp())); }

// Serves both kinds of party, whatever its name says. `myOnCallBack` may be null.
void ShowCreateChatPartyReminder(PartyType myPartyType, std::function<void(bool, ReminderRef)> myOnCallBack) {
    const PartyStatusInfo& status = Container().PartyStatusInfo;
    const PartyStatus reminder =
        myPartyType == PartyType::Chat ? status.FLAG_CHAT_REMINDER_TYPE : status.FLAG_STREAMING_REMINDER_TYPE;
    // The lock is kept per kind, so someone editing a chat reminder does not block a streaming
    // one. OK is the only answer, and it reports false with no reminder.
    if (reminder == PartyStatus::Creating) {
        return ShowNotice(
            "Other Admins are currently editing.\nPlease try again in a few mintues.",
            [myOnCallBack] {
                if (myOnCallBack) myOnCallBack(false, nullptr);
            },
            false);
    }
    UICreatePartyReminder::InInfo info;
    info.isRemind = true;
    info.partyType = myPartyType;
    info.info = Container().Reminders.GetMyReminderInfo(myPartyType);
    info.onCallBack = myOnCallBack;
    // The loaded reminder, not the status, decides between creating and editing.
    if (!info.info) {
        Ui().ShowPopupUI<UICreatePartyReminder>(ePopupType::PartyReminderCreatePopup, info);
        return;
    }
    // `info` is captured by value because the answer comes after this function has returned.
    ShowNotice("There are already reminders created.\nWould you like to edit that reminder?",
               [info] { Ui().ShowPopupUI<UICreatePartyReminder>(ePopupType::PartyReminderCreatePopup, info); });
}

}  // namespace PartyListUIManager
