/*
 * Turns the browser's buttons into calls on the WebViewController inside its view and copies the
 * controller's state into the properties shown. A page start refreshes the address, the site and
 * the history; a page end refreshes the history again, as do back and forward. An address that may
 * not load is answered with a toast of its own.
 */
#include "ui/web/UIWebview.h"

#include "platform/Share.h"
#include "ui/UIInstance.h"
#include "ui/kit/Markup.h"
#include "ui/web/WebViewController.h"

void UIWebview::Show(const QString& url) {
    InInfo info;
    info.url = url;
    UIInstance::Instance()->ShowPopupUI<UIWebview>(ePopupType::UIWebview, info);
}

// Null when there is no view or its layout holds no controller.
WebViewController* UIWebview::Controller() const { return View() ? View()->findChild<WebViewController*>() : nullptr; }

void UIWebview::Init(const UIData& InData) {
    ininfo = dynamic_cast<const InInfo&>(InData);
    WebViewController* controller = Controller();
    // An empty link is no error: the browser opens empty and shows no toast.
    showsEmpty = ininfo.url.trimmed().isEmpty();
    if (showsEmpty || !controller) return;
    if (!controller->Open(
            ininfo.url, View()->findChild<QQuickItem*>("viewAreaRect"), [this](const QString& url) { FillURL(url); },
            [this] {
                // The history counts a page once it has loaded.
                canGoBack = Controller()->CanGoBack();
                canGoForward = Controller()->CanGoFoward();
            },
            [] { UIInstance::Instance()->ClosePopupUI<UIWebview>(); }))
        showsEmpty = true;
    // Open also fails when it lacks a rectangle or cannot make the view, so the address is tested
    // again and the toast blames it only when it was refused.
    if (showsEmpty && !WebViewController::IsLoadable(QUrl::fromUserInput(ininfo.url)) &&
        !ininfo.url.trimmed().isEmpty())
        Toast("Only web pages can be opened here.");
}

void UIWebview::FillURL(const QString& url) {
    address = url;
    const QString host = QUrl(url).host();
    // An address without a host, such as about:blank, is shown whole.
    site = host.isEmpty() ? url : host;
    showsEmpty = false;
    canGoBack = Controller()->CanGoBack();
    canGoForward = Controller()->CanGoFoward();
}

void UIWebview::SubmitURL(const QString& url) {
    WebViewController* controller = Controller();
    if (!controller) return;
    // Without a view no toast is shown; the controller then logs the call and returns false.
    if (controller->HasView() && !WebViewController::IsLoadable(QUrl::fromUserInput(url)))
        return Toast("Only web pages can be opened here.");
    controller->LoadWebViewURL(url);
}

void UIWebview::Toast(const QString& text) {
    infoText = Markup::Escape(text);
    // Follows the text, so a directly connected slot already reads the new one.
    emit toastWanted();
}

void UIWebview::OnClick_Back() {
    Controller()->GoBack();
    canGoBack = Controller()->CanGoBack();
    canGoForward = Controller()->CanGoFoward();
}

void UIWebview::OnClick_Foward() {
    Controller()->GoFoward();
    canGoBack = Controller()->CanGoBack();
    canGoForward = Controller()->CanGoFoward();
}

void UIWebview::OnClick_Reload() {
    // An empty address means that there is no view or that it has no page yet, so there is nothing
    // to reload.
    if (!Controller()->CurrentURL().isEmpty()) Controller()->Reload();
}

void UIWebview::OnClick_Share() {
    const QString url = Controller()->CurrentURL();
    if (url.isEmpty()) return;
    platform::ShareText(url, {});
    Toast("Copied! Paste it wherever you like.");
}

void UIWebview::OnClick_Exit() {
    if (isPopup)
        UIInstance::Instance()->ClosePopupUI(this);
    else
        Dispose();
}

#include "moc_UIWebview.cpp"
