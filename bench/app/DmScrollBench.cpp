/*
 * Measures how much a long private conversation slows scrolling. A friend's bot uploads pictures
 * to the store and sends the messages while the conversation is closed in the app. The list is
 * flung once before that and once after reopening, and the two medians make the ratio.
 */
#include <QBuffer>
#include <QImage>
#include <QProcess>
#include <QTemporaryFile>

#include "Bench.h"
#include "support/Bot.h"

namespace {

// What a long conversation holds: texts short and long, emoticons, both, links and pictures.
QString MixedBody(int index, const QString& picture) {
    // Index 8 leaves 2: emoticon 9 with the text "so good 8". Index 11 leaves 5, a picture, as do
    // 166 of 1,000 messages.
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

// Puts a picture in the store under a key, signed as the app signs its uploads, with the uploader's session's keys.
void Upload(const support::Backend& backend, const protocol::StoreCredentials& keys, const QString& key,
            const QColor& colour) {
    QImage picture(640, 480, QImage::Format_RGB32);
    picture.fill(colour);
    QTemporaryFile file;
    // The flush matters because curl, another process, reads the file by name: bytes still
    // buffered here would be missing from the upload. ASSERT_TRUE also requires that this function
    // returns void.
    ASSERT_TRUE(file.open() && picture.save(&file, "PNG") && file.flush());
    QProcess curl;
    // With --fail an HTTP error status becomes a non-zero exit code, which the check below relies
    // on. The empty Expect header keeps curl from waiting for a go-ahead before it sends the body.
    curl.start("curl",
               {"--silent", "--show-error", "--noproxy", "*", "--fail", "--header", "Expect:", "--request", "PUT",
                "--aws-sigv4", "aws:amz:" + QString::fromLatin1(keys.region) + ":s3", "--user",
                QString::fromLatin1(keys.accessKey + ':' + keys.secretKey), "--data-binary", '@' + file.fileName(),
                backend.Setting("store/url") + '/' + backend.Setting("store/bucket") + '/' + key});
    // Waited for here because the temporary file is removed when it goes out of scope.
    ASSERT_TRUE(curl.waitForFinished() && curl.exitCode() == 0)
        << key.toStdString() << ": " << curl.readAllStandardError().toStdString();
}

}  // namespace

// Flinging through a conversation of 1,000 mixed messages, against flinging an empty one.
TEST_F(Bench, DmScroll) {
    const support::MemberKey host = backend.AddMember("Annabel");
    support::Bot friendly(backend, "Bobbyjoe");
    backend.Admin({"friend", "Annabel", "Bobbyjoe"});
    App& app = SignedIn("Annabel", host, Unthrottled);

    // Runs twice, for the empty conversation and for the full one, so both flings are reached by
    // the same steps.
    const auto open = [&app] {
        app.Tap("dmBtn");
        app.Type("searchInputfield", "bobby");
        app.Tap("searchFriend0");
        app.WaitFor("UIPrivateChatPopup/messageListView");
        app.Do({"rate", "0"});
    };
    open();
    const Frames empty = Fling(app, "UIPrivateChatPopup/messageListView", 500);
    app.Tap("UIPrivateChatPopup/backButton");
    app.Tap("UIPrivateChatListPopup/backButton");
    app.WaitGone("UIPrivateChatListPopup");

    // Ten pictures in the store, each sent again and again.
    QStringList pictures;
    for (int i = 0; i < 10; ++i) {
        pictures << "ChatImage/" +
                        friendly.Request(Packet::PACKET_IMAGE_UUID, protocol::Object().PutInt(Flag::FLAG_TYPE, 4))
                            .GetText(Flag::FLAG_IMAGE_UUID);
        // Hues 0 to 324 in steps of 36, so the ten pictures differ in colour.
        Upload(backend, friendly.storeKeys, pictures.last(), QColor::fromHsv(i * 36, 120, 240));
    }
    constexpr int messages = 1000;
    for (int index = 0; index < messages; ++index) {
        friendly.Send(Packet::PACKET_PRIVATECHAT_MESSAGE,
                      protocol::Object()
                          .PutLong(Flag::FLAG_USER_MIDX, host.midx)
                          .PutText(Flag::FLAG_CHAT_MESSAGE, MixedBody(index, pictures[index % pictures.size()])));
        if (index % 50 == 49) friendly.Sync();
    }
    friendly.Sync();
    open();
    app.Until({"read", "UIPrivateChatPopup/messageListView", "count"},
              [](const QJsonValue& rows) { return rows.toInt() >= messages + 2; });

    ReportScroll("dm_scroll_ratio", "1,000 messages", Fling(app, "UIPrivateChatPopup/messageListView", 500), empty);
    app.Shot("bench-dm-scroll");
}
