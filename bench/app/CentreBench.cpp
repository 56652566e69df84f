/*
 * Compares the lobby's median frame time with the community centre closed and then open, with the
 * same crowd in both. During the open run a bot also sends purchases. Only the open time is a
 * result; the closed one and the ratio go to the notes.
 */
#include "Bench.h"
#include "support/Bot.h"

// The lobby facing the community centre, with 20 walkers: closed, then open with its ring counting, its boards and a
// redemption every 5 s.
TEST_F(Bench, Centre) {
    backend.Admin({"shop-window", "-600", "-60", "-600", "-60"});
    App& app = InLobby();
    app.Do({"rate", "0"});
    // Filled before the avatar turns: the wait needs the walkers in view, and they are spread for
    // the starting point.
    FillLobby(app, 20);
    app.Do({"stand", "0", "0", "262"});
    Pass(1);
    const double closed = Median(Meter(app, 5));

    backend.Admin({"vita", "Lunavelle", "1000000000"});
    support::Bot buyer(backend, "Buyer", {"--star", "2"});
    backend.Admin({"role", "Buyer", "ambassador"});
    backend.Admin({"shop-window", "-60", "86400", "-1", "3600"});
    app.Until({"community-centre"}, [](const QJsonValue& centre) { return centre["state"].toInt() == 0; });
    Pass(1);
    const auto purchase = protocol::Object()
                              .PutText(Flag::FLAG_DATA_VERSION, "1")
                              .PutLong(Flag::FLAG_CATALOGUE_ID, 1)
                              .PutText(Flag::FLAG_STAR_NAME, "");
    // Three purchases 5 s apart make about 15 s of frames.
    const Frames open = Meter(app, [&] {
        for (int batch = 0; batch < 3; ++batch) {
            buyer.Send(Packet::PACKET_FANDOMSHOP_PURCHASE, purchase);
            Pass(5);
        }
    });
    Report("lobby_centre_ms_20", Median(open));
    Note(QString("the centre closed %1 ms, open %2 ms: %3 x").arg(closed).arg(Median(open)).arg(Median(open) / closed));
    app.Shot("bench-centre");
}
