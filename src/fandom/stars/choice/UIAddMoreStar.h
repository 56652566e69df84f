#pragma once

#include "ui/UIBase.h"

// Five slots for stars, of which the first holds the ultimate one.
class UIAddMoreStar : public UIPopupBase {
    Q_OBJECT
    QML_SCREEN

public:
    void Init() override;
    Q_INVOKABLE void OnClick_Optional(int slot);
    Q_INVOKABLE void OnClick_GetStarted();

    VIEW_PROPERTY(QString, starName);
};
