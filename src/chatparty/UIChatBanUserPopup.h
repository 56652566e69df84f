#pragma once

#include "ui/UIBase.h"

// Tells the user that they have been put out of a chat.
class UIChatBanUserPopup : public UIPopupBase {
    Q_OBJECT
    QML_SCREEN

public:
    struct BanInfo : UIData {
        QString BanDesc;
    };

    void Init() override;
    void Init(const UIData& InData) override;

    VIEW_PROPERTY(QString, BanDesc);
};
