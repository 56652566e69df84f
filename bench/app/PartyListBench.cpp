/*
 * Fills a backend with live and scheduled parties, then measures in one app what opening the party
 * list and flicking its reminders cost. Bots act as hosts, one for each star, and stay connected
 * while the app watches. Both reported figures are ratios taken within the run: the opening frame
 * against the median of the room behind it, and flicking the full reminder list against flicking
 * its first page. The room must therefore be metered before the list opens, and the short list
 * before it is scrolled to its end.
 */
#include <QDateTime>

#include "Bench.h"
#include "support/Bot.h"

namespace {

// The first forty stars' party rooms, as the stars' table names them.
const QStringList Rooms = {"Aurelio Vayne",
                           "Lunavelle",
                           "VOLTHERRA",
                           "Mimi Purrel",
                           "Kito Foxglow",
                           "Cherriola",
                           "Saturnite Seven",
                           "Bunnybeam",
                           "Rokketto",
                           "Florissa Dawn",
                           "Crownfall Avenue",
                           "Prismarae",
                           "Bruno Honeypaw",
                           "Papillune",
                           "Tidewhale",
                           "Heartlette",
                           "Emberjun",
                           "Nimbelle",
                           "Owlen Grey",
                           "Berrimuse",
                           "Cassette Cadets",
                           "Jellyluma",
                           "R0BO-TEMPO",
                           "Sorbetta",
                           "Cactus Kairo",
                           "Arcoira",
                           "Boo Meridian",
                           "Novalie Starr",
                           "별고리 소년단",
                           "달귤소녀",
                           "Pengo Frostwick",
                           "Lotusine",
                           "Summit Sonnet",
                           "Swirlipop",
                           "Hoppa Lagoon",
                           "Pearlina Cove",
                           "The Extraordinarily Punctual Midnight Lighthouse Orchestra",
                           "Élodie Ruban",
                           "Kitewright",
                           "Tulipa Rae"};

// Every star of the table.
constexpr int Stars = 60;

}  // namespace

// The party list's first frame with a streaming party in each of forty rooms and ten chat parties (the fifty live rows
// of its first page), and the most scheduled parties the sixty stars can have, one for each star and kind; then
// flicking the loaded reminders.
TEST_F(Bench, PartyList) {
    // Each bot lives on the heap, so the reference taken in the loop stays valid as the vector
    // grows, and the second loop can use the first ten hosts again.
    std::vector<std::unique_ptr<support::Bot>> hosts;
    const qint64 inTwoHours = QDateTime::currentMSecsSinceEpoch() + 2 * 3600 * 1000;
    for (int star = 1; star <= Stars; ++star) {
        const QString name = QString("Host%1").arg(star, 2, 10, QChar('0'));
        auto& host = *hosts.emplace_back(
            std::make_unique<support::Bot>(backend, name, QStringList{"--star", QString::number(star)}));
        backend.Admin({"role", name, "ambassador"});
        // Two kinds for each of 60 stars make 120 reminders. Their dates lie a minute apart from
        // star to star: star 1 plans for two hours and one minute from now, star 60 for three
        // hours.
        for (int kind = 0; kind < 2; ++kind)
            host.Request(Packet::PACKET_STAR_CHAT_REMINDER,
                         protocol::Object()
                             .PutInt(Flag::FLAG_PARTY_TYPE, kind)
                             .PutLong(Flag::FLAG_DATE, inTwoHours + star * 60'000)
                             .PutText(Flag::FLAG_CHAT_TITLE, QString("Plan %1").arg(star))
                             .PutText(Flag::FLAG_PREVIEW, "Come along"));
        if (star > Rooms.size()) continue;  // a planner only
        // Stars 1 to 10 open chat parties here, and stars 11 to 40 start 30 streaming parties; the
        // second loop adds the other ten.
        if (star <= 10)
            host.Request(Packet::PACKET_STAR_CHAT_CREATE,
                         protocol::Object().PutText(Flag::FLAG_CHAT_TITLE, QString("Talk %1").arg(star)));
        else {
            host.Enter(Rooms[star - 1]);
            backend.Admin({"streaming-add", Rooms[star - 1], "qvNeonTide2"});
            host.Send(Packet::PACKET_STREAMING_PLAY, protocol::Object().PutInt(Flag::FLAG_INDEX, 1));
            host.Await(Packet::PACKET_STREAMING_PLAY);
        }
    }
    // The remaining ten streaming parties in the chat hosts' rooms.
    for (int star = 1; star <= 10; ++star) {
        support::Bot& host = *hosts[star - 1];
        host.Enter(Rooms[star - 1]);
        backend.Admin({"streaming-add", Rooms[star - 1], "qvNeonTide2"});
        host.Send(Packet::PACKET_STREAMING_PLAY, protocol::Object().PutInt(Flag::FLAG_INDEX, 1));
        host.Await(Packet::PACKET_STREAMING_PLAY);
    }

    App& app = SignedIn("Watcher", {"--star", "2"}, Unthrottled);
    app.Do({"join", "Lunavelle"});
    app.Until({"room"}, [](const QJsonValue& name) { return name == "Lunavelle"; });
    app.WaitGone("Transition");
    app.Tap("P_UINoticeWithTitlePopup/okButton");  // the room's own party is on
    app.Do({"rate", "0"});
    // The baseline comes from the same app and run, with the room in view and the list still
    // closed.
    const double roomMs = Median(Meter(app, 3));
    // The tap happens inside the metered call, so the frames that open the list are among those
    // recorded.
    const Frames opening = Meter(app, [&] {
        app.Tap("partyListBtn");
        Pass(1.5);
    });
    const auto first =
        std::ranges::find_if(opening, [](const Frame& frame) { return frame.top == "UIPartyListPopup"; });
    // A failed assertion leaves the test here, before first is dereferenced.
    ASSERT_NE(first, opening.end()) << "the list did not open";
    Report("party_list_open_frames", first->ms / roomMs);
    // The tabs and lists come in the frame after the opening one and the rows in the one after that, given beside it.
    const double rowsMs = std::next(first) != opening.end() ? std::next(first)->ms : 0;
    Note(QString("%1 live rows; the list's first frame %2 ms, the next %3 (%4 x), the room's median %5")
             .arg(app.Do({"read", "livePartyList", "count"}).toInt())
             .arg(first->ms)
             .arg(rowsMs)
             .arg(rowsMs / roomMs, 0, 'f', 2)
             .arg(roomMs));

    NoteOpening(first, opening.end());

    app.Tap("tab1");
    app.WaitFor("reminderRow0");
    // Six equal drags each way bring the list back towards where it started, so the same gesture
    // can be metered on the short list and on the long one.
    const auto fling = [&app] {
        for (int turn = 0; turn < 6; ++turn) {
            app.Do({"drag", "reminderList", "0", "-600", "0.1"});
            Pass(0.4);
            app.Do({"drag", "reminderList", "0", "600", "0.1"});
            Pass(0.4);
        }
    };
    const Frames few = Meter(app, fling);
    const double ten = Median(few);
    // Rows come in pages of ten: page 1 waits for 20 rows and page 11, the last, for 120, which is
    // 2 * Stars.
    for (int page = 1; 10 * page < 2 * Stars; ++page) {
        // The condition also does the scrolling: each look that finds too few rows drags further
        // down and returns false, so the wait goes on.
        app.Until({"read", "reminderList", "count"}, [&](const QJsonValue& rows) {
            if (rows.toInt() >= 10 * (page + 1)) return true;
            app.Do({"drag", "reminderList", "0", "-4000", "0.2"});
            return false;
        });
    }
    const Frames many = Meter(app, fling);
    // With 8.4 ms for the long list and 8 ms for the short one this gives 1.05; a value near 1
    // means that more rows cost little.
    Report("reminder_scroll_ratio", Median(many) / ten);
    Note(QString("%1 reminder rows against 10: median %2 ms against %3 ms")
             .arg(app.Do({"read", "reminderList", "count"}).toInt())
             .arg(Median(many), 0, 'f', 2)
             .arg(ten, 0, 'f', 2));
    Note(QString("main thread %1 ms against %2; CPU of all threads %3 ms a frame against %4")
             .arg(Median(many, &Frame::mainMs), 0, 'f', 2)
             .arg(Median(few, &Frame::mainMs), 0, 'f', 2)
             .arg(Median(many, &Frame::cpuMs), 0, 'f', 2)
             .arg(Median(few, &Frame::cpuMs), 0, 'f', 2));
    app.Shot("bench-party-list");
}
