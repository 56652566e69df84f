/*
 * Keeps one set of hooks for each place in a shared table and passes event switches and point
 * gains on to them.
 */
#include "fandom/events/PointBoards.h"

#include <QHash>

#include "fandom/points/VitaPoints.h"

namespace fandom {
namespace {

struct Hooked {
    QPointer<QObject> receiver;
    PointBoardHooks hooks;
};

QHash<PointBoardPlace, Hooked>& Boards() {
    static QHash<PointBoardPlace, Hooked> boards;
    return boards;
}

const PointBoardHooks* HooksOf(PointBoardPlace place) {
    const auto found = Boards().constFind(place);
    // The QPointer turns null when the receiver is destroyed, so an entry left behind counts as no
    // board.
    return found != Boards().cend() && found->receiver ? &found->hooks : nullptr;
}

}  // namespace

void HookPointBoard(PointBoardPlace place, QObject* receiver, PointBoardHooks hooks) {
    Boards().insert(place, {receiver, std::move(hooks)});
}

void UnhookPointBoard(PointBoardPlace place, const QObject* receiver) {
    // Only the current receiver can clear the place: a screen that closes after its successor has
    // hooked in leaves the new hooks alone.
    if (Boards().value(place).receiver.data() == receiver) Boards().remove(place);
}

void SwitchPointBoard(PointBoardPlace place, bool isEventOn) {
    if (const PointBoardHooks* hooks = HooksOf(place); hooks && hooks->switchEventState)
        hooks->switchEventState(isEventOn);
}

void LogPointsOnBoard(PointBoardPlace place, VitaPointType type, qint64 points) {
    if (const PointBoardHooks* hooks = HooksOf(place); hooks && hooks->pointLog) hooks->pointLog(type, points);
}

}  // namespace fandom
