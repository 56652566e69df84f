#pragma once

#include <QThreadPool>
#include <optional>
#include <stdexcept>

#include "engine/Guard.h"
#include "engine/Routine.h"

namespace engine {

// A result that arrives later. Copies share it. Whichever thread resolves it, it is handed over in a frame of the
// loop: to a routine that co_awaits it, or to the callback of Then().
template <class T>
class Future {
public:
    static Future Resolved(T value) {
        Future future;
        future.Resolve(std::move(value));
        return future;
    }

    // Only the first result counts. Each future has one resolving thread: two at once could both write the value.
    void Resolve(T value) const {
        if (state->ready) return;
        state->value = std::move(value);
        state->ready = true;
    }

    bool IsReady() const { return state->ready; }
    const T& Value() const {
        const std::optional<T>& value = state->value;
        if (!value) throw std::logic_error("a future was read before it was resolved");
        return *value;
    }

    // The callback never runs once the receiver is gone or the handle has been stopped.
    RoutineHandle Then(QObject* receiver, std::function<void(const T&)> callback) const {
        return StartRoutine(receiver, Deliver(*this, std::move(callback)));
    }

    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle waiting) const {
        Wait{Wait::Kind::Flag, 0, &state->ready}.await_suspend(waiting);
    }
    T await_resume() const { return Value(); }

private:
    struct State {
        std::optional<T> value;
        std::atomic<bool> ready = false;
    };

    static Routine Deliver(Future future, std::function<void(const T&)> callback) {
        const T value = co_await future;
        callback(value);
    }

    std::shared_ptr<State> state = std::make_shared<State>();
};

// Runs `work` on a worker thread. If it throws, the error is logged and the result is a default value.
template <class Work, class T = std::invoke_result_t<Work&>>
Future<T> InBackground(Work work) {
    const Future<T> future;
    QThreadPool::globalInstance()->start([future, work = std::move(work)]() mutable {
        if (!Guard([&] { future.Resolve(work()); })) future.Resolve(T{});
    });
    return future;
}

}  // namespace engine
