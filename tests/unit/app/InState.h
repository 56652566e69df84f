#pragma once

#include <memory>

#include "app/state/QuovaraFSM.h"

// The app held in one state for as long as this lives, without the machine that moves between states.
class InState {
public:
    explicit InState(eQuovaraStates id) : state{.Name = "TestState", .Id = id} {
        machine->enabled = false;  // never started: it neither sets the app up nor moves
        machine->CurrenState = &state;
        QuovaraFSM::Instance = machine.get();
    }

private:
    State state;
    std::unique_ptr<QuovaraFSM> machine = std::make_unique<QuovaraFSM>();
};
