#include "media/screenshot/ScreenShot.h"

#include "engine/Display.h"
#include "media/screenshot/UIScreenShot.h"
#include "ui/UIInstance.h"

void ScreenShot::CaptureScreen() {
    if (!std::exchange(nowCapturing, true)) engine::StartRoutine(this, Capture());
}

engine::Routine ScreenShot::Capture() {
    co_await engine::EndOfFrame();
    const auto done = qScopeGuard([this] { nowCapturing = false; });
    UIScreenShot::Ininfo info;
    info.captureTexture = engine::Display::Get().CaptureScene();
    co_await engine::NextFrame();  // the capture has cost this frame a second picture already
    UIInstance::Instance()->ShowPopupUI<UIScreenShot>(ePopupType::ScreenShot, info);
}
