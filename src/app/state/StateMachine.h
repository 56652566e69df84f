#pragma once

#include "app/state/State.h"
#include "engine/Actor.h"
#include "engine/Routine.h"

class StateMachine : public engine::Actor {
    Q_OBJECT
    QML_ANONYMOUS

public:
    // Starts the move. A refusal by the current state is logged and changes nothing. The state must outlive the
    // machine's use of it.
    void UpdateState(const State& newState);
    void UpdateToPreviousState();
    bool EndPreviusState(const State& newState) const { return !CurrenState || CurrenState->End(newState); }

    const State* CurrenState = nullptr;
    const State* PreviousState = nullptr;

protected:
    virtual void SetupStateHandlers() {}
    virtual bool IsLeavingRoom() const { return false; }   // a move waits for this to end
    virtual bool IsReconnecting() const { return false; }  // a move ends the old state but begins no new one

private:
    void OnStart() final { SetupStateHandlers(); }
    void OnFixedStep() final;
    engine::Routine Move(const State* newState);
};
