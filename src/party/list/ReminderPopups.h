#pragma once

#include <functional>

#include "party/list/PartyListRows.h"
#include "ui/UIBase.h"

class UIPartyListPopup;

// One reminder in full, with the row's controls.
class UIPartyReminderInfoPopup : public UIPopupBase {
    Q_OBJECT
    QML_SCREEN
    Q_PROPERTY(QVariant shown READ Shown NOTIFY shownChanged)

public:
    struct InInfo : UIData {
        std::function<void()> notiClickAction;
        ReminderRef info;
    };

    void Init(const UIData& InData) override;
    QVariant Shown() const { return QVariant::fromValue(shown); }

    Q_INVOKABLE void OnClick_Noti();
    Q_INVOKABLE void OnClick_Join();
    Q_INVOKABLE void OnClick_Edit();
    Q_INVOKABLE void OnClick_Create();

signals:
    void shownChanged();

private:
    void ForList(void (UIPartyListPopup::*action)(const ReminderRef&));

    InInfo _uiData;
    PartyReminderContent shown;
};

// A reminded party has opened, or for its creator has come due.
class UIReminderNotiPopup : public UIPopupBase {
    Q_OBJECT
    QML_SCREEN

public:
    struct InInfo : UIData {
        QString chatPartyName, starName, fandomName, chatID;
        std::function<void()> clickAction;  // the creator's start; none for a subscriber, who joins
        PartyType partyType = PartyType::None;
    };

    static void Open(const InInfo& info);
    void Init(const UIData& InData) override;
    Q_INVOKABLE void OnClick_Enter();
    Q_INVOKABLE void OnClick_Skip() { ExitPopup(); }

    VIEW_PROPERTY(QString, descText);

private:
    InInfo ininfo;
};
