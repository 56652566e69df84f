#pragma once

#include "ui/UIBase.h"

// The back key's exit prompt. It is not on the popup stack.
class TapExitPopup : public UIBase {
    Q_OBJECT
    QML_SCREEN

public:
    TapExitPopup();
    Q_INVOKABLE void ClosePopup();

private:
    void OnFrame() override;

    const qint64 openedInFrame;
};
