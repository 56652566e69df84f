#pragma once

#include <QDateTime>
#include <array>
#include <functional>

#include "engine/Routine.h"
#include "party/list/PartyListData.h"
#include "ui/UIBase.h"

// The form that schedules a party, or edits the user's scheduled one: kind, date and time, title and preview.
// While it is open the server holds the kind's edit lock for the user.
class UICreatePartyReminder : public UIPopupBase {
    Q_OBJECT
    QML_SCREEN

public:
    struct InInfo : UIData {
        bool isRemind = false;
        PartyType partyType = PartyType::Chat;
        ReminderRef info;  // the reminder to edit; none to create one
        std::function<void(bool, ReminderRef)> onCallBack;
    };

    void Init(const UIData& InData) override;
    void Release() override;
    // The server's time, once a second.
    void SetTime(qint64 in_timeStamp);

    Q_INVOKABLE void OnClick_Date();
    Q_INVOKABLE void OnClick_Time() { timePickerOpen = true; }
    // A picker reports every turn and then the final value.
    Q_INVOKABLE void OnDateChanged(int year, int month, int day, bool final);
    Q_INVOKABLE void OnTimeChanged(int hour, int minute, bool final);
    Q_INVOKABLE void OnValueChange(const QString& title, const QString& preview);
    Q_INVOKABLE void OnClick_Next();
    Q_INVOKABLE void OnClick_Exit();

    VIEW_PROPERTY(QString, titleText);
    VIEW_PROPERTY(QString, nameTitle);
    VIEW_PROPERTY(QString, preivewTitle);
    VIEW_PROPERTY(QString, titleIF);
    VIEW_PROPERTY(QString, infoIF);
    VIEW_PROPERTY(QString, infoCountText){"0/500"};
    VIEW_PROPERTY(QString, dateIF);
    VIEW_PROPERTY(QString, inputFieldTime);
    VIEW_PROPERTY(QString, timeText);
    VIEW_PROPERTY(QString, starNameText);
    VIEW_PROPERTY(bool, remindArea);
    VIEW_PROPERTY(bool, nextButton);
    VIEW_PROPERTY(bool, datePickerOpen);
    VIEW_PROPERTY(bool, timePickerOpen);
    // Where the pickers start: the chosen year, month, day, hour and minute.
    VIEW_PROPERTY(int, pickedYear);
    VIEW_PROPERTY(int, pickedMonth);
    VIEW_PROPERTY(int, pickedDay);
    VIEW_PROPERTY(int, pickedHour);
    VIEW_PROPERTY(int, pickedMinute);
    VIEW_PROPERTY(int, nowYear);  // the date picker's first year

    // The chosen date and time, read as the server's calendar value.
    QDateTime Chosen() const;
    QString chatID;
    bool bEditing = false;
    QDateTime nowKSTime;
    std::array<int, 5> selectedTuple{};

private:
    void DoInitExpirtDateTime(const QDateTime& t);
    QString DateLabel(const QDate& date) const;
    void ShowSelection();
    void Close();

    InInfo inInfo;
    engine::RoutineHandle clock;
    bool _changedScreenType = false;
    bool closed = false;
};
