#include "protocol/Commands.h"
#include "protocol/Keys.h"
#include "protocol/Message.h"
#include "support/Arrivals.h"
#include "support/Bot.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpSocket>

#include <cstdio>

using namespace protocol;
using namespace support;
using namespace Flag;
using namespace Packet;

namespace {

constexpr int listeners = 100;
constexpr int rounds = 20;
constexpr char heardMessage[] = "a public message";

/// A member in the lobby on a raw connection, so that the bench can see when bytes reach it: read and decoded in turn
/// by this one process, the last listener's would wait for the decoding of the 99 before it.
class Listener {
public:
    Listener(const Backend& backend, const QString& name, const QElapsedTimer& clock) : clock(clock) {
        socket.connectToHost(backend.Setting("game/host"), backend.Setting("game/port").toUShort());
        if (!socket.waitForConnected()) throw std::runtime_error("cannot connect to the backend");
        socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
        QObject::connect(&socket, &QTcpSocket::readyRead, [this] { Read(); });
        Send(MakeMessage(Op::Login).PutText(Field::name, name).PutText(Field::zone, backend.Setting("game/zone")));
        Send(Request(PACKET_LOGIN_ACCESSKEY, Object().PutText(FLAG_ACCESS_KEY, backend.AddMember(name).accessKey)));
        Await(PACKET_LOGIN_SUCCESS);
        Send(Request(PACKET_CHARACTER, {}));
        const Object character = Await(PACKET_CHARACTER);
        // Enters as the app does: joins, then shows itself.
        Send(MakeMessage(Op::JoinRoom).PutText(Field::name, "Lobby"));
        Bot::WaitUntil([this] { return roomId.has_value(); }, "joining the lobby");
        Send(MakeMessage(Op::SetUserVariables)
                 .PutInt(Field::room, *roomId)
                 .PutObject(Field::variables, Pose({0, 0, 0}, 180)
                                                  .PutObject(UserVariable::body, BodyOf(character))
                                                  .PutInt(UserVariable::action, 0)));
    }

    qintptr Descriptor() const { return socket.socketDescriptor(); }

    /// What has come since the last Forget, in order: the command of each reply or push, heardMessage, or another
    /// operation's number.
    QStringList heard;
    qint64 lastReadAt = 0;
    void Forget() { heard.clear(); }

private:
    static Object Request(const QString& command, Object params) {
        return MakeMessage(Op::ExtensionRequest).PutObject(Field::params, params.PutText(FLAG_COMMAND, command));
    }

    void Send(const Object& message) {
        socket.write(EncodeFrame(message));
        socket.flush();
    }

    Object Await(const QString& command) {
        Bot::WaitUntil([&] { return replies.contains(command); }, command);
        return replies.take(command);
    }

    void Read() {
        lastReadAt = clock.nsecsElapsed();
        frames.Append(socket.readAll());
        while (const std::optional<Object> message = frames.Next()) {
            switch (OpOf(*message)) {
            case Op::RoomJoined: roomId = message->GetInt(Field::id); break;
            case Op::ExtensionResponse:
                replies.insert(message->GetText(Field::command), message->GetObject(Field::params));
                heard.append(message->GetText(Field::command));
                break;
            case Op::PublicMessage: heard.append(heardMessage); break;
            default: heard.append(QString("operation %1").arg(static_cast<int>(OpOf(*message))));
            }
        }
    }

    const QElapsedTimer& clock;
    QTcpSocket socket;
    FrameReader frames;
    std::optional<qint32> roomId;
    QHash<QString, Object> replies;
};

double P99(std::vector<double> values) {
    std::ranges::sort(values);
    return values.at(values.size() * 99 / 100);
}

/// The time from a redemption to its history at every member in the lobby, against that of a public message.
void Measure() {
    const Backend backend;
    backend.Admin({"shop-window", "-60", "86400", "-1", "3600"});
    backend.Admin({"vita", "Lunavelle", "1000000000"});
    Bot buyer(backend, "Buyer", {"--star", "2"});
    backend.Admin({"role", "Buyer", "ambassador"});
    buyer.Enter("Lobby");
    QElapsedTimer clock;
    clock.start();
    std::vector<std::unique_ptr<Listener>> crowd;
    for (int i = 0; i < listeners; ++i)
        crowd.push_back(std::make_unique<Listener>(backend, QString("Listener%1").arg(i), clock));
    // Until everyone has seen everyone appear, and nothing has arrived for a fifth of a second.
    Bot::WaitUntil(
        [&] {
            qint64 last = 0;
            for (const auto& listener : crowd) last = std::max(last, listener->lastReadAt);
            return clock.nsecsElapsed() - last > 200'000'000;
        },
        "the lobby to settle");
    std::vector<qintptr> connections;
    for (const auto& listener : crowd) connections.push_back(listener->Descriptor());

    /// Adds the time from the send to the arrival at each listener, in ms, to `into` unless it is null.
    const auto measure = [&](const std::function<void()>& send, const QString& awaited, std::vector<double>* into) {
        for (const auto& listener : crowd) listener->Forget();
        buyer.inbox.clear();
        const qint64 start = clock.nsecsElapsed();
        send();
        const std::vector<qint64> arrivals = StampArrivals(connections, clock);
        Bot::WaitUntil(
            [&] { return std::ranges::all_of(crowd, [](const auto& one) { return !one->heard.isEmpty(); }); }, awaited);
        for (std::size_t i = 0; i < crowd.size(); ++i) {
            // The stamps are of the first bytes to arrive, so they must have been these.
            if (crowd[i]->heard.first() != awaited)
                throw std::runtime_error("a listener heard " + crowd[i]->heard.first().toStdString() + " first");
            if (into) into->push_back(static_cast<double>(arrivals[i] - start) / 1e6);
        }
    };

    std::vector<double> history, chat;
    const auto purchase =
        Object().PutText(FLAG_DATA_VERSION, "1").PutLong(FLAG_CATALOGUE_ID, 1).PutText(FLAG_STAR_NAME, "");
    // The first round, which prepares the statements and reads the tables for the first time, is not counted.
    for (int round = -1; round < rounds; ++round) {
        const bool isCounted = round >= 0;
        measure([&] { buyer.Send(PACKET_FANDOMSHOP_PURCHASE, purchase); }, PACKET_PURCHASE_HISTORY_GLOBAL,
                isCounted ? &history : nullptr);
        measure([&] { buyer.Say(QString("round %1").arg(round)); }, heardMessage, isCounted ? &chat : nullptr);
    }
    std::fprintf(stderr, "history p99 %.2f ms, public message p99 %.2f ms, %d members, %d rounds\n", P99(history),
                 P99(chat), listeners, rounds);
    std::printf("history_push_p99_ratio %.2f\n", P99(history) / P99(chat));
}

}  // namespace

int main(int argc, char* argv[]) {
    const QCoreApplication application(argc, argv);
    try {
        Measure();
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "history_bench: %s\n", error.what());
        return 1;
    }
}
