/*
 * Describes one state as data with optional handlers, which the state machine reaches through the
 * methods here. An unset handler is skipped, and an unset OnEnd allows every move.
 */
#pragma once

#include <functional>

#include "app/Format.h"
#include "app/state/eQuovaraStates.h"

struct State {
    void Begin() const {
        if (OnBegin) OnBegin();
    }
    void FixedStep() const {
        if (OnFixedStep) OnFixedStep();
    }
    // Hands the handler over instead of running it, so that the machine can copy it to a worker
    // thread.
    const std::function<void()>& BeforeEnd() const { return OnBeforeEnd; }
    bool End(const State& newState) const { return !OnEnd || OnEnd(newState); }
    // The login state, for example, reads [3][LoginState].
    QString ToString() const { return Format("[{0}][{1}]", static_cast<int>(Id), Name); }

    QString Name;
    eQuovaraStates Id = eQuovaraStates::None;
    std::function<void()> OnBegin;
    std::function<void()> OnFixedStep;
    std::function<void()> OnBeforeEnd;        // runs on a worker thread
    std::function<bool(const State&)> OnEnd;  // false refuses the move to that state
};
