/*
 * Trades device-account secrets for hour-long tokens over HTTP, and ties a session to a member by
 * an access key or by such a token. Both ways in end in the same sign-in step, which needs the
 * zone login first and ends another session of the same member. The session's canBeSignedOut flag
 * is shared by sign-in, refusal and revocation: it decides whether the app is sent back to sign-in
 * or its connection ended. Admin commands make access keys and void tokens.
 */
#include "Server.h"
#include "core/Secrets.h"
#include "features/PictureStore.h"

#include <QJsonDocument>

namespace backend {
namespace {

using protocol::Object;

constexpr qint64 tokenLifeSeconds = 3600;

/// The account service: trades a device account's secret for a token. An id's first request registers it.
HttpResponse IssueToken(Server& server, const HttpRequest& request) {
    if (request.method != "POST" || request.path != QStringList{"token"}) return HttpResponse::NotFound();
    // A body that is not a JSON object reads as an empty one, so both texts come out empty and the
    // length check answers 400.
    const QJsonObject account = QJsonDocument::fromJson(request.body).object();
    const QString id = account["id"].toString();
    const QString secret = account["secret"].toString();
    if (id.isEmpty() || id.size() > 128 || secret.size() < 16 || secret.size() > 256)
        return HttpResponse::Error(400, "an id of 1 to 128 characters and a secret of 16 to 256 are required");

    Database& database = server.database;
    // An id already known keeps its first hash, because the insert is ignored. The query after it
    // therefore compares against the stored secret, and a wrong one changes nothing.
    database.Run("INSERT OR IGNORE INTO accounts (id, secret_hash) VALUES (?, ?)", {id, HashSecret(secret)});
    if (database.Scalar("SELECT secret_hash FROM accounts WHERE id = ?", {id}) != HashSecret(secret))
        return HttpResponse::Error(401, "wrong secret");

    const qint64 now = QDateTime::currentSecsSinceEpoch();
    const QString token = RandomText(64);
    // Only expired rows go, so an account can hold several live tokens at once.
    database.Run("DELETE FROM tokens WHERE expires <= ?", {now});
    // The table holds the token's hash, and the plain text leaves only in the reply. Issued at
    // second 1000, a token expires at 4600 and is accepted up to 4599, as the lookup asks for
    // expires > now.
    database.Run("INSERT INTO tokens VALUES (?, ?, ?)", {HashSecret(token), id, now + tokenLifeSeconds});
    return HttpResponse::Json({{"token", token}, {"expiresIn", tokenLifeSeconds}});
}

void SignIn(Server& server, const Request& request, Midx midx, const QString& replyName) {
    Session& session = request.session;
    if (session.device.isEmpty()) throw Failure("the zone login comes first");
    // The comparison with this session lets a repeated sign-in on one connection go through
    // without ending itself.
    if (Session* other = server.game.SessionOf(midx); other && other != &session) other->End("signed in elsewhere");
    server.rooms.Leave(session);
    session.midx = midx;
    // Cleared at each sign-in, and set again by ChooseStar. Until then SignOut ends the
    // connection.
    session.canBeSignedOut = false;
    qInfo() << "session" << session.id << "signed in as member" << midx;
    const protocol::StoreCredentials storeKeys = IssueStoreKeys(session);
    request.ReplyAs(replyName, Object()
                                   .PutLong(Flag::FLAG_USER_MIDX, midx)
                                   .PutText(Flag::FLAG_STORE_ACCESS_KEY, QString::fromLatin1(storeKeys.accessKey))
                                   .PutText(Flag::FLAG_STORE_SECRET_KEY, QString::fromLatin1(storeKeys.secretKey)));
}

/// Sends the app back to sign-in with an error code or, where it could not follow, ends the connection.
void SignOut(Server& server, Session& session, const QString& code, const QString& reason) {
    if (!session.canBeSignedOut) return session.End(reason);
    server.rooms.Leave(session);
    // The device is left in place, so the app can sign in again on this connection without a new
    // zone login.
    session.midx = 0;
    session.storeKeys = {};
    session.Push(Packet::PACKET_ERROR,
                 Object().PutText(Flag::FLAG_ERROR_CODE, code).PutTextArray(Flag::FLAG_ERROR_MESSAGE, {reason}));
}

void SignInWithKey(Server& server, const Request& request) {
    const std::optional<Midx> midx = server.members.FindByAccessKey(request.params.GetText(Flag::FLAG_ACCESS_KEY));
    if (!midx) throw Failure("wrong access key");
    SignIn(server, request, *midx, Packet::PACKET_LOGIN_SUCCESS);
}

void RefuseKey(Server& server, const Request& request, const Object& why) {
    // A second, mistyped attempt that crosses a successful sign-in leaves that one standing.
    if (request.session.canBeSignedOut)
        SignOut(server, request.session, ErrorClass::LOGIN_FAIL, why.GetText(Flag::FLAG_ERROR_MESSAGE));
}

void SignInWithToken(Server& server, const Request& request) {
    Database& database = server.database;
    // The table is keyed by hash, so the token from the app is hashed before the lookup. A row
    // holds the account's id, then its member.
    const QList<Database::Row> accounts =
        database.Run("SELECT id, midx FROM tokens JOIN accounts ON id = account WHERE hash = ? AND expires > ?",
                     {HashSecret(request.params.GetText(Flag::FLAG_TOKEN)), QDateTime::currentSecsSinceEpoch()});
    if (accounts.isEmpty()) throw Failure("unknown or expired token");

    // An account that has not signed in yet has NULL here, which reads as 0 and means that no
    // member exists for it.
    Midx midx = accounts[0][1].toLongLong();
    if (!midx) {
        // The new member and the account's link to it belong together: a member without the link
        // would be lost to the account, and the next sign-in would add another.
        database.Transaction([&] {
            midx = server.members.Add();
            database.Run("UPDATE accounts SET midx = ? WHERE id = ?", {midx, accounts[0][0]});
        });
    }
    SignIn(server, request, midx, Packet::PACKET_GOOGLE_LOGIN);
}

void RefuseToken(const Request& request, const Object& why) { request.ReplyAs(Packet::PACKET_SOCIAL_LOGIN_FAIL, why); }

QString MakeKey(Server& server, const QStringList& arguments) {
    const Midx midx = arguments.isEmpty() ? server.members.Add() : server.members.Get(arguments[0]).midx;
    return QString("%1 %2").arg(midx).arg(server.members.MakeAccessKey(midx));
}

QString Revoke(Server& server, const QStringList& arguments) {
    const Midx midx = server.members.Get(arguments[0]).midx;
    // Tokens go before the session is signed out, so the old one no longer matches when the app
    // comes back. The account keeps its link, so a later token leads to the same member.
    server.database.Run("DELETE FROM tokens WHERE account IN (SELECT id FROM accounts WHERE midx = ?)", {midx});
    if (Session* session = server.game.SessionOf(midx))
        SignOut(server, *session, ErrorClass::TOKEN_INVALID, "the sign-in was revoked");
    return {};
}

}  // namespace

void AddSignIn(Server& server) {
    server.database.Run(R"(CREATE TABLE IF NOT EXISTS accounts (
        id TEXT PRIMARY KEY, secret_hash TEXT NOT NULL, midx INTEGER REFERENCES members))");
    server.database.Run(R"(CREATE TABLE IF NOT EXISTS tokens (
        hash TEXT PRIMARY KEY, account TEXT NOT NULL REFERENCES accounts, expires INTEGER NOT NULL))");

    server.http.Add("account", server.Bind(IssueToken));

    const auto pong = [](const Request& request) { request.ReplyAs(Packet::PACKET_PONG); };
    // These commands are the way to a signed-in session, or merely keep contact, so they cannot
    // ask for a sign-in themselves.
    server.commands.Add(Packet::PACKET_PING, {.handle = pong, .needsSignIn = false});
    server.commands.Add(Packet::PACKET_LOGIN_ACCESSKEY,
                        {.handle = server.Bind(SignInWithKey), .refuse = server.Bind(RefuseKey), .needsSignIn = false});
    server.commands.Add(Packet::PACKET_GOOGLE_LOGIN,
                        {.handle = server.Bind(SignInWithToken), .refuse = RefuseToken, .needsSignIn = false});

    server.admin.Add("key [MEMBER]", "make an access key, for a newcomer if no member is given; prints index and key",
                     server.Bind(MakeKey));
    server.admin.Add("revoke MEMBER", "void the member's tokens and send the app back to sign-in; keys stay valid",
                     server.Bind(Revoke));
}

}  // namespace backend
