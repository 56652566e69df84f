/*
 * Serves HTTP by the first segment of the path: handleRequest turns Qt's request into an
 * HttpRequest, Serve picks the service, ApplyRange cuts the result, and the responder sends it at
 * once or after the service's delay. The listener makes each connection a MeteredSocket, which
 * counts and times a request until handleRequest calls EndRequest. Services, outages and delays
 * are all keyed by the service's name.
 */
#include "http/HttpServer.h"

#include "core/Failure.h"
#include "core/Files.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QJsonDocument>
#include <QMetaEnum>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace backend {
namespace {

/// Qt's server gathers a request of any size in memory, waits for its end for ever, and hangs up on a malformed one
/// without a word. This socket bounds the size and the wait, and gives the answer.
class MeteredSocket : public QTcpSocket {
public:
    explicit MeteredSocket(QObject* parent) : QTcpSocket(parent) {
        silence.setInterval(longestSilence);
        silence.callOnTimeout(this, [this] { Close("408 Request Timeout"); });
        // Connected in the constructor, so it runs before slots connected later and can take the
        // bytes of an oversized request away from them. Each arrival restarts the 10 seconds, so
        // they limit a pause, not the whole request; a connection that has sent nothing yet is not
        // timed.
        connect(this, &QTcpSocket::readyRead, this, [this] {
            silence.start();
            requestSize += bytesAvailable();
            if (requestSize <= maxHttpBody + maxHead) return;
            readAll();
            // Queued, so that the socket is not torn down within its own readyRead.
            QMetaObject::invokeMethod(this, &QTcpSocket::abort, Qt::QueuedConnection);
        });
    }

    // Without this, the 408 could overtake a delayed answer, and the next request on the same
    // connection would start with this one's size.
    void EndRequest() {
        requestSize = 0;
        silence.stop();
    }

    void disconnectFromHost() override { Close("400 Bad Request"); }

private:
    static constexpr qint64 maxHead = 64 * 1024;
    static constexpr std::chrono::seconds longestSilence{10};

    /// The status answers a request that is unfinished, if there is one.
    void Close(const QByteArray& status) {
        if (silence.isActive() && isWritable() && state() == ConnectedState)
            write("HTTP/1.1 " + status + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        silence.stop();
        // Named in full, since a plain call would come back here through the override.
        QTcpSocket::disconnectFromHost();
    }

    qint64 requestSize = 0;
    QTimer silence;  // runs only within a request
};

class MeteredListener : public QTcpServer {
    void incomingConnection(qintptr descriptor) override {
        auto* socket = new MeteredSocket(this);
        socket->setSocketDescriptor(descriptor);
        addPendingConnection(socket);
    }
};

/// Cuts the body to a single range of bytes and returns the Content-Range. Other forms of Range get the whole body.
QByteArray ApplyRange(HttpResponse& response, const QByteArray& range) {
    // At most 18 digits, so that toLongLong cannot overflow; a list of ranges does not match.
    static const QRegularExpression form(R"(^bytes=(?:(\d{1,18})-(\d{0,18})|-(\d{1,18}))$)");
    const QRegularExpressionMatch match = form.match(QString::fromLatin1(range));
    if (response.status != 200 || !match.hasMatch()) return {};

    const qint64 size = response.body.size();
    // Of a body of 1000 bytes, 200-299 gives first 200 and last 299, 900- gives 900 to 999, and
    // -300 gives 700 to 999.
    const qint64 first = match.hasCaptured(1) ? match.captured(1).toLongLong()
                                              : std::max<qint64>(size - match.captured(3).toLongLong(), 0);
    const qint64 last = match.captured(2).isEmpty() ? size - 1 : std::min(match.captured(2).toLongLong(), size - 1);
    // A range that starts past the end comes here, as does any range of an empty body: 1000- of
    // 1000 bytes has first 1000 and last 999.
    if (first > last) {
        response = HttpResponse::Error(416, "range not satisfiable");
        return "bytes */" + QByteArray::number(size);
    }
    response.status = 206;
    response.body = response.body.sliced(first, last - first + 1);
    return QString("bytes %1-%2/%3").arg(first).arg(last).arg(size).toLatin1();
}

}  // namespace

HttpResponse HttpResponse::Json(const QJsonObject& object) {
    return {200, "application/json", QJsonDocument(object).toJson(QJsonDocument::Compact)};
}

HttpResponse HttpResponse::File(const QString& path) {
    if (!QFileInfo(path).isFile()) return NotFound();
    return {200, QMimeDatabase().mimeTypeForFile(path).name().toLatin1(), ReadFile(path)};
}

HttpServer::HttpServer() : listener(new MeteredListener) { listener->setParent(this); }

void HttpServer::SetDown(const QString& name, bool down) {
    if (!services.contains(name)) throw Failure("the services are " + services.keys().join(", "));
    if (down)
        servicesDown.insert(name);
    else
        servicesDown.remove(name);
}

void HttpServer::SetDelay(const QString& name, int ms) {
    if (!services.contains(name)) throw Failure("the services are " + services.keys().join(", "));
    delaysMs[name] = ms;
}

bool HttpServer::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) {
    using Method = QHttpServerRequest::Method;
    // The cast relies on the connections coming from MeteredListener, which makes nothing but
    // MeteredSockets.
    static_cast<MeteredSocket*>(socket)->EndRequest();

    // A HEAD is served in full as a GET, so that its Content-Length is that of the GET; the body
    // is left out only when writing.
    const bool isHead = request.method() == Method::Head;
    const QByteArray method = QMetaEnum::fromType<Method>().valueToKey(int(isHead ? Method::Get : request.method()));
    protocol::Headers headers;
    for (const auto& [name, value] : request.headers()) headers.insert(name.toLower(), value);

    HttpResponse response = Serve({method.toUpper(), request.url(), {}, headers, request.body()});
    const QByteArray contentRange = ApplyRange(response, headers.value("range"));

    auto responder = std::make_shared<QHttpServerResponder>(makeResponder(request, socket));
    const auto answer = [responder, response, contentRange, isHead] {
        responder->writeStatusLine(static_cast<QHttpServerResponder::StatusCode>(response.status));
        responder->writeHeaders({{"Content-Type", response.contentType},
                                 {"Content-Length", QByteArray::number(response.body.size())},
                                 {"Accept-Ranges", "bytes"}});
        if (!contentRange.isEmpty()) responder->writeHeader("Content-Range", contentRange);
        responder->writeBody(isHead ? QByteArray() : response.body);
    };
    const int delayMs = delaysMs.value(request.url().path().section('/', 1, 1));
    // With the socket as the timer's context, the answer is dropped if the socket is destroyed in
    // the meantime.
    if (delayMs > 0)
        QTimer::singleShot(delayMs, socket, answer);
    else
        answer();
    return true;
}

HttpResponse HttpServer::Serve(HttpRequest request) const {
    request.path = request.url.path().split('/', Qt::SkipEmptyParts);
    // The path is already decoded, so %2e%2e is seen here as two dots. A null character would end
    // a file name early in a C call.
    const auto isUnsafe = [](const QString& segment) { return segment.startsWith('.') || segment.contains(QChar(0)); };
    if (request.path.isEmpty() || std::ranges::any_of(request.path, isUnsafe)) return HttpResponse::NotFound();

    const QString name = request.path.takeFirst();
    // On a const map, [] gives an empty function for a missing name, and calling that throws; so
    // the name is checked first.
    if (!services.contains(name)) return HttpResponse::NotFound();
    if (servicesDown.contains(name)) return HttpResponse::Error(503, "service unavailable");
    try {
        return services[name](request);
    } catch (const std::exception& error) {
        qWarning() << "the" << name << "service failed:" << error.what();
        return HttpResponse::Error(500, "server error");
    }
}

}  // namespace backend
