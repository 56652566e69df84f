#pragma once

#include "ui/UIBase.h"

// A fixed notice: its text is in its layout.
class P_NoticePopup : public UIPopupBase {};

// Opened and closed through UIInstance while the user waits for a reply. When none has closed it within the time that
// any reply is given, it gives up and says so; a reconnection, which ends it itself, is left to run.
class UIWaitingForReceiveData : public UIPopupBase {
public:
    void Init() override;
};

// Asks before leaving a portrait screen.
class UIExitCheckPopup : public UIPopupBase {
    Q_OBJECT
    QML_SCREEN

public:
    Q_INVOKABLE void OnClick_OK();
    Q_INVOKABLE void OnClick_Cancel() { ExitPopup(); }
};
