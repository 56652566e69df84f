/*
 * Moves between states in a coroutine, one step after another: the old state's BeforeEnd handler,
 * its consent, the wait for a room to be left, then the swap and Begin.
 */
#include "app/state/StateMachine.h"

#include "engine/Future.h"

void StateMachine::UpdateState(const State& newState) { engine::StartRoutine(this, Move(&newState)); }

void StateMachine::UpdateToPreviousState() {
    // A second call goes back again, since the swap makes the state just left the previous one:
    // from CharacterCheck to Login, then from Login to CharacterCheck.
    if (PreviousState) UpdateState(*PreviousState);
}

void StateMachine::OnFixedStep() {
    if (CurrenState) CurrenState->FixedStep();
}

engine::Routine StateMachine::Move(const State* newState) {
    if (CurrenState && CurrenState->BeforeEnd()) {
        // Guard's result is not looked at, so a handler that throws does not stop the move.
        const auto done = engine::InBackground([handler = CurrenState->BeforeEnd()] { return engine::Guard(handler); });
        co_await done;
    }
    const bool allowed = EndPreviusState(*newState);

    const auto isReconnection = [](const State* state) { return state && state->Id == eQuovaraStates::Reconnection; };
    while (IsLeavingRoom() && !isReconnection(newState) && !isReconnection(CurrenState)) co_await engine::Seconds(0.01);

    if (!allowed)
        throw engine::Error(Format("Can not make transition from CurrentState:{0} to NewState:{1}",
                                   CurrenState->ToString(), newState->ToString()));
    if (IsReconnecting()) co_return;
    // Both pointers change before Begin, so a handler that asks for the current state gets the new
    // one.
    PreviousState = std::exchange(CurrenState, newState);
    newState->Begin();
}

#include "moc_StateMachine.cpp"
