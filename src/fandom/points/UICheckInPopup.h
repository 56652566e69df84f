#pragma once

#include "ui/UIBase.h"

// The half-hourly check-in: a closed box that counts down to the next one, or an open box to claim.
class UICheckInPopup : public UIPopupBase {
    Q_OBJECT
    QML_SCREEN

public:
    struct Ininfo : UIData {
        int ispoint = 0;  // 1: wait for the next check-in; 0: one can be claimed
        int point = 0;
    };

    void Init(const UIData& InData) override;
    void Release() override { CountCorutine.Stop(); }
    void RequestCallback(bool isSuccess, const QString& result);
    // Turns the popup claimable.
    void SetCanConfirm();
    // "mm:ss" to the next :00 or :30 of that local time.
    static QString Countdown(const QTime& now);

    Q_INVOKABLE void OnClick_CheckIn();
    Q_INVOKABLE void OnClick_Info();
    Q_INVOKABLE void OnClick_Exit() { ExitPopup(); }

    VIEW_PROPERTY(QString, topDescriptionText){"Check in every half hour"};
    VIEW_PROPERTY(QString, dateDescription){"During the event"};
    VIEW_PROPERTY(QString, subDescription1);
    VIEW_PROPERTY(QString, subDescription2);
    VIEW_PROPERTY(QString, subDescription3);
    VIEW_PROPERTY(QString, countText);
    VIEW_PROPERTY(bool, isOpen);      // the open box, the particles and a usable button
    VIEW_PROPERTY(int, checkinAnim);  // moves on to play it

private:
    void StartCountdown();

    Ininfo ininfo;
    engine::RoutineHandle CountCorutine;
};

// The portrait screens' check-in notice.
class UICheckInAlartPopup : public UIPopupBase {
    Q_OBJECT
    QML_SCREEN

public:
    struct Ininfo : UIData {
        int point = 0;
        qint64 nextTimestamp = 0;
    };

    void Init(const UIData& InData) override { ininfo = dynamic_cast<const Ininfo&>(InData); }
    Q_INVOKABLE void OnClick_Claim();

private:
    Ininfo ininfo;
};

// The card that a landscape claim shows before its toast.
class UIClaimPointCardPopup : public UIPopupBase {
    Q_OBJECT
    QML_SCREEN

public:
    Q_INVOKABLE void OnClick_Claim();
};

// The mission of the day, from the server.
class UIMissionPopup : public UIPopupBase {
    Q_OBJECT
    QML_SCREEN

public:
    struct Ininfo : UIData {
        int index = 0;
        QString photoURL;
    };

    void Init(const UIData& InData) override;
    Q_INVOKABLE void OnClick_Claim();

    VIEW_PROPERTY(QString, titleText);
    VIEW_PROPERTY(QString, missionImage);  // an http(s) address, or empty for the default picture
};
