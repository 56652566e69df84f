/*
 * Turns finger moves or held keys into one direction and tells listeners when pushing starts and
 * stops. The first finger down owns the stick until it lifts or a reset comes; without one,
 * OnFrame lets the keys steer. Both ways pass through SetHeld, which reports changes only.
 */
#include "world/movement/Joystick.h"

#include <QtMath>
#include <cmath>

#include "engine/Clock.h"
#include "engine/Input.h"

namespace {

constexpr float DeadZone = 0.08F;
constexpr float KeyTurnRate = 720;  // degrees a second

// Keys know only eight directions; the handle rolls from one to the next, as it would under a thumb.
QVector2D RollToward(QVector2D from, QVector2D to, float seconds) {
    const float angle = std::atan2(from.x(), from.y());
    // The shorter way round: from 170 to -170 degrees is 20, not -340.
    const float turn = std::remainder(std::atan2(to.x(), to.y()) - angle, 2 * float(M_PI));
    // At 60 frames a second this is 12 degrees, so a quarter turn takes 8 frames.
    const float limit = qDegreesToRadians(KeyTurnRate) * seconds;
    const bool reverses = std::abs(turn) > qDegreesToRadians(170.F);
    if (from.isNull() || to.isNull() || reverses || std::abs(turn) <= limit) return to;
    const float rolled = angle + std::copysign(limit, turn);
    return {std::sin(rolled), std::cos(rolled)};
}

}  // namespace

void Joystick::ForceReset() {
    pointer.reset();
    direction = QVector2D();
    SetHeld(false);
}

void Joystick::OnPointerDown(int id, QPointF offset) {
    if (pointer) return;
    pointer = id;
    SetHeld(true);
    OnPointerMove(id, offset);
}

void Joystick::OnPointerMove(int id, QPointF offset) {
    if (pointer != id) return;
    const QVector2D push(QPointF(offset.x(), -offset.y()));
    // An offset of (3, -4) becomes the push (3, 4) and is cut to (0.6, 0.8).
    direction = push.length() < DeadZone ? QVector2D() : push.length() > 1 ? push.normalized() : push;
}

void Joystick::OnPointerUp(int id) {
    if (pointer == id) ForceReset();
}

void Joystick::OnFrame() {
    if (pointer) return;
    const QVector2D keys = engine::Input::Get().Stick();
    direction = RollToward(direction, keys, engine::Clock::Get().DeltaTime());
    SetHeld(!keys.isNull());
}

void Joystick::SetHeld(bool held) {
    // OnFrame comes here every frame without a finger, so an unchanged state must stop at this
    // line.
    if (std::exchange(isHeld, held) == held) return;
    if (const auto& callback = held ? onPress : onRelease) callback();
}

#include "moc_Joystick.cpp"
