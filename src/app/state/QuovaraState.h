#pragma once

#include <optional>

#include "app/state/State.h"
#include "engine/Actor.h"

// Base of the application's states. It lives as long as the machine, so it can own routines.
class QuovaraState : public engine::Actor {
public:
    virtual const State& GetStateInstance() const;

protected:
    QuovaraState() = default;
    // Builds the State with OnBegin and OnEnd as its handlers.
    QuovaraState(const QString& name, eQuovaraStates id);

    virtual void OnBegin() {}
    virtual bool OnEnd(const State& /*newState*/) { return true; }

    std::optional<State> stateInstance;
};
