/*
 * Signs a sample store request, changes one thing about it and expects the check to fail. The
 * unchanged request is verified first, since otherwise a check that refuses everything would pass
 * too.
 */
#include "protocol/SignatureV4.h"

#include <gtest/gtest.h>

using namespace protocol;

namespace {

// That the signature is the standard's is shown against curl in tests/backend.
TEST(SignatureV4, HoldsOnlyForTheRequestThatWasSigned) {
    // Members are initialized in the order they are declared, so headers must stay last: it signs
    // the values above it. A later change to a field does not sign again, so the old signature
    // meets the new request.
    struct Received {
        QByteArray method = "PUT";
        QUrl url{"http://store.test:81/bucket/ChatImage/a?b=1"};
        QByteArray body = "picture";
        StoreCredentials credentials{"ACCESS", "secret", "us-west-2"};
        QDateTime now = QDateTime::fromSecsSinceEpoch(1'800'000'000, Qt::OffsetFromUTC, 9 * 3600);
        Headers headers = SignStoreRequest(method, url, {{"content-type", "image/png"}}, body, credentials, now);

        bool Verifies() const { return VerifyStoreRequest(method, url, headers, body, credentials, now); }
    };
    EXPECT_TRUE(Received().Verifies());
    // The signing adds the host itself, with the port when the URL names one.
    EXPECT_EQ(Received().headers["host"], "store.test:81");

    // Each entry alters a single part of the request, the credentials or the clock; "age" moves
    // the time of checking 16 minutes past the signing.
    const std::pair<const char*, void (*)(Received&)> changes[] = {
        {"method", [](Received& r) { r.method = "DELETE"; }},
        {"path", [](Received& r) { r.url.setPath("/bucket/ChatImage/b"); }},
        {"query", [](Received& r) { r.url.setQuery("b=2"); }},
        {"body", [](Received& r) { r.body = "another"; }},
        {"body left unsigned", [](Received& r) { r.headers["x-amz-content-sha256"] = "UNSIGNED-PAYLOAD"; }},
        {"header", [](Received& r) { r.headers["content-type"] = "text/html"; }},
        {"no authorization", [](Received& r) { r.headers.remove("authorization"); }},
        {"access key", [](Received& r) { r.credentials.accessKey = "OTHER"; }},
        {"secret", [](Received& r) { r.credentials.secretKey = "other"; }},
        {"region", [](Received& r) { r.credentials.region = "eu-west-1"; }},
        {"age", [](Received& r) { r.now = r.now.addSecs(16 * 60); }},
    };
    for (const auto& [what, change] : changes) {
        // A fresh request for each case, so that no change can hide behind an earlier one.
        Received received;
        change(received);
        EXPECT_FALSE(received.Verifies()) << what;
    }
}

}  // namespace
