/*
 * Measures how much a full notice board slows scrolling. The host's app flings the empty list
 * first, a bot then writes the posts through the backend, and once the app counts them all the
 * same fling runs again. The two sets of frames end as one ratio.
 */
#include "Bench.h"
#include "support/Bot.h"

// Flinging through 100 notice board posts, a third with pictures and a third with votes, against an empty board.
TEST_F(Bench, BoardScroll) {
    App& app = InChatParty("Bench night");
    app.Tap("boardButton");
    app.WaitFor("UISmartInfoBoard");
    app.Tap("tabs/tab1");
    app.WaitFor("UIChatNotice/emptyState");
    app.Do({"rate", "0"});

    // The baseline, taken before the bot writes anything. The negative distance pulls towards the
    // end of the list first, where the chat benches use a positive one.
    const Frames empty = Fling(app, "noticeList", -500);

    support::Bot writer(backend, "Wendy", {"--star", "3"});
    backend.Admin({"role", "Wendy", "co-creator"});
    constexpr int posts = 100;
    for (int index = 0; index < posts; ++index) {
        protocol::Object post =
            protocol::Object().PutText(Flag::FLAG_STAR_NAME, "VOLTHERRA").PutInt(Flag::FLAG_CHAT_BOARD_NOTICE_SET, 1);
        QString picture;
        QList<protocol::Object> choices;
        // The remainder picks the kind: 34 posts are plain, 33 carry a picture and 33 a vote. Post
        // 4 gets a picture, post 5 a title and three choices.
        if (index % 3 == 1)
            picture = "ChatNoticeImage/" +
                      writer.Request(Packet::PACKET_IMAGE_UUID, protocol::Object().PutInt(Flag::FLAG_TYPE, 2))
                          .GetText(Flag::FLAG_IMAGE_UUID);
        if (index % 3 == 2) {
            for (const char* text : {"Starfall", "Neon rain", "Last light"})
                choices.append(protocol::Object().PutText(Flag::FLAG_CHAT_BOARD_VOTE_COMMENT, text));
            post.PutText(Flag::FLAG_CHAT_BOARD_VOTE_TITLE, "Encore?");
        }
        const QString comment =
            QString("Post %1: a notice that is long enough to wrap over a second line of its row").arg(index);
        post.PutText(Flag::FLAG_CHAT_BOARD_COMMENT,
                     picture.isEmpty() ? QString(R"({"comment":"%1"})").arg(comment)
                                       : QString(R"({"comment":"%1","picURL":"%2"})").arg(comment, picture));
        // Put on every post; without a vote the array is empty.
        post.PutObjectArray(Flag::FLAG_CHAT_BOARD_VOTE, choices);
        writer.Request(Packet::PACKET_NOTICE_BOARD_CREATE, post);
    }
    app.Until({"read", "noticeList", "count"}, [](const QJsonValue& rows) { return rows.toInt() >= posts; });

    ReportScroll("board_scroll_ratio", "100 posts", Fling(app, "noticeList", -500), empty);
    app.Shot("bench-board-scroll");
}
