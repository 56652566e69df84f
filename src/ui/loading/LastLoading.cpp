/*
 * Drives the loading screen's text: ShowLoading starts a routine that cycles downloadText,
 * HideLoading stops it and sets isFinished, and a tap is passed on to LoadingInstance.
 */
#include "ui/loading/LastLoading.h"

#include "ui/loading/LoadingInstance.h"

void LastLoading::ShowLoading() {
    textRoutine.Stop();
    textRoutine = engine::StartRoutine(this, LoadingMotion(textChangeTime));
    isFinished = false;
}

void LastLoading::HideLoading() {
    textRoutine.Stop();
    isFinished = true;
}

void LastLoading::OnClick_Background() { LoadingInstance::Instance()->TapTouch(); }

engine::Routine LastLoading::LoadingMotion(double changeTime) {
    static constexpr std::array Texts{"Loading .", "Loading ..", "Loading ..."};
    // The loop has no end of its own; it runs until textRoutine is stopped.
    for (size_t turn = 0;; ++turn) {
        co_await engine::Seconds(changeTime);
        downloadText = Texts[turn % Texts.size()];
    }
}

#include "moc_LastLoading.cpp"
