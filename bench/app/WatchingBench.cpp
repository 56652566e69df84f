// How far apart the apps of a streaming party show its video.

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QThread>

#include "Bench.h"
#include "protocol/Commands.h"
#include "protocol/Keys.h"
#include "support/Bot.h"
#include "support/Crowd.h"

namespace {

constexpr char room[] = "Lunavelle";

class Watching : public Journey {
protected:
    double BackendSecond() {
        static const QRegularExpression at(R"(at ([\d.]+) s)");
        return at.match(backend.Admin({"streaming", room})).captured(1).toDouble();
    }
};

// Three apps join a playing party at random moments, twenty times; each reads the second that it shows against the
// backend's, once its video has settled.
TEST_F(Watching, VideoSpread) {
    support::Bot host(backend, "Hostess", {"--star", "2"});
    backend.Admin({"role", "Hostess", "ambassador"});
    host.Enter(room);
    for (int round = 0; round < 4; ++round)
        for (const char* video : {"qvNeonTide2", "qvStarlit01", "qvBloom0003"})
            backend.Admin({"streaming-add", room, video});
    host.Send(Packet::PACKET_STREAMING_PLAY, protocol::Object().PutInt(Flag::FLAG_INDEX, 1));
    host.Await(Packet::PACKET_STREAMING_PLAY);

    std::vector<App*> apps;
    for (const char* name : {"Watcher1", "Watcher2", "Watcher3"}) apps.push_back(&SignedIn(name, {"--star", "2"}));

    std::vector<double> spreads;
    const int rounds = qEnvironmentVariableIntValue("QUOVARA_BENCH_ROUNDS") ?: 20;
    for (int round = 0; round < rounds; ++round) {
        for (App* app : apps) {
            QThread::msleep(QRandomGenerator::global()->bounded(1500));
            app->Do({"join", room});
        }
        for (App* app : apps) {
            app->Until({"videos"}, [](const QJsonValue& all) {
                return all["BigScreen"]["second"].toDouble() > 0.5 && !all["BigScreen"]["paused"].toBool();
            });
        }
        QThread::msleep(1500);
        for (App* app : apps) {
            const QJsonValue screen = app->Do({"videos"})["BigScreen"];
            const double shown = screen["second"].toDouble();
            const double counted = BackendSecond();
            if (qEnvironmentVariableIsSet("QUOVARA_BENCH_DETAIL"))
                Note(QString("%1 at %2 (%4), the backend: %3")
                         .arg(screen["id"].toString())
                         .arg(shown)
                         .arg(backend.Admin({"streaming", room}).section('\n', 0, 0))
                         .arg(screen["seekable"].toBool() ? "seekable" : "not seekable"));
            // A video that has just changed would compare a second of one with one of the next.
            if (counted > 2) spreads.push_back(std::abs(shown - counted));
        }
        for (App* app : apps) app->Do({"join"});
        for (App* app : apps) app->Until({"room"}, [](const QJsonValue& name) { return name == "Lobby"; });
    }
    ASSERT_FALSE(spreads.empty());
    std::ranges::sort(spreads);
    Note(QString("%1 readings, the spread from %2 to %3 s")
             .arg(spreads.size())
             .arg(spreads.front())
             .arg(spreads.back()));
    Report("video_spread_s", spreads[spreads.size() / 2]);
    Report("video_spread_max_s", spreads.back());
}

// A live line from one user to a room of 100, against a public message in the same room: the 99th percentile of
// their delays at one who reads both.
TEST_F(Watching, ScreenChat) {
    support::Crowd crowd(backend, room, 1);
    for (int walker = 0; walker < 98; ++walker) crowd.Add({static_cast<double>(walker % 10), 0, 4.0 + walker / 10}, 1);
    support::Bot host(backend, "Hostess", {"--star", "2"});
    backend.Admin({"role", "Hostess", "ambassador"});
    support::Bot reader(backend, "Readerly", {"--star", "2"});
    host.Enter(room);
    reader.Enter(room);
    backend.Admin({"streaming-add", room, "qvNeonTide2"});
    host.Send(Packet::PACKET_STREAMING_PLAY, protocol::Object().PutInt(Flag::FLAG_INDEX, 1));
    reader.Await(Packet::PACKET_STREAMING_PLAY);

    // Each sends a line and returns its delay at the reader. The two kinds take turns, so that both meet the same
    // moments of the machine, and a thousand of each make the 99th percentile the tenth slowest rather than the second.
    const auto delayOf = [&](const std::function<void(const QString&)>& send,
                             const std::function<std::optional<QString>()>& take) {
        send(QString::number(MonotonicMs(), 'f', 3));
        std::optional<QString> sent;
        support::Bot::WaitUntil([&] { return (sent = take()).has_value(); }, "a line");
        return MonotonicMs() - sent->toDouble();
    };
    const auto sendLive = [&](const QString& text) {
        host.Send(Packet::PACKET_STREAMING_SCREEN_CHAT,
                  protocol::Object().PutText(Flag::FLAG_CHAT_MESSAGE, text).PutText(Flag::FLAG_STAR_NAME, room));
    };
    const auto takeLive = [&]() -> std::optional<QString> {
        for (qsizetype i = 0; i < reader.inbox.size(); ++i)
            if (reader.inbox[i].cmd == Packet::PACKET_STREAMING_SCREEN_CHAT)
                return reader.inbox.takeAt(i).params.GetText(Flag::FLAG_CHAT_MESSAGE);
        return std::nullopt;
    };
    const auto sendPlain = [&](const QString& text) { host.Say(text); };
    const auto takePlain = [&]() -> std::optional<QString> {
        if (reader.heard.isEmpty()) return std::nullopt;
        return reader.heard.takeFirst().message;
    };
    std::vector<double> lives, plains;
    for (int line = 0; line < 1000; ++line) {
        lives.push_back(delayOf(sendLive, takeLive));
        plains.push_back(delayOf(sendPlain, takePlain));
    }
    const auto p99 = [](std::vector<double> delays) {
        std::ranges::sort(delays);
        return delays[delays.size() * 99 / 100];
    };
    const double live = p99(lives), plain = p99(plains);
    Note(QString("p99 of a live line %1 ms, of a public message %2 ms").arg(live).arg(plain));
    Report("screen_chat_p99_ratio", live / plain);
}

class WatchingFrames : public Bench {};

// The frame time of a party room with 20 walkers during a party (a clip with sound, a live line a second) over the
// same room between parties, in the same run.
TEST_F(WatchingFrames, PartyRoom) {
    support::Crowd crowd(backend, room, WalkAction);
    for (int walker = 0; walker < 20; ++walker) crowd.Add({-6.0 + (walker % 5) * 3, 0, 2.0 + (walker / 5) * 2.5}, 1.2);
    support::Bot host(backend, "Hostess", {"--star", "2"});
    backend.Admin({"role", "Hostess", "ambassador"});
    host.Enter(room);
    App& app = SignedIn("Watcher", {"--star", "2"}, Unthrottled);
    app.Do({"join", room});
    app.Until({"room"}, [](const QJsonValue& name) { return name == room; });
    app.WaitGone("Transition");
    const QJsonValue zone = app.Do({"where", "StreamingZone"});
    app.Do({"stand", QString::number(zone["x"].toDouble()), QString::number(zone["z"].toDouble()), "0"});
    Pass(3);
    const double idle = Median(Meter(app, 10));

    backend.Admin({"streaming-add", room, "qvNeonTide2"});
    host.Send(Packet::PACKET_STREAMING_PLAY, protocol::Object().PutInt(Flag::FLAG_INDEX, 1));
    app.Until({"read", "TitleText"}, [](const QJsonValue& title) { return title == "The Streaming Party has begun!"; });
    app.Do({"pass", "0.5"});
    app.Tap("okButton");
    app.Until({"videos"}, [](const QJsonValue& all) { return all["BigScreen"]["sound"].toBool(); });
    const double party = Median(Meter(app, [&] {
        for (int second = 0; second < 10; ++second) {
            host.Send(
                Packet::PACKET_STREAMING_SCREEN_CHAT,
                protocol::Object().PutText(Flag::FLAG_CHAT_MESSAGE, "cheering").PutText(Flag::FLAG_STAR_NAME, room));
            Pass(1);
        }
    }));
    Note(QString("a frame of the party room: %1 ms between parties, %2 ms during one").arg(idle).arg(party));
    Report("party_frame_ratio", party / idle);
}

}  // namespace
