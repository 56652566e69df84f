/*
 * Serves layouts with the delayed enabling of a list, calls for their animations and a frame-time
 * readout.
 */
#include "ui/components/LayoutComponents.h"

#include "engine/Clock.h"
#include "ui/UIInstance.h"

void ScrollSnapParent::OnStart() {
    engine::After(this, 0, [this] {
        if (scrollSnapRect) scrollSnapRect->setEnabled(true);
    });
}

void AnimationEventController::DisableGameobject() {
    if (auto* item = qobject_cast<QQuickItem*>(parent())) item->setVisible(false);
}

void AnimationEventController::ClosePopup() {
    engine::Guard([] { UIInstance::Instance()->ClosePopupUI(); });
}

void FrameChecker::OnFrame() {
    // Moves a tenth of the way to the newest frame time: from 0.020, a frame of 0.030 gives 0.021.
    deltaTime += (engine::Clock::Get().DeltaTime() - deltaTime) * 0.1F;
    if (deltaTime > 0) text = QString::asprintf("%.1f ms (%.0f fps)", deltaTime * 1000, 1 / deltaTime);
}

#include "moc_LayoutComponents.cpp"
