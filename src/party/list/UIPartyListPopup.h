#pragma once

#include "party/list/PartyListRows.h"
#include "ui/UIBase.h"
#include "ui/kit/PagedRowModel.h"
#include "ui/kit/RowModel.h"

enum class eScreenType;

// The party list: the parties live now and the ones scheduled, in two tabs, in portrait.
class UIPartyListPopup : public UIPopupBase {
    Q_OBJECT
    QML_SCREEN
    Q_PROPERTY(RowModel* liveRows MEMBER liveRows CONSTANT)
    Q_PROPERTY(RowModel* reminderRows MEMBER reminderRows CONSTANT)

public:
    enum class eScheduleType { Upcoming = 0, MySchedule = 1 };
    Q_ENUM(eScheduleType)

    void Init() override;
    void Release() override;

    // The create buttons, or the word that creating needs a role, for the role the user has now.
    void TakeRole();
    // The server's time, once a second while the list is open.
    void UpdateTimer(qint64 myTimeStamp);
    // Fills the shown reminder rows again from their records.
    void RefreshViews();
    // Reloads the reminders after the form has closed.
    void ForceUpdateReminderList();
    void JoinParty(const ReminderRef& myInfo);
    void CreateParty(const ReminderRef& myInfo);
    void EditReminder(const ReminderRef& myInfo);
    // The live tab again, and one tab's create button for a creator. Nothing calls these yet.
    void RefreshPartyList() { OnClick_Activation(); }
    void DoInitPartyCreateBtn() { activationCreateBtn = bCreator; }
    void DoInitReminderCreateBtn() { reminderCreateBtn = bCreator; }
    // The tab's rows from the containers, in place; `toTop` starts the list afresh at its first row.
    void RefreshLiveList();
    void RefreshReminderList(bool toTop = false);

    Q_INVOKABLE void OnClick_Activation();
    Q_INVOKABLE void ChangeReminderTap();
    Q_INVOKABLE void OnClick_Schedule(int type);
    Q_INVOKABLE void OnClick_ActivationCreateBtn();
    Q_INVOKABLE void OnClick_ReminderCreateBtn();
    Q_INVOKABLE void OnClick_Reminder();
    Q_INVOKABLE void OnClick_Exit() { ExitPopup(); }
    // A live row's tap.
    Q_INVOKABLE void OnClick_Self(int index);
    // A reminder row's controls.
    Q_INVOKABLE void OnClick_This(int index);
    Q_INVOKABLE void OnClick_Noti(int index);
    Q_INVOKABLE void OnClick_Join(int index);
    Q_INVOKABLE void OnClick_Edit(int index);
    Q_INVOKABLE void OnClick_Create(int index);
    // Pull to load more, on either list: `gap` is how far it is pulled past its last row.
    Q_INVOKABLE void OnPulled(bool reminders, double gap);
    Q_INVOKABLE void OnReleased(bool reminders);
    // The detail popup's toggle brings the row that opened it to the same state.
    void NotiClickAction(const QString& uID, int partyType);

    VIEW_PROPERTY(bool, isReminderTab);
    VIEW_PROPERTY(bool, activationCreateBtn);
    VIEW_PROPERTY(bool, reminderCreateBtn);
    VIEW_PROPERTY(bool, needsRole);
    VIEW_PROPERTY(bool, liveEmpty);
    VIEW_PROPERTY(bool, reminderEmpty);
    VIEW_PROPERTY(bool, liveCanLoadMore){true};
    VIEW_PROPERTY(bool, reminderCanLoadMore){true};
    VIEW_PROPERTY(bool, loading);
    VIEW_PROPERTY(QString, timeText);
    VIEW_PROPERTY(int, scheduleType);
    VIEW_PROPERTY(bool, bScheduleOpen);
    VIEW_PROPERTY(bool, bScheduleOpening);
    VIEW_PROPERTY(bool, showsRows);      // from the frame after the opening one
    VIEW_PROPERTY(bool, remindersMade);  // once the scheduled tab has been shown

    RowModel* const liveRows = new RowModel(this);
    RowModel* const reminderRows = new RowModel(this);

    bool bCreator = false;

signals:
    // The reminders were sorted afresh: the list shows its first row.
    void reminderListRestarted();

private:
    void SetTime(qint64 in_timeStamp);
    void ReminderAction(int index, void (UIPartyListPopup::*action)(const ReminderRef&));
    ReminderRef ReminderAt(int index) const;
    void LoadMore(bool reminders);

    engine::RoutineHandle timeCo;
    engine::RoutineHandle reload;
    engine::RoutineHandle rowsLater;
    int _oldScreenType = 0;
    double pulledGap = 0;
    bool loadingMore = false;
};
