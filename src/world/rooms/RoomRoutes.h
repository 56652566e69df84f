#pragma once

#include "net/ExtensionRequestManager.h"
#include "world/rooms/RoomInfo.h"

// What one kind of room needs on the way in and out, in the order in which RoomTransitionManager asks for it.
class RoomRoute {
public:
    // Null for a kind of room that the app does not know.
    static const RoomRoute* Of(RoomType type);

    virtual const char* Scene() const = 0;
    virtual void LogEntry(const RoomInfo& room) const = 0;
    virtual void PrepareScene() const = 0;
    // Sends what needs no reply, and answers the start-up chain.
    virtual PacketRequestContainer Join() const = 0;
    virtual void AfterPacketsReceived() const = 0;

    virtual void DoSetLastPosition() const {}
    // Closes the room's controls, and answers the farewell chain.
    virtual PacketRequestContainer Leave() const = 0;

protected:
    ~RoomRoute() = default;
};
