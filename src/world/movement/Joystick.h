#pragma once

#include <QVector2D>
#include <functional>
#include <optional>

#include "ui/UIBase.h"

// The on-screen joystick. WASD and the arrows push it while no pointer holds it.
class Joystick : public UIBase {
    Q_OBJECT
    QML_SCREEN

public:
    // x to the right and y forward, of length 0 to 1.
    QVector2D Direction() const { return direction; }
    // Lets go, whoever holds it. A pointer must press again to take it back.
    void ForceReset();

    // `offset` is from the centre, in units of the handle's reach, with y down as on the screen.
    Q_INVOKABLE void OnPointerDown(int id, QPointF offset);
    Q_INVOKABLE void OnPointerMove(int id, QPointF offset);
    Q_INVOKABLE void OnPointerUp(int id);

    std::function<void()> onPress;
    std::function<void()> onRelease;

    VIEW_PROPERTY(QVector2D, direction);
    VIEW_PROPERTY(double, imageAlpha){0.7};  // of the background and the handle

private:
    void OnFrame() override;
    void SetHeld(bool held);

    std::optional<int> pointer;
    bool isHeld = false;
};
