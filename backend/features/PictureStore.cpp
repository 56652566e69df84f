/*
 * Keeps the pictures that apps upload in a folder on disk and serves them over HTTP in the manner
 * of a bucket store. An upload is signed with a key pair that IssueStoreKeys puts into the
 * session, so the signature tells which member is writing. Profile and star pictures have fixed
 * names and can be replaced; other pictures need an id that IssueImageId hands out and records
 * beforehand. The issued_pictures table links the two steps, and RequireIssuedChatImage consults
 * it again when a picture is sent in a message.
 */
#include "features/PictureStore.h"
#include "core/Files.h"
#include "core/Secrets.h"
#include "features/Fandoms.h"

#include <QRegularExpression>
#include <QtEndian>

namespace backend {
namespace {

using protocol::Object;

constexpr char bucket[] = "quovara";
constexpr char region[] = "us-west-2";
constexpr quint32 maxSide = 8192;
constexpr char secretAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

/// Judged by its first and last chunk; the apps that show it decode it within limits of their own.
bool IsBoundedPng(const QByteArray& bytes) {
    // The lengths are given because the literals contain zero bytes, at which a plain C string
    // would end.
    constexpr QByteArrayView start("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    constexpr QByteArrayView end("\0\0\0\0IEND\xae\x42\x60\x82", 12);
    if (!bytes.startsWith(start) || !bytes.endsWith(end) || bytes.size() > maxHttpBody) return false;
    // The offset counts from the end of the start mark: 0 is the width, 4 the height. The start
    // and end marks cannot overlap, so bytes that got this far number at least 16 + 12 = 28, and
    // reading up to byte 24 stays inside. Sides of 1 and 8192 pass; 0 and 8193 do not.
    const auto isSide = [&](qsizetype offset) {
        const auto side = qFromBigEndian<quint32>(bytes.constData() + start.size() + offset);
        return side >= 1 && side <= maxSide;
    };
    return isSide(0) && isSide(4);
}

QString StoredFile(const Server& server, const QString& key) { return server.options.data.filePath("store/" + key); }

HttpResponse Read(const Server& server, const QStringList& key) {
    const QString file = StoredFile(server, key.join('/'));
    // Until an ambassador uploads a star's picture, the one from the CDN folder stands in:
    // StarImage/Dev/7.png is then read from StarImage/7.png, without the server type.
    const bool isSeeded = key.size() == 3 && key[0] == "StarImage" && !QFileInfo::exists(file);
    return HttpResponse::File(isSeeded ? server.CdnFile("StarImage/" + key[2]) : file);
}

/// The access key names the session whose pair signed the request; that of an ended session names none.
const Session* SignerOf(Server& server, const HttpRequest& request) {
    // Matches the form IssueStoreKeys gives an access key: 20 capitals and digits. A change to one
    // has to be made in the other, or uploads are refused.
    static const QRegularExpression credential(R"(Credential=([A-Z0-9]{20})/)");
    const QByteArray accessKey =
        credential.match(QString::fromLatin1(request.headers.value("authorization"))).captured(1).toLatin1();
    if (accessKey.isEmpty()) return nullptr;
    // Sessions with a midx of 0 are passed over, so the writer handed on is a real member.
    for (const Session* session : server.game.Sessions())
        if (session->midx && session->storeKeys.accessKey == accessKey) return session;
    return nullptr;
}

/// Only the star's ambassador replaces its picture; a number that is no star's has none.
bool IsStarsAmbassador(const Server& server, Midx writer, qint64 starIndex) {
    // The range is checked before the cast, which would otherwise cut a large number down to
    // another star's index: 4294967303 would become 7.
    const Star* star =
        starIndex <= std::numeric_limits<int>::max() ? server.catalogue.FindStar(static_cast<int>(starIndex)) : nullptr;
    return star && writer && Ambassador(server, *star).midx == writer;
}

/// A member replaces its own profile picture and, as a star's ambassador, that star's, and writes once under each id
/// issued to it.
HttpResponse Write(Server& server, Midx writer, const QString& key, const QByteArray& picture) {
    // At most 18 digits keeps the number within 64 bits. \A and \z tie the pattern to the whole
    // key; $ would also accept a line break at the end.
    static const QRegularExpression replaceable(
        R"(\A(StarImage|UserProfileImage)/(Dev|Live|Alpha|Local)/([0-9]{1,18})\.png\z)");
    if (const QRegularExpressionMatch match = replaceable.match(key); match.hasMatch()) {
        const qint64 number = match.captured(3).toLongLong();
        if (match.captured(1) == "UserProfileImage" && number != writer)
            return HttpResponse::Error(403, "a member writes only its own profile picture");
        if (match.captured(1) == "StarImage" && !IsStarsAmbassador(server, writer, number))
            return HttpResponse::Error(403, "only the star's ambassador replaces its picture");
    } else {
        // Key and member must both match, so an id issued to one member is of no use to another.
        if (!server.database.Scalar("SELECT 1 FROM issued_pictures WHERE key = ? AND midx = ?", {key, writer})
                 .isValid())
            return HttpResponse::Error(403, "nothing may be stored under this key by this member");
        // An issued id is spent once its file exists. A picture refused below leaves no file, so
        // the member can try again under the same id.
        if (QFileInfo::exists(StoredFile(server, key))) return HttpResponse::Error(409, "this id has been used");
    }
    if (!IsBoundedPng(picture)) return HttpResponse::Error(400, "not a PNG, or too large");
    WriteFileAtomically(StoredFile(server, key), picture);
    return {200, "text/plain"};
}

HttpResponse Serve(Server& server, const HttpRequest& request) {
    if (request.path.value(0) != bucket) return HttpResponse::NotFound();
    const QStringList key = request.path.mid(1);
    if (request.method == "GET") return Read(server, key);
    if (request.method != "PUT") return HttpResponse::Error(405, "only GET and PUT");
    const Session* signer = SignerOf(server, request);
    // The access key only selects the session; the request is accepted once its signature also
    // fits that session's pair.
    if (!signer || !VerifyStoreRequest(request.method, request.url, request.headers, request.body, signer->storeKeys,
                                       QDateTime::currentDateTimeUtc()))
        return HttpResponse::Error(403, "not signed with the key pair of a session that is signed in");
    return Write(server, signer->midx, key.join('/'), request.body);
}

// Records the full key, prefix and id, for the member, but replies with the id alone, so the app
// has to add the prefix for the type itself. Types 1 and 4 share a prefix, and
// RequireIssuedChatImage therefore accepts both.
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

}  // namespace

// Checks that the id was issued to the sender, not that a picture has been uploaded under it.
void RequireIssuedChatImage(Server& server, Midx sender, const QString& key) {
    static const QRegularExpression chatImage(R"(\AChatImage/[0-9A-Za-z]{1,64}\z)");
    if (!chatImage.match(key).hasMatch() ||
        !server.database.Scalar("SELECT 1 FROM issued_pictures WHERE key = ? AND midx = ?", {key, sender}).isValid())
        throw Failure("a picture is sent under an id that the sender was given");
}

// The old pair is overwritten, so an upload signed with it no longer finds this session in
// SignerOf.
protocol::StoreCredentials IssueStoreKeys(Session& session) {
    session.storeKeys = {RandomText(20, QLatin1String("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789")).toLatin1(),
                         RandomText(40, QLatin1String(secretAlphabet)).toLatin1(), region};
    return session.storeKeys;
}

void AddPictureStore(Server& server) {
    server.database.Run(
        "CREATE TABLE IF NOT EXISTS issued_pictures (key TEXT PRIMARY KEY, midx INTEGER REFERENCES members)");
    // Uploads were once signed with one pair for everyone, which was kept here.
    server.database.Run("DELETE FROM settings WHERE name IN ('store/accessKey', 'store/secretKey')");
    // PictureAddress in the profiles builds its addresses with this bucket name, and Serve expects
    // it as the first part of the path.
    server.clientSettings["store/region"] = region;
    server.clientSettings["store/bucket"] = bucket;

    server.http.Add("store", server.Bind(Serve));
    server.commands.Add(Packet::PACKET_IMAGE_UUID, {server.Bind(IssueImageId)});
}

}  // namespace backend
