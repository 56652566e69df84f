#pragma once

#include "ui/UIBase.h"

// The toast: it goes away by itself at the end of its animation.
class L_NoticePopup : public UIPopupBase {
    Q_OBJECT
    QML_SCREEN

public:
    struct Ininfo : UIData {
        QString descText;  // markup: escape whatever is put into it
    };

    void Init(const UIData& InData) override;
    void OnEndAnimEvent();

    VIEW_PROPERTY(QString, descText);
};
