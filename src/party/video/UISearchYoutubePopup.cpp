/*
 * Lets the user browse the video site in a web view and hands the page reached to the preview.
 * Init opens the home page, and on fixed steps the current address is tested with CheckVideoUrl to
 * decide whether Next shows. OnClick_Next stores that address, closes the web view, registers
 * RewindWebView for when this popup is on top again, and only then shows the preview, so backing
 * out returns to the same page.
 */
#include "party/video/UISearchYoutubePopup.h"

#include "party/PartyroomManager.h"
#include "party/video/StreamingPopups.h"
#include "party/video/VideoLinks.h"
#include "platform/VideoSite.h"
#include "ui/UIInstance.h"
#include "ui/web/WebViewController.h"
#include "world/rooms/PartyMaister.h"

namespace {

// Init and Release pass this same reason, so the exception that one sets is the one the other
// lifts.
constexpr char focusReason[] = "video site";

}  // namespace

WebViewController* UISearchYoutubePopup::Controller() const {
    return View() ? View()->findChild<WebViewController*>() : nullptr;
}

void UISearchYoutubePopup::Init() {
    Open(platform::VideoSite::HomeUrl().toString());
    // The screen plays on behind the page, and is silent while it is open (the manager's rule).
    if (const auto& party = PartyMaister::Partyroom().Party) party->SetOutFocusException(focusReason, true);
}

void UISearchYoutubePopup::Open(const QString& url) {
    LoadingDots = true;
    if (WebViewController* controller = Controller())
        controller->Open(
            url, View()->findChild<QQuickItem*>("viewAreaRect"), [this](const QString&) { LoadingDots = false; },
            nullptr);
}

void UISearchYoutubePopup::OnFixedStep() {
    WebViewController* controller = Controller();
    showsNext = controller && controller->HasView() && party::CheckVideoUrl(controller->CurrentURL()) != party::NoVideo;
}

void UISearchYoutubePopup::OnClick_Next() {
    showsNext = false;
    WebViewController* controller = Controller();
    if (!controller) return;
    // Read afresh, since the page may have changed since the last fixed step; the copy outlives
    // the web view for RewindWebView.
    currentURL = controller->CurrentURL();
    if (currentURL.isEmpty() || party::CheckVideoUrl(currentURL) == party::NoVideo) return;
    controller->CloseWebView();
    // Closed with the preview's OK, this popup is gone, and so is the request.
    UIInstance::Instance()->PopupOntheTop(ePopupType::UISearchYoutubePopup, this, [this] { RewindWebView(); });
    UIVideoConfirmPopup::InInfo info;
    info.URL = currentURL;
    UIInstance::Instance()->ShowPopupUI<UIVideoConfirmPopup>(ePopupType::UIVideoConfirmPopup, info);
}

void UISearchYoutubePopup::RewindWebView() {
    if (party::CheckVideoUrl(currentURL) != party::NoVideo) Open(currentURL);
}

void UISearchYoutubePopup::Release() {
    if (const auto& party = PartyMaister::Partyroom().Party) party->SetOutFocusException(focusReason, false);
}

#include "moc_UISearchYoutubePopup.cpp"
