#pragma once

#include <QPointer>
#include <map>

#include "app/state/StateMachine.h"

class QuovaraState;

// The application's state machine. The intro scene holds it; when it starts it sets the app up and enters Intro.
class QuovaraFSM : public StateMachine {
    Q_OBJECT
    QML_ELEMENT

public:
    static inline QPointer<QuovaraFSM> Instance;

    // Throws for a value that has no state. Features ask through GameInstance::Next.
    void Process(eQuovaraStates state);

    eQuovaraStates getCurrentState() const { return CurrenState ? CurrenState->Id : eQuovaraStates::None; }
    eQuovaraStates getPreviousState() const { return PreviousState ? PreviousState->Id : eQuovaraStates::None; }

private:
    void SetupStateHandlers() override;
    bool IsLeavingRoom() const override;
    bool IsReconnecting() const override;

    void DoInitState();
    void _Process(eQuovaraStates state);
    template <class T>
    void AddState();

    std::map<eQuovaraStates, const State*> StateList;
};
