/*
 * Takes the toast's text, plays its clip in a routine and closes the popup when the clip ends.
 */
#include "ui/popups/L_NoticePopup.h"

#include "engine/Clips.h"
#include "ui/UIInstance.h"

void L_NoticePopup::Init(const UIData& InData) {
    // The reference cast throws std::bad_cast when InData is of another type.
    descText = dynamic_cast<const Ininfo&>(InData).descText;
    engine::StartRoutine(this, [this]() -> engine::Routine {
        co_await engine::PlayClip(View(), "hideAnim");
        OnEndAnimEvent();
    });
}

// Another popup may have opened above it meanwhile.
void L_NoticePopup::OnEndAnimEvent() { UIInstance::Instance()->ClosePopupUI(this); }

#include "moc_L_NoticePopup.cpp"
