/*
 * Puts up one cover at a time, with bIsShowLoading as the lock: ShowLoading takes it, and TapTouch
 * or EndLoadingTransition gives it back. HideLoading leaves it taken, since the last-loading
 * screen stays up until it is tapped. The action of a transition goes from StartLoadingTransition
 * by way of TransitionFinishAction to the Transition.
 */
#include "ui/loading/LoadingInstance.h"

#include "app/GameInstance.h"
#include "chatparty/ChatPartyProtocol.h"
#include "engine/Display.h"
#include "ui/UIInstance.h"
#include "ui/loading/LastLoading.h"
#include "ui/loading/Transition.h"

void LoadingInstance::Initialized() {
    // The other methods use both covers without a null check, so this has to run before them.
    QQuickItem* LoadingCanvas = engine::Display::Get().CoverLayer();
    lastLoading = UIBase::Create<LastLoading>(this, "LastLoading", LoadingCanvas);
    lastLoading->Hide();
    transition = UIBase::Create<Transition>(this, "Transition", LoadingCanvas);
    transition->Hide();
}

void LoadingInstance::ShowLoading(eLoadingType loadingType) {
    // Takes the lock and reads its former state in one step, so a second call returns before it
    // touches a cover.
    if (std::exchange(bIsShowLoading, true)) return;
    if (loadingType == eLoadingType::ShowTransaction) {
        transition->FinishAction = TransitionFinishAction;
        transition->TransitionStart();
    } else {
        lastLoading->Show();
        lastLoading->ShowLoading();
    }
}

void LoadingInstance::HideLoading() { lastLoading->HideLoading(); }

void LoadingInstance::ShowLoadingHide() {
    if (bIsShowLoading) HideLoading();
}

void LoadingInstance::TapTouch() {
    lastLoading->Hide();
    bIsShowLoading = false;
    if (GameInstance::Instance()->GetCurrentState() == eQuovaraStates::Lobby) chatparty::LinkedToChatRoom();
}

void LoadingInstance::StartLoadingTransition(std::function<void()> action) {
    SetLoadingCanvasResolution(UIInstance::Instance()->GetScreenType());
    // Has to come before ShowLoading, which copies the stored callback into the transition.
    SetFinishTransactionCallback(std::move(action));
    ShowLoading(eLoadingType::ShowTransaction);
}

void LoadingInstance::EndLoadingTransition() {
    if (transition->isShown) transition->TransitionEnd();
    bIsShowLoading = false;
}

// The canvas itself follows the display; only the tile grid has to be turned.
void LoadingInstance::SetLoadingCanvasResolution(eScreenType type) { transition->RotateTransition(type); }
