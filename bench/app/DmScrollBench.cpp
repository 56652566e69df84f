#include <QBuffer>
#include <QImage>
#include <QProcess>
#include <QTemporaryFile>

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

// Puts a picture in the store under a key, signed as the app signs its uploads, with the uploader's session's keys.
void Upload(const support::Backend& backend, const protocol::StoreCredentials& keys, const QString& key,
            const QColor& colour) {
    QImage picture(640, 480, QImage::Format_RGB32);
    picture.fill(colour);
    QTemporaryFile file;
    ASSERT_TRUE(file.open() && picture.save(&file, "PNG") && file.flush());
    QProcess curl;
    curl.start("curl",
               {"--silent", "--show-error", "--noproxy", "*", "--fail", "--header", "Expect:", "--request", "PUT",
                "--aws-sigv4", "aws:amz:" + QString::fromLatin1(keys.region) + ":s3", "--user",
                QString::fromLatin1(keys.accessKey + ':' + keys.secretKey), "--data-binary", '@' + file.fileName(),
                backend.Setting("store/url") + '/' + backend.Setting("store/bucket") + '/' + key});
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
    const Frames emptyFrames = Meter(app, fling);
    const double empty = Median(emptyFrames);
    app.Tap("UIPrivateChatPopup/backButton");
    app.Tap("UIPrivateChatListPopup/backButton");
    app.WaitGone("UIPrivateChatListPopup");

    // Ten pictures in the store, each sent again and again.
    QStringList pictures;
    for (int i = 0; i < 10; ++i) {
        pictures << "ChatImage/" +
                        friendly.Request(Packet::PACKET_IMAGE_UUID, protocol::Object().PutInt(Flag::FLAG_TYPE, 4))
                            .GetText(Flag::FLAG_IMAGE_UUID);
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

    const Frames frames = Meter(app, fling);
    Report("dm_scroll_ratio", Median(frames) / empty);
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
    app.Shot("bench-dm-scroll");
}
