/*
 * A notice with a title, a text and its own OK label: the caller fills InInfo, Init copies it into
 * the view properties, and the buttons close the popup and run its callbacks.
 */
#pragma once

#include "ui/UIBase.h"

class P_UINoticeWithTitlePopup : public UIPopupBase {
    Q_OBJECT
    QML_SCREEN

public:
    struct InInfo : UIData {
        float lineSpacing = 0.9F;
        QString TitleDesc;
        QString Desc;
        QString OKBtnDesc;
        bool onlyOKBtn = true;
        std::function<void()> OKCallback;
        std::function<void()> cancelCallback;  // also runs after OK when there is no OKCallback
    };

    void Init() override;
    void Init(const UIData& InData) override;
    Q_INVOKABLE void OnClick_OK();
    Q_INVOKABLE void OnClick_Exit();

    VIEW_PROPERTY(QString, TitleText);
    VIEW_PROPERTY(QString, DescText);
    VIEW_PROPERTY(QString, OKBtnText);
    // Holds until Init overwrites it with InInfo's value, 0.9 unless the caller sets another.
    VIEW_PROPERTY(float, lineSpacing){1};
    VIEW_PROPERTY(bool, canCancel);

private:
    InInfo ininfo;
};
