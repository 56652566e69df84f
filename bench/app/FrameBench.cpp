/*
 * Times the lobby under growing crowds and with newcomers arriving one by one, then takes the
 * processor use of an app left alone. The first two tests reduce metered frames to medians and a
 * worst case; the last sets processor time against elapsed time. Joining relies on the app and
 * this process sharing the monotonic clock, so that frames can be matched to sign-ins.
 */
#include <numeric>

#include "Bench.h"

TEST_F(Bench, Crowds) {
    App& app = InLobby();
    app.Do({"rate", "0"});
    // The counts must rise, because FillLobby only adds: the steps bring 0, 20, 30, 50 and 100 new
    // walkers.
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
    std::vector<double> joinedAt;
    const Frames frames = Meter(app, [this, &joinedAt] {
        for (int count = 1; count <= 10; ++count) {
            joinedAt.push_back(MonotonicMs());
            // The overload without the app doesn't wait for the newcomer to be drawn, so the joins
            // stay about 0.4 s apart.
            FillLobby(count);
            Pass(0.4);
        }
    });
    const Frame worst = std::ranges::max(frames, {}, &Frame::ms);
    Report("join_spike_ratio", worst.ms / Median(frames));
    Note(QString("worst %1 ms with %2 of logic and %3 on the main thread, median %4 (main %5)")
             .arg(worst.ms)
             .arg(worst.logicMs)
             .arg(worst.mainMs)
             .arg(Median(frames))
             .arg(Median(frames, &Frame::mainMs)));
    // Each newcomer's worst frame, from its sign-in to the next one's.
    joinedAt.push_back(frames.back().endMs + 1);
    // A frame belongs to the span in which it ends: with joins at 1000 and 1400 ms, one ending at
    // 1400 counts for the first. The extra entry closes the tenth span, as no frame ends after it.
    for (size_t join = 0; join + 1 < joinedAt.size(); ++join) {
        const auto from =
            std::ranges::find_if(frames, [&](const Frame& frame) { return frame.endMs > joinedAt[join]; });
        const auto to =
            std::find_if(from, frames.end(), [&](const Frame& frame) { return frame.endMs > joinedAt[join + 1]; });
        // No frame ended in this span, so max_element would return its end, which must not be
        // read.
        if (from == to) continue;
        const auto top = std::max_element(from, to, [](const Frame& a, const Frame& b) { return a.ms < b.ms; });
        Note(QString("join %1: worst %2 ms (main %3, logic %4, %5 draws) %6 ms in, of %7 frames")
                 .arg(join + 1)
                 .arg(top->ms, 0, 'f', 1)
                 .arg(top->mainMs, 0, 'f', 1)
                 .arg(top->logicMs, 0, 'f', 1)
                 .arg(top->draws)
                 .arg(top->endMs - joinedAt[join], 0, 'f', 0)
                 .arg(to - from));
    }
}

TEST_F(Bench, Idling) {
    App& app = InLobby();
    const auto cores = [&app] {
        Pass(2);
        const double cpuMs = app.Do({"cpu"}).toDouble(), seconds = app.SecondsSinceLaunch();
        Pass(4);
        // Processor seconds per elapsed second: 800 ms of CPU over 4 s is 0.2 cores. The elapsed
        // time is read from the app, since the calls add to the 4 s of Pass.
        return (app.Do({"cpu"}).toDouble() - cpuMs) / 1000 / (app.SecondsSinceLaunch() - seconds);
    };
    Report("idle_cores", cores());
    app.Do({"change-star"});
    Report("covered_cores", cores());
}
