#pragma once

#include <QtQml/qqmlregistration.h>
#include <QPointer>
#include <QQuickItem>
#include <functional>

// The one way a screen shows a web page: an embedded view laid over a rectangle of the screen. Pages are off the
// record, open no windows, get no permissions and start no downloads; only http and https addresses load, and no
// script of ours talks to them.
class WebViewController : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using OnPageStartedDelegate = std::function<void(const QString& url)>;
    using OnPageFinishedDelegate = std::function<void()>;

    ~WebViewController() override;

    static bool IsLoadable(const QUrl& url);
    // Autoplay of the pages' videos, from the next view on, for the rest of the run.
    static void EnableAutoPlay() { autoPlay = true; }

    // Returns false for an address that may not load; the screen says so, as no popup opens over a page.
    bool Open(const QString& url, QQuickItem* rect, OnPageStartedDelegate onPageStarted,
              OnPageFinishedDelegate onPageFinished, std::function<void()> onShouldClose = nullptr);
    bool LoadWebViewURL(const QString& url);
    bool CanGoBack() const;
    bool CanGoFoward() const;
    void GoBack();
    void GoFoward();
    void Reload();
    QString CurrentURL() const;
    void CloseWebView();
    bool HasView() const { return webView; }

private slots:
    void OnPageStarted(const QString& url);
    void OnPageFinished();
    void OnShouldClose();

private:
    bool HasViewOrLog() const;

    QPointer<QQuickItem> webView;
    OnPageStartedDelegate startedCallback;
    OnPageFinishedDelegate finishedCallback;
    std::function<void()> closeCallback;
    static inline bool autoPlay = false;
};
