#pragma once

#include "platform/gameclient/GameClient.h"
#include "protocol/Commands.h"
#include "protocol/SignatureV4.h"
#include "support/Backend.h"
#include "support/Presence.h"

#include <QTimer>

namespace support {

/// A user without a window. Bots live while the thread's event loop runs or one of them waits.
/// A wait that is not over within half a minute throws std::runtime_error.
class Bot {
public:
    /// Connected and logged in to the zone, but not signed in. A device id is made up unless one is given.
    static std::unique_ptr<Bot> Guest(const Backend& backend, const QString& device = {});

    /// Signed in as a new member who is past sign-up. The options are those of Backend::AddMember.
    Bot(const Backend& backend, const QString& name, const QStringList& options = {});
    /// Signed in as an existing member.
    Bot(const Backend& backend, const MemberKey& member);
    ~Bot();
    Q_DISABLE_COPY_MOVE(Bot)

    void SignIn(const QString& accessKey);
    /// Leaves any room and joins this one. False when refused.
    bool Join(const QString& room);
    /// Publishes all six variables, as the app does on entering a room, and waits for their echo.
    void Appear(Position position, double heading = 180);
    /// Join and Appear.
    void Enter(const QString& room, Position position = {0, 0, 0});
    void MoveTo(Position position, double heading = 180);
    /// Walks round `centre`, publishing every 20 ms, until StopWalking. `action` is the walk's animation id.
    void WalkInCircle(Position centre, double radius, int action);
    void StopWalking();
    void SetAction(int action);
    void Say(const QString& text);
    /// The "body" variable that describes this member's character.
    protocol::Object Body() const;

    void Send(const QString& command, protocol::Object params = {});
    /// Takes the oldest reply or push of this name that has not been taken, waiting for one if need be.
    protocol::Object Await(const QString& command);
    /// Send, then Await the same name.
    protocol::Object Request(const QString& command, const protocol::Object& params = {});
    /// Returns once the server has handled all that this bot has sent, and the bot all that came before the answer.
    void Sync();

    /// The user in range who has this character name, if any.
    platform::UserPtr Peer(const QString& name) const;

    /// Keeps all bots and the event loop going until `condition` holds.
    static void WaitUntil(const std::function<bool()>& condition, const QString& what = "a condition");

    platform::GameClient client;
    qint64 midx = 0;
    /// The picture store's key pair that the last sign-in gave.
    protocol::StoreCredentials storeKeys;
    /// The last character reply.
    protocol::Object character;
    /// Replies and pushes that have not been taken.
    QList<platform::ExtensionResponseEvent> inbox;
    QList<platform::PublicMessageEvent> heard;
    QList<platform::UserPtr> peers;
    /// Why the connection ended; empty until then.
    QString lostReason;

private:
    struct Device {
        QString id;
    };

    Bot(const Backend& backend, const Device& device);
    void Step();

    QTimer stepTimer;
    std::optional<CircleWalk> walk;
    std::optional<bool> joinResult;
    int echoes = 0;
};

}  // namespace support
