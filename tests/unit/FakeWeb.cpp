/*
 * Serves canned HTTP responses on a local port from the test's own event loop. Each request is
 * logged, then either answered from `answers` or parked in `held` until Release.
 */
#include "unit/FakeWeb.h"

namespace {

QByteArray Response(const QByteArray& body, int status, const QByteArray& headers) {
    return "HTTP/1.1 " + QByteArray::number(status) +
           " Status\r\nConnection: close\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n" + headers +
           "\r\n" + body;
}

}  // namespace

FakeWeb::FakeWeb() {
    // With no port given the system picks a free one, which Url reads back.
    server.listen(QHostAddress::LocalHost);
    QObject::connect(&server, &QTcpServer::newConnection, [this] {
        QTcpSocket* socket = server.nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] {
            // Peeking leaves a partial request in the buffer, so the next readyRead sees it whole.
            if (!socket->peek(socket->bytesAvailable()).contains("\r\n\r\n")) return;
            // "GET /a?b=1 HTTP/1.1" gives "/a".
            const QString path = QString(socket->readAll()).section(' ', 1, 1).section('?', 0, 0);
            requests.append(path);
            if (held.contains(path))
                held[path].append(socket);
            else
                Answer(socket, path);
        });
    });
}

QString FakeWeb::Url(const QString& path) const {
    return "http://127.0.0.1:" + QString::number(server.serverPort()) + path;
}

void FakeWeb::Serve(const QString& path, const QByteArray& body, int status, const QByteArray& headers) {
    answers[path] = Response(body, status, headers);
}

void FakeWeb::Release(const QString& path) {
    // Taking the entry also ends the hold, so later requests are answered at once. A socket
    // deleted meanwhile reads as null and is skipped.
    for (QTcpSocket* socket : held.take(path))
        if (socket) Answer(socket, path);
}

void FakeWeb::Answer(QTcpSocket* socket, const QString& path) const {
    // Looked up at the time of sending, so a held path may be given its body after the request
    // came.
    socket->write(answers.value(path, Response({}, 404, {})));
    socket->disconnectFromHost();
}
