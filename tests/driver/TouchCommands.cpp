// Fingers on a touch screen. Several may be down at once.

#include <QtTest/qtest_gui.h>

#include "driver/Driver.h"
#include "driver/Screen.h"
#include "engine/Display.h"
#include "engine/Guard.h"

namespace driver {
namespace {

using engine::Routine;

// Sends touch events to the app's window and remembers in this map where the fingers that are down
// rest, in window pixels. The touch and lift commands both go through Touch, which updates the map
// while it builds the event, so a finger is in the map from its press to its release.
QMap<int, QPoint> fingers;

// Sends one change; the other fingers rest.
void Touch(int finger, std::optional<QPoint> at) {
    static QPointingDevice* const screen = QTest::createTouchDevice();
    QTest::QTouchEventSequence event = QTest::touchEvent(&engine::Display::Get().Window(), screen, false);
    // A touch event describes the whole set of fingers on the screen, so the others are listed at
    // their old places.
    for (const auto& [other, resting] : fingers.asKeyValueRange())
        if (other != finger) event.move(other, resting);
    if (!at)
        event.release(finger, fingers.take(finger));
    else if (fingers.contains(finger))
        event.move(finger, fingers[finger] = *at);
    else
        event.press(finger, fingers[finger] = *at);
    // No events are processed here; the callers wait for the next frame instead, which lets the
    // app react.
    event.commit(false);
}

const Command centre("centre", "ITEM: its centre as a canvas point, once it can be touched", [](Call& call) -> Routine {
    QPoint at;
    co_await Reach(call.Text(0), at);
    // Reach answers window pixels, while the touch command takes canvas points, so the result can
    // be passed straight to it.
    const QPointF point = engine::Display::Get().UiLayer()->mapFromScene(at);
    call.result = QJsonObject{{"x", point.x()}, {"y", point.y()}};
});

const Command touch("touch", "FINGER X Y: put it down at a canvas point, or slide it there", [](Call& call) -> Routine {
    const int finger = static_cast<int>(call.Number(0));
    const QPoint to = engine::Display::Get().UiLayer()->mapToScene({call.Number(1), call.Number(2)}).toPoint();
    const QPoint from = fingers.value(finger, to);
    // A slide from x 100 to 180 goes through 110, 120 and so on up to 180 exactly. A new finger
    // starts at its goal, so one step presses it there.
    const int steps = fingers.contains(finger) ? 8 : 1;
    for (int step = 1; step <= steps; ++step) {
        Touch(finger, from + (to - from) * step / steps);
        co_await engine::NextFrame();
    }
    // The window hands a move on with its next picture.
    co_await engine::NextFrame();
});

const Command lift("lift", "FINGER: take it off the screen", [](Call& call) -> Routine {
    const int finger = static_cast<int>(call.Number(0));
    if (!fingers.contains(finger)) throw engine::Error("That finger is not down.");
    Touch(finger, std::nullopt);
    co_await engine::NextFrame();
});

}  // namespace
}  // namespace driver
