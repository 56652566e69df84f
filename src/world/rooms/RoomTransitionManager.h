#pragma once

#include <QQueue>

#include "app/state/eQuovaraStates.h"
#include "engine/Routine.h"
#include "world/rooms/RoomInfo.h"

class ResponseListenerContainer;
class RoomRoute;

// Moves the user from one room to another: cover, farewell chain, leave, join, scene, start-up chain, uncover.
// However a move ends, the cover lifts and the next move is possible.
class RoomTransitionManager : public QObject {
public:
    // The one way into a room. Refused while another move runs, or when the user is in that party room: says which.
    bool TryJoinRoom(eQuovaraStates state, const QString& roomName = {});
    // Runs once, after the next room's scene has loaded.
    void AddLoadSceneCompleteEvent(std::function<void()> action) { sceneLoadingEventQueue.append(std::move(action)); }
    // Runs once, when the move under way has ended, whichever room it ended in.
    void AddTransitionEndEvent(std::function<void()> action) { transitionEndEventQueue.append(std::move(action)); }

    // For the states: the old one starts the transition, the new one asks to join.
    void StartRoomTransition(eQuovaraStates next = eQuovaraStates::Lobby);
    void RequestJoinRoom(RoomType type);

    // For the game client
    void ResponseJoinRoom(const platform::RoomPtr& room);
    void JoinRoomError();
    void RoomCreationError();

    const RoomInfo& GetCurrentRoomInfo() const { return currentRoomInfo; }
    RoomType CurrentRoomType() const { return currentRoomInfo.myRoomType; }

    bool LeaveRoomCompleted = true;  // the state machine waits for this
    bool isTransitioningRoom = false;
    // From a move out of a chat party until the next room is entered: a reconnection meanwhile does not go back in.
    bool isLeavingChatParty = false;

    // Whether TryJoinRoom would start now; when the user is in that party room already, says so.
    bool CanJoinRoom(const QString& roomName) const;

private:
    void BeforeLeaveRoom();
    void DoLeaveRoom();
    engine::Routine AwaitJoin();
    void AfterJoinRoom(const RoomRoute& route);
    void LeaveWorld();
    void EndTransition();
    void Fail(const QString& text);

    QQueue<std::function<void()>> sceneLoadingEventQueue;
    QQueue<std::function<void()>> transitionEndEventQueue;
    RoomInfo currentRoomInfo;
    QString JoiningRoomName;
    RoomType joiningType = RoomType::None;
    engine::RoutineHandle pendingRequest;  // accepted, but not yet seen by the state machine
    engine::RoutineHandle pendingJoin;
    bool isBoundForRoom = true;
    bool isFallingBack = false;
};

// The connection's manager.
RoomTransitionManager& Rooms();

void DoInitListener_RoomTransition(ResponseListenerContainer& listeners);
