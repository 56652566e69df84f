/*
 * Moves `slide` at once or over a quarter second, with a single handle so that a new move stops
 * the one before.
 */
#include "ui/SlidePanel.h"

#include <cmath>

void SlidePanel::SlideTo(double target, std::function<void()> then) {
    sliding.Stop();
    sliding = engine::StartRoutine(this, Slide(target, std::move(then)));
}

void SlidePanel::JumpTo(double target) {
    sliding.Stop();
    slide = target;
}

engine::Routine SlidePanel::Slide(double target, std::function<void()> then) {
    constexpr double Seconds = 0.25;
    // Starting from the current value lets an interrupted slide turn back without a jump.
    const double from = slide;
    engine::Routine tween =
        engine::Tween(Seconds, QEasingCurve::OutCubic, [&](double t) { slide = std::lerp(from, target, t); });
    co_await tween;
    then();
}

#include "moc_SlidePanel.cpp"
