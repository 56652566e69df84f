#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QMap>
#include <QUrl>

namespace protocol {

struct StoreCredentials {
    QByteArray accessKey;
    QByteArray secretKey;
    QByteArray region;
};

/// HTTP headers by lower-case name.
using Headers = QMap<QByteArray, QByteArray>;

/// Signs a request to an S3-style object store with Signature Version 4. Returns `headers` together with "host",
/// "x-amz-date", "x-amz-content-sha256" and "authorization"; the request must carry all of them unchanged.
Headers SignStoreRequest(const QByteArray& method, const QUrl& url, Headers headers, const QByteArray& body,
                         const StoreCredentials& credentials, const QDateTime& now);

/// Whether a received request was signed with `credentials`, within 15 minutes of `now`, and has not been changed.
bool VerifyStoreRequest(const QByteArray& method, const QUrl& url, const Headers& headers, const QByteArray& body,
                        const StoreCredentials& credentials, const QDateTime& now);

}  // namespace protocol
