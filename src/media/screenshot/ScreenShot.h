#pragma once

#include "engine/Actor.h"
#include "engine/Routine.h"

// Takes a picture of the 3D view and shows it in UIScreenShot.
class ScreenShot : public engine::Actor {
public:
    using Actor::Actor;

    void CaptureScreen();

    bool nowCapturing = false;

private:
    engine::Routine Capture();
};
