// Times the frames, for the benchmarks.

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <ctime>

#include "driver/Driver.h"
#include "engine/Display.h"
#include "engine/Guard.h"
#include "engine/Loop.h"
#include "engine/graphics/World.h"

namespace driver {
namespace {

double ClockMs(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

// A frame lasts from one finished picture to the next. Its logic is all that the main thread does until the window
// starts on the picture: sockets, fixed steps, routines, animations, poses and skinning. Its main time is all that the
// main thread does in it, drawing included: the machine's other work lengthens that far less than the frame. Its CPU
// time is what all the app's threads spent in it, the software renderer's included.
class Meter : public QObject {
public:
    Meter() : QObject(engine::Persistent()) {
        QQuickWindow& window = engine::Display::Get().Window();
        window.installEventFilter(this);
        connect(&window, &QQuickWindow::frameSwapped, this, &Meter::EndFrame);
        connect(&engine::Loop::Get(), &engine::Loop::FrameEnded, this, [this, &window] {
            ++steps;
            window.update();  // a screen at rest would have no frames to time
        });
    }

    QJsonArray frames;

private:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::UpdateRequest) logicMs = ClockMs(CLOCK_THREAD_CPUTIME_ID) - mainMsAtStart;
        return false;
    }

    void EndFrame() {
        const QList<QQuickItem*> screens = engine::Display::Get().UiLayer()->childItems();
        const double mainMs = ClockMs(CLOCK_THREAD_CPUTIME_ID);
        const double cpuMs = ClockMs(CLOCK_PROCESS_CPUTIME_ID);
        const engine::World* world = engine::World::Main();
        if (sinceStart.isValid())
            frames.append(QJsonObject{{"ms", static_cast<double>(sinceStart.nsecsElapsed()) / 1e6},
                                      {"logicMs", logicMs},
                                      {"mainMs", mainMs - mainMsAtStart},
                                      {"cpuMs", cpuMs - cpuMsAtStart},
                                      {"endMs", ClockMs(CLOCK_MONOTONIC)},
                                      {"draws", world ? world->LastFrame().draws : 0},
                                      {"steps", steps},
                                      {"top", screens.isEmpty() ? QString() : screens.last()->objectName()}});
        steps = 0;
        sinceStart.start();
        mainMsAtStart = mainMs;
        cpuMsAtStart = cpuMs;
    }

    QElapsedTimer sinceStart;
    double mainMsAtStart = 0;
    double cpuMsAtStart = 0;
    double logicMs = 0;
    int steps = 0;
};

QPointer<Meter> meter;

const Command startMeter("start-meter", ": time every frame from now on", [](Call&) -> engine::Routine {
    delete meter;
    meter = new Meter;
    co_await engine::NextFrame();
    co_await engine::NextFrame();
});

const Command stopMeter("stop-meter",
                        ": each frame's time, logic, main thread and all threads' CPU time, end on the monotonic "
                        "clock, draws, loop steps and "
                        "topmost screen",
                        [](Call& call) {
                            if (!meter) throw engine::Error("The meter is not running.");
                            call.result = meter->frames;
                            delete meter;
                        });

const Command cpu("cpu", ": the milliseconds of CPU time that all threads have used",
                  [](Call& call) { call.result = ClockMs(CLOCK_PROCESS_CPUTIME_ID); });

}  // namespace
}  // namespace driver
