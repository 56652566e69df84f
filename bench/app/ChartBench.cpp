#include "Bench.h"

namespace {

// Points for all 38 event stars, so that both charts have fifteen.
void ScoreEventStars(const support::Backend& backend, int round) {
    for (int star = 1; star <= 38; ++star)
        backend.Admin({"vita", QString::number(star), QString::number(1000 + star * 10 + (star * round) % 97)});
}

}  // namespace

// The lobby with 20 walkers, first without an event, then with the chart on the big screen and both of its variables
// changing every second.
TEST_F(Bench, Chart) {
    ScoreEventStars(backend, 0);
    App& app = InLobby();
    app.Do({"rate", "0"});
    FillLobby(app, 20);
    const double plainMs = Median(Meter(app, 5));
    Report("lobby_ms_20_plain", plainMs);

    backend.Admin({"event", "1"});
    app.Until({"chart-board"}, [](const QJsonValue& board) { return board["stars"].toArray().size() == 15; });
    const Frames withChart = Meter(app, [&] {
        for (int round = 1; round <= 5; ++round) {
            ScoreEventStars(backend, round);
            Pass(1);
        }
    });
    Report("lobby_chart_ms_20", Median(withChart));
    Note(QString("the chart's lobby at %1 x the plain one's").arg(Median(withChart) / plainMs, 0, 'f', 2));
    app.Shot("bench-chart");

    // The chart screen's first opening, with 38 event stars and 15 ranks.
    const double frameMs = Median(withChart);
    const Frames opening = Meter(app, [&] {
        app.Tap("leaderBoardBtn");
        Pass(1);
    });
    const auto first = std::ranges::find_if(opening, [](const Frame& frame) { return frame.top == "UILeaderBoard"; });
    ASSERT_NE(first, opening.end()) << "the chart did not open";
    Report("chart_open_frames", first->ms / frameMs);
    Note(QString("the chart's first frame %1 ms, the lobby's median %2").arg(first->ms).arg(frameMs));
    NoteOpening(first, opening.end());
}
