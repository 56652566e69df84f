#pragma once

#include <QEasingCurve>
#include <QPointer>
#include <atomic>
#include <concepts>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/Service.h"

namespace engine {

struct RunningRoutine;

// A coroutine on the main thread. Start one with StartRoutine(), or co_await it from another.
// Take parameters by value: a reference would not outlive the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ResumeCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Handle ended) noexcept { return ended.promise().caller; }
        };

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ResumeCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        RunningRoutine* running = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr error;
    };

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    ~Routine() {
        if (handle) handle.destroy();
    }

    bool await_ready() const { return false; }
    Handle await_suspend(Handle caller);
    void await_resume() const;

private:
    friend class Routines;
    explicit Routine(Handle handle) : handle(handle) {}
    Handle handle;
};

// What a routine is waiting for.
struct Wait {
    enum class Kind { Time, RealTime, Flag, EndOfFrame };

    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle waiting) const;
    void await_resume() const {}

    Kind kind = Kind::Time;
    double until = 0;
    const std::atomic<bool>* flag = nullptr;
};

Wait NextFrame();
Wait Seconds(double seconds);
Wait RealSeconds(double seconds);  // ignores the time scale
Wait EndOfFrame();

// Calls `apply` every frame with the eased progress, from 0 to exactly 1.
Routine Tween(double seconds, QEasingCurve easing, std::function<void(float)> apply);

// Refers to a started routine. Dropping it does not stop the routine.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> running) : running(std::move(running)) {}

    bool IsRunning() const;
    void Stop();

private:
    std::weak_ptr<RunningRoutine> running;
};

// Runs the routine up to its first wait. It ends with its owner; an error in it is logged and ends only it.
RoutineHandle StartRoutine(QObject* owner, Routine routine);

// The same for a lambda, whose captures are kept for as long as it runs.
template <class Body>
requires std::same_as<std::invoke_result_t<Body&>, Routine> RoutineHandle StartRoutine(QObject* owner, Body body) {
    return StartRoutine(owner, [](Body kept) -> Routine { co_await kept(); }(std::move(body)));
}

// Runs `action` once, that many seconds from now (0: in the next frame), unless the owner is gone by then.
RoutineHandle After(QObject* owner, double seconds, std::function<void()> action);

// The loop's list of started routines.
class Routines : public Service<Routines> {
public:
    RoutineHandle Start(QObject* owner, Routine routine);
    void ResumeDue(bool endOfFrame);
    void DropEnded();
    void StopAll();

private:
    static void Resume(RunningRoutine& routine);
    std::vector<std::shared_ptr<RunningRoutine>> list;
};

}  // namespace engine
