/*
 * Compares how long a chat message takes to reach a crowd in a chat party with how long it takes
 * to reach the same crowd in the lobby. One sender writes the current clock value into each
 * message, and each listener subtracts that stamp from the same clock on arrival, which works
 * because they all live in one process. Each round moves the sender and the listeners to the lobby
 * and then to the party, and the joins have to be finished before listening starts. The run fails
 * if the number of arrivals is not exactly the expected one.
 */
#include "protocol/Message.h"
#include "support/Bot.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTcpSocket>

#include <cstdio>

using namespace protocol;
using namespace support;
using namespace std::chrono_literals;

namespace {

constexpr int defaultListeners = 100;
constexpr int rounds = 3;
// At 5 ms a message a phase takes about a second, plus the wait for stragglers.
constexpr int messagesPerPhase = 200;
constexpr auto messageGap = 5ms;

/// A member on a connection of its own that notes, as the bytes arrive, how long after its sending each timed message
/// came. Unlike a bot it does not wait for a step of the loop, so the figures are the server's and the network's.
struct Listener {
    QTcpSocket socket;
    FrameReader frames;
    std::function<void(const Object&)> onMessage;

    Listener(const Backend& backend, const QString& name) {
        socket.connectToHost(backend.Setting("game/host"), backend.Setting("game/port").toUShort());
        if (!socket.waitForConnected()) throw std::runtime_error("cannot connect to the backend");
        socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
        QObject::connect(&socket, &QTcpSocket::readyRead, [this] { Read(); });
        Ask(MakeMessage(Op::Login).PutText(Field::name, name).PutText(Field::zone, backend.Setting("game/zone")),
            Op::LoggedIn);
        Request(Packet::PACKET_LOGIN_ACCESSKEY,
                Object().PutText(Flag::FLAG_ACCESS_KEY, backend.AddMember(name, {"--star", "3"}).accessKey),
                Packet::PACKET_LOGIN_SUCCESS);
    }

    void Send(const Object& message) {
        socket.write(EncodeFrame(message));
        socket.flush();
    }

    void Read() {
        frames.Append(socket.readAll());
        while (const std::optional<Object> message = frames.Next()) {
            // With no handler set, messages are still decoded and then dropped.
            if (onMessage) onMessage(*message);
        }
    }

    Object Ask(const Object& request, Op answer, const QString& command = {}) {
        std::optional<Object> reply;
        // Replaces whatever handler was set, and is cleared again below because it refers to the
        // local reply. A listener must therefore finish its joins before listen sets the timing
        // handler.
        onMessage = [&](const Object& message) {
            // A refused join counts as an answer too, so it ends the wait and throws below instead
            // of leaving the caller waiting for a join that never comes.
            const bool isAnswer =
                OpOf(message) == answer || (answer == Op::RoomJoined && OpOf(message) == Op::RoomJoinError);
            if (isAnswer && (command.isEmpty() || message.GetText(Field::command) == command)) reply = message;
        };
        Send(request);
        Bot::WaitUntil([&] { return reply.has_value(); }, "an answer");
        onMessage = {};
        if (OpOf(*reply) == Op::RoomJoinError) throw std::runtime_error("a join was refused");
        return *reply;
    }

    Object Request(const QString& command, Object params, const QString& answer = {}) {
        params.PutText(Flag::FLAG_COMMAND, command);
        return Ask(MakeMessage(Op::ExtensionRequest).PutObject(Field::params, params), Op::ExtensionResponse,
                   answer.isEmpty() ? command : answer)
            .GetObject(Field::params);
    }

    qint32 Join(const QString& room) {
        return Ask(MakeMessage(Op::JoinRoom).PutText(Field::name, room), Op::RoomJoined).GetInt(Field::id);
    }

    /// Enters the party as the app does: the request, then the join that it admits.
    qint32 EnterParty(const QString& id) {
        // Any result other than 0 is a refusal; the join is tried only after a 0.
        if (Request(Packet::PACKET_STAR_CHAT_ENTER, Object().PutText(Flag::FLAG_UID, id)).GetInt(Flag::FLAG_RESULT))
            throw std::runtime_error("an enter was refused");
        return Join(id);
    }
};

// Sorts a copy: 60,000 delays at 99 percent give index 59,400. An empty vector makes at() throw.
double Percentile(std::vector<double> values, int percent) {
    std::ranges::sort(values);
    return values.at(values.size() * percent / 100);
}

void Measure(int listenerCount) {
    const Backend backend;
    // The keeper holds the party open while the others are in the lobby; the sender talks in both.
    Listener keeper(backend, "Keeper");
    backend.Admin({"role", "Keeper", "ambassador"});
    const QString party =
        keeper.Request(Packet::PACKET_STAR_CHAT_CREATE, Object().PutText(Flag::FLAG_CHAT_TITLE, "Fan-out"))
            .GetText(Flag::FLAG_UID);
    keeper.Join(party);
    Listener sender(backend, "Sender");
    // The readyRead handler keeps the listener's this, so a listener must stay at one address; the
    // pointers let the vector grow.
    std::vector<std::unique_ptr<Listener>> listeners;
    for (int i = 0; i < listenerCount; ++i)
        listeners.push_back(std::make_unique<Listener>(backend, QString("Listener%1").arg(i)));

    QElapsedTimer clock;
    clock.start();
    std::vector<double> lobbyMs;
    std::vector<double> partyMs;
    const auto listen = [&](std::vector<double>& delays) {
        for (const auto& listener : listeners) {
            listener->onMessage = [&](const Object& message) {
                QString stamp;
                if (OpOf(message) == Op::PublicMessage) stamp = message.GetText(Field::text);
                const Object params = message.GetObject(Field::params);
                // Party chat arrives as JSON in an extension response. Splitting {"text":"123"} at
                // its quotes gives {, text, :, 123 and }, so part 3, counted from 0, is the stamp.
                if (OpOf(message) == Op::ExtensionResponse && message.GetText(Field::command) == Packet::PACKET_CHAT)
                    stamp = params.GetText(Flag::FLAG_CHAT_MESSAGE).section('"', 3, 3);
                // Other traffic leaves the stamp empty and is skipped. A stamp of 5,000,000 ns
                // read at 7,500,000 gives 2.5 ms.
                if (!stamp.isEmpty())
                    delays.push_back(static_cast<double>(clock.nsecsElapsed() - stamp.toLongLong()) / 1e6);
            };
        }
    };
    const auto talk = [&](qint32 room, bool isParty) {
        for (int i = 0; i < messagesPerPhase; ++i) {
            const QString stamp = QString::number(clock.nsecsElapsed());
            if (isParty) {
                const Object params = Object()
                                          .PutText(Flag::FLAG_COMMAND, Packet::PACKET_CHAT)
                                          .PutText(Flag::FLAG_CHAT_MESSAGE, R"({"text":")" + stamp + R"("})");
                sender.Send(
                    MakeMessage(Op::ExtensionRequest).PutInt(Field::room, room).PutObject(Field::params, params));
            } else {
                sender.Send(MakeMessage(Op::SendPublicMessage).PutInt(Field::room, room).PutText(Field::text, stamp));
            }
            // The gap runs an event loop, not a sleep, so that the listeners' sockets are read
            // while the sender waits; a sleep would add to the delays.
            QEventLoop loop;
            QTimer::singleShot(messageGap, &loop, &QEventLoop::quit);
            loop.exec();
        }
        // What is still on its way.
        QEventLoop loop;
        QTimer::singleShot(500ms, &loop, &QEventLoop::quit);
        loop.exec();
    };

    // Taking lobby and party in turn lets both meet similar conditions of the machine.
    for (int round = 0; round < rounds; ++round) {
        const qint32 lobby = sender.Join("Lobby");
        for (const auto& listener : listeners) listener->Join("Lobby");
        listen(lobbyMs);
        talk(lobby, false);

        const qint32 room = sender.EnterParty(party);
        for (const auto& listener : listeners) listener->EnterParty(party);
        listen(partyMs);
        talk(room, true);
    }

    // The defaults give 3 * 200 * 100 = 60,000 arrivals for each place; a lost message or a
    // doubled one changes the count.
    const auto expected = static_cast<size_t>(rounds * messagesPerPhase * listenerCount);
    if (lobbyMs.size() != expected || partyMs.size() != expected)
        throw std::runtime_error("some messages did not arrive");
    const double lobbyP99 = Percentile(lobbyMs, 99);
    const double partyP99 = Percentile(partyMs, 99);
    std::fprintf(stderr, "  # p50 %.2f ms in the lobby, %.2f in the party; p99 %.2f and %.2f\n",
                 Percentile(lobbyMs, 50), Percentile(partyMs, 50), lobbyP99, partyP99);
    // A p99 of 6 ms in the party against 4 ms in the lobby prints 1.50.
    std::printf("chat_fanout_ratio %.2f\n", partyP99 / lobbyP99);
}

}  // namespace

/// `chat_bench [LISTENERS]`: the time a message takes to reach everyone in a chat party, 100 by default, against the
/// same people hearing it in the lobby.
int main(int argc, char* argv[]) {
    const QCoreApplication application(argc, argv);
    try {
        Measure(argc > 1 ? std::stoi(argv[1]) : defaultListeners);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "chat_bench: %s\n", error.what());
        return 1;
    }
}
