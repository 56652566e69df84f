/*
 * Gives the benches their shared tools: statistics, output, a lobby crowd, metering and scroll
 * measurement. A bench signs an app in through InLobby or InChatParty, collects frames with Meter
 * or Fling, and reduces them with Median for Report. Results go to standard output and details to
 * standard error. The crowd and its walker count belong to the fixture and only grow during a
 * test.
 */
#include "Bench.h"

#include <QEventLoop>
#include <cmath>
#include <cstdio>
#include <ctime>

double Median(Frames frames, double Frame::*value) {
    // Sorts its own copy, so the caller's frames stay in time order. With an even number it takes
    // the upper of the middle two: of 4, 6, 8 and 20 ms, index 2 gives 8. Without frames, at()
    // throws.
    std::ranges::sort(frames, {}, value);
    return frames.at(frames.size() / 2).*value;
}

double MonotonicMs() {
    timespec time{};
    clock_gettime(CLOCK_MONOTONIC, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

void Report(const QString& name, double value) {
    std::printf("%s %.2f\n", qPrintable(name), value);
    std::fflush(stdout);
}

void Note(const QString& text) { std::fprintf(stderr, "  # %s\n", qPrintable(text)); }

void NoteOpening(Frames::const_iterator first, Frames::const_iterator end) {
    QStringList frames;
    for (auto frame = first; frame != end && frame - first < 4; ++frame)
        frames << QString("%1 (main %2, before drawing %3)")
                      .arg(frame->ms, 0, 'f', 1)
                      .arg(frame->mainMs, 0, 'f', 1)
                      .arg(frame->logicMs, 0, 'f', 1);
    Note("from the opening frame on, ms: " + frames.join(", "));
}

App& Bench::InLobby() {
    App& app = SignedIn("Watcher", QStringList(), Unthrottled);
    app.Do({"stand", "0", "9", "180"});
    return app;
}

void Bench::FillLobby(int count) {
    // The index continues from the walkers already there, so a later call carries on the same
    // sequence, and a count already reached adds none. Walker 0 has 0.5 for both across and along:
    // depth 19, half width 9.4, so it stands at x 0, z -5.
    for (; walkers < count; ++walkers) {
        // Steps of two irrational lengths cover an area evenly, however many are taken.
        const double across = std::fmod(0.5 + walkers * 0.754878, 1), along = std::fmod(0.5 + walkers * 0.569840, 1);
        const double depth = 8 + 22 * along;  // from the camera, which stands at z = 14
        const double halfWidth = std::min(0.6 * depth - 2, 14.0);
        crowd.Add({(2 * across - 1) * halfWidth, 0, 14 - depth}, 1.5);
    }
}

void Bench::FillLobby(App& app, int count) {
    FillLobby(count);
    app.Until({"avatars"}, [count](const QJsonValue& avatars) {
        const QJsonObject all = avatars.toObject();
        // Strictly more than the count, so 20 walkers are awaited as 21 avatars in view.
        return std::count_if(all.begin(), all.end(), [](const QJsonValue& one) { return one["inView"].toBool(); }) >
               count;  // with the own one
    });
    Pass(1);
}

void Bench::Pass(double seconds) {
    QEventLoop loop;
    QTimer::singleShot(qRound(seconds * 1000), &loop, &QEventLoop::quit);
    loop.exec();
}

Frames Bench::Meter(App& app, const std::function<void()>& meanwhile) {
    app.Do({"start-meter"});
    meanwhile();
    Frames frames;
    // The JSON is read by key but Frame is filled by position, so this order must follow the
    // struct's. An absent number reads as 0.
    for (const QJsonValue frame : app.Do({"stop-meter"}).toArray())
        frames.push_back({frame["ms"].toDouble(), frame["logicMs"].toDouble(), frame["mainMs"].toDouble(),
                          frame["cpuMs"].toDouble(), frame["endMs"].toDouble(), frame["draws"].toInt(),
                          frame["steps"].toInt(), frame["top"].toString()});
    return frames;
}

Frames Bench::Meter(App& app, double seconds) {
    return Meter(app, [seconds] { Pass(seconds); });
}

App& Bench::InChatParty(const QString& title) {
    const support::MemberKey host = backend.AddMember("Annabel", {"--star", "3"});
    backend.Admin({"role", "Annabel", "ambassador"});
    App& app = SignedIn("Annabel", host, Unthrottled);
    app.Do({"join", "VOLTHERRA"});
    app.Until({"room"}, [](const QJsonValue& name) { return name == "VOLTHERRA"; });
    app.WaitGone("Transition");
    OpenChatParty(app, title);
    return app;
}

Frames Bench::Fling(App& app, const QString& list, int distance) {
    return Meter(app, [&] {
        // The pauses lie inside the metered span, so the list's coasting counts too; twelve of
        // them make about 4.8 s of frames.
        for (int turn = 0; turn < 6; ++turn) {
            app.Do({"drag", list, "0", QString::number(distance), "0.1"});
            Pass(0.4);
            app.Do({"drag", list, "0", QString::number(-distance), "0.1"});
            Pass(0.4);
        }
    });
}

void Bench::ReportScroll(const QString& name, const QString& what, const Frames& full, const Frames& empty) {
    // A ratio of medians: 12 ms full against 8 ms empty reports 1.50. Both sets must hold frames,
    // or Median throws.
    Report(name, Median(full) / Median(empty));
    Note(QString("%1 frames over %2, median %3 ms; empty %4 ms")
             .arg(full.size())
             .arg(what)
             .arg(Median(full), 0, 'f', 2)
             .arg(Median(empty), 0, 'f', 2));
    // The main thread's own time in a frame, and the part of it before the window starts drawing.
    Note(QString("main thread %1 ms, of it before drawing %2 ms; empty %3 and %4 ms")
             .arg(Median(full, &Frame::mainMs), 0, 'f', 2)
             .arg(Median(full, &Frame::logicMs), 0, 'f', 2)
             .arg(Median(empty, &Frame::mainMs), 0, 'f', 2)
             .arg(Median(empty, &Frame::logicMs), 0, 'f', 2));
    // What the frame cost all the app's threads, the software renderer's included, which the load lengthens less.
    Note(QString("CPU of all threads %1 ms a frame; empty %2")
             .arg(Median(full, &Frame::cpuMs), 0, 'f', 2)
             .arg(Median(empty, &Frame::cpuMs), 0, 'f', 2));
}
