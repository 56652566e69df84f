#pragma once

#include <QObject>
#include <QString>
#include <functional>

// The kinds of a gain of vita points, as the server numbers them.
enum class VitaPointType : qint32 {
    TimePoint = 0,
    CheckInPoint = 1,
    AddEventStarPoint = 2,
    AchievementPoint = 3,
    LinkPoint = 4,
    TwitterPoint = 5,
};

// The app's copy of a fandom's vita point balance (GameInstance::vitaPoint) and the screens that show it.
namespace fandom {

// Keeps the balance the server reported, then tells every handler.
void UpdateVitaPoints(qint64 value);
// Calls the handlers in order. One added meanwhile is called in the same walk; one removed shifts the later ones down.
void DoStartVitaPointUsageEvent(qint64 value);
// Handlers are told apart by their receiver, and are skipped once it is gone. One receiver may be added twice.
void AddVitapointUsageEvent(QObject* receiver, std::function<void(qint64)> handler);
// Removes the first handler of the receiver; without one, writes a warning.
void RemovedVitapointUsageEvent(QObject* receiver);
void RemoveAllVitapointEvent();

// Asks for the balance of this star's fandom.
void RequestCheckVitapoints(const QString& starName);

}  // namespace fandom
