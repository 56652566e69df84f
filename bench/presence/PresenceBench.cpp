#include "support/Crowd.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>

#include <cstdio>
#include <ctime>

using namespace support;
using namespace std::chrono_literals;

namespace {

constexpr int defaultWalkers = 100;
constexpr auto duration = 10s;
/// A slow walker's share of what a crowd of 200 sends it.
constexpr qint64 slowReadLimit = 100'000;

double CpuSeconds(qint64 process) {
    clockid_t clock{};
    timespec time{};
    if (clock_getcpuclockid(static_cast<pid_t>(process), &clock) != 0 || clock_gettime(clock, &time) != 0)
        throw std::runtime_error("cannot read the backend's CPU time");
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

void Measure(int argc, char* argv[]) {
    const int walkers = argc > 1 ? std::stoi(argv[1]) : defaultWalkers;
    const int slow = argc > 2 ? std::stoi(argv[2]) : 0;
    const Backend backend;
    Crowd crowd(backend, "Lobby", 1);
    for (int i = 0; i < walkers; ++i)
        crowd.Add({}, 5, i < walkers - slow ? std::nullopt : std::optional(slowReadLimit));
    Bot sender(backend, "Sender");
    Bot receiver(backend, "Receiver");
    sender.Enter("Lobby");
    receiver.Enter("Lobby");

    // The sender publishes the time as its x, out of step with the receiver, which takes its events every fixed step.
    QElapsedTimer clock;
    clock.start();
    const auto seconds = [&] { return static_cast<double>(clock.nsecsElapsed()) / 1e9; };
    QTimer sendTimer;
    sendTimer.setTimerType(Qt::PreciseTimer);
    sendTimer.callOnTimeout([&] { sender.MoveTo({seconds(), 0, 0}); });
    sendTimer.start(fixedStep - 3ms);

    std::vector<double> delays;
    qint64 updates = 0;
    receiver.client.onUserVariablesUpdate.Subscribe(&delays, [&](const platform::UserVariablesEvent& event) {
        ++updates;
        if (event.user->name == "Sender") delays.push_back(seconds() - event.user->variables.GetDouble("x"));
    });

    const double cpuBefore = CpuSeconds(backend.ProcessId());
    QEventLoop loop;
    QTimer::singleShot(duration, &loop, &QEventLoop::quit);
    loop.exec();

    std::ranges::sort(delays);
    std::printf("backend_core_share %.2f\n", (CpuSeconds(backend.ProcessId()) - cpuBefore) / seconds());
    std::printf("presence_steps_p99 %.2f\n", delays.at(delays.size() * 99 / 100) * 1s / fixedStep);
    // Well under 5,000 means that the machine could not keep the crowd walking, and the figures flatter.
    std::printf("presence_updates_per_s %.0f\n", static_cast<double>(updates) / seconds());
    std::printf("backend_rss_mb %.0f\n", backend.MemoryMb("VmRSS"));
    std::printf("backend_peak_rss_mb %.0f\n", backend.MemoryMb("VmHWM"));
}

}  // namespace

/// `presence_bench [WALKERS [SLOW]]`: 100 walkers by default, and the last SLOW of them, none by default, read slowly.
int main(int argc, char* argv[]) {
    const QCoreApplication application(argc, argv);
    try {
        Measure(argc, argv);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "presence_bench: %s\n", error.what());
        return 1;
    }
}
