#include "Bench.h"
#include "support/Bot.h"

namespace {

// What a long conversation holds: texts short and long, emoticons, both, links and pictures.
QString MixedBody(int index, const QString& picture) {
    switch (index % 6) {
    case 0: return QString(R"({"text":"line %1 of the evening"})").arg(index);
    case 1: return QString(R"({"emo":%1})").arg(index % 12 + 1);
    case 2: return QString(R"({"emo":%1,"text":"so good %2"})").arg(index % 12 + 1).arg(index);
    case 3:
        return R"({"text":"a longer thought that wraps over more than one line of the bubble, as people write them"})";
    case 4: return QString(R"({"text":"www.quovara.invalid/%1"})").arg(index);
    default: return QString(R"({"pic":"%1"})").arg(picture);
    }
}

}  // namespace

// Flinging through a conversation of 1,000 mixed messages, against flinging an empty one.
TEST_F(Bench, DmScroll) {
    const support::MemberKey host = backend.AddMember("Annabel");
    support::Bot friendly(backend, "Bobbyjoe");
    backend.Admin({"friend", "Annabel", "Bobbyjoe"});
    App& app = SignedIn("Annabel", host, Unthrottled);

    const auto open = [&app] {
        app.Tap("dmBtn");
        app.Type("searchInputfield", "bobby");
        app.Tap("searchFriend0");
        app.WaitFor("UIPrivateChatPopup/messageListView");
        app.Do({"rate", "0"});
    };
    const auto fling = [&app] {
        for (int turn = 0; turn < 6; ++turn) {
            app.Do({"drag", "UIPrivateChatPopup/messageListView", "0", "500", "0.1"});
            Pass(0.4);
            app.Do({"drag", "UIPrivateChatPopup/messageListView", "0", "-500", "0.1"});
            Pass(0.4);
        }
    };
    open();
    const double empty = Median(Meter(app, fling));
    app.Tap("UIPrivateChatPopup/backButton");
    app.Tap("UIPrivateChatListPopup/backButton");
    app.WaitGone("UIPrivateChatListPopup");

    // The pictures' keys are issued to the writer; their files are not in the store, so their rows show the
    // failed picture.
    constexpr int messages = 1000;
    for (int index = 0; index < messages; ++index) {
        const QString picture =
            index % 6 == 5
                ? "ChatImage/" +
                      friendly.Request(Packet::PACKET_IMAGE_UUID, protocol::Object().PutInt(Flag::FLAG_TYPE, 4))
                          .GetText(Flag::FLAG_IMAGE_UUID)
                : QString();
        friendly.Send(Packet::PACKET_PRIVATECHAT_MESSAGE,
                      protocol::Object()
                          .PutLong(Flag::FLAG_USER_MIDX, host.midx)
                          .PutText(Flag::FLAG_CHAT_MESSAGE, MixedBody(index, picture)));
        if (index % 50 == 49) friendly.Sync();
    }
    friendly.Sync();
    open();
    app.Until({"read", "UIPrivateChatPopup/messageListView", "count"},
              [](const QJsonValue& rows) { return rows.toInt() >= messages + 2; });

    const Frames frames = Meter(app, fling);
    Report("dm_scroll_ratio", Median(frames) / empty);
    Note(QString("%1 frames over 1,000 messages, median %2 ms; empty %3 ms")
             .arg(frames.size())
             .arg(Median(frames), 0, 'f', 2)
             .arg(empty, 0, 'f', 2));
    app.Shot("bench-dm-scroll");
}
