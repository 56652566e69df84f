#include "world/lobby/QuovHallVideoGroup.h"

#include "app/Logger.h"

engine::Routine QuovHallVideoGroup::PrepareAndPlay() {
    // A video that fails or takes longer holds up no other. A slow one still starts when it is ready.
    constexpr int MaxWaits = 50;
    for (engine::VideoPlayer* player : std::as_const(videoPlayers)) {
        player->Prepare();
        for (int waits = 0; !player->IsPrepared() && !player->HasFailed() && waits < MaxWaits; ++waits) {
            Logger::Log("Preparing Video");
            co_await engine::Seconds(0.1);
        }
    }
    for (engine::VideoPlayer* player : std::as_const(videoPlayers)) player->Play();
}

#include "moc_QuovHallVideoGroup.cpp"
