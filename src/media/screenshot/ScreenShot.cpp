#include "media/screenshot/ScreenShot.h"

#include "app/ResInstance.h"
#include "engine/Display.h"
#include "media/screenshot/UIScreenShot.h"
#include "ui/UIInstance.h"

void ScreenShot::CaptureScreen() {
    if (!std::exchange(nowCapturing, true)) engine::StartRoutine(this, Capture());
}

engine::Routine ScreenShot::Capture() {
    co_await engine::EndOfFrame();
    const auto done = qScopeGuard([this] { nowCapturing = false; });
    engine::Display& display = engine::Display::Get();
    const QImage capture = display.CaptureScene();
    const QImage watermark = ResInstance::Instance()->GetObject("Images/Watermark").Image();
    // The capture has cost this picture a second one already, so the popup waits for the next, and the blur and the
    // watermark are made meanwhile.
    const auto preparing =
        engine::InBackground([capture, watermark] { return UIScreenShot::Prepare(capture, watermark); });
    co_await display.NextPicture();
    UIInstance::Instance()->ShowPopupUI<UIScreenShot>(ePopupType::ScreenShot, co_await preparing);
}
