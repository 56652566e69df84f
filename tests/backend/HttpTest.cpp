/*
 * Checks the backend's HTTP side: the gateway's state, the content and patch files, and the
 * picture store with its signed uploads. Bots sign in to obtain the key pairs that Upload signs
 * with, Download reads a picture back, and StoredFiles looks at the disk to show that a refusal
 * left nothing. Admin commands change roles, services and sessions between requests. Where the
 * order of bytes or the use of the connection matters, the tests leave the helpers and use a
 * socket or a network manager directly.
 */
#include "backend/BackendTest.h"
#include "protocol/SignatureV4.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QTcpSocket>

using namespace Flag;
using protocol::Object;
using support::Bot;

namespace {

class Services : public BackendTest {
protected:
    // Lists every file under the store folder, hidden ones and subfolders included, so leftovers
    // of an unfinished write would show up too. The paths are relative and thus equal the store
    // keys. The list is not sorted, and it is empty when the folder does not exist.
    QStringList StoredFiles() const {
        QStringList files;
        const QDir store(backend.DataFolder() + "/store");
        for (QDirIterator file(store.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); file.hasNext();)
            files.append(store.relativeFilePath(file.next()));
        return files;
    }

    // The key under which a member may write, made from the midx: member 7 has
    // UserProfileImage/Dev/7.png.
    QString OwnPicture(const Bot& member) const { return QString("UserProfileImage/Dev/%1.png").arg(member.midx); }

    // Also what the store serves for star 1 while nobody has uploaded a replacement, so tests can
    // tell the shipped picture from the uploaded one.
    const QByteArray picture = Content("cdn/StarImage/1.png");
    const QByteArray otherPicture = Content("cdn/StarImage/2.png");
};

TEST_F(Services, TheGatewayTellsItsStateAndLeadsToTheDecorations) {
    const QJsonObject open = Http("gateway", "/Android/1.0.0/Korean").Json();
    EXPECT_EQ(open["state"], "Open");
    EXPECT_EQ(open["endPoint"], "Dev");
    // inspect_data is a string that itself holds JSON, so it takes a second parse.
    EXPECT_TRUE(QJsonDocument::fromJson(open["inspect_data"].toString().toUtf8()).isObject());

    // Http expects a path, while the gateway gives full URLs; the cdn's base address is cut off
    // first.
    const auto fetch = [&](const QJsonValue& url) {
        return Http("cdn", url.toString().remove(backend.Setting("cdn/url")));
    };
    const QJsonObject walls = fetch(open["ctrl_json"]).Json()["wallDeco"].toObject();
    // Asserted because the next line dereferences the first entry.
    ASSERT_FALSE(walls.isEmpty());
    EXPECT_EQ(fetch(*walls.begin()).status, 200);

    // The quotation marks in the title have to survive two levels of JSON, the inner document and
    // the string that holds it.
    backend.Admin({"gateway", "check", "Back \"soon\"", "We are sweeping the stage."});
    const QJsonObject check = Http("gateway", "/Android/1.0.0/Korean").Json();
    EXPECT_EQ(check["state"], "Check");
    EXPECT_EQ(QJsonDocument::fromJson(check["inspect_data"].toString().toUtf8())["TITLE"], "Back \"soon\"");
}

TEST_F(Services, TheCdnServesTablesReplacementsAndRanges) {
    // The Live/9.9 part and the query do not select another file: the answer is the plain
    // ContentData/Item.txt.
    const QString table = "/ContentData/Live/9.9/Item.txt?v=1";
    EXPECT_EQ(Http("cdn", table).body, Content("cdn/ContentData/Item.txt"));
    // Ten bytes in which each digit equals its own offset, so a range's result can be read off
    // directly.
    backend.ReplaceCdnFile("ContentData/Item.txt", "0123456789");

    // Both ends of a range are included, so 2-4 gives three bytes. 7- runs to the end, -2 means
    // the last two bytes, and 8-99 is cut off at offset 9. Several ranges at once are answered
    // with the whole file and status 200.
    const std::tuple<const char*, int, const char*> ranges[] = {{"2-4", 206, "234"},
                                                                {"7-", 206, "789"},
                                                                {"-2", 206, "89"},
                                                                {"8-99", 206, "89"},
                                                                {"0-1,4-5", 200, "0123456789"}};
    for (const auto& [range, status, body] : ranges) {
        const HttpReply reply = Http("cdn", table, {"--range", range});
        EXPECT_EQ(reply.status, status) << range;
        EXPECT_EQ(reply.body, body) << range;
    }
    // The last offset is 9, so a range that begins at 10 holds nothing and gives 416.
    EXPECT_EQ(Http("cdn", table, {"--range", "10-"}).status, 416);

    backend.Admin({"service", "cdn", "down"});
    EXPECT_EQ(Http("cdn", table).status, 503);
    backend.Admin({"service", "cdn", "up"});
    EXPECT_EQ(Http("cdn", table).status, 200);
}

TEST_F(Services, NoPathLeavesItsFolder) {
    // This file and the upload below create the folders that the paths start from. Without them a
    // 404 could simply mean that the folder was missing.
    backend.ReplaceCdnFile("Patch/a.txt", "so that the folders exist");
    const Bot alice(backend, "Alice");
    ASSERT_EQ(Upload(alice.storeKeys, OwnPicture(alice), picture).status, 200);
    // The paths climb with plain dots, encoded dots and encoded slashes, begin with a second
    // slash, name a folder instead of a file, or put an encoded zero byte before a second ending.
    const std::pair<const char*, const char*> paths[] = {{"cdn", "/../client.ini"},
                                                         {"cdn", "/%2e%2e/client.ini"},
                                                         {"cdn", "/Patch/..%2f..%2fclient.ini"},
                                                         {"cdn", "//etc/passwd"},
                                                         {"patch", "/files/../../client.ini"},
                                                         {"cdn", "/Patch"},
                                                         {"store", "/quovara/../client.ini"},
                                                         {"cdn", "/Patch/a.txt%00.png"}};
    for (const auto& [service, path] : paths) EXPECT_EQ(Http(service, path).status, 404) << path;
}

TEST_F(Services, AMalformedOrUnfinishedRequestIsAnsweredAndClosed) {
    // The first request names a protocol that is not HTTP. The second promises a chunked body but
    // sends zz, which is no hexadecimal size.
    const std::pair<const char*, const char*> cases[] = {
        {"GET / FTP/9\r\n\r\n", "HTTP/1.1 400"},
        {"PUT /store/x HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n", "HTTP/1.1 408"}};
    const QUrl url(backend.Setting("cdn/url"));
    for (const auto& [request, status] : cases) {
        // Each case needs its own socket, since the server is expected to close the connection.
        QTcpSocket socket;
        socket.connectToHost(url.host(), static_cast<quint16>(url.port()));
        ASSERT_TRUE(socket.waitForConnected());
        socket.write(request);
        // Waiting for the close comes first; what was received stays buffered in the socket and
        // can be read afterwards.
        EXPECT_TRUE(socket.waitForDisconnected()) << request;
        EXPECT_THAT(socket.readAll().toStdString(), testing::StartsWith(status));
    }
}

TEST_F(Services, PatchFilesMatchTheManifestUnlessCorrupted) {
    // Fetches each file that the manifest names and counts those whose size or SHA-256 differs
    // from its entry.
    const auto mismatches = [&](const QJsonObject& manifest) {
        return std::ranges::count_if(manifest["files"].toArray(), [&](const QJsonValue& file) {
            const QByteArray bytes = Http("patch", "/files/" + file["path"].toString()).body;
            return bytes.size() != file["size"].toInteger() ||
                   QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex() != file["sha256"].toString();
        });
    };
    const QJsonObject shipped = Http("patch", "/manifest.json").Json();
    // Adds a file under a new path, so the manifest gains exactly one entry and has to change its
    // version.
    backend.ReplaceCdnFile("Patch/Data/New.txt", "new");
    const QJsonObject changed = Http("patch", "/manifest.json").Json();
    EXPECT_NE(changed["version"], shipped["version"]);
    EXPECT_EQ(changed["files"].toArray().size(), shipped["files"].toArray().size() + 1);
    EXPECT_EQ(mismatches(changed), 0);
    backend.Admin({"corrupt-patch", "on"});
    // Compared with the manifest fetched before the switch, so the damaged file does not match:
    // one file, not all.
    EXPECT_EQ(mismatches(changed), 1);
}

TEST_F(Services, TheStoreTakesOnlySignedPngsUnderKnownKeys) {
    // Alice is the ambassador of star 1, so the refusals below cannot be put down to her role.
    const Bot alice(backend, "Alice", {"--star", "1"});
    backend.Admin({"role", "Alice", "ambassador"});
    const QString key = "StarImage/Dev/1.png";
    QByteArray huge = otherPicture;
    // A PNG stores its width in bytes 16 to 19, highest byte first, so a 1 in byte 17 claims at
    // least 65536 pixels.
    huge[17] = 1;
    protocol::StoreCredentials wrongSecret = alice.storeKeys;
    // Same access key and same length as a real secret, so it is the signature that fails.
    wrongSecret.secretKey = QByteArray(40, 'x');
    EXPECT_EQ(Upload(wrongSecret, key, otherPicture).status, 403);
    EXPECT_EQ(Http("store", "/quovara/" + key, {"--request", "PUT", "--data", "unsigned"}).status, 403);
    // Signature and key are valid here, so the answer is 400 for the content: no PNG, a PNG short
    // of its last byte, and one with an excessive width.
    for (const QByteArray& bytes : {QByteArray("<html>"), otherPicture.chopped(1), huge})
        EXPECT_EQ(Upload(alice.storeKeys, key, bytes).status, 400);
    // The padding alone is 17 MiB. The test leaves the exact failure open and asks just that the
    // upload is not accepted.
    EXPECT_NE(Upload(alice.storeKeys, key, otherPicture + QByteArray(17 << 20, 'a') + otherPicture).status, 200);
    for (const char* badKey : {"Other/1.png", "StarImage/Dev/x.png", "StarImage/Dev/1.png/2.png", "ChatImage/unissued"})
        EXPECT_EQ(Upload(alice.storeKeys, badKey, otherPicture).status, 403) << badKey;
    EXPECT_TRUE(StoredFiles().isEmpty());

    // With nothing stored, the shipped picture of star 1 is served.
    EXPECT_EQ(Download(key).body, picture);
    EXPECT_EQ(Upload(alice.storeKeys, key, otherPicture).status, 200);
    EXPECT_EQ(Download(key).body, otherPicture);
}

TEST_F(Services, OnlyAStarsAmbassadorReplacesItsPicture) {
    // Four writers around star 5: its ambassador, its moderator, a plain fan, and the ambassador
    // of star 2. Role and star both have to fit, so the last three are refused.
    const Bot ambassador(backend, "Annabel", {"--star", "5"});
    backend.Admin({"role", "Annabel", "ambassador"});
    const Bot moderator(backend, "Moderato", {"--star", "5"});
    backend.Admin({"role", "Moderato", "moderator"});
    const Bot fan(backend, "Bobbyfan", {"--star", "5"});
    const Bot other(backend, "Otherone", {"--star", "2"});
    backend.Admin({"role", "Otherone", "ambassador"});

    for (const Bot* writer : {&moderator, &fan, &other})
        EXPECT_EQ(Upload(writer->storeKeys, "StarImage/Dev/5.png", otherPicture).status, 403);
    // The last number does not fit in 32 bits; it must be refused and not be cut down to some
    // existing star.
    for (const char* noStar : {"StarImage/Dev/999.png", "StarImage/Dev/0.png", "StarImage/Dev/99999999999.png"})
        EXPECT_EQ(Upload(ambassador.storeKeys, noStar, otherPicture).status, 403) << noStar;
    EXPECT_EQ(Upload(ambassador.storeKeys, "StarImage/Dev/2.png", otherPicture).status, 403) << "another star's";
    EXPECT_TRUE(StoredFiles().isEmpty());

    EXPECT_EQ(Upload(ambassador.storeKeys, "StarImage/Dev/5.png", otherPicture).status, 200);
    EXPECT_EQ(Download("StarImage/Dev/5.png").body, otherPicture);
    backend.Admin({"role", "Annabel", "none"});
    // The session and its key pair are the same as in the accepted upload, so the role has to be
    // looked up at each upload and not once at sign-in.
    EXPECT_EQ(Upload(ambassador.storeKeys, "StarImage/Dev/5.png", picture).status, 403) << "no longer";
    EXPECT_EQ(Download("StarImage/Dev/5.png").body, otherPicture);
}

TEST_F(Services, EachSessionSignsWithItsOwnPairForItsOwnPictures) {
    // The settings that every app reads carry no pair.
    EXPECT_TRUE(backend.Setting("store/accessKey").isEmpty());
    EXPECT_TRUE(backend.Setting("store/secretKey").isEmpty());

    const Bot alice(backend, "Alice");
    auto bobby = std::make_unique<Bot>(backend, "Bobby");
    ASSERT_EQ(alice.storeKeys.accessKey.size(), 20);
    ASSERT_EQ(alice.storeKeys.secretKey.size(), 40);
    EXPECT_NE(alice.storeKeys.secretKey, bobby->storeKeys.secretKey);

    // The backend issues the id to Bobby's session, and a chat picture can be stored under it by
    // him but not by Alice.
    const QString bobbysId =
        bobby->Request(Packet::PACKET_IMAGE_UUID, Object().PutInt(FLAG_TYPE, 1)).GetText(FLAG_IMAGE_UUID);
    EXPECT_EQ(Upload(alice.storeKeys, OwnPicture(*bobby), picture).status, 403) << "another member's picture";
    EXPECT_EQ(Upload(alice.storeKeys, "ChatImage/" + bobbysId, picture).status, 403) << "another member's id";
    // Alice's access key with Bobby's secret: each half is genuine, but they do not belong
    // together.
    protocol::StoreCredentials mixed = alice.storeKeys;
    mixed.secretKey = bobby->storeKeys.secretKey;
    EXPECT_EQ(Upload(mixed, OwnPicture(alice), picture).status, 403) << "another member's secret";
    EXPECT_EQ(Upload(bobby->storeKeys, "ChatImage/" + bobbysId, picture).status, 200);
    EXPECT_EQ(Upload(alice.storeKeys, OwnPicture(alice), picture).status, 200);
    // The picture is accepted under the Local folder as well as under Dev.
    EXPECT_EQ(Upload(alice.storeKeys, OwnPicture(alice).replace("Dev", "Local"), picture).status, 200);

    // A sign-in elsewhere, a sign-out and an ended connection each void the pair.
    const protocol::StoreCredentials ended = bobby->storeKeys;
    // section(' ', 1) takes everything after the first space of the command's output, which is the
    // key itself.
    const support::MemberKey bobbysKey{.accessKey = backend.Admin({"key", "Bobby"}).section(' ', 1)};
    // The new bot is built before the assignment destroys the old one, so Bobby signs in a second
    // time while his first session is still connected.
    bobby = std::make_unique<Bot>(backend, bobbysKey);
    EXPECT_EQ(Upload(ended, OwnPicture(*bobby), otherPicture).status, 403);
    EXPECT_EQ(Upload(bobby->storeKeys, OwnPicture(*bobby), otherPicture).status, 200);
    const protocol::StoreCredentials revoked = alice.storeKeys;
    backend.Admin({"revoke", "Alice"});
    EXPECT_EQ(Upload(revoked, OwnPicture(alice), otherPicture).status, 403);
    const protocol::StoreCredentials closed = bobby->storeKeys;
    // Taken now because bobby is null after the reset.
    const QString bobbysPicture = OwnPicture(*bobby);
    bobby.reset();
    // The backend notices the closed connection some time after the reset, so the test polls until
    // Bobby's row reads offline. An upload sent earlier might still find the pair valid.
    Bot::WaitUntil(
        [&] {
            const QStringList members = backend.Admin({"members"}).split('\n');
            return std::ranges::any_of(members, [](const QString& line) {
                return line.section('\t', 1, 1) == "Bobby" && line.section('\t', 3, 3) == "offline";
            });
        },
        "Bobby to go offline");
    EXPECT_EQ(Upload(closed, bobbysPicture, picture).status, 403);
    // The refused uploads have not touched the picture that was last accepted.
    EXPECT_EQ(Download(bobbysPicture).body, otherPicture);
}

TEST_F(Services, OneConnectionCarriesManyRequestsSignedAsTheAppSignsThem) {
    QNetworkAccessManager network;
    // Goes straight to the server, whatever proxy the system has set.
    network.setProxy(QNetworkProxy::NoProxy);
    // Waits until the reply is finished, as the manager works asynchronously; this way each
    // request ends before the next starts.
    const auto finish = [](QNetworkReply* reply) {
        Bot::WaitUntil([&] { return reply->isFinished(); });
        EXPECT_EQ(reply->error(), QNetworkReply::NoError);
        return reply->readAll();
    };
    const Bot alice(backend, "Alice");
    const QUrl url(backend.Setting("store/url") + "/quovara/" + OwnPicture(alice));
    // Together, these are more than one request may hold.
    const QByteArray padding(9 << 20, 'a');
    // Each large body has just over 9 MiB, so two of them exceed what a single request may hold,
    // and the size has to be counted anew for each. The small one comes last and must replace the
    // larger file completely.
    for (const QByteArray& body : {picture + padding + picture, otherPicture + padding + otherPicture, picture}) {
        QNetworkRequest request(url);
        const auto headers = SignStoreRequest("PUT", url, {{"content-type", "image/png"}, {"x-amz-acl", "public-read"}},
                                              body, alice.storeKeys, QDateTime::currentDateTime());
        // The headers have to go out as they were signed, since the signature covers them.
        for (const auto& [name, value] : headers.asKeyValueRange()) request.setRawHeader(name, value);
        finish(network.put(request, body));
        EXPECT_TRUE(finish(network.head(QNetworkRequest(url))).isEmpty());
        // Compared inside EXPECT_TRUE so that a failure does not print megabytes of picture data.
        EXPECT_TRUE(finish(network.get(QNetworkRequest(QUrl(url.toString() + "?v=1")))) == body);
    }
}

TEST_F(Services, AKillDuringAnUploadKeepsTheLastAcknowledgedPicture) {
    auto alice = std::make_unique<Bot>(backend, "Alice");
    const QString key = OwnPicture(*alice);
    const QUrl url(backend.Setting("store/url") + "/quovara/" + key);
    // Announces and signs the full body but holds back the last bytes, which leaves the server
    // waiting for the rest.
    const auto put = [&](const QByteArray& body, qsizetype withheld) {
        QByteArray request = "PUT " + url.path().toUtf8() + " HTTP/1.1\r\n";
        const auto headers = SignStoreRequest("PUT", url, {{"content-length", QByteArray::number(body.size())}}, body,
                                              alice->storeKeys, QDateTime::currentDateTime());
        for (const auto& [name, value] : headers.asKeyValueRange()) request += name + ": " + value + "\r\n";
        auto socket = std::make_unique<QTcpSocket>();
        socket->connectToHost(url.host(), static_cast<quint16>(url.port()));
        socket->write(request + "\r\n" + body.chopped(withheld));
        // No event loop runs here, so the loop itself pushes the data out until nothing is left to
        // write or a wait fails.
        while (socket->bytesToWrite() > 0 && socket->waitForBytesWritten()) {
        }
        // The caller keeps the socket, and with it the connection; destroying it would end the
        // upload early.
        return socket;
    };

    const auto whole = put(picture, 0);
    // The first picture has to be acknowledged before the kill, since that is what makes it the
    // one to keep.
    ASSERT_TRUE(whole->waitForReadyRead());
    EXPECT_TRUE(whole->readAll().startsWith("HTTP/1.1 200"));
    const auto half = put(otherPicture, otherPicture.size() / 2);
    // A complete round trip to the backend between sending half the body and the restart.
    backend.Admin({"members"});
    backend.Restart();
    EXPECT_EQ(Download(key).body, picture);
    // One file, and no hidden or partial one beside it from the upload that was cut off.
    EXPECT_EQ(StoredFiles(), QStringList{key});

    // Killed while it may be writing the file; the pair of the session before the restart is void after it.
    const protocol::StoreCredentials before = alice->storeKeys;
    alice = std::make_unique<Bot>(backend,
                                  support::MemberKey{.accessKey = backend.Admin({"key", "Alice"}).section(' ', 1)});
    // More than 8 MiB, so that writing takes long enough for the restart to fall into it.
    const QByteArray large = otherPicture + QByteArray(8 << 20, 'a') + otherPicture;
    const auto racing = put(large, 0);
    backend.Restart();
    const QByteArray kept = Download(key).body;
    // Nobody waited for an answer, so either picture is correct, depending on when the kill came;
    // a mixed or shortened file is not.
    EXPECT_TRUE(kept == picture || kept == large);
    EXPECT_EQ(Upload(before, key, otherPicture).status, 403);
}

}  // namespace
