#pragma once

#include "ui/UIBase.h"

// A part of the HUD that slides in from an edge of the screen.
class SlidePanel : public UIBase {
    Q_OBJECT
    QML_SCREEN

public:
    VIEW_PROPERTY(double, slide);  // 0 off the screen, 1 fully in

protected:
    // Each takes the place of a slide that is under way, whose `then` never runs.
    void SlideTo(double target, std::function<void()> then);
    void JumpTo(double target);

private:
    engine::Routine Slide(double target, std::function<void()> then);

    engine::RoutineHandle sliding;
};
