// What the app knows of its sign-in and its connection.

#include <QDesktopServices>

#include "app/GameInstance.h"
#include "driver/Driver.h"
#include "engine/Preferences.h"
#include "net/ResponseListener.h"
#include "net/ServerInstance.h"
#include "world/rooms/RoomTransitionManager.h"

namespace driver {
namespace {

// Reads the application's state, room, preferences and handlers from their singletons, and starts
// reconnects. Waiting commands poll through a function whose empty text means that the wait is
// over; rejoin and back-in-room share BackInARoom for this and answer the room's name. Web
// addresses that the app opens through the desktop services can be diverted to a LinkCatcher,
// which remembers the latest one.
class LinkCatcher : public QObject {
    Q_OBJECT

public:
    // The handler is called by name through the meta-object system, so it must stay invokable and
    // keep the name given to setUrlHandler.
    Q_INVOKABLE void Open(const QUrl& url) { last = url; }
    QUrl last;
};

const Command catchLinks("catch-links", ": keep addresses from the desktop from now on, and answer the last one",
                         [](Call& call) {
                             // Created on the first call and kept from then on, since the handlers
                             // go on pointing to it and the last address has to survive between
                             // calls.
                             static auto* catcher = new LinkCatcher;
                             for (const char* scheme : {"http", "https", "market"})
                                 QDesktopServices::setUrlHandler(scheme, catcher, "Open");
                             // The address is not cleared by reading it, so a second call without
                             // a new link answers the same one; before the first link the text is
                             // empty.
                             call.result = catcher->last.toString();
                         });

const Command state("state", ": the application's state, with a + while a room change is under way", [](Call& call) {
    call.result = NameOf(GameInstance::Instance()->GetCurrentState()) + (Rooms().isTransitioningRoom ? "+" : "");
});

const Command waitState("wait-state", "STATE: wait until the app is in that state, with no room change under way",
                        [](Call& call) -> engine::Routine {
                            // The state is compared first, so a wrong state is reported ahead of a
                            // room change. A misspelt name matches no state, and the wait cannot
                            // succeed.
                            const std::function<QString()> obstacle = [wanted = call.Text(0)] {
                                const QString state = NameOf(GameInstance::Instance()->GetCurrentState());
                                if (state != wanted) return "The state is " + state;
                                return Rooms().isTransitioningRoom ? QString("A room change is under way") : QString();
                            };
                            co_await WaitOut(obstacle);
                        });

const Command preference("preference", "KEY: its stored text",
                         [](Call& call) { call.result = engine::Preferences::Get().GetText(call.Text(0)); });

const Command handled("handled", ": the server commands that have a handler", [](Call& call) {
    call.result = QJsonArray::fromStringList(ResponseListener::Instance()->container.Commands());
});

// Returns without waiting for the outcome; rejoin is the command that waits.
const Command reconnect("reconnect", ": enter the Reconnection state, which no screen does",
                        [](Call&) { ServerInstance::Instance()->DoReconnect(); });

// Until the app is out of the Reconnection state, in a room and still; answers the room.
engine::Routine BackInARoom(Call& call) {
    // The room's name is checked last, so a name that is already set does not count while a change
    // is under way.
    co_await WaitOut([] {
        if (GameInstance::Instance()->GetCurrentState() == eQuovaraStates::Reconnection)
            return QString("The app is reconnecting");
        if (Rooms().isTransitioningRoom) return QString("A room change is under way");
        return Rooms().GetCurrentRoomInfo().myRoomName.isEmpty() ? QString("There is no room") : QString();
    });
    call.result = Rooms().GetCurrentRoomInfo().myRoomName;
}

const Command rejoin("rejoin", ": reconnect, wait until the app is back in a room and still, and answer the room",
                     [](Call& call) -> engine::Routine {
                         ServerInstance::Instance()->DoReconnect();
                         const auto state = [] { return GameInstance::Instance()->GetCurrentState(); };
                         // The app must first be seen in Reconnection; otherwise BackInARoom could
                         // pass at once on the room that has not been left yet.
                         co_await WaitOut([&] {
                             return state() == eQuovaraStates::Reconnection ? QString()
                                                                            : "The state is " + NameOf(state());
                         });
                         co_await BackInARoom(call);
                     });

const Command back("back-in-room", ": wait until the app is back in a room and still, and answer the room",
                   BackInARoom);

}  // namespace
}  // namespace driver

#include "SessionCommands.moc"
