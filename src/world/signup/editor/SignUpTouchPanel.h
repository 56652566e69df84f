#pragma once

#include <functional>

// The drag area that turns a preview avatar.
struct SignUpTouchPanel {
    void OnDrag(float dx, float dy) const {
        if (dragAction) dragAction(dx * rotSpeed, dy * rotSpeed);
    }
    void SetRotationSpeed(float speed) { rotSpeed = speed; }

    std::function<void(float horizontal, float vertical)> dragAction;
    float rotSpeed = 0.5F;
};
