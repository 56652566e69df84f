#include "Bench.h"
#include "support/Bot.h"

namespace {

// What a busy chat party holds: texts short and long, emoticons, both, links and notices between them.
QString MixedBody(int index) {
    switch (index % 5) {
    case 0: return QString(R"({"text":"line %1 of the evening"})").arg(index);
    case 1: return QString(R"({"emo":%1})").arg(index % 12 + 1);
    case 2: return QString(R"({"emo":%1,"text":"so good %2"})").arg(index % 12 + 1).arg(index);
    case 3:
        return R"({"text":"a longer thought that wraps over more than one line of the bubble, as people write them"})";
    default: return QString(R"({"text":"www.quovara.invalid/%1"})").arg(index);
    }
}

}  // namespace

// Flinging through 1,000 mixed messages, against flinging the same empty list.
TEST_F(Bench, ChatScroll) {
    const support::MemberKey host = backend.AddMember("Annabel", {"--star", "3"});
    backend.Admin({"role", "Annabel", "ambassador"});
    App& app = SignedIn("Annabel", host, Unthrottled);
    app.Do({"join", "VOLTHERRA"});
    app.Until({"room"}, [](const QJsonValue& name) { return name == "VOLTHERRA"; });
    app.WaitGone("Transition");
    app.Tap("partyListBtn");
    app.Tap("activationCreateBtn");
    app.Tap("chatPartyCreateBtn");
    app.Type("titleIF", "Bench night");
    app.Tap("nextButton");
    app.Tap("UICreateRoomConfirmPopup/okButton");
    app.Do({"wait-state", "Chatting"});
    app.WaitFor("chatScrollView");
    app.Do({"rate", "0"});

    const auto fling = [&app] {
        for (int turn = 0; turn < 6; ++turn) {
            app.Do({"drag", "chatScrollView", "0", "500", "0.1"});
            Pass(0.4);
            app.Do({"drag", "chatScrollView", "0", "-500", "0.1"});
            Pass(0.4);
        }
    };
    const Frames emptyFrames = Meter(app, fling);
    const double empty = Median(emptyFrames);

    support::Bot fan(backend, "Bobby", {"--star", "3"});
    fan.Enter("VOLTHERRA");
    const QString id = fan.Request(Packet::PACKET_CHAT_PARTY_ENTRANCE).GetText(Flag::FLAG_CHAT_ROOM_ID);
    fan.Request(Packet::PACKET_STAR_CHAT_ENTER, protocol::Object().PutText(Flag::FLAG_UID, id));
    ASSERT_TRUE(fan.Join(id));
    constexpr int messages = 1000;
    for (int index = 0; index < messages; ++index) {
        fan.Send(Packet::PACKET_CHAT, protocol::Object().PutText(Flag::FLAG_CHAT_MESSAGE, MixedBody(index)));
        if (index % 50 == 49) fan.Sync();
    }
    app.Until({"read", "chatScrollView", "count"}, [](const QJsonValue& rows) { return rows.toInt() >= messages + 3; });

    const Frames frames = Meter(app, fling);
    Report("chat_scroll_ratio", Median(frames) / empty);
    Note(QString("%1 frames over 1,000 messages, median %2 ms; empty %3 ms")
             .arg(frames.size())
             .arg(Median(frames), 0, 'f', 2)
             .arg(empty, 0, 'f', 2));
    // The main thread's own time in a frame, and the part of it before the window starts drawing.
    Note(QString("main thread %1 ms, of it before drawing %2 ms; empty %3 and %4 ms")
             .arg(Median(frames, &Frame::mainMs), 0, 'f', 2)
             .arg(Median(frames, &Frame::logicMs), 0, 'f', 2)
             .arg(Median(emptyFrames, &Frame::mainMs), 0, 'f', 2)
             .arg(Median(emptyFrames, &Frame::logicMs), 0, 'f', 2));
    app.Shot("bench-chat-scroll");
}
