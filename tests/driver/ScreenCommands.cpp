// Commands that look at the window, and that set it and the clock up.

#include <QJsonArray>
#include <QJsonObject>

#include "driver/Driver.h"
#include "driver/Screen.h"
#include "engine/Clock.h"
#include "engine/Display.h"
#include "engine/Guard.h"
#include "engine/Loop.h"

namespace driver {
namespace {

using engine::Routine;

// Registers the commands as constants, each built from a name, a help line and a function that
// gets the Call. The functions read their arguments by position and leave an answer, if there is
// one, in call.result. Those that have to wait hand WaitOut a function that tells what stands in
// the way; an empty text from it means that nothing does.
QQuickWindow& Window() { return engine::Display::Get().Window(); }

// The selector is taken by value because the coroutine runs on after the calling expression has
// ended. The obstacle may capture by reference, since parameters and locals live in the
// coroutine's frame until it finishes.
Routine WaitUntil(QString selector, bool present) {
    const std::function<QString()> obstacle = [&] {
        // With present true, a match gives false != true and the wait is over; with present false,
        // an empty list gives true != false and it is over too.
        if (FindItems(selector).isEmpty() != present) return QString();
        return selector + (present ? " is not on screen" : " is still on screen");
    };
    co_await WaitOut(obstacle);
}

const Command wait("wait", "ITEM: wait until it is on screen",
                   [](Call& call) { return WaitUntil(call.Text(0), true); });

const Command gone("gone", "ITEM: wait until it is not", [](Call& call) { return WaitUntil(call.Text(0), false); });

const Command reach("reach", "ITEM: wait until it could be tapped", [](Call& call) -> Routine {
    QPoint at;
    co_await Reach(call.Text(0), at);
});

const Command count("count", "ITEM: how many are on screen now",
                    [](Call& call) { call.result = FindItems(call.Text(0)).size(); });

const Command read("read", "ITEM [PROPERTY]: wait for it and answer its text, or that property",
                   [](Call& call) -> Routine {
                       // The wait has to come first, because first() needs a list that is not
                       // empty.
                       co_await WaitUntil(call.Text(0), true);
                       const QQuickItem* item = FindItems(call.Text(0)).first();
                       // A property name that the item does not have gives an invalid variant,
                       // which is answered as null.
                       call.result = call.arguments.size() > 1
                                         ? QJsonValue::fromVariant(item->property(qPrintable(call.Text(1))))
                                         : TextOf(item);
                   });

const Command list("list", "the named items on screen, bottom to top", [](Call& call) {
    QJsonArray names;
    for (const QQuickItem* item : VisibleItems())
        if (!item->objectName().isEmpty()) names.append(item->objectName());
    call.result = names;
});

// The file's suffix picks the image format, so an unknown suffix fails here just as an unwritable
// path does.
const Command shot("shot", "FILE: save a screenshot", [](Call& call) {
    if (!Window().grabWindow().save(call.Text(0))) throw engine::Error("Cannot write " + call.Text(0));
});

const Command resize("resize", "WIDTH HEIGHT: resize the window", [](Call& call) -> Routine {
    const QSize size(static_cast<int>(call.Number(0)), static_cast<int>(call.Number(1)));
    Window().resize(size);
    Window().requestActivate();
    // Resizing and activating are requests that the window system carries out later, so both are
    // waited for; the content item's size shows that the scene has followed too.
    const std::function<QString()> obstacle = [&] {
        return Window().isActive() && Window().contentItem()->size() == size ? "" : "The window does not follow.";
    };
    co_await WaitOut(obstacle);
});

const Command window("window", ": the window's size, and the canvas's place and size in it, in pixels", [](Call& call) {
    const QQuickItem& ui = *engine::Display::Get().UiLayer();
    const QRectF canvas = ui.mapRectToScene(QRectF(QPointF(), ui.size()));
    call.result = QJsonObject{
        {"width", Window().width()},
        {"height", Window().height()},
        {"canvas",
         QJsonObject{{"x", canvas.x()}, {"y", canvas.y()}, {"width", canvas.width()}, {"height", canvas.height()}}}};
});

// This emits the signal alone: handlers in the app run, while the window's own state stays as it
// was.
const Command minimise("minimise", "1|0: minimise the window, or bring it back", [](Call& call) {
    // Without a window manager nothing would answer a request to minimise.
    emit Window().windowStateChanged(call.Number(0) != 0 ? Qt::WindowMinimized : Qt::WindowNoState);
});

const Command pass("pass", "SECONDS: let that much of the app's time go by",
                   [](Call& call) -> Routine { co_await engine::RealSeconds(call.Number(0)); });

const Command speed("speed", "FACTOR: run the clock faster or slower",
                    [](Call& call) { engine::Loop::Get().speed = call.Number(0); });

// The fraction is cut off: 59.9 sets 59, and 0.5 becomes 0, which takes the cap off.
const Command rate("rate", "FRAMES: frames a second; 0 takes the cap off",
                   [](Call& call) { engine::Loop::Get().frameRateOverride = static_cast<int>(call.Number(0)); });

}  // namespace
}  // namespace driver
