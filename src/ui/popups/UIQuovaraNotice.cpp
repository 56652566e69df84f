/*
 * Scrolls an announcement across the screen in an endless routine, while a second routine removes
 * it after the given time. As long as it is up, UIInstance holds an action that lifts it above its
 * siblings again.
 */
#include "ui/popups/UIQuovaraNotice.h"

#include "ui/UIInstance.h"

void UIQuovaraNotice::SetInfo(const QString& text, float seconds) {
    // Line breaks and runs of spaces become single spaces, which keeps the text on one line.
    noticeText = text.simplified();
    if (seconds != 0)
        engine::StartRoutine(this, [this, seconds]() -> engine::Routine {
            co_await engine::RealSeconds(seconds);
            Dispose();
        });
    UIInstance::Instance()->quovaraNoticeAction = [this] { SetLastSibling(); };
    engine::StartRoutine(this, Scroll());
}

void UIQuovaraNotice::SetLastSibling() {
    if (const QQuickItem* last = View()->parentItem()->childItems().last(); last != View()) View()->stackAfter(last);
}

// The stored action captures this notice, so it must not outlive it.
void UIQuovaraNotice::Release() { UIInstance::Instance()->quovaraNoticeAction = nullptr; }

// Each pass is measured anew, so a turn of the screen takes effect with the next one.
engine::Routine UIQuovaraNotice::Scroll() {
    const double textWidth = View()->findChild<QQuickItem*>("noticeText")->implicitWidth();
    while (true) {
        const eScreenType screenType = UIInstance::Instance()->GetScreenType();
        const double from = ReferenceResolution(screenType).width();
        // A text 300 wide ends at -400 in landscape and at -300 in portrait, in both cases fully
        // off the left edge.
        const double to = -textWidth - (screenType == eScreenType::Landscape ? emptySpace : 0);
        co_await engine::Tween(moveDuration, QEasingCurve::Linear, [&](double t) { textX = std::lerp(from, to, t); });
    }
}

#include "moc_UIQuovaraNotice.cpp"
