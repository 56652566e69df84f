/*
 * Stores the event's phase and passes each setting of it to the handlers whose receivers are still
 * alive.
 */
#include "app/QuovaraEventManager.h"

void QuovaraEventManager::SetEventStatus(eEventStatus status) {
    // Stored before the handlers run, so one that asks the sender for the phase gets the new
    // value.
    eventStatus = status;
    const auto handlers = EventStatusChangeHandler;  // a handler may add or remove others
    // The loop walks the copy, so a handler removed during the round is still called in it if its
    // receiver lives, and one added waits for the next.
    for (const auto& entry : handlers)
        if (entry.first && engine::IsAlive(entry.first)) engine::Guard([&] { entry.second(*this, {status}); });
}

bool QuovaraEventManager::IsEventProgressing() const {
    using enum eEventStatus;
    // The remaining phases, `NotCheckedYet` and `Default` included, count as not in progress.
    return eventStatus == InProgress || eventStatus == ProcessingPoints || eventStatus == ShowingResults;
}

void QuovaraEventManager::AddEventStatusChangeHandler(QObject* receiver, Handler handler) {
    RemoveEventStatusChangeHandler(nullptr);  // those whose receivers are gone
    EventStatusChangeHandler.emplaceBack(receiver, std::move(handler));
}

void QuovaraEventManager::RemoveEventStatusChangeHandler(const QObject* receiver) {
    // Removes all of the receiver's handlers at once. A null argument matches the entries whose
    // receiver has been destroyed, which is how adding a handler clears them out.
    EventStatusChangeHandler.removeIf([receiver](const auto& entry) { return entry.first.data() == receiver; });
}
