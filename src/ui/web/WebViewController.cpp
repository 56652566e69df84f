/*
 * Makes the embedded page view, passes its signals on to the callbacks given to Open and drives it
 * by property and method names. Open and LoadWebViewURL both test an address with IsLoadable
 * before the view gets it. One view is kept at a time, in a QPointer that turns null if the view
 * is destroyed elsewhere. Without a view, navigation only logs.
 */
#include "ui/web/WebViewController.h"

#include "app/ResInstance.h"
#include "engine/Display.h"

namespace {

constexpr char noView[] = "WebView is null!";

}  // namespace

WebViewController::~WebViewController() { CloseWebView(); }

bool WebViewController::IsLoadable(const QUrl& url) {
    // The host is required too, so a bare "http:" is refused. QUrl stores schemes in lower case,
    // so typed capitals do not matter.
    return url.isValid() && (url.scheme() == "http" || url.scheme() == "https") && !url.host().isEmpty();
}

bool WebViewController::Open(const QString& url, QQuickItem* rect, OnPageStartedDelegate onPageStarted,
                             OnPageFinishedDelegate onPageFinished, std::function<void()> onShouldClose) {
    // Completes typed input: a bare host name gets the http scheme and can then pass the test.
    const QUrl address = QUrl::fromUserInput(url);
    if (!IsLoadable(address)) {
        qInfo() << "Only web pages load in a web view";
        return false;
    }
    if (!rect) {
        qWarning() << "A web view needs a place on the screen";
        return false;
    }
    // Comes after the tests, so a refused address leaves the present page open.
    CloseWebView();
    auto* view = qobject_cast<QQuickItem*>(
        ResInstance::Instance()->GetObject("WebPage").Instantiate(rect, {{"autoPlay", autoPlay}}));
    if (!view) {
        qWarning() << "A web view cannot be made";
        return false;
    }
    webView = view;
    startedCallback = std::move(onPageStarted);
    finishedCallback = std::move(onPageFinished);
    closeCallback = std::move(onShouldClose);
    // The page's signals are its layout's, so they are named.
    connect(view, SIGNAL(pageStarted(QString)), this, SLOT(OnPageStarted(QString)));
    connect(view, SIGNAL(pageFinished()), this, SLOT(OnPageFinished()));
    connect(view, SIGNAL(closeRequested()), this, SLOT(OnShouldClose()));
    const auto fit = [view] {
        const double pixelsPerUnit = engine::Display::Get().PixelsPerUnit(*view);
        // The zoom is the inverse of the pixels per unit, held within 0.25 and 5: 2 gives 0.5,
        // while 8 gives 0.125 and is raised to 0.25. Zero or less leaves the zoom alone.
        if (pixelsPerUnit > 0) view->setProperty("pageZoom", std::clamp(1 / pixelsPerUnit, 0.25, 5.0));
    };
    fit();
    // With view as the context, the connection ends when the view is destroyed, so fit cannot use
    // a dangling pointer.
    connect(&engine::Display::Get(), &engine::Display::Resized, view, fit);
    // Set last, once the callbacks, signals and zoom are in place, so the first page's start is
    // not missed.
    view->setProperty("url", address);
    return true;
}

void WebViewController::OnPageStarted(const QString& url) {
    if (startedCallback) startedCallback(url);
}

void WebViewController::OnPageFinished() {
    qInfo() << "OnPageFinished COMPLETE!!!!!";
    if (finishedCallback) finishedCallback();
}

void WebViewController::OnShouldClose() {
    // The copy stays alive even if the callback opens another page, which replaces closeCallback,
    // or deletes this controller.
    const auto callback = closeCallback;
    CloseWebView();
    if (callback) callback();
}

bool WebViewController::HasViewOrLog() const {
    if (webView) return true;
    qInfo() << noView;
    return false;
}

bool WebViewController::LoadWebViewURL(const QString& url) {
    if (!HasViewOrLog()) return false;
    const QUrl address = QUrl::fromUserInput(url);
    if (!IsLoadable(address)) {
        qInfo() << "Only web pages load in a web view";
        return false;
    }
    webView->setProperty("url", address);
    return true;
}

bool WebViewController::CanGoBack() const { return HasViewOrLog() && webView->property("canGoBack").toBool(); }

bool WebViewController::CanGoFoward() const { return HasViewOrLog() && webView->property("canGoForward").toBool(); }

void WebViewController::GoBack() {
    if (CanGoBack()) QMetaObject::invokeMethod(webView, "goBack");
}

void WebViewController::GoFoward() {
    if (CanGoFoward()) QMetaObject::invokeMethod(webView, "goForward");
}

void WebViewController::Reload() {
    if (HasViewOrLog()) QMetaObject::invokeMethod(webView, "reload");
}

QString WebViewController::CurrentURL() const {
    return HasViewOrLog() ? webView->property("url").toUrl().toString() : QString();
}

void WebViewController::CloseWebView() {
    if (!webView) return;
    webView->setVisible(false);
    // The view's own signal may have led here through OnShouldClose, so it is deleted only later;
    // hiding it makes it vanish at once.
    webView->deleteLater();
    webView = nullptr;
}

#include "moc_WebViewController.cpp"
