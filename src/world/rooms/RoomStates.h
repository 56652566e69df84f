#pragma once

#include "app/state/QuovaraState.h"

// A state that stands for a room: it asks to join when it begins, and leaves under the cover when it ends.
class RoomState : public QuovaraState {
protected:
    using QuovaraState::QuovaraState;
    bool OnEnd(const State& newState) override;
};

class LobbyState : public RoomState {
public:
    LobbyState() : RoomState("LobbyState", eQuovaraStates::Lobby) {}

private:
    void OnBegin() override;
};

class PartyroomState : public RoomState {
public:
    PartyroomState() : RoomState("PartyroomState", eQuovaraStates::Partyroom) {}

private:
    void OnBegin() override;
};

class ChattingState : public RoomState {
public:
    ChattingState() : RoomState("ChattingState", eQuovaraStates::Chatting) {}

private:
    void OnBegin() override;
    bool OnEnd(const State& newState) override;
};
