/*
 * Measures how long a private message takes to return to its sender and to reach its recipient
 * while pairs of other bots keep writing, and prints the 99th percentile as a multiple of a
 * PING's. A timer drives the writers from the same event loop that takes the samples, so every
 * wait has to keep that loop running. Alice and Bobby exchange the measured messages, one at a
 * time, and their inboxes are emptied between samples.
 */
#include "support/Bot.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <cstdio>

using namespace protocol;
using namespace support;
using namespace std::chrono_literals;

namespace {

constexpr int defaultWriters = 100;
// Each sample gives two message times, the echo's and the push's, but one PING time: 2,000 values
// against 1,000.
constexpr int samples = 1000;
/// The others write a thousand messages a second together, one after another.
constexpr auto writerGap = 1ms;
constexpr auto sampleGap = 10ms;

// Sorts its own copy, so the caller's order is kept. For 2,000 values and 99 percent the index is
// 1980, the 20th largest. An empty list makes `at` throw.
double Percentile(std::vector<double> values, int percent) {
    std::ranges::sort(values);
    return values.at(values.size() * percent / 100);
}

// Runs an event loop instead of sleeping, so that the writers' timer and the sockets go on working
// meanwhile.
void Pause(std::chrono::milliseconds gap) {
    QEventLoop loop;
    QTimer::singleShot(gap, &loop, &QEventLoop::quit);
    loop.exec();
}

Object Message(const Bot& to, const QString& text) {
    return Object()
        .PutLong(Flag::FLAG_USER_MIDX, to.midx)
        .PutText(Flag::FLAG_CHAT_MESSAGE, R"({"text":")" + text + R"("})");
}

bool HasMessage(const Bot& bot) {
    return std::ranges::any_of(bot.inbox,
                               [](const auto& event) { return event.cmd == Packet::PACKET_PRIVATECHAT_MESSAGE; });
}

void Measure(int writerCount) {
    // Partners are found by flipping the lowest bit of the index: 0 with 1, 2 with 3. With three
    // writers, the last would look for a partner at index 3, past the end.
    if (writerCount % 2) throw std::runtime_error("the writers write in pairs");
    const Backend backend;
    Bot alice(backend, "Alice");
    Bot bobby(backend, "Bobby");
    bobby.Enter("Lobby");
    backend.Admin({"friend", "Alice", "Bobby"});
    std::vector<std::unique_ptr<Bot>> writers;
    for (int i = 0; i < writerCount; ++i) {
        writers.push_back(std::make_unique<Bot>(backend, QString("Writer%1").arg(i)));
        // Runs at the second of each pair, when both exist.
        if (i % 2) backend.Admin({"friend", QString("Writer%1").arg(i - 1), QString("Writer%1").arg(i)});
    }

    int next = 0;
    QTimer writing;
    writing.setTimerType(Qt::PreciseTimer);
    writing.callOnTimeout([&] {
        Bot& writer = *writers[next];
        // Nobody reads the writers' inboxes; emptying them here keeps them from growing all
        // through the run.
        writer.inbox.clear();
        writer.Send(Packet::PACKET_PRIVATECHAT_MESSAGE, Message(*writers[next ^ 1], "busy"));
        // With 100 writers and a message each millisecond, every writer's turn comes round after
        // about 100 ms.
        next = (next + 1) % writerCount;
    });
    // With no writers the callback would index an empty list and divide by zero, so the timer
    // stays off.
    if (writerCount) writing.start(writerGap);
    // Lets the writers get going before the first sample.
    Pause(1s);

    // From sending to the echo and to the push, each as the bots take them; and a PING's round trip the same way.
    QElapsedTimer clock;
    std::vector<double> messageMs;
    std::vector<double> pingMs;
    const auto sinceStart = [&] { return static_cast<double>(clock.nsecsElapsed()) / 1e6; };
    for (int i = 0; i < samples; ++i) {
        // Restarts the clock, so sinceStart counts from this send.
        clock.start();
        alice.Send(Packet::PACKET_PRIVATECHAT_MESSAGE, Message(bobby, QString::number(i)));
        std::optional<double> echo;
        std::optional<double> push;
        Bot::WaitUntil(
            [&] {
                // Either may come first. Each time is set once, at the first check that finds the
                // message, and later checks leave it alone.
                if (!echo && HasMessage(alice)) echo = sinceStart();
                if (!push && HasMessage(bobby)) push = sinceStart();
                return echo && push;
            },
            "a message");
        // A message left here would satisfy the next sample's condition at once.
        alice.inbox.clear();
        bobby.inbox.clear();
        messageMs.push_back(*echo);
        messageMs.push_back(*push);

        clock.start();
        alice.Send(Packet::PACKET_PING);
        alice.Await(Packet::PACKET_PONG);
        pingMs.push_back(sinceStart());
        Pause(sampleGap);
    }
    writing.stop();

    const double messageP99 = Percentile(messageMs, 99);
    const double pingP99 = Percentile(pingMs, 99);
    std::fprintf(stderr, "  # %d writing; p50 %.2f ms to the echo and push, %.2f for a PING; p99 %.2f and %.2f\n",
                 writerCount, Percentile(messageMs, 50), Percentile(pingMs, 50), messageP99, pingP99);
    // Above 1, a message is slower than a PING at the 99th percentile.
    std::printf("dm_push_p99_ratio %.2f\n", messageP99 / pingP99);
}

}  // namespace

/// `dm_bench [WRITERS]`: the time a direct message takes to come back to its sender and reach its recipient while 100
/// others, by default, write to each other, against a PING's round trip in the same run.
int main(int argc, char* argv[]) {
    const QCoreApplication application(argc, argv);
    try {
        Measure(argc > 1 ? std::stoi(argv[1]) : defaultWriters);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "dm_bench: %s\n", error.what());
        return 1;
    }
}
