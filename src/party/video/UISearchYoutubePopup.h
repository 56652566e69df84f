#pragma once

#include "ui/UIBase.h"

class WebViewController;

// The video site in the app, for an administrator to find a video: Next shows on a watch page and opens the preview.
class UISearchYoutubePopup : public UIPopupBase {
    Q_OBJECT
    QML_SCREEN

public:
    void Init() override;
    void Release() override;
    Q_INVOKABLE void OnClick_Next();

    VIEW_PROPERTY(bool, showsNext);
    VIEW_PROPERTY(bool, LoadingDots);

    QString currentURL;

private:
    void OnFixedStep() override;
    void Open(const QString& url);
    void RewindWebView();
    WebViewController* Controller() const;
};
