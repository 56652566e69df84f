#pragma once

#include "ui/UIBase.h"

class P_UINoticePopup : public UIPopupBase {
    Q_OBJECT
    QML_SCREEN

public:
    struct InInfo : UIData {
        QString desc;
        std::function<void()> callback;  // runs after OK has closed the popup
        bool enableCancelButton = true;  // counts only with a callback
        bool isMarkup = false;           // desc is markup (Markup.h); outside words in it are escaped
    };

    void Init() override;
    void Init(const UIData& InData) override;
    Q_INVOKABLE void OnClick_OK();
    Q_INVOKABLE void OnClick_Exit() { ExitPopup(); }

    VIEW_PROPERTY(QString, desc);
    VIEW_PROPERTY(bool, canCancel);
    VIEW_PROPERTY(QString, markup);

private:
    InInfo ininfo;
};
