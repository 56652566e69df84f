/*
 * Uploads objects with signed PUT requests. Put() returns a future at once, while SignAndSend()
 * signs in the background, sends the request and resolves that future with the outcome.
 */
#include "platform/ObjectStore.h"

#include "engine/Actor.h"
#include "platform/Http.h"
#include "platform/Settings.h"
#include "protocol/SignatureV4.h"

namespace platform::ObjectStore {
namespace {

// The pair of this session, in memory only.
protocol::StoreCredentials sessionKeys;

// The parameters are taken by value because the routine outlives the call to Put() that starts it.
engine::Routine SignAndSend(QUrl url, QByteArray bytes, protocol::Headers headers, engine::Future<bool> accepted) {
    // Signing hashes the whole body. The store compares the date with its own, so it is the system's and not the
    // game's.
    const auto signing = engine::InBackground([=, credentials = sessionKeys] {
        // The credentials were copied when this task was made, so forgetting the session's keys
        // meanwhile does not disturb this signature.
        return protocol::SignStoreRequest("PUT", url, headers, bytes, credentials, QDateTime::currentDateTimeUtc());
    });
    Http::Options options{.timeout = std::chrono::minutes(2)};
    // The headers that signing returns are the ones to send. The body must likewise be the very
    // bytes that were signed.
    options.headers = co_await signing;
    const auto request = Http::Put(url, bytes, options);
    const Http::Response response = co_await request;
    accepted.Resolve(response.Ok());
}

}  // namespace

QString PublicBase() { return Settings::Get().Text("store/url") + '/' + Settings::Get().Text("store/bucket"); }

void UseSessionKeys(const QString& accessKey, const QString& secretKey) {
    sessionKeys = {accessKey.toLatin1(), secretKey.toLatin1(), Settings::Get().Text("store/region").toLatin1()};
}

void ForgetSessionKeys() { sessionKeys = {}; }

engine::Future<bool> Put(const QString& key, const QByteArray& bytes, const QByteArray& contentType) {
    // Without both keys nothing is signed or sent.
    if (sessionKeys.accessKey.isEmpty() || sessionKeys.secretKey.isEmpty())
        return engine::Future<bool>::Resolved(false);
    const engine::Future<bool> accepted;
    const protocol::Headers headers{{"content-type", contentType}, {"x-amz-acl", "public-read"}};
    engine::StartRoutine(engine::Persistent(), SignAndSend(PublicBase() + '/' + key, bytes, headers, accepted));
    return accepted;
}

}  // namespace platform::ObjectStore
