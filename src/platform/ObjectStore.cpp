#include "platform/ObjectStore.h"

#include "engine/Actor.h"
#include "platform/Http.h"
#include "platform/Settings.h"
#include "protocol/SignatureV4.h"

namespace platform::ObjectStore {
namespace {

protocol::StoreCredentials Credentials() {
    const auto setting = [](const char* key) { return Settings::Get().Text(key).toUtf8(); };
    return {setting("store/accessKey"), setting("store/secretKey"), setting("store/region")};
}

engine::Routine SignAndSend(QUrl url, QByteArray bytes, protocol::Headers headers, engine::Future<bool> accepted) {
    // Signing hashes the whole body. The store compares the date with its own, so it is the system's and not the
    // game's.
    const auto signing = engine::InBackground([=, credentials = Credentials()] {
        return protocol::SignStoreRequest("PUT", url, headers, bytes, credentials, QDateTime::currentDateTimeUtc());
    });
    Http::Options options{.timeout = std::chrono::minutes(2)};
    options.headers = co_await signing;
    const auto request = Http::Put(url, bytes, options);
    const Http::Response response = co_await request;
    accepted.Resolve(response.Ok());
}

}  // namespace

QString PublicBase() { return Settings::Get().Text("store/url") + '/' + Settings::Get().Text("store/bucket"); }

engine::Future<bool> Put(const QString& key, const QByteArray& bytes, const QByteArray& contentType) {
    const engine::Future<bool> accepted;
    const protocol::Headers headers{{"content-type", contentType}, {"x-amz-acl", "public-read"}};
    engine::StartRoutine(engine::Persistent(), SignAndSend(PublicBase() + '/' + key, bytes, headers, accepted));
    return accepted;
}

}  // namespace platform::ObjectStore
