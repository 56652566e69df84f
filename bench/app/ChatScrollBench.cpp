/*
 * Measures how much a long chat slows scrolling, as a ratio of median frame times. The host's app
 * flings its list without the messages, then a bot joins the party and fills it with bodies from
 * MixedBody, and the same fling is repeated.
 */
#include "Bench.h"
#include "support/Bot.h"

namespace {

// What a busy chat party holds: texts short and long, emoticons, both, links and notices between them.
QString MixedBody(int index) {
    // The index decides both kind and content, so each run sends the same messages. Emoticon
    // numbers stay within 1 to 12: index 7 gives emoticon 8 with "so good 7".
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
    App& app = InChatParty("Bench night");
    app.WaitFor("chatScrollView");
    app.Do({"rate", "0"});
    const Frames empty = Fling(app, "chatScrollView", 500);

    support::Bot fan(backend, "Bobby", {"--star", "3"});
    fan.Enter("VOLTHERRA");
    const QString id = fan.Request(Packet::PACKET_CHAT_PARTY_ENTRANCE).GetText(Flag::FLAG_CHAT_ROOM_ID);
    fan.Request(Packet::PACKET_STAR_CHAT_ENTER, protocol::Object().PutText(Flag::FLAG_UID, id));
    ASSERT_TRUE(fan.Join(id));
    constexpr int messages = 1000;
    for (int index = 0; index < messages; ++index) {
        fan.Send(Packet::PACKET_CHAT, protocol::Object().PutText(Flag::FLAG_CHAT_MESSAGE, MixedBody(index)));
        // Falls after the 50th message, the 100th and so on, the last time after the 1,000th, so
        // no message is left without a sync.
        if (index % 50 == 49) fan.Sync();
    }
    app.Until({"read", "chatScrollView", "count"}, [](const QJsonValue& rows) { return rows.toInt() >= messages + 3; });

    ReportScroll("chat_scroll_ratio", "1,000 messages", Fling(app, "chatScrollView", 500), empty);
    app.Shot("bench-chat-scroll");
}
