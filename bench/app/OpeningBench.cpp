#include "Bench.h"

namespace {

// The time of the frame in which each screen was first on top. ShowPopupUI and the first picture both lie within it.
void NoteFirstFrames(const Frames& frames, std::map<QString, double>& firstFrames) {
    for (const Frame& frame : frames)
        if (frame.top != frames.front().top && frame.top != "MainHUD") firstFrames.emplace(frame.top, frame.ms);
}

void SignUpToTheName(App& app) {
    const QString year = "years/=" + QString::number(QDate::currentDate().year() - 20);
    for (const QString& item :
         QStringList{"btnGoogleLogin", "newAccountButton", "dateButton", year, "months/=Mar", "days/=5", "doneButton",
                     "ContinueBtn", "nameField", "ChooseStarContent", "P_UINoticePopup/okButton", "GetStartButton",
                     "UIUltimateStarConfirmPopup/okButton", "customButton", "StartButton"})
        app.Tap(item);
    app.Do({"reach", "NameinputField"});
}

}  // namespace

// Each popup is opened for the first time in its run, which is its slowest.
TEST_F(Bench, Popups) {
    std::map<QString, double> inLobby, inSignUp;
    App& app = InLobby();
    app.Do({"rate", "0"});
    FillLobby(app, 20);
    const double frameMs = Median(Meter(app, 3));
    for (const QString command :
         {"show toast Hello", "show notice Hello", "show titled Hello", "show error Hello", "show fixed", "show push",
          "show waiting", "show tips", "show grades", "show room-info", "tap partyroomListBtn", "tap captureBtn",
          "change-star", "customise"}) {
        const Frames frames = Meter(app, [&] {
            app.Do(command.split(' '));
            Pass(0.8);
        });
        const size_t known = inLobby.size();
        NoteFirstFrames(frames, inLobby);
        EXPECT_GT(inLobby.size(), known) << qPrintable(command) << " opened nothing";
        app.Do({"show", "nothing"});
        Pass(0.3);
    }
    app.Quit();

    App& newcomer = AtSignIn("newcomer", Unthrottled);
    newcomer.Do({"rate", "0"});
    NoteFirstFrames(Meter(newcomer, [&] { SignUpToTheName(newcomer); }), inSignUp);

    double worst = 0;
    for (const auto* firstFrames : {&inLobby, &inSignUp})
        for (const auto& [name, ms] : *firstFrames) {
            Note(QString("%1 frames, %2 ms: %3").arg(ms / frameMs, 0, 'f', 1).arg(qRound(ms)).arg(name));
            worst = std::max(worst, ms);
        }
    Report("popup_open_frames", worst / frameMs);
    Report("popup_open_ms", worst);
}

TEST_F(Bench, WarmStart) {
    MakeAccountHolder("Returning");
    std::vector<double> starts;
    for (int start = 0; start < 4; ++start) {
        App& app = Launch("Returning", Unthrottled);
        ArriveInLobby(app);
        const QJsonValue arrival = app.Do({"me"})["z"];
        app.Do({"keydown", "W"});
        app.Until({"me"}, [&](const QJsonValue& me) { return me["z"] != arrival; });
        // The first start fills the caches and is asked about notifications.
        if (start > 0) starts.push_back(app.SecondsSinceLaunch());
        app.Quit();
    }
    std::ranges::sort(starts);
    Report("warm_start_s", starts[1]);
}
