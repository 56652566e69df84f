/*
 * Runs coroutines in steps, from a list of started ones. Start resumes a routine at once up to its
 * first wait; awaiting a Wait notes in the RunningRoutine which coroutine sleeps and on what, and
 * ResumeDue wakes it once that is met. A nested routine shares its caller's RunningRoutine, so one
 * list entry serves the whole chain. Ended entries stay in the list until DropEnded frees them.
 */
#include "engine/Routine.h"

#include "engine/Actor.h"
#include "engine/Clock.h"
#include "engine/Guard.h"

namespace engine {

struct RunningRoutine {
    bool IsOver() const { return stopped || !IsAlive(owner); }

    // The list is gone through in two kinds of pass, and a wait is due only in its own kind. The
    // frame test keeps a wait from ending in the frame it began in, and is what holds back
    // NextFrame, whose `until` is 0.
    bool IsDue(bool endOfFrame) const {
        const Clock& clock = Clock::Get();
        if (endOfFrame != (wait.kind == Wait::Kind::EndOfFrame)) return false;
        switch (wait.kind) {
        case Wait::Kind::Time: return clock.Frame() > waitingSince && clock.Now() >= wait.until;
        case Wait::Kind::RealTime: return clock.Frame() > waitingSince && clock.RealNow() >= wait.until;
        case Wait::Kind::Flag: return *wait.flag;
        case Wait::Kind::EndOfFrame: return true;
        }
        return false;
    }

    QPointer<QObject> owner;
    Routine outermost;
    // The coroutine that resumes next: `outermost` itself, or one nested in it that is waiting.
    std::coroutine_handle<> innermost;
    Wait wait;
    qint64 waitingSince = 0;
    bool stopped = false;
};

// Returning the nested handle runs that routine at once, with no frame in between. Its final
// suspend returns to `caller` in the same way.
Routine::Handle Routine::await_suspend(Handle caller) {
    handle.promise().caller = caller;
    handle.promise().running = caller.promise().running;
    return handle;
}

void Routine::await_resume() const {
    // An error climbs one caller at a time until it is caught or reaches the outermost routine,
    // where Resume logs it.
    if (handle.promise().error) std::rethrow_exception(handle.promise().error);
}

void Wait::await_suspend(Routine::Handle waiting) const {
    RunningRoutine& running = *waiting.promise().running;
    running.innermost = waiting;
    running.wait = *this;
    running.waitingSince = Clock::Get().Frame();
}

// Sums of frame times fall a hair short of the round number that they should reach.
constexpr double Slack = 1e-9;

Wait NextFrame() { return {}; }
Wait Seconds(double seconds) { return {Wait::Kind::Time, Clock::Get().Now() + seconds - Slack}; }
Wait RealSeconds(double seconds) { return {Wait::Kind::RealTime, Clock::Get().RealNow() + seconds - Slack}; }
Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }

Routine Tween(double seconds, QEasingCurve easing, std::function<void(float)> apply) {
    const double start = Clock::Get().Now();
    // A duration of 0 skips the loop, and with it the division, and goes straight to 1.
    for (double passed = 0; passed < seconds - Slack; passed = Clock::Get().Now() - start) {
        apply(static_cast<float>(easing.valueForProgress(passed / seconds)));
        co_await NextFrame();
    }
    apply(1);
}

bool RoutineHandle::IsRunning() const {
    const auto routine = running.lock();
    return routine && !routine->IsOver();
}

void RoutineHandle::Stop() {
    if (const auto routine = running.lock()) routine->stopped = true;
}

RoutineHandle StartRoutine(QObject* owner, Routine routine) { return Routines::Get().Start(owner, std::move(routine)); }

RoutineHandle After(QObject* owner, double seconds, std::function<void()> action) {
    return StartRoutine(owner, [seconds, action = std::move(action)]() -> Routine {
        co_await Seconds(seconds);
        action();
    });
}

RoutineHandle Routines::Start(QObject* owner, Routine routine) {
    if (!IsAlive(owner)) return {};
    // Copied first, since the move below leaves `routine` without its handle.
    const Routine::Handle handle = routine.handle;
    const auto running = std::make_shared<RunningRoutine>(RunningRoutine{owner, std::move(routine), handle});
    // Must be set before Resume, because the first wait writes through this pointer.
    handle.promise().running = running.get();
    list.push_back(running);
    Resume(*running);
    return RoutineHandle(running);
}

// Control comes back when any coroutine of the chain waits, so only the outermost handle tells
// whether the routine has ended.
void Routines::Resume(RunningRoutine& routine) {
    routine.innermost.resume();
    const Routine::Handle handle = routine.outermost.handle;
    if (!handle.done()) return;
    routine.stopped = true;
    if (handle.promise().error) LogError(handle.promise().error);
}

// The count is taken beforehand: a routine started during the pass is not looked at until the next
// one.
void Routines::ResumeDue(bool endOfFrame) {
    // By index, since a routine may start others.
    for (size_t i = 0, count = list.size(); i < count; ++i)
        if (RunningRoutine& routine = *list[i]; !routine.IsOver() && routine.IsDue(endOfFrame)) Resume(routine);
}

void Routines::DropEnded() {
    // The frames are freed after the list is whole again: a destructor in one may start a routine.
    std::vector<std::shared_ptr<RunningRoutine>> ended;
    for (auto& routine : list)
        if (routine->IsOver()) ended.push_back(std::move(routine));
    // The entries moved out above are null now.
    std::erase(list, nullptr);
}

void Routines::StopAll() {
    for (const auto& routine : list) routine->stopped = true;
    DropEnded();
}

}  // namespace engine
