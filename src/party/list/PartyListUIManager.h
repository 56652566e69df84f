#pragma once

#include <QDateTime>
#include <functional>

#include "party/list/PartyListData.h"

// Opens the party list, pages it, asks for the user's own status and keeps the server's last time.
namespace PartyListUIManager {

inline constexpr double PARTY_STATUS_INFO_CoolSecTime = 3.0;

// Shows the waiting indicator, asks for the status and the first page, and opens the list on the page's reply.
void ShowPartyList();
// Asks for the user's status, at most once every few seconds.
void CheckPartyStatusInfo();
void PartyListNextPage(QObject* receiver, std::function<void()> myOnCallBack);
void PartyReminderListNextPage(QObject* receiver, std::function<void()> myOnCallBack);
void UpdateTimer(qint64 timeStamp);
// Opens the list once the first page of reminders is here; nothing asks for that order yet.
void DoOnCallBackResponsePartyReminderListFirstPage();
qint64 serverTimeStamp();
// The server's time as a calendar value, with no zone conversion: what the reminder screens show as KST.
QDateTime serverDateTime();
// The reminder form for a kind: refused while another administrator edits one, offered as an edit when the user has
// one.
// The plain notice of the list's screens: OK runs `onOk`, which offers a cancel too unless `canCancel` is false.
void ShowNotice(const QString& text, std::function<void()> onOk = nullptr, bool canCancel = true,
                bool isMarkup = false);
void ShowCreateChatPartyReminder(PartyType myPartyType, std::function<void(bool, ReminderRef)> myOnCallBack);

}  // namespace PartyListUIManager
