#pragma once

#include "ui/UIBase.h"

// Shows the star that has been picked, and leads to the list or on to the avatar.
class UIChooseStar : public UIPopupBase {
    Q_OBJECT
    QML_SCREEN

public:
    void Init() override;
    Q_INVOKABLE void OnClick_NameField();
    Q_INVOKABLE void OnClick_GetStarted();

    VIEW_PROPERTY(QString, fieldText);  // empty until a star has been picked
    VIEW_PROPERTY(QString, fandomName);
    VIEW_PROPERTY(int, starIndex);
};

class UIUltimateStarConfirmPopup : public UIPopupBase {
    Q_OBJECT
    QML_SCREEN

public:
    struct Ininfo : UIData {
        QString starName;
    };

    void Init(const UIData& InData) override { starName = dynamic_cast<const Ininfo&>(InData).starName; }
    Q_INVOKABLE void OnClick_Confirm();

    VIEW_PROPERTY(QString, starName);
};
