#include <QRegularExpression>

#include "Bench.h"

namespace {

double ResidentMegabytes(const App& app) {
    QFile status(QString("/proc/%1/status").arg(app.ProcessId()));
    if (!status.open(QFile::ReadOnly)) throw std::runtime_error("cannot read the app's memory use");
    static const QRegularExpression resident(R"(VmRSS:\s*(\d+) kB)");
    return resident.match(QString::fromUtf8(status.readAll())).captured(1).toDouble() / 1024;
}

}  // namespace

TEST_F(Bench, RoomChanges) {
    App& app = InLobby();
    FillLobby(app, 20);
    Pass(3);
    Report("rss_mb", ResidentMegabytes(app));

    double atTenth = 0;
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
        Note(QString("%1 MB after %2 changes").arg(ResidentMegabytes(app), 0, 'f', 0).arg(change));
        if (change == 10) atTenth = ResidentMegabytes(app);
    }
    Report("rss_growth_pct", (ResidentMegabytes(app) / atTenth - 1) * 100);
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
