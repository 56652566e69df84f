// Commands that act as a person does, through real input events.

#include <QtTest/qtest_gui.h>
#include <QKeySequence>
#include <QTextBoundaryFinder>
#include <QWheelEvent>

#include "driver/Driver.h"
#include "driver/Screen.h"
#include "engine/Display.h"
#include "engine/Guard.h"
#include "platform/Device.h"

namespace driver {
namespace {

using engine::Routine;

QQuickWindow* Window() { return &engine::Display::Get().Window(); }

// From canvas units, in which layouts are written, to window pixels.
QPoint Pixels(double x, double y) {
    // Mapping the origin too and subtracting it takes out the canvas's own offset, so the result
    // is a distance and not a position. With a scale of 0.5 and an offset of 100, an x of 40 maps
    // to 120, less 100 is 20.
    const QQuickItem* canvas = engine::Display::Get().UiLayer();
    return (canvas->mapToScene({x, y}) - canvas->mapToScene({})).toPoint();
}

Qt::Key KeyNamed(const QString& name) {
    const QKeySequence sequence(name);
    // A text such as "A, B" parses as two key presses and is refused, as is a name that Qt does
    // not know.
    if (sequence.count() != 1 || sequence[0].key() == Qt::Key_unknown) throw engine::Error("No such key: " + name);
    return sequence[0].key();
}

// Reach fills in the point once the item can be clicked and stands still, or throws, so Click
// never gets a point that was not found.
const Command tap("tap", "ITEM [SECONDS]: click it, holding the button that long", [](Call& call) -> Routine {
    QPoint at;
    co_await Reach(call.Text(0), at);
    co_await Click(at, call.Number(1, 0));
});

const Command drag("drag", "ITEM DX DY [SECONDS]: drag from its centre, and rest there that long",
                   [](Call& call) -> Routine {
                       QPoint from;
                       co_await Reach(call.Text(0), from);
                       // The distances are read before the press, so a missing one fails the
                       // command while the button is still up.
                       const QPoint way = Pixels(call.Number(1), call.Number(2));
                       QTest::mousePress(Window(), Qt::LeftButton, {}, from);
                       constexpr int Steps = 8;
                       // Each move gets a frame of its own, so the items see a movement and not
                       // one jump. Multiplying before dividing keeps the steps even and ends
                       // exactly on the target: a way of 80 gives 10, 20 and so on to 80.
                       for (int step = 1; step <= Steps; ++step) {
                           co_await engine::NextFrame();
                           QTest::mouseMove(Window(), from + way * step / Steps, 30);
                       }
                       // The button is still down during the rest, so what is dragged stays held
                       // at the end point.
                       co_await engine::RealSeconds(call.Number(3, 0));
                       QTest::mouseRelease(Window(), Qt::LeftButton, {}, from + way);
                       co_await engine::NextFrame();
                   });

const Command wheel("wheel",
                    "ITEM NOTCHES [DX DY]: turn the wheel over it, or that far from its centre; negative scrolls down",
                    [](Call& call) -> Routine {
                        QPoint at;
                        co_await Reach(call.Text(0), at);
                        // The offset is in canvas units like that of drag; left out, it is zero
                        // and the wheel turns over the centre.
                        at += Pixels(call.Number(2, 0), call.Number(3, 0));
                        const int notches = static_cast<int>(call.Number(1));
                        // The sign gives the direction and the size the number of events: -3 sends
                        // three of -120, one a frame. Qt counts 120 for one notch of a common
                        // wheel.
                        for (int turned = 0; turned < std::abs(notches); ++turned) {
                            QWheelEvent event(at, Window()->mapToGlobal(at), {}, {0, notches < 0 ? -120 : 120},
                                              Qt::NoButton, {}, Qt::NoScrollPhase, false);
                            QCoreApplication::sendEvent(Window(), &event);
                            co_await engine::NextFrame();
                        }
                    });

// One key event for each letter, to whatever has the keyboard.
void TypeLetters(const QString& text) {
    // Cutting at graphemes keeps a letter with its combining accent, or an emoji of several code
    // units, in one event. An empty text has no further boundary and sends nothing.
    QTextBoundaryFinder letters(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype start = 0; letters.toNextBoundary() > 0; start = letters.position())
        QTest::sendKeyEvent(QTest::Click, Window(), Qt::Key_unknown, text.mid(start, letters.position() - start), {});
}

const Command type("type", "ITEM TEXT: click the field and type over what it holds", [](Call& call) -> Routine {
    QPoint at;
    co_await Reach(call.Text(0), at);
    co_await Click(at);
    // Selects what the field holds, so that the first letter typed replaces it.
    QTest::keyClick(Window(), Qt::Key_A, Qt::ControlModifier);
    const QString text = call.Text(1);
    // With no letter to replace the selection, the old text would stay; Backspace removes it.
    if (text.isEmpty()) QTest::keyClick(Window(), Qt::Key_Backspace);
    TypeLetters(text);
    co_await engine::NextFrame();
});

const Command write("write", "TEXT: type on, wherever the keyboard is now", [](Call& call) -> Routine {
    TypeLetters(call.Text(0));
    co_await engine::NextFrame();
});

const Command key("key", "NAME [SECONDS]: press a key (W, Return, Esc) and hold it that long",
                  [](Call& call) -> Routine {
                      // An unknown name throws here, before anything is pressed.
                      const Qt::Key pressed = KeyNamed(call.Text(0));
                      QTest::keyPress(Window(), pressed);
                      co_await engine::RealSeconds(call.Number(1, 0));
                      QTest::keyRelease(Window(), pressed);
                  });

// The key stays down after the reply, through later commands, until keyup names it.
const Command keyDown("keydown", "NAME: hold a key",
                      [](Call& call) { QTest::keyPress(Window(), KeyNamed(call.Text(0))); });

const Command keyUp("keyup", "NAME: let it go",
                    [](Call& call) { QTest::keyRelease(Window(), KeyNamed(call.Text(0))); });

const Command keyboard("keyboard", "HEIGHT: an on-screen keyboard that high in canvas units is up from now; 0: none",
                       [](Call& call) {
                           const double height = call.Number(0);
                           // The height goes through Pixels because it comes in canvas units. Zero
                           // or less passes no height at all, which is not the same as a height of
                           // 0.
                           platform::StandInKeyboardHeight(height > 0 ? std::optional(Pixels(0, height).y())
                                                                      : std::nullopt);
                       });

}  // namespace
}  // namespace driver
