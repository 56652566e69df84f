/*
 * Popups come in through Open, MayOpen and Present, and leave through Remove, which disposes them
 * and makes the stack's head current. `mPopupUI` can also be a popup opened off the stack, so the
 * two may differ. Opening and closing tell listeners whether the avatar may move and the view may
 * rotate. The screen mode is applied by SetScreen, and its camera part runs again whenever the
 * display is resized.
 */
#include "ui/UIInstance.h"

#include <algorithm>

#include "app/Defines.h"
#include "app/ResInstance.h"
#include "engine/Display.h"
#include "engine/Input.h"
#include "ui/hud/UIMainHUD.h"
#include "ui/kit/Markup.h"
#include "ui/popups/L_NoticePopup.h"
#include "ui/popups/SimplePopups.h"

void UIInstance::Initialized() {
    for (const auto& [type, path] : PopupPath()) ResInstance::Instance()->PreLoadObject(path);
    bInitLoadObjects = true;

    // The constructor registers the canvas, so it has to come before SetScreen, which reports the
    // first area size to it.
    new LetterboxingCanvas(this);
    connect(&engine::Display::Get(), &engine::Display::Resized, this, [this] { SetCamera(); });
    SetScreen();
}

// Screens end while the managers that they use are still there.
void UIInstance::ApplicationQuit() {
    ExitPopupUI(false);
    for (UIBase* element : findChildren<UIBase*>(Qt::FindDirectChildrenOnly)) element->Dispose();
    mPopupUI = nullptr;
    disconnect(&engine::Display::Get(), nullptr, this, nullptr);
}

QQuickItem* UIInstance::GetRootCanvas() { return engine::Display::Get().UiLayer(); }

// Compares the template name that LoadView put in objectName, not CurrentType, which a popup may
// change. A popup opened off the stack is not found here.
UIPopupBase* UIInstance::GetPopup(ePopupType type) const {
    if (const auto path = PopupPath().find(type); path != PopupPath().end())
        for (UIPopupBase* popup : mPopupStack)
            if (popup->View()->objectName() == path->second) return popup;
    return nullptr;
}

// True blocks the opening: for every type while UIWebview is open, but just for CheckIn while
// UISearchYoutubePopup is.
bool UIInstance::ShowPopupException(ePopupType type) const {
    return IsOpen(ePopupType::UIWebview) || (type == ePopupType::CheckIn && IsOpen(ePopupType::UISearchYoutubePopup));
}

bool UIInstance::MayOpen(ePopupType type) const {
    return CurrentType() != type && !ShowPopupException(type) && PopupPath().contains(type);
}

void UIInstance::Present(UIPopupBase* popup, ePopupType type, const UIData* data, PopupOptions options) {
    // Keys must not go on reaching a field that the popup covers. One that blocks nothing, as the toast, leaves the
    // keys where they go: a line being typed goes on.
    if (engine::Input::HoldsModal(popup->View())) popup->View()->forceActiveFocus();
    // The popup is registered before its Init runs, so an Init that asks for the current popup
    // finds this one.
    if (options.stack) mPopupStack.prepend(popup);
    mPopupUI = popup;
    try {
        if (data) {
            popup->Init(*data);
        } else {
            popup->Init();
            popup->CurrentType = type;
        }
    } catch (...) {
        // A popup whose Init failed must not stay on the stack, where it would make Open refuse
        // its class from then on.
        Remove(popup);
        throw;
    }
    // Init may have closed the popup. Going on would show a dead element and override the move and
    // rotate state that the close announced.
    if (!engine::IsAlive(popup)) return;

    popup->Show();
    ShowOnlyTopMenu();
    emit events.MoveAllowed(options.cantMove);
    emit events.RotateAllowed(options.canRotate);
    if (quovaraNoticeAction) quovaraNoticeAction();
}

// The popup leaves the stack before Dispose, so its Release already sees the one beneath as
// current. An empty stack gives a null current popup, and a null argument just resets the current
// one to the head.
void UIInstance::Remove(UIPopupBase* popup) {
    mPopupStack.removeOne(popup);
    mPopupUI = mPopupStack.value(0);
    if (popup) popup->Dispose();
    ShowOnlyTopMenu();
}

void UIInstance::ShowOnlyTopMenu() {
    // The toast lets taps through to what lies beneath, so that stays in view under it.
    const auto top = std::ranges::find_if(
        mPopupStack, [](const UIPopupBase* popup) { return !dynamic_cast<const L_NoticePopup*>(popup); });
    // With a toast, menu A and menu B on the stack, newest first, A counts as the top and is shown
    // while B is hidden. Popups that do not ask for this are left as they are.
    for (UIPopupBase* popup : mPopupStack)
        if (popup->HidesUnderOthers() && popup->View())
            popup->View()->setVisible(top != mPopupStack.end() && popup == *top);
}

void UIInstance::ClosePopupUI() {
    // Taps pass through the toast, so the button that asks is one of the popup beneath it.
    const bool isUnderToast = mPopupStack.size() > 1 && mPopupUI == GetPopup<L_NoticePopup>();
    // With a toast over a dialog, entry 0 is the toast and entry 1 the dialog: the dialog closes
    // and the toast stays.
    ClosePopupUI(isUnderToast ? mPopupStack[1] : mPopupUI);
}

void UIInstance::ClosePopupUI(UIPopupBase* popup) {
    Remove(popup);
    // While other popups remain, the avatar keeps the state last announced.
    if (mPopupStack.isEmpty()) {
        emit events.MoveAllowed(true);
        emit events.RotateAllowed(true);
    }
    CheckAwaitedPopup();
}

// With an empty stack, the current popup is closed whatever its class. Otherwise a null `found`
// removes nothing.
void UIInstance::CloseByClass(UIPopupBase* found) {
    Remove(mPopupStack.isEmpty() ? mPopupUI : found);
    if (mPopupStack.isEmpty()) emit events.MoveAllowed(true);
    CheckAwaitedPopup();
}

// No awaited callback runs here; it stays registered for a later close.
void UIInstance::ExitPopupUI(bool playerCanMove) {
    while (!mPopupStack.isEmpty()) Remove(mPopupStack.first());
    mPopupUI = nullptr;
    emit events.MoveAllowed(playerCanMove);
    emit events.RotateAllowed(true);
}

// There is one slot: a second call replaces a callback that is still waiting.
void UIInstance::PopupOntheTop(ePopupType type, QObject* receiver, std::function<void()> callback) {
    IsPopupOntheTop = type;
    IsPopupOntheTopCallback = [receiver = QPointer(receiver), callback = std::move(callback)] {
        if (engine::IsAlive(receiver)) callback();
    };
}

void UIInstance::CheckAwaitedPopup() {
    if (!mPopupUI || IsPopupOntheTop != mPopupUI->CurrentType || !IsPopupOntheTopCallback) return;
    // Both are cleared before the call, so the callback can register a new wait that is not wiped
    // afterwards.
    IsPopupOntheTop.reset();
    std::exchange(IsPopupOntheTopCallback, {})();
}

void UIInstance::ShowUIWaitingForReceiveData() {
    ShowPopupUI<UIWaitingForReceiveData>(ePopupType::UIWaitingForReceiveData);
}

void UIInstance::CloseUIWaitingForReceiveData() {
    if (GetPopup<UIWaitingForReceiveData>()) ClosePopupUI<UIWaitingForReceiveData>();
}

void UIInstance::ShowLNoticePopup(const QString& comment) {
    L_NoticePopup::Ininfo info;
    info.descText = Markup::Escape(comment);
    ShowPopupUI<L_NoticePopup>(ePopupType::L_Notice, info);
}

void UIInstance::CreateMainHUD() {
    if (MainHUD) return;
    MainHUD = Create<UIMainHUD>("MainHUD");
    // Create puts the HUD above everything on the canvas. Moving it below the first item keeps
    // popups that are already open on top of it.
    if (QQuickItem* first = GetRootCanvas()->childItems().first(); first != MainHUD->View())
        MainHUD->View()->stackBefore(first);
    MainHUD->Init();
    MainHUD->Show();
}

void UIInstance::DestoryMainHUD() {
    if (MainHUD) MainHUD->Dispose();
    MainHUD = nullptr;
}

void UIInstance::HideLeaderBoardUI(eLeaderBoardType) {
    if (mLeaderBoardUI) mLeaderBoardUI->Dispose();
    mLeaderBoardUI = nullptr;
}

void UIInstance::InitScreen(eScreenType type) {
    screenType = type;
    SetScreen();
}

void UIInstance::ChangeScreen(eScreenType type) {
    if (type == screenType) return;
    emit events.screenChangeEvent();
    InitScreen(type);
}

void UIInstance::SetScreen() {
    engine::Display::Get().SetReferenceResolution(ReferenceResolution(screenType));
    SetCamera();
}

void UIInstance::SetCamera() {
    QSize screen = engine::Display::Get().Window().size();
    // SetResolution expects landscape sizes: a 1080 by 1920 window is passed as 1920 by 1080 and
    // turned back there.
    if (screenType == eScreenType::Portrait) screen.transpose();
    QVCamera::SetResolution(screenType, screen.width(), screen.height());
}

void UIInstance::SetWorldCanvas() {
    WorldCanvas = engine::FindWithTag(TagDefine::LobbyWorldCanvas);
    if (!WorldCanvas) WorldCanvas = engine::FindWithTag(TagDefine::PartyroomWorldCanvas);
}

#include "moc_UIInstance.cpp"
