#include <numeric>

#include "Bench.h"

TEST_F(Bench, Crowds) {
    App& app = InLobby();
    app.Do({"rate", "0"});
    for (const int count : {0, 20, 50, 100, 200}) {
        FillLobby(app, count);
        const Frames frames = Meter(app, 5);
        Report(QString("lobby_ms_%1").arg(count), Median(frames));
        if (count == 50 || count == 200) Report(QString("logic_ms_%1").arg(count), Median(frames, &Frame::logicMs));

        const auto irregular = std::ranges::count_if(frames, [](const Frame& frame) { return frame.steps != 1; });
        Note(QString("%1 frames, %2 of them not one step and one picture; logic %3 ms")
                 .arg(frames.size())
                 .arg(irregular)
                 .arg(Median(frames, &Frame::logicMs), 0, 'f', 2));
        app.Shot(QString("bench-%1").arg(count));
    }
}

// Into an empty lobby, where the median frame is shortest and every newcomer brings pictures that are not loaded yet.
TEST_F(Bench, Joining) {
    App& app = InLobby();
    app.Do({"rate", "0"});
    Pass(3);
    const Frames frames = Meter(app, [this] {
        for (int count = 1; count <= 10; ++count) {
            FillLobby(count);
            Pass(0.4);
        }
    });
    const Frame worst = std::ranges::max(frames, {}, &Frame::ms);
    Report("join_spike_ratio", worst.ms / Median(frames));
    Note(QString("worst %1 ms with %2 of logic, median %3").arg(worst.ms).arg(worst.logicMs).arg(Median(frames)));
}

TEST_F(Bench, Idling) {
    App& app = InLobby();
    const auto cores = [&app] {
        Pass(2);
        const double cpuMs = app.Do({"cpu"}).toDouble(), seconds = app.SecondsSinceLaunch();
        Pass(4);
        return (app.Do({"cpu"}).toDouble() - cpuMs) / 1000 / (app.SecondsSinceLaunch() - seconds);
    };
    Report("idle_cores", cores());
    app.Do({"change-star"});
    Report("covered_cores", cores());
}
