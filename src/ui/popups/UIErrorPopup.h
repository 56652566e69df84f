#pragma once

#include "ui/UIBase.h"

class UIErrorPopup : public UIPopupBase {
    Q_OBJECT
    QML_SCREEN

public:
    struct ErrorData : UIData {
        QString ErrorDesc;
        std::function<void()> OnClickEvent;  // runs after OK has closed the popup
    };

    static void Open(const QString& text, std::function<void()> onOk = {});

    void Init(const UIData& InData) override;
    Q_INVOKABLE void OnClick_OkBtn();

    VIEW_PROPERTY(QString, ErrorDesc);
    // The error popups opened in this run, this one included: tells a popup from the next one of the same text.
    VIEW_PROPERTY(int, serial);

private:
    ErrorData PopupData;
};
