#include "features/PictureStore.h"
#include "core/Files.h"
#include "core/Secrets.h"

#include <QRegularExpression>
#include <QtEndian>

namespace backend {
namespace {

using protocol::Object;
using protocol::StoreCredentials;

constexpr char bucket[] = "quovara";
constexpr char region[] = "us-west-2";
constexpr quint32 maxSide = 8192;

/// Judged by its first and last chunk; the apps that show it decode it within limits of their own.
bool IsBoundedPng(const QByteArray& bytes) {
    constexpr QByteArrayView start("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    constexpr QByteArrayView end("\0\0\0\0IEND\xae\x42\x60\x82", 12);
    if (!bytes.startsWith(start) || !bytes.endsWith(end) || bytes.size() > maxHttpBody) return false;
    const auto isSide = [&](qsizetype offset) {
        const auto side = qFromBigEndian<quint32>(bytes.constData() + start.size() + offset);
        return side >= 1 && side <= maxSide;
    };
    return isSide(0) && isSide(4);
}

QString StoredFile(const Server& server, const QString& key) { return server.options.data.filePath("store/" + key); }

HttpResponse Read(const Server& server, const QStringList& key) {
    const QString file = StoredFile(server, key.join('/'));
    const bool isSeeded = key.size() == 3 && key[0] == "StarImage" && !QFileInfo::exists(file);
    return HttpResponse::File(isSeeded ? server.CdnFile("StarImage/" + key[2]) : file);
}

HttpResponse Write(Server& server, const QString& key, const QByteArray& picture) {
    static const QRegularExpression replaceable(
        R"(\A(StarImage|UserProfileImage)/(Dev|Live|Alpha|Local)/[0-9]{1,18}\.png\z)");
    if (!replaceable.match(key).hasMatch()) {
        if (!server.database.Scalar("SELECT 1 FROM issued_pictures WHERE key = ?", {key}).isValid())
            return HttpResponse::Error(403, "nothing may be stored under this key");
        if (QFileInfo::exists(StoredFile(server, key))) return HttpResponse::Error(409, "this id has been used");
    }
    if (!IsBoundedPng(picture)) return HttpResponse::Error(400, "not a PNG, or too large");
    WriteFileAtomically(StoredFile(server, key), picture);
    return {200, "text/plain"};
}

HttpResponse Serve(Server& server, const StoreCredentials& credentials, const HttpRequest& request) {
    if (request.path.value(0) != bucket) return HttpResponse::NotFound();
    const QStringList key = request.path.mid(1);
    if (request.method == "GET") return Read(server, key);
    if (request.method != "PUT") return HttpResponse::Error(405, "only GET and PUT");
    if (!VerifyStoreRequest(request.method, request.url, request.headers, request.body, credentials,
                            QDateTime::currentDateTimeUtc()))
        return HttpResponse::Error(403, "the signature does not match");
    return Write(server, key.join('/'), request.body);
}

void IssueImageId(Server& server, const Request& request) {
    // Chat-party photo, post picture, vote-choice picture, direct-message photo
    static const QMap<int, QString> prefixes{
        {1, "ChatImage/"}, {2, "ChatNoticeImage/"}, {3, "ChatNoticeImage/"}, {4, "ChatImage/"}};
    const int type = request.params.GetInt(Flag::FLAG_TYPE);
    if (!prefixes.contains(type)) throw Failure("no such type of picture");
    const QString id = RandomText(32);
    server.database.Run("INSERT INTO issued_pictures VALUES (?, ?)", {prefixes[type] + id, request.session.midx});
    request.Reply(Object().PutText(Flag::FLAG_IMAGE_UUID, id).PutInt(Flag::FLAG_TYPE, type));
}

QByteArray KeptRandomText(Server& server, const QString& setting, int length, const char* alphabet) {
    const QString text = server.database.Setting(setting, RandomText(length, QLatin1String(alphabet))).toString();
    server.database.SetSetting(setting, text);
    server.clientSettings[setting] = text;
    return text.toLatin1();
}

}  // namespace

void RequireIssuedChatImage(Server& server, Midx sender, const QString& key) {
    static const QRegularExpression chatImage(R"(\AChatImage/[0-9A-Za-z]{1,64}\z)");
    if (!chatImage.match(key).hasMatch() ||
        !server.database.Scalar("SELECT 1 FROM issued_pictures WHERE key = ? AND midx = ?", {key, sender}).isValid())
        throw Failure("a picture is sent under an id that the sender was given");
}

void AddPictureStore(Server& server) {
    server.database.Run(
        "CREATE TABLE IF NOT EXISTS issued_pictures (key TEXT PRIMARY KEY, midx INTEGER REFERENCES members)");
    const StoreCredentials credentials{
        KeptRandomText(server, "store/accessKey", 20, "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"),
        KeptRandomText(server, "store/secretKey", 40, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"),
        region};
    server.clientSettings["store/region"] = region;
    server.clientSettings["store/bucket"] = bucket;

    server.http.Add("store", std::bind_front(Serve, std::ref(server), credentials));
    server.commands.Add(Packet::PACKET_IMAGE_UUID, {server.Bind(IssueImageId)});
}

}  // namespace backend
