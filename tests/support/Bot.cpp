/*
 * Drives game clients from the test's own thread. The handlers subscribed in the first constructor
 * leave what the server sends in fields such as inbox, peers, echoes and joinResult, and the
 * methods that wait test those fields through WaitUntil. Each wait processes the events of all
 * registered bots, so one bot's wait keeps the others going. A flag or counter is reset before the
 * request that sets it, or an old result would end the wait.
 */
#include "support/Bot.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QUuid>

namespace support {

using namespace platform;
using namespace protocol;
using namespace std::chrono_literals;

namespace {

// Those past the zone login, for WaitUntil to serve. The destructor takes a bot off, so no dead
// one is touched.
QList<Bot*> allBots;

}  // namespace

Bot::Bot(const Backend& backend, const Device& device) {
    storeKeys.region = backend.Setting("store/region").toLatin1();
    client.onConnectionLost.Subscribe(this, [this](const auto& event) { lostReason = event.reason; });
    client.onRoomJoin.Subscribe(this, [this](const auto&) {
        peers.clear();
        joinResult = true;
    });
    client.onRoomJoinError.Subscribe(this, [this](const auto&) { joinResult = false; });
    client.onExtensionResponse.Subscribe(this, [this](const ExtensionResponseEvent& event) {
        // A copy stays here for Body, while the inbox entry still answers the Await in Request.
        if (event.cmd == Packet::PACKET_CHARACTER) character = event.params;
        inbox.append(event);
    });
    client.onPublicMessage.Subscribe(this, [this](const auto& event) { heard.append(event); });
    client.onUserVariablesUpdate.Subscribe(this, [this](const auto& event) { echoes += event.user->isItMe; });
    client.onProximityListUpdate.Subscribe(this, [this](const ProximityListEvent& event) {
        peers.append(event.addedUsers);
        for (const UserPtr& user : event.removedUsers) peers.removeOne(user);
    });
    const QString name = device.id.isEmpty() ? QUuid::createUuid().toString(QUuid::Id128) : device.id;
    // The name and zone are captured by value, because this handler outlives the constructor's
    // locals.
    client.onConnection.Subscribe(this, [this, name, zone = backend.Setting("game/zone")](const auto&) {  //
        client.Login(name, zone);
    });

    stepTimer.setTimerType(Qt::PreciseTimer);
    stepTimer.callOnTimeout([this] { Step(); });
    stepTimer.start(fixedStep);

    client.Connect(backend.Setting("game/host"), backend.Setting("game/port").toUShort());
    WaitUntil(
        [this] {
            // WaitUntil does not serve this bot yet, as it joins allBots only after the login.
            client.ProcessEvents();
            return client.MySelf() != nullptr;
        },
        "the zone login");
    allBots.append(this);
}

std::unique_ptr<Bot> Bot::Guest(const Backend& backend, const QString& device) {
    return std::unique_ptr<Bot>(new Bot(backend, Device{device}));
}

// The delegated constructor has finished when SignIn runs, so if SignIn throws, the destructor
// still runs and takes the bot off allBots.
Bot::Bot(const Backend& backend, const MemberKey& member) : Bot(backend, Device{}) { SignIn(member.accessKey); }

Bot::Bot(const Backend& backend, const QString& name, const QStringList& options)
    : Bot(backend, backend.AddMember(name, options)) {}

Bot::~Bot() { allBots.removeOne(this); }

void Bot::WaitUntil(const std::function<bool()>& condition, const QString& what) {
    const QDeadlineTimer deadline(30s);
    QTimer wakeUp;
    // Wakes the blocking processEvents below even when nothing else happens, so that the condition
    // and the deadline are tested again.
    wakeUp.start(fixedStep);
    for (;;) {
        for (Bot* bot : std::as_const(allBots)) bot->client.ProcessEvents();
        if (condition()) return;
        if (deadline.hasExpired()) throw std::runtime_error("waited in vain for " + what.toStdString());
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

void Bot::Step() {
    client.ProcessEvents();
    if (walk) client.SetUserVariables(walk->Step());
}

void Bot::SignIn(const QString& accessKey) {
    Send(Packet::PACKET_LOGIN_ACCESSKEY, Object().PutText(Flag::FLAG_ACCESS_KEY, accessKey));
    const Object signedIn = Await(Packet::PACKET_LOGIN_SUCCESS);
    midx = signedIn.GetLong(Flag::FLAG_USER_MIDX);
    storeKeys.accessKey = signedIn.GetText(Flag::FLAG_STORE_ACCESS_KEY).toLatin1();
    storeKeys.secretKey = signedIn.GetText(Flag::FLAG_STORE_SECRET_KEY).toLatin1();
    Request(Packet::PACKET_CHARACTER);
}

bool Bot::Join(const QString& room) {
    joinResult.reset();
    if (client.LastJoinedRoom()) client.LeaveRoom();
    client.JoinRoom(room);
    WaitUntil([this] { return joinResult.has_value(); }, "the answer to joining " + room);
    return joinResult == true;
}

Object Bot::Body() const { return BodyOf(character); }

void Bot::Appear(Position position, double heading) {
    echoes = 0;
    client.SetUserVariables(
        Pose(position, heading).PutObject(UserVariable::body, Body()).PutInt(UserVariable::action, 0));
    WaitUntil([this] { return echoes > 0; }, "the echo of the own variables");
}

void Bot::Enter(const QString& room, Position position) {
    if (!Join(room)) throw std::runtime_error("cannot join " + room.toStdString());
    Appear(position);
}

void Bot::MoveTo(Position position, double heading) { client.SetUserVariables(Pose(position, heading)); }

void Bot::WalkInCircle(Position centre, double radius, int action) {
    SetAction(action);
    walk = CircleWalk{centre, radius, static_cast<double>(midx)};
}

void Bot::StopWalking() {
    walk.reset();
    SetAction(0);
}

void Bot::SetAction(int action) { client.SetUserVariables(Object().PutInt(UserVariable::action, action)); }

void Bot::Say(const QString& text) { client.SendPublicMessage(text); }

void Bot::Send(const QString& command, Object params) {
    client.SendExtension(Packet::Ext, params.PutText(Flag::FLAG_COMMAND, command), client.LastJoinedRoom());
}

Object Bot::Await(const QString& command) {
    // Searched afresh at each use, because the inbox grows during the wait. With A, B, A in it,
    // awaiting A takes index 0, and the next time index 1.
    const auto find = [&] { return std::ranges::find(inbox, command, &ExtensionResponseEvent::cmd) - inbox.begin(); };
    // A lost connection ends the wait early, but a reply that came before the loss is still
    // returned.
    WaitUntil([&] { return find() < inbox.size() || !lostReason.isEmpty(); }, command);
    if (find() == inbox.size())
        throw std::runtime_error(("lost the connection before " + command + ": " + lostReason).toStdString());
    return inbox.takeAt(find()).params;
}

Object Bot::Request(const QString& command, const Object& params) {
    Send(command, params);
    // Await takes the oldest, so this is the answer to this request only if no earlier message of
    // that name is left in the inbox.
    return Await(command);
}

void Bot::Sync() {
    Send(Packet::PACKET_PING);
    Await(Packet::PACKET_PONG);
}

UserPtr Bot::Peer(const QString& name) const {
    // The list holds those whom proximity updates have added since the last join and not removed
    // again.
    const auto found = std::ranges::find(peers, name, &User::name);
    return found == peers.end() ? nullptr : *found;
}

}  // namespace support
