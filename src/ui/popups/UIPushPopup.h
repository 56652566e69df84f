#pragma once

#include "ui/UIBase.h"

// Asks, at most once a day, whether the app may send notifications.
class UIPushPopup : public UIPopupBase {
    Q_OBJECT
    QML_SCREEN

public:
    static bool WasShownToday();
    static void SaveShowTime();

    Q_INVOKABLE void OnClick_Sure();
    Q_INVOKABLE void OnClick_RemindMeLater();
};
