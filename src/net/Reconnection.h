#pragma once

#include "app/state/QuovaraState.h"
#include "engine/Routine.h"

class ResponseListenerContainer;

// Connects and signs in again, and returns to the room that the server remembers, or to the lobby when it remembers
// none. ServerInstance::DoReconnect enters it; a failed attempt is reported, and its OK tries again.
class ReconnectionState : public QuovaraState {
public:
    ReconnectionState() : QuovaraState("ReconnectionState", eQuovaraStates::Reconnection) {}

private:
    void OnBegin() override;
    bool OnEnd(const State& newState) override;
    void Attempt();
    void ReportFailure();

    engine::RoutineHandle giveUp;
};

namespace net {

void REQUEST_PACKET_RECONNECTION();
void REQUEST_PACKET_USER_APPEAR();
void REQUEST_PACKET_USER_DISAPPEAR();
void DoInitListener_Reconnection(ResponseListenerContainer& container);

}  // namespace net
