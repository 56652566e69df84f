#pragma once

#include <QPointer>

#include "protocol/Object.h"
#include "ui/UIBase.h"

// An invitation that slides in at the top of the screen for a few seconds: into a chat party, or to a role in it.
// One of each kind (portrait, landscape) at a time, off the popup stack. Positions are the panel's top edge, upwards
// from the canvas's centre.
class UIInviteChatNoti : public UIBase {
    Q_OBJECT
    QML_SCREEN

public:
    struct Place {
        double shown;
        double hidden;
        double dismissAt;  // a release at or above this sends it away
    };
    static constexpr Place Portrait{900, 1400, 1150};
    static constexpr Place Landscape{500, 800, 650};
    static constexpr double SlideSeconds = 0.5;

    // Where an invitation push shows its banner, if anywhere, and shows it.
    static void Receive(const protocol::Object& data, int permission);
    static UIInviteChatNoti* Current(bool isPortrait);

    void SetInfo(qint64 in_chatOwner, const QString& in_roomName, const QString& in_userName, const QString& in_chatID,
                 int in_permission);
    // The title as shown: one over 25 characters is cut to 24 and "...", in double quotes.
    static QString TitleText(const QString& title);

    Q_INVOKABLE void OnBeginDrag();
    Q_INVOKABLE void OnDrag(double dy);  // upwards in canvas units since the drag began
    Q_INVOKABLE void OnEndDrag();
    Q_INVOKABLE void OnClick_CheckLater() { Dismiss(); }
    Q_INVOKABLE void OnClick_AcceptJoin();

    VIEW_PROPERTY(QString, chatRoomName);
    VIEW_PROPERTY(QString, userName);
    VIEW_PROPERTY(QString, descText);
    VIEW_PROPERTY(double, posY);
    VIEW_PROPERTY(bool, isPortrait){true};

    QString chatID;
    qint64 chatOwner = 0;
    int permission = 3;
    double endTime = 3;

private:
    const Place& place() const { return isPortrait ? Portrait : Landscape; }
    void SlideTo(double target, std::function<void()> then);
    void StartAutoHide();
    void Dismiss();

    engine::RoutineHandle sliding;
    engine::RoutineHandle autoHide;
    double dragFrom = 0;
};
