#pragma once

#include "journeys/Journey.h"
#include "support/Crowd.h"

// As tests/driver/MeterCommands.cpp describes it.
struct Frame {
    double ms = 0;
    double logicMs = 0;
    double mainMs = 0;
    double cpuMs = 0;  // of all the app's threads
    double endMs = 0;  // on the monotonic clock, which this process shares with the app
    int draws = 0;
    int steps = 0;
    QString top;
};

using Frames = std::vector<Frame>;

double Median(Frames frames, double Frame::*value = &Frame::ms);
double MonotonicMs();

// One line of the results, and one of the detail behind them, which goes to standard error.
void Report(const QString& name, double value);
void Note(const QString& text);
// The detail of a screen's opening: its first frames, each with the main thread's time and the part before drawing.
void NoteOpening(Frames::const_iterator first, Frames::const_iterator end);

// A journey that measures. Its one app has the whole window and the app's own frame rate.
class Bench : public Journey {
public:
    // Unlike the app's own waits, this keeps the crowd at its full pace.
    static void Pass(double seconds);

protected:
    static constexpr int WalkAction = 1;
    static inline const support::AppOptions Unthrottled{.isThrottled = false};

    // Signed in, at the lobby's starting point, facing the stage.
    App& InLobby();

    // Adds walkers until there are that many, spread evenly over what is seen of the plaza from there.
    void FillLobby(int count);
    // Returns once they are all drawn.
    void FillLobby(App& app, int count);

    static Frames Meter(App& app, const std::function<void()>& meanwhile);
    static Frames Meter(App& app, double seconds);

    // The star's ambassador, signed in, in a chat party of that title that she opened in the star's party room.
    App& InChatParty(const QString& title);
    // The frames of six flicks of a list, each by `distance` canvas units and straight back.
    static Frames Fling(App& app, const QString& list, int distance);
    // A list's median frame full against empty, as `name`, and behind it the frames, of `what`, the main thread and all
    // the app's threads.
    static void ReportScroll(const QString& name, const QString& what, const Frames& full, const Frames& empty);

private:
    support::Crowd crowd{backend, "Lobby", WalkAction};
    int walkers = 0;
};
