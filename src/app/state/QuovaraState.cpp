/*
 * Ties a state's virtual OnBegin and OnEnd to the handlers of its State. The lambdas hold this, so
 * the object must stay at its address, and GetStateInstance throws if the default constructor left
 * no State.
 */
#include "app/state/QuovaraState.h"

#include "engine/Guard.h"

QuovaraState::QuovaraState(const QString& name, eQuovaraStates id)
    : stateInstance(State{.Name = name,
                          .Id = id,
                          .OnBegin = [this] { OnBegin(); },
                          .OnEnd = [this](const State& newState) { return OnEnd(newState); }}) {}

const State& QuovaraState::GetStateInstance() const {
    if (!stateInstance) throw engine::Error("구현해서 사용 하세요!!!!!!");
    return *stateInstance;
}
