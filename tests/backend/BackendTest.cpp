/*
 * Provides the helpers that the backend tests share. Http runs curl and splits its output into
 * status and body; Upload, Download and Token are built on it. Creation borrows valid looks from a
 * bot, and Content reads files beside the test program.
 */
#include "backend/BackendTest.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QTemporaryFile>

using protocol::Object;

QJsonObject HttpReply::Json() const { return QJsonDocument::fromJson(body).object(); }

HttpReply BackendTest::Http(const QString& service, const QString& path, const QStringList& curlOptions) const {
    QProcess curl;
    // curl would tidy "../" out of a path without --path-as-is, and the empty Expect header keeps
    // it from pausing before a large body.
    curl.start("curl", QStringList{"--silent", "--noproxy", "*", "--path-as-is", "--header", "Expect:", "--write-out",
                                   "%{stderr}%{http_code}",
                                   backend.Setting(service.contains('/') ? service : service + "/url") + path} +
                           curlOptions);
    EXPECT_TRUE(curl.waitForFinished());
    // The status was written to standard error, which --silent keeps free of other messages, so
    // the body on standard output stays untouched. An unreadable status becomes 0.
    return {curl.readAllStandardError().toInt(), curl.readAllStandardOutput()};
}

HttpReply BackendTest::Upload(const protocol::StoreCredentials& keys, const QString& key,
                              const QByteArray& bytes) const {
    QTemporaryFile file;
    // curl opens the file by name, so the bytes must be flushed first. The file lives until Http
    // has returned, which is after curl has ended.
    EXPECT_TRUE(file.open() && file.write(bytes) == bytes.size() && file.flush());
    return Http("store", '/' + backend.Setting("store/bucket") + '/' + key,
                {"--aws-sigv4", "aws:amz:" + keys.region + ":s3", "--user", keys.accessKey + ':' + keys.secretKey,
                 "--request", "PUT", "--data-binary", '@' + file.fileName()});
}

HttpReply BackendTest::Download(const QString& key) const {
    return Http("store", '/' + backend.Setting("store/bucket") + '/' + key);
}

QString BackendTest::Token(const QString& id, const QString& secret) const {
    const QString account = QJsonDocument({{"id", id}, {"secret", secret}}).toJson();
    // --data makes this a POST. A reply without a token gives an empty string.
    return Http("account", "/token", {"--data", account}).Json()["token"].toString();
}

QByteArray BackendTest::Content(const QString& path) {
    QFile file(QCoreApplication::applicationDirPath() + "/content/" + path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

Object BackendTest::Creation(const QString& name) {
    // The looks are fetched once and kept, so further calls do not create a second "Model".
    if (validLooks.IsEmpty()) validLooks = support::Bot(backend, "Model", {"--gender", "Female"}).Body();
    return Object(validLooks).PutText(Flag::FLAG_USER_NAME, name);
}

void BackendTest::GiveBirthdayAndStar(support::Bot& newcomer) {
    newcomer.Request(Packet::PACKET_MEMBER_BIRTH, Object().PutText(Flag::FLAG_BIRTH, "20010305"));
    newcomer.Request(Packet::PACKET_MEMBER_TAG, Object().PutInt(Flag::FLAG_STAR_INDEX, 2));
}
