#include "Bench.h"

namespace {

struct Opening {
    double firstMs = 0;    // of its first frame, within which both ShowPopupUI and its first picture lie
    double longestMs = 0;  // of any frame while it is on top, so that work put off until later is seen too
};

using Openings = std::map<QString, Opening>;

void Collect(const Frames& frames, Openings& openings) {
    for (const Frame& frame : frames) {
        if (frame.top == frames.front().top || frame.top == "MainHUD") continue;
        double& longestMs = openings.emplace(frame.top, Opening{frame.ms}).first->second.longestMs;
        longestMs = std::max(longestMs, frame.ms);
    }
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
    Openings inLobby, inSignUp;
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
        Collect(frames, inLobby);
        EXPECT_GT(inLobby.size(), known) << qPrintable(command) << " opened nothing";
        app.Do({"show", "nothing"});
        Pass(0.3);
    }
    app.Quit();

    App& newcomer = AtSignIn("newcomer", Unthrottled);
    newcomer.Do({"rate", "0"});
    Collect(Meter(newcomer, [&] { SignUpToTheName(newcomer); }), inSignUp);

    Opening worst;
    for (const Openings* openings : {&inLobby, &inSignUp})
        for (const auto& [name, opening] : *openings) {
            Note(QString("%1: first frame %2 ms, longest %3")
                     .arg(name)
                     .arg(qRound(opening.firstMs))
                     .arg(qRound(opening.longestMs)));
            worst = {std::max(worst.firstMs, opening.firstMs), std::max(worst.longestMs, opening.longestMs)};
        }
    Report("popup_open_frames", worst.firstMs / frameMs);
    Report("popup_open_ms", worst.firstMs);
    Report("popup_stall_ms", worst.longestMs);
}

// A returning user's way in holds no fixed wait: no cover runs, and the prompt to continue is tapped as soon as it
// takes a tap. So nothing is taken off the time from launch to the first step.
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
