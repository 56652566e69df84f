/*
 * Drives the program frame by frame: the timer calls Tick(), which measures real time and hands it
 * to Step(). Step() advances the clock first, so that actors, routines and animations work from
 * the same moment, and then has CleanUp() delete the objects doomed during the frame. Hooks of
 * actors are called through Guard, so one that throws does not hold up the rest. Shutdown() does
 * its work once: actors are told to quit, routines are stopped, and the persistent objects are
 * deleted last.
 */
#include "engine/Loop.h"

#include <QAnimationDriver>
#include <QCoreApplication>
#include <QQuickItem>
#include <QThreadPool>
#include <QVariantAnimation>

#include "engine/Clock.h"
#include "engine/Guard.h"

namespace engine {
namespace {

// Puts every QML animation on the engine's clock.
class ClockAnimationDriver : public QAnimationDriver {
public:
    ClockAnimationDriver() {
        install();
        // While only pauses are running Qt would leave the driver for a timer of its own.
        endless.setEndValue(0);
        endless.setLoopCount(-1);
        endless.start();
    }

    // Follows RealNow, so timeScale does not slow layout animations.
    qint64 elapsed() const override { return qRound64((Clock::Get().RealNow() - startedAt) * 1000); }

protected:
    void start() override {
        startedAt = Clock::Get().RealNow();
        QAnimationDriver::start();
    }

private:
    QVariantAnimation endless;
    double startedAt = 0;
};

}  // namespace

Loop::Loop() : animations(std::make_unique<ClockAnimationDriver>()) {
    timer.setTimerType(Qt::PreciseTimer);
    connect(&timer, &QTimer::timeout, this, &Loop::Tick);
}

Loop::~Loop() { Shutdown(); }

void Loop::Run() {
    sinceTick.start();
    timer.start(0);
}

void Loop::Tick() {
    const double seconds = static_cast<double>(sinceTick.nsecsElapsed()) / 1e9;
    // Restarted before the step, so the time that the step takes counts towards the next frame.
    sinceTick.start();
    const int rate = frameRateOverride.value_or(Clock::Get().targetFrameRate);
    // A rate of 60 gives 16 ms; 0 gives no wait at all.
    if (const int interval = rate > 0 ? 1000 / rate : 0; interval != timer.interval()) timer.setInterval(interval);
    Step(seconds * speed);
}

void Loop::Step(double seconds) {
    Clock& clock = Clock::Get();
    const double before = clock.Now();
    clock.Advance(seconds);
    emit FrameBegan();

    constexpr double Slack = 1e-9;
    // A frame of 0.05 s takes two steps and carries 0.01 s over. Slack lets a sum that rounding
    // left just under 0.02 count as a full step.
    for (unsteppedTime += clock.Now() - before; unsteppedTime + Slack >= Clock::FixedStep;
         unsteppedTime -= Clock::FixedStep) {
        CallActors(&Actor::OnFixedStep, Actor::FixedStepHook);
        emit FixedStepEnded();
    }
    CallActors(&Actor::OnFrame, Actor::FrameHook);
    routines.ResumeDue(false);
    if (animations->isRunning()) animations->advance();
    CallActors(&Actor::OnLateFrame, Actor::LateFrameHook);
    routines.ResumeDue(true);
    CleanUp();
    emit FrameEnded();
}

void Loop::CallActors(void (Actor::*hook)(), quint8 hookBit) {
    const auto isActive = [this](size_t i) {
        return IsAlive(actors[i]) && actors[i]->enabled && actors[i]->IsActive();
    };
    // By index, since a call may add actors. All that are there start before any of them is called.
    for (size_t i = 0; i < actors.size(); ++i)
        if (actors[i] && !actors[i]->started && isActive(i)) {
            // Set before the call, so an OnStart that throws is not run again each frame.
            actors[i]->started = true;
            Guard([&] { actors[i]->OnStart(); });
        }
    // An actor that leaves the hook as it is needs no check either, which in a crowd is most of them.
    for (size_t i = 0; i < actors.size(); ++i)
        if (actors[i] && !(actors[i]->idleHooks & hookBit) && isActive(i) && actors[i]->started)
            Guard([&] { (actors[i]->*hook)(); });
}

void Loop::SetPaused(bool paused) {
    for (size_t i = 0; i < actors.size(); ++i) {
        if (IsAlive(actors[i])) Guard([&] { actors[i]->OnFocus(!paused); });
        if (IsAlive(actors[i])) Guard([&] { actors[i]->OnPause(paused); });
    }
}

void Loop::Destroy(QObject* object) {
    if (!IsAlive(object)) return;
    doomed.emplace_back(object);
    // Deletion waits for the clean-up, so the item is hidden now.
    if (auto* item = qobject_cast<QQuickItem*>(object)) item->setVisible(false);
}

bool Loop::IsDoomed(const QObject* object) const {
    if (doomed.empty()) return false;
    // A child of a doomed object is doomed with it.
    for (; object; object = object->parent())
        if (std::find(doomed.begin(), doomed.end(), object) != doomed.end()) return true;
    return false;
}

void Loop::CleanUp() {
    routines.DropEnded();
    DeleteDoomedObjects();
    std::erase(actors, nullptr);
}

void Loop::DeleteDoomedObjects() {
    // By index, since an object's end may doom others.
    for (size_t i = 0; i < doomed.size(); ++i) {
        // A copy, since OnDestroy may grow the list and move its entries. Null when the object
        // already went with a doomed parent.
        const QPointer<QObject> object = doomed[i];
        if (!object) continue;
        const QList<Actor*> below = object->findChildren<Actor*>();
        QList<QPointer<Actor>> ending(below.begin(), below.end());
        // Null if the object is no actor; the loop skips it.
        ending.prepend(qobject_cast<Actor*>(object));
        for (const QPointer<Actor>& actor : ending)
            if (actor) Guard([&] { actor->OnDestroy(); });
        delete object.data();
    }
    doomed.clear();
}

void Loop::Shutdown() {
    if (shutDown) return;
    timer.stop();
    CleanUp();
    for (size_t i = 0; i < actors.size(); ++i)
        if (IsAlive(actors[i])) Guard([&] { actors[i]->OnQuit(); });
    CleanUp();

    // Set after the OnQuit calls, so they still see IsShutDown() as false.
    shutDown = true;
    routines.StopAll();
    QThreadPool::globalInstance()->waitForDone();
    while (!persistent.children().isEmpty()) {
        Destroy(persistent.children().last());
        CleanUp();
    }
}

void Quit() {
    QMetaObject::invokeMethod(
        qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}

}  // namespace engine

#include "moc_Loop.cpp"
