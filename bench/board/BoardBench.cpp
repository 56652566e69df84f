/*
 * Measures how long a reply to a board post takes to reach the members viewing it, as a ratio to a
 * plain ping. A writer, a reader and a set of viewers connect to one backend; the writer posts,
 * the viewers open the post, and each round times one ping, times one reply and then deletes that
 * reply. Arrivals are stamped on the viewers' raw sockets and the messages decoded afterwards, so
 * decoding does not count towards the main figure. The ratio goes to standard output and the
 * details to standard error.
 */
#include "protocol/Message.h"
#include "support/Arrivals.h"
#include "support/Bot.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpSocket>

#include <cstdio>

using namespace protocol;
using namespace support;

namespace {

constexpr int defaultViewers = 50;
constexpr int rounds = 200;
/// The replies that the post holds throughout, each measured one being taken away again.
constexpr int thread = 20;

/// A member on a raw connection, which sees each answer and push as its bytes arrive, without a loop's step between.
class Viewer {
public:
    Viewer(const Backend& backend, const QString& name, const QStringList& options = {"--star", "3"}) {
        socket.connectToHost(backend.Setting("game/host"), backend.Setting("game/port").toUShort());
        if (!socket.waitForConnected()) throw std::runtime_error("cannot connect to the backend");
        // Turns off the batching of small writes, which could hold a short frame back and add to
        // the measured times.
        socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
        QObject::connect(&socket, &QTcpSocket::readyRead, [this] {
            frames.Append(socket.readAll());
            // One read can carry part of a frame or several, so the reader keeps the bytes and the
            // loop takes out whatever is complete.
            while (const std::optional<Object> message = frames.Next()) {
                if (OpOf(*message) != Op::ExtensionResponse) continue;
                const QString command = message->GetText(Field::command);
                // Stored before the callback runs, so that a handler, or a waiter that it
                // releases, finds the message in last.
                last[command] = message->GetObject(Field::params);
                heard(command);
            }
        });
        socket.write(EncodeFrame(
            MakeMessage(Op::Login).PutText(Field::name, name).PutText(Field::zone, backend.Setting("game/zone"))));
        Request(Packet::PACKET_LOGIN_ACCESSKEY,
                Object().PutText(Flag::FLAG_ACCESS_KEY, backend.AddMember(name, options).accessKey),
                Packet::PACKET_LOGIN_SUCCESS);
    }

    void Send(const QString& command, Object params) {
        params.PutText(Flag::FLAG_COMMAND, command);
        socket.write(EncodeFrame(MakeMessage(Op::ExtensionRequest).PutObject(Field::params, params)));
        // Sends the bytes now instead of when the event loop next runs, which matters when the
        // send is being timed.
        socket.flush();
    }

    /// Sends and waits for the answer or push of that name.
    void Request(const QString& command, const Object& params, const QString& answer = {}) {
        bool isAnswered = false;
        const QString awaited = answer.isEmpty() ? command : answer;
        // Takes the place of any handler set before. It refers to locals of this call, so it is
        // replaced by an empty one before the return.
        heard = [&](const QString& name) { isAnswered = isAnswered || name == awaited; };
        Send(command, params);
        Bot::WaitUntil([&] { return isAnswered; }, awaited);
        heard = [](const QString&) {};
    }

    qintptr Descriptor() const { return socket.socketDescriptor(); }

    std::function<void(const QString&)> heard = [](const QString&) {};
    /// The newest answer or push of each name.
    QHash<QString, Object> last;

private:
    QTcpSocket socket;
    FrameReader frames;
};

// Sorts a copy. With 200 values the 99th percentile is index 198, the second slowest; an empty
// vector makes at() throw.
double Percentile(std::vector<double> values, int percent) {
    std::ranges::sort(values);
    return values.at(values.size() * percent / 100);
}

void Measure(int viewerCount) {
    const Backend backend;
    Viewer writer(backend, "Writer");
    backend.Admin({"role", "Writer", "ambassador"});
    Bot reader(backend, "Reader", {"--star", "3"});
    const QString star = reader.character.GetText(Flag::FLAG_STAR_NAME);
    writer.Request(Packet::PACKET_NOTICE_BOARD_CREATE,
                   Object()
                       .PutText(Flag::FLAG_STAR_NAME, star)
                       .PutText(Flag::FLAG_CHAT_BOARD_COMMENT, R"({"comment":"Replies, please"})")
                       .PutInt(Flag::FLAG_CHAT_BOARD_NOTICE_SET, 1));
    const QString id = reader.Request(Packet::PACKET_NOTICE_BOARD_LIST, Object().PutText(Flag::FLAG_STAR_NAME, star))
                           .GetObjectArray(Flag::FLAG_CHAT_BOARD_LIST)
                           .value(0)
                           .GetText(Flag::FLAG_CHAT_BOARD_ID);
    if (id.isEmpty()) throw std::runtime_error("the post was not made");

    std::vector<std::unique_ptr<Viewer>> viewers;
    for (int i = 0; i < viewerCount; ++i) {
        viewers.push_back(std::make_unique<Viewer>(backend, QString("Viewer%1").arg(i)));
        // Waiting for the reply list makes sure that this viewer has the post open before a reply
        // is written.
        viewers.back()->Request(Packet::PACKET_NOTICE_BOARD_VIEW, Object().PutText(Flag::FLAG_CHAT_BOARD_ID, id),
                                Packet::PACKET_BOARD_REPLY_LIST);
    }

    const auto write = [&](const QString& text) {
        writer.Send(Packet::PACKET_BOARD_REPLY_WRITE,
                    Object().PutText(Flag::FLAG_CHAT_BOARD_ID, id).PutText(Flag::FLAG_CHAT_BOARD_REPLY, text));
    };
    for (int i = 0; i < thread; ++i) write(QString("Earlier reply %1").arg(i));
    writer.Request(Packet::PACKET_PING, {}, Packet::PACKET_PONG);
    std::vector<qintptr> connections;
    for (const auto& viewer : viewers) connections.push_back(viewer->Descriptor());

    QElapsedTimer clock;
    clock.start();
    std::vector<double> fanoutMs;
    std::vector<double> decodedMs;
    std::vector<double> firstMs;
    std::vector<double> lastMs;
    std::vector<double> pingMs;
    for (int round = 0; round < rounds; ++round) {
        // A round trip of the writer's, then one reply's way to every viewer.
        qint64 start = clock.nsecsElapsed();
        writer.Request(Packet::PACKET_PING, {}, Packet::PACKET_PONG);
        pingMs.push_back(static_cast<double>(clock.nsecsElapsed() - start) / 1e6);

        int heard = 0;
        QString stray;
        // The handlers are in place before the reply is sent, so no arrival goes uncounted. A
        // message of another kind is kept as a stray, since its bytes could have been stamped in
        // the reply's stead.
        for (const auto& viewer : viewers) {
            viewer->heard = [&](const QString& name) {
                if (name != Packet::PACKET_BOARD_REPLY_LIST) {
                    stray = name;
                    return;
                }
                ++heard;
                decodedMs.push_back(static_cast<double>(clock.nsecsElapsed() - start) / 1e6);
            };
        }
        // The handlers hold start by reference, so decodedMs counts from this moment and not from
        // the ping's.
        start = clock.nsecsElapsed();
        write(QString("Reply %1").arg(round));
        const std::vector<qint64> arrivals = StampArrivals(connections, clock);
        for (const qint64 arrived : arrivals) fanoutMs.push_back(static_cast<double>(arrived - start) / 1e6);
        // One value a round for the quickest viewer and one for the slowest, while fanoutMs takes
        // in every stamp.
        firstMs.push_back(static_cast<double>(std::ranges::min(arrivals) - start) / 1e6);
        lastMs.push_back(static_cast<double>(std::ranges::max(arrivals) - start) / 1e6);
        Bot::WaitUntil([&] { return heard == viewerCount; }, "the replies");
        // The stamps are of the first bytes to arrive, so they must have been the reply's.
        if (!stray.isEmpty()) throw std::runtime_error("a viewer heard " + stray.toStdString() + " with the reply");

        // Taken away again, unmeasured, so that the thread stays as long.
        Bot::WaitUntil([&] { return writer.last.contains(Packet::PACKET_BOARD_REPLY_WRITE); }, "the reply's id");
        // Taking the answer out makes the next round wait for its own, instead of finding this id
        // again.
        const QString reply =
            writer.last.take(Packet::PACKET_BOARD_REPLY_WRITE).GetText(Flag::FLAG_CHAT_BOARD_REPLY_ID);
        heard = 0;
        // The deletion also brings each viewer a new reply list. These are waited for too, or one
        // could be stamped as the next round's reply.
        for (const auto& viewer : viewers) {
            viewer->heard = [&](const QString& name) { heard += name == Packet::PACKET_BOARD_REPLY_LIST; };
        }
        writer.Request(Packet::PACKET_BOARD_REPLY_DELETE,
                       Object().PutText(Flag::FLAG_CHAT_BOARD_ID, id).PutText(Flag::FLAG_CHAT_BOARD_REPLY_ID, reply));
        Bot::WaitUntil([&] { return heard == viewerCount; }, "the deletion");
    }
    const double pingP99 = Percentile(pingMs, 99);
    const double fanoutP99 = Percentile(fanoutMs, 99);
    std::fprintf(stderr, "  # p50 %.2f ms for a ping, %.2f for a reply to reach a viewer; p99 %.2f and %.2f\n",
                 Percentile(pingMs, 50), Percentile(fanoutMs, 50), pingP99, fanoutP99);
    std::fprintf(stderr,
                 "  # at the first viewer p50 %.2f ms, at the last %.2f; decoded here in turn: p50 %.2f, p99 %.2f\n",
                 Percentile(firstMs, 50), Percentile(lastMs, 50), Percentile(decodedMs, 50), Percentile(decodedMs, 99));
    // A p99 of 3 ms for replies against 1.5 ms for pings prints 2.00.
    std::printf("reply_fanout_p99_ratio %.2f\n", fanoutP99 / pingP99);
}

}  // namespace

/// `board_bench [VIEWERS]`: the time a reply to a post takes to reach everyone viewing the post, 50 by default, against
/// a round trip of the writer's.
int main(int argc, char* argv[]) {
    const QCoreApplication application(argc, argv);
    try {
        // An argument that is no number makes std::stoi throw, which ends in the message and exit
        // code 1 below.
        Measure(argc > 1 ? std::stoi(argv[1]) : defaultViewers);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "board_bench: %s\n", error.what());
        return 1;
    }
}
