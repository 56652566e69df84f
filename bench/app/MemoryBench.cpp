#include "support/ProcessStatus.h"

#include "Bench.h"

namespace {

double ResidentMegabytes(const App& app) { return support::StatusMegabytes(app.ProcessId(), "VmRSS"); }

// What the app holds once it has settled where it stands. A single reading swings by tens of MB from one second to
// the next, as decoders, the renderer's threads and newly seen figures take buffers and the allocator gives them back,
// so this is the median of five readings a second apart. The readings go to the detail.
double SettledMegabytes(const App& app, const QString& where) {
    constexpr int Readings = 5;
    std::vector<double> readings;
    QStringList seen;
    for (int reading = 0; reading < Readings; ++reading) {
        if (reading > 0) Bench::Pass(1);
        readings.push_back(ResidentMegabytes(app));
        seen << QString::number(readings.back(), 'f', 0);
    }
    std::ranges::sort(readings);
    const double median = readings[Readings / 2];
    Note(QString("%1 MB %2 (read %3)").arg(median, 0, 'f', 0).arg(where, seen.join(' ')));
    return median;
}

}  // namespace

TEST_F(Bench, RoomChanges) {
    App& app = InLobby();
    FillLobby(app, 20);
    Pass(3);
    Report("rss_mb", SettledMegabytes(app, "on arrival"));

    double atTenth = 0, atLast = 0;
    for (int change = 1; change <= 60; ++change) {
        const bool toLobby = change % 2 == 0;
        app.Do({"speed", "5"});
        app.Do(toLobby ? QStringList{"join"} : QStringList{"join", change % 4 == 1 ? "Lunavelle" : "Cherriola"});
        app.WaitFor("Transition");
        app.Do({"wait-state", toLobby ? "Lobby" : "Partyroom"});
        app.WaitGone("Transition");
        if (change % 10 != 0) continue;

        app.Do({"speed", "1"});
        app.Do({"stand", "0", "9", "180"});
        FillLobby(app, 20);
        const double settled = SettledMegabytes(app, QString("after %1 changes").arg(change));
        if (change == 10) atTenth = settled;
        atLast = settled;
    }
    Report("rss_growth_pct", (atLast / atTenth - 1) * 100);
}

TEST_F(Bench, Previews) {
    constexpr int WarmUps = 5, Rounds = 20;
    App& app = InLobby();
    double before = 0;
    for (int round = 0; round < WarmUps + Rounds; ++round) {
        if (round == WarmUps) before = ResidentMegabytes(app);
        app.Do({"customise"});
        app.Tap("UICreateCharacter/backButton");
        app.Do({"pass", "0.2"});
    }
    Report("preview_growth_mb", (ResidentMegabytes(app) - before) / Rounds);
}
