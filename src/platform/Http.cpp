/*
 * Runs every request through Send(), which checks the address and hands the reply to an Exchange.
 * The Exchange gathers the body as it arrives and resolves its future once, either in Finish() or
 * earlier in Abort(), which the timeout, the size limit, the owner's end or a refused redirect
 * sets off. An aborted reply still finishes, and Finish() then only disposes of it, taking the
 * Exchange along as its child.
 */
#include "platform/Http.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QStringDecoder>
#include <QTimer>

#include "engine/Actor.h"

namespace platform::Http {
namespace {

constexpr int MaxRedirects = 8;
constexpr char NotAWebAddress[] = "Not an http or https address";

QNetworkAccessManager& Network() {
    // The pointer turns null when the parent deletes the manager, so a later call makes a new one
    // instead of using a dangling pointer.
    static QPointer<QNetworkAccessManager> network;
    if (!network) network = new QNetworkAccessManager(engine::Persistent());
    return *network;
}

QNetworkRequest MakeRequest(const QByteArray& method, const QUrl& url, const Options& options) {
    QNetworkRequest request(url);
    for (const auto& [name, value] : options.headers.asKeyValueRange()) request.setRawHeader(name, value);
    request.setMaximumRedirectsAllowed(MaxRedirects);
    // With the first policy Qt waits at each redirect until Redirect() allows it. With the second
    // the redirect is itself the final answer, so a POST answered with 307 ends as a ProtocolError
    // with status 307.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, method == "GET"
                                                                       ? QNetworkRequest::UserVerifiedRedirectPolicy
                                                                       : QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    return request;
}

// One request on its way. It belongs to its reply.
class Exchange : public QObject {
public:
    Exchange(QNetworkReply* reply, const Options& options) : QObject(reply), reply(reply), maxBytes(options.maxBytes) {
        connect(reply, &QNetworkReply::redirected, this, &Exchange::Redirect);
        connect(reply, &QNetworkReply::readyRead, this, &Exchange::Read);
        connect(reply, &QNetworkReply::finished, this, &Exchange::Finish);
        // Data that arrives does not restart this timer. Having the Exchange as context cancels it
        // when the Exchange is deleted.
        QTimer::singleShot(options.timeout, this, [this] { Abort(Result::ConnectionError, "Request timeout"); });
        if (options.owner)
            connect(options.owner, &QObject::destroyed, this,
                    [this] { Abort(Result::ConnectionError, "Request aborted"); });
        if (options.progress)
            connect(reply, &QNetworkReply::downloadProgress, this,
                    [this, progress = options.progress](qint64 received, qint64 total) {
                        if (!future.IsReady()) engine::Guard([&] { progress(received, total); });
                    });
    }

    const engine::Future<Response> future;

private:
    void Redirect(const QUrl& target) {
        if (!IsWebAddress(target)) return Abort(Result::ConnectionError, NotAWebAddress);
        // Whatever was read so far belongs to the answer that redirected, not to the target's.
        body.clear();
        emit reply->redirectAllowed();
    }

    void Read() {
        // What has come, not the most that may come: a read of n bytes keeps room for n, here for tens of MB.
        body += reply->read(std::min(reply->bytesAvailable(), maxBytes + 1 - body.size()));
        // The read above takes at most one byte beyond the limit, which is enough to tell a full
        // body from an excessive one: with a limit of 100, a body of 100 bytes passes and the
        // 101st aborts.
        if (body.size() > maxBytes) Abort(Result::DataProcessingError, "The answer is too large");
    }

    void Abort(Result result, const QString& error) {
        if (future.IsReady()) return;
        // Resolved before the abort, so that Finish() finds the future ready and leaves this
        // result in place.
        future.Resolve({.result = result, .url = reply->url(), .error = error});
        // Queued, because a reply does not expect to be aborted from within its own signals.
        QMetaObject::invokeMethod(reply, &QNetworkReply::abort, Qt::QueuedConnection);
    }

    void Finish() {
        reply->deleteLater();
        if (future.IsReady()) return;
        Response response{.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                          .body = std::move(body),
                          .url = reply->url()};
        // The status comes before Qt's own error, because Qt reports an error for a 404 too, and
        // that must end as a ProtocolError with its body. A refused connection has status 0 and
        // takes the next branch, keeping the default ConnectionError.
        if (response.status >= 300) {
            response.result = Result::ProtocolError;
            response.error = QString("HTTP status %1").arg(response.status);
        } else if (reply->error() != QNetworkReply::NoError) {
            response.error = reply->errorString();
        } else if (response.status < 200) {
            response.error = "No final answer";  // a redirect loop ends so, without an error from Qt
        } else {
            response.result = Result::Success;
        }
        future.Resolve(std::move(response));
    }

    QNetworkReply* reply;
    qint64 maxBytes;
    QByteArray body;
};

engine::Future<Response> Send(const QByteArray& method, const QUrl& url, const QByteArray& body,
                              const Options& options) {
    if (!IsWebAddress(url)) return engine::Future<Response>::Resolved({.url = url, .error = NotAWebAddress});
    const QNetworkRequest request = MakeRequest(method, url, options);
    QNetworkReply* reply =
        method == "GET" ? Network().get(request) : Network().sendCustomRequest(request, method, body);
    // The reply owns the Exchange, and Finish() deletes the reply, so nothing else has to hold
    // either of them.
    return (new Exchange(reply, options))->future;
}

}  // namespace

QString Response::Text() const { return QStringDecoder(QStringDecoder::Utf8)(body); }

bool IsWebAddress(const QUrl& url) {
    return url.isValid() && !url.host().isEmpty() && (url.scheme() == "http" || url.scheme() == "https");
}

QString NameOf(Result result) {
    constexpr const char* names[] = {"ConnectionError", "ProtocolError", "DataProcessingError", "Success"};
    // The value is the index, so the names must keep the order of the enum.
    return names[static_cast<int>(result)];
}

engine::Future<Response> Get(const QUrl& url, const Options& options) { return Send("GET", url, {}, options); }

engine::Future<Response> Post(const QUrl& url, const QByteArray& body, const Options& options) {
    return Send("POST", url, body, options);
}

engine::Future<Response> Put(const QUrl& url, const QByteArray& body, const Options& options) {
    return Send("PUT", url, body, options);
}

}  // namespace platform::Http
