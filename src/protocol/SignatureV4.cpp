/*
 * Signs store requests with AWS Signature Version 4 and checks requests signed that way. Both
 * directions build the canonical request and its signature in Signature, so a change there affects
 * signer and verifier alike. SignStoreRequest sets the host, time and body hash headers before
 * signing. VerifyStoreRequest rebuilds the signature from the headers that the request names as
 * signed and compares it with the one claimed.
 */
#include "protocol/SignatureV4.h"

#include "protocol/HexHash.h"

#include <QMessageAuthenticationCode>
#include <QRegularExpression>
#include <QUrlQuery>

#include <algorithm>

namespace protocol {
namespace {

constexpr char algorithm[] = "AWS4-HMAC-SHA256";
constexpr char dateHeader[] = "x-amz-date";
constexpr char bodyHashHeader[] = "x-amz-content-sha256";
constexpr char timeFormat[] = "yyyyMMdd'T'HHmmsst";
// Applies in both directions: the signer's clock may be up to 15 minutes ahead or behind.
constexpr qint64 maxSkewSeconds = 15 * 60;

QByteArray Hmac(const QByteArray& key, const QByteArray& message) {
    return QMessageAuthenticationCode::hash(message, key, QCryptographicHash::Sha256);
}

// Decodes before encoding, so that an escape in the URL is not escaped twice, and sorts
// afterwards, as the format orders the encoded names. ?b=2&a=x%20y becomes a=x%20y&b=2.
QByteArray CanonicalQuery(const QUrl& url) {
    QList<std::pair<QByteArray, QByteArray>> items;
    for (const auto& [name, value] : QUrlQuery(url).queryItems(QUrl::FullyDecoded))
        items.append({QUrl::toPercentEncoding(name), QUrl::toPercentEncoding(value)});
    std::sort(items.begin(), items.end());
    QByteArrayList pairs;
    for (const auto& [name, value] : items) pairs.append(name + '=' + value);
    return pairs.join('&');
}

QByteArrayList Scope(const Headers& headers, const StoreCredentials& credentials) {
    return {headers[dateHeader].left(8), credentials.region, "s3", "aws4_request"};
}

QByteArray Signature(const QByteArray& method, const QUrl& url, const Headers& signedHeaders,
                     const QByteArray& bodyHash, const StoreCredentials& credentials) {
    QByteArray headerLines;
    for (const auto& [name, value] : signedHeaders.asKeyValueRange())
        headerLines += name + ':' + value.simplified() + '\n';
    // Each header line brings its own line feed and the join adds another, which gives the empty
    // line that the format wants before the signed names.
    const QByteArrayList request{method,      QUrl::toPercentEncoding(url.path(), "/"), CanonicalQuery(url),
                                 headerLines, signedHeaders.keys().join(';'),           bodyHash};

    const QByteArrayList scope = Scope(signedHeaders, credentials);
    QByteArray key = "AWS4" + credentials.secretKey;
    // Each result is the key of the next step: the prefixed secret keys the day, that result keys
    // the region, then come the service and the closing word.
    for (const QByteArray& step : scope) key = Hmac(key, step);
    const QByteArrayList text{algorithm, signedHeaders[dateHeader], scope.join('/'), HexHash(request.join('\n'))};
    return Hmac(key, text.join('\n')).toHex();
}

QByteArray Credential(const Headers& headers, const StoreCredentials& credentials) {
    return credentials.accessKey + '/' + Scope(headers, credentials).join('/');
}

}  // namespace

Headers SignStoreRequest(const QByteArray& method, const QUrl& url, Headers headers, const QByteArray& body,
                         const StoreCredentials& credentials, const QDateTime& now) {
    headers["host"] = url.adjusted(QUrl::RemoveUserInfo).authority(QUrl::FullyEncoded).toLatin1();
    headers[dateHeader] = now.toUTC().toString(u"yyyyMMdd'T'HHmmss'Z'").toLatin1();
    headers[bodyHashHeader] = HexHash(body);
    // Computed once the three headers above are set, since they are part of what is signed, and
    // before the authorization header takes the result.
    const QByteArray authorization = algorithm + (" Credential=" + Credential(headers, credentials)) +
                                     ", SignedHeaders=" + headers.keys().join(';') + ", Signature=" +
                                     Signature(method, url, headers, headers.value(bodyHashHeader), credentials);
    headers["authorization"] = authorization;
    return headers;
}

bool VerifyStoreRequest(const QByteArray& method, const QUrl& url, const Headers& headers, const QByteArray& body,
                        const StoreCredentials& credentials, const QDateTime& now) {
    static const QRegularExpression form(
        QStringLiteral("^%1 Credential=([^,]+), ?SignedHeaders=([^,]+), ?Signature=(\\w+)$").arg(algorithm));
    const QRegularExpressionMatch claim = form.match(QString::fromLatin1(headers["authorization"]));

    Headers signedHeaders;
    for (const QByteArray& name : claim.captured(2).toLatin1().split(';')) signedHeaders[name] = headers[name];
    // Without a match the captures are empty and the only name is an empty one, so a missing or
    // malformed authorization header ends here too.
    if (!signedHeaders.contains("host") || !signedHeaders.contains(dateHeader) ||
        claim.captured(1).toLatin1() != Credential(headers, credentials))
        return false;

    const QDateTime signedAt = QDateTime::fromString(QString::fromLatin1(headers[dateHeader]), timeFormat);
    if (!signedAt.isValid() || std::abs(signedAt.secsTo(now)) > maxSkewSeconds) return false;

    // The hash is taken from the body that arrived, not from the header, so a changed body gives
    // another signature. The literal value means that the body was left out of the signature, and
    // it is signed as it stands.
    const QByteArray bodyHash = headers[bodyHashHeader] == "UNSIGNED-PAYLOAD" ? headers[bodyHashHeader] : HexHash(body);
    // Comparing hashes keeps the time taken from telling how much of a guess was right.
    return HexHash(claim.captured(3).toLatin1()) ==
           HexHash(Signature(method, url, signedHeaders, bodyHash, credentials));
}

}  // namespace protocol
