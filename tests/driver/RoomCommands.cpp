// Moves between rooms that no control asks for, and the state of the move.

#include "driver/Driver.h"
#include "world/rooms/RoomTransitionManager.h"

namespace driver {
namespace {

const Command join("join", "[STAR]...: ask for the lobby, or for each of those party rooms in one frame",
                   [](Call& call) {
                       if (call.arguments.isEmpty()) Rooms().TryJoinRoom(eQuovaraStates::Lobby);
                       for (const QString& star : call.arguments) Rooms().TryJoinRoom(eQuovaraStates::Partyroom, star);
                   });

const Command room("room", ": the room's name; null while a move runs", [](Call& call) {
    if (!Rooms().isTransitioningRoom) call.result = Rooms().GetCurrentRoomInfo().myRoomName;
});

}  // namespace
}  // namespace driver
