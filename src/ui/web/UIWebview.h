#pragma once

#include "ui/UIBase.h"

class WebViewController;

// The in-app browser, for the links that people post: address, back, forward, reload, share and exit.
class UIWebview : public UIPopupBase {
    Q_OBJECT
    QML_SCREEN

public:
    struct InInfo : UIData {
        QString url;
    };

    // Opens a link in the browser.
    static void Show(const QString& url);

    void Init(const UIData& InData) override;
    Q_INVOKABLE void SubmitURL(const QString& url);
    Q_INVOKABLE void OnClick_Back();
    Q_INVOKABLE void OnClick_Foward();
    Q_INVOKABLE void OnClick_Reload();
    Q_INVOKABLE void OnClick_Share();
    Q_INVOKABLE void OnClick_Exit();

    VIEW_PROPERTY(QString, address);
    VIEW_PROPERTY(QString, site);  // the address's host, which the field shows while it is not being edited
    VIEW_PROPERTY(bool, showsEmpty);
    VIEW_PROPERTY(bool, canGoBack);
    VIEW_PROPERTY(bool, canGoForward);
    VIEW_PROPERTY(QString, infoText);

    bool isPopup = true;

signals:
    void toastWanted();

private:
    WebViewController* Controller() const;
    void FillURL(const QString& url);
    // Its own toast: no popup opens over the browser.
    void Toast(const QString& text);

    InInfo ininfo;
};
