#pragma once

#include <QDateTime>

#include "ui/UIBase.h"

// The form that opens a new chat party: its title, under the star of the user's role.
class UICreateChatParty : public UIPopupBase {
    Q_OBJECT
    QML_SCREEN

public:
    struct InInfo : UIData {
        bool isRemind = false;
        QDateTime dateTime;
    };

    // The header: "#star #fandom" of the user's role, else of the event star in an event, else the user's own.
    static QString DoInitStarAndFandomName();
    // The title of the user's planned chat party, else none.
    static QString DoInitTitle();
    static void Open();

    void Init() override;
    void Init(const UIData& InData) override;
    // The server's time, once a second while the party list is open beneath.
    void SetTime(qint64 in_timeStamp);
    Q_INVOKABLE void OnValueChange(const QString& text);
    Q_INVOKABLE void OnClick_Next();
    Q_INVOKABLE void OnClick_Exit() { ExitPopup(); }
    // The request has gone: Next stays off until the server answers.
    void CreationSent();
    // The server opened nothing: the form may be sent again.
    void CreationRefused();

    VIEW_PROPERTY(QString, starNameText);
    VIEW_PROPERTY(QString, titleText);
    VIEW_PROPERTY(bool, nextButton);
    VIEW_PROPERTY(bool, remindArea){false};
    VIEW_PROPERTY(QString, informationLabel);
    VIEW_PROPERTY(QString, rulesLabel);
    VIEW_PROPERTY(QString, timeText);
    VIEW_PROPERTY(bool, asking);  // while the confirmation stands in for the form

private:
    QDateTime currentTime;
    bool sent = false;
};

// "Open this chat party?", with its title.
class UICreateRoomConfirmPopup : public UIPopupBase {
    Q_OBJECT
    QML_SCREEN

public:
    struct Ininfo : UIData {
        QString roomName;
    };

    void Init(const UIData& InData) override;
    Q_INVOKABLE void OnClick_OK();
    Q_INVOKABLE void OnClick_Cancel() { ExitPopup(); }
    void Release() override;

    VIEW_PROPERTY(QString, roomName);

private:
    bool confirmed = false;
};
