#pragma once

#include "ui/UIBase.h"

// The HUD's menu and its alert badges.
class UIMenuList : public UIPanelBase {
    Q_OBJECT
    QML_SCREEN

public:
    enum class eAlertList { partyList = 0, friendList = 1, notice = 2, chat = 3, dm = 4 };

    void TurnOnAlert(eAlertList alertList);
    void TurnOffAlert(eAlertList alertList);

    Q_INVOKABLE void OnClick_EnterProfile();
    Q_INVOKABLE void OnClick_EnterFriendSystem();
    Q_INVOKABLE void OnClick_EnterDM();
    Q_INVOKABLE void OnClick_EnterNotification();
    Q_INVOKABLE void OnClick_WelcomePopup();
    Q_INVOKABLE void OnClick_CheckIn();
    Q_INVOKABLE void OnClick_PartyroomList();

    // False from a click until its reply, whose handler sets them again.
    VIEW_PROPERTY(bool, profileBtnEnabled){true};
    VIEW_PROPERTY(bool, noticeBtnEnabled){true};

    VIEW_PROPERTY(bool, partyListAlert);
    VIEW_PROPERTY(bool, friendListAlert);
    VIEW_PROPERTY(bool, noticeAlert);
    VIEW_PROPERTY(bool, chatAlert);
    VIEW_PROPERTY(bool, dmAlert);
    VIEW_PROPERTY(double, pulse);  // from 0 to 1 and back; the badges share it, and so keep in step

    VIEW_PROPERTY(QString, userName);
    VIEW_PROPERTY(QString, fandomName);

private:
    void OnFrame() override;
    void SetAlert(eAlertList alertList, bool shown);

    double pulseStart = 0;
};
