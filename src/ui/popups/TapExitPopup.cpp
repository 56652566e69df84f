/*
 * Quits the app when back is pressed while the prompt is open.
 */
#include "ui/popups/TapExitPopup.h"

#include "app/GameInstance.h"
#include "engine/Clock.h"
#include "engine/Input.h"

TapExitPopup::TapExitPopup() : openedInFrame(engine::Clock::Get().Frame()) {}

void TapExitPopup::OnFrame() {
    // The press that opened the prompt may still be reported in that frame, so only later frames
    // count.
    if (engine::Input::Get().WasBackPressed() && engine::Clock::Get().Frame() > openedInFrame) engine::Quit();
}

void TapExitPopup::ClosePopup() {
    GameInstance::Instance()->bOpenTapExit = false;
    Dispose();
}

#include "moc_TapExitPopup.cpp"
