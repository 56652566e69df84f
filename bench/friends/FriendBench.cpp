/*
 * Times friend requests from one asker to 100 targets, each on its own socket, and prints the 99th
 * percentile of their arrival as a multiple of a PING's. Messages are decoded as the socket
 * reports them and handed to a replaceable callback, which is where the moment of arrival is
 * taken. Everything runs one step after another: request, push, PING, withdrawal. The callbacks
 * refer to locals of whoever set them, so they are removed before those locals end.
 */
#include "protocol/Message.h"
#include "support/Bot.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpSocket>

#include <cstdio>
#include <stdexcept>

using namespace protocol;
using namespace support;

namespace {

constexpr int members = 100;
constexpr int rounds = 3;

/// A signed-in member on a connection of its own that notes the moment each message arrives, without waiting for a
/// step of a loop: the figures are the server's and the network's.
struct Member {
    QTcpSocket socket;
    FrameReader frames;
    qint64 midx = 0;
    // Called for each message decoded, or skipped while empty. There is one slot only: Await
    // replaces whatever was set and leaves it empty.
    std::function<void(const Object&)> onMessage;

    Member(const Backend& backend, const QString& name) {
        socket.connectToHost(backend.Setting("game/host"), backend.Setting("game/port").toUShort());
        if (!socket.waitForConnected()) throw std::runtime_error("cannot connect to the backend");
        socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
        QObject::connect(&socket, &QTcpSocket::readyRead, [this] { Read(); });
        // The constructor returns only after the login's success has been read, so midx is set for
        // anyone who uses a finished Member.
        Await([&] { Send(MakeMessage(Op::Login).PutText(Field::name, name).PutText(Field::zone, "Quovara")); },
              Packet::PACKET_LOGIN_SUCCESS,
              [&] {
                  Request(Packet::PACKET_LOGIN_ACCESSKEY,
                          Object().PutText(Flag::FLAG_ACCESS_KEY, backend.AddMember(name).accessKey));
              });
    }

    void Send(const Object& message) {
        socket.write(EncodeFrame(message));
        socket.flush();
    }
    void Request(const QString& command, Object params = {}) {
        Send(MakeMessage(Op::ExtensionRequest).PutObject(Field::params, params.PutText(Flag::FLAG_COMMAND, command)));
    }
    void Read() {
        frames.Append(socket.readAll());
        // One read may hold several messages, so it goes on until no whole one is left.
        while (const std::optional<Object> message = frames.Next()) {
            // Stored before onMessage is called, so that whoever waits for this message already
            // finds midx set.
            if (OpOf(message.value()) == Op::ExtensionResponse &&
                message->GetText(Field::command) == Packet::PACKET_LOGIN_SUCCESS)
                midx = message->GetObject(Field::params).GetLong(Flag::FLAG_USER_MIDX);
            if (onMessage) onMessage(*message);
        }
    }
    /// Does `first`, then `then` once logged in, and waits for the command's answer.
    void Await(const std::function<void()>& first, const QString& command, const std::function<void()>& then = {}) {
        // The callback below holds references to both flags, hence its removal at the end.
        bool isLoggedIn = false, isAnswered = false;
        // Set before `first` sends anything, so the answer cannot slip by. The flags stay true
        // once set, whatever messages follow.
        onMessage = [&](const Object& message) {
            isLoggedIn = isLoggedIn || OpOf(message) == Op::LoggedIn;
            isAnswered = isAnswered || message.GetText(Field::command) == command;
        };
        first();
        // Without a second step no login is awaited; that is how the PING and the withdrawal use
        // it.
        if (then) {
            Bot::WaitUntil([&] { return isLoggedIn; }, "a login");
            then();
        }
        Bot::WaitUntil([&] { return isAnswered; }, "an answer to " + command);
        onMessage = {};
    }
};

double Percentile(std::vector<double> values, int percent) {
    std::ranges::sort(values);
    // For 300 values and 99 percent the index is 297, the third largest. The limit matters at 100
    // percent, where 300 would be past the end. An empty list still makes `at` throw.
    return values.at(std::min(values.size() - 1, values.size() * percent / 100));
}

}  // namespace

/// How long a friend request takes to reach its target, against a PING's round trip, with 100 members online. Each
/// target is asked, then the request is withdrawn, three times over: 300 samples of each.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    try {
        const Backend backend;
        Member asker(backend, "Asker");
        std::vector<std::unique_ptr<Member>> targets;
        for (int i = 0; i < members; ++i)
            targets.push_back(std::make_unique<Member>(backend, QString("Target%1").arg(i)));

        QElapsedTimer clock;
        // Started once and never restarted: each sample is the difference between two readings, in
        // nanoseconds, divided by a million to give milliseconds.
        clock.start();
        std::vector<double> pushMs;
        std::vector<double> pingMs;
        std::vector<double> answerMs;
        for (int round = 0; round < rounds; ++round) {
            for (const auto& target : targets) {
                // Declared ahead of the callbacks, which refer to it, and set just before the
                // request goes out.
                qint64 sent = 0;
                bool arrived = false;
                target->onMessage = [&](const Object& message) {
                    // Other messages may reach the target meanwhile; only the push of a request
                    // ends the sample.
                    if (message.GetText(Field::command) != Packet::PACKET_LIST_REQUEST_FRIEND) return;
                    pushMs.push_back(static_cast<double>(clock.nsecsElapsed() - sent) / 1e6);
                    arrived = true;
                };
                // The asker's own answer is timed only if it comes before the wait for the push is
                // over, as the callback is removed right after. So answerMs may hold fewer values
                // than pushMs.
                asker.onMessage = [&](const Object& message) {
                    if (message.GetText(Field::command) == Packet::PACKET_REQUEST_FRIEND)
                        answerMs.push_back(static_cast<double>(clock.nsecsElapsed() - sent) / 1e6);
                };
                sent = clock.nsecsElapsed();
                asker.Request(Packet::PACKET_REQUEST_FRIEND, Object().PutLong(Flag::FLAG_USER_TO_MIDX, target->midx));
                Bot::WaitUntil([&] { return arrived; }, "the push of a request");
                // `sent` and `arrived` end with this pass of the loop, and a later message must
                // not reach them.
                target->onMessage = {};
                asker.onMessage = {};

                // Taken after the push has arrived, so the PING does not compete with the request
                // being measured.
                const qint64 pinged = clock.nsecsElapsed();
                asker.Await([&] { asker.Request(Packet::PACKET_PING); }, Packet::PACKET_PONG);
                pingMs.push_back(static_cast<double>(clock.nsecsElapsed() - pinged) / 1e6);
                // Withdraws the request and waits for the answer, so that none is pending when the
                // next round asks the same target again. This falls outside both timings.
                asker.Await(
                    [&] {
                        asker.Request(Packet::PACKET_FRIEND_RQUEST_CANCEL,
                                      Object()
                                          .PutLong(Flag::FLAG_USER_FROM_MIDX, asker.midx)
                                          .PutLong(Flag::FLAG_USER_TO_MIDX, target->midx));
                    },
                    Packet::PACKET_FRIEND_RQUEST_CANCEL);
            }
        }
        const double push = Percentile(pushMs, 99), ping = Percentile(pingMs, 99);
        std::fprintf(stderr, "  # %zu requests; p50 %.3f ms to the push, %.3f for a PING; p99 %.3f and %.3f\n",
                     pushMs.size(), Percentile(pushMs, 50), Percentile(pingMs, 50), push, ping);
        // Percentile would throw on an empty list.
        if (!answerMs.empty())
            std::fprintf(stderr, "  # the asker's answer: p50 %.3f ms, p99 %.3f\n", Percentile(answerMs, 50),
                         Percentile(answerMs, 99));
        // Above 1, the push of a request takes longer than a PING's round trip at the 99th
        // percentile.
        std::printf("friend_push_p99_ratio %.2f\n", push / ping);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "friend_bench: %s\n", error.what());
        return 1;
    }
}
