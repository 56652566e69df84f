#pragma once

#include <array>

#include "ui/UIBase.h"

struct UITipPopupPage {
    // An empty subtitle keeps the one that the page has.
    void SetInfo(const QString& title, const QString& subTitle, const QString& desc);

    QString titleText;
    QString subTitleText;
    QString descText;
};

// The pages that explain the fandom event. Their texts come from the CDN.
class UITipPopup : public UIPopupBase {
    Q_OBJECT
    QML_SCREEN
    Q_PROPERTY(int pageCount MEMBER PageCount CONSTANT)

public:
    struct Ininfo : UIData {
        bool bInit = false;  // true hides the skip button
    };

    void Init(const UIData& InData) override;
    void RequestCallback(bool isSuccess, const QString& result);

    Q_INVOKABLE void SetActiveTipPopup(int num);
    Q_INVOKABLE void OnClick_Skip() { ExitPopup(); }
    Q_INVOKABLE void OnClick_Confirm();

    VIEW_PROPERTY(int, page);
    VIEW_PROPERTY(QString, titleText);
    VIEW_PROPERTY(QString, subTitleText);
    VIEW_PROPERTY(QString, descText);
    VIEW_PROPERTY(bool, canSkip);
    VIEW_PROPERTY(bool, isLoading){true};

private:
    static constexpr int PageCount = 8;
    std::array<UITipPopupPage, PageCount> tipPopups;
};
