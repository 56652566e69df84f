#pragma once

#include <functional>

#include "app/Singleton.h"
#include "ui/QVCamera.h"

enum class eLoadingType { ShowLastLoading = 0, ShowTransaction = 1 };

// The two covers, which lie above every popup: the last-loading screen and the block transition.
class LoadingInstance : public Singleton<LoadingInstance> {
public:
    // Does nothing while a cover is shown.
    void ShowLoading(eLoadingType loadingType);
    bool IsShowLoading() const { return bIsShowLoading; }

    // Turns the last-loading screen into its tap prompt; ShowLoadingHide only while a cover is shown.
    void HideLoading();
    void ShowLoadingHide();
    void TapTouch();

    // `action` runs once the screen is covered.
    void StartLoadingTransition(std::function<void()> action);
    void SetFinishTransactionCallback(std::function<void()> action) { TransitionFinishAction = std::move(action); }
    void EndLoadingTransition();
    void SetLoadingCanvasResolution(eScreenType type);

private:
    void Initialized() override;

    class LastLoading* lastLoading = nullptr;
    class Transition* transition = nullptr;
    std::function<void()> TransitionFinishAction;
    bool bIsShowLoading = false;
};
