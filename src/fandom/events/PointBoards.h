#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

enum class VitaPointType : qint32;

// The point boards of a chat party's screen and of a party room's streaming party hook in here, so that the event's
// phase and each gain of points reach them without this feature knowing their screens.
namespace fandom {

enum class PointBoardPlace { ChatParty, PartyRoom };

struct PointBoardHooks {
    // True for the event panel (phase 1), false for the no-event one.
    std::function<void(bool isEventOn)> switchEventState;
    // A gain of points while the board is shown.
    std::function<void(VitaPointType type, qint64 points)> pointLog;
};

// The hooks stay while the receiver lives; a later one for the same place takes over.
void HookPointBoard(PointBoardPlace place, QObject* receiver, PointBoardHooks hooks);
void UnhookPointBoard(PointBoardPlace place, const QObject* receiver);

// Does nothing when no board of that place is hooked.
void SwitchPointBoard(PointBoardPlace place, bool isEventOn);
void LogPointsOnBoard(PointBoardPlace place, VitaPointType type, qint64 points);

}  // namespace fandom
