#pragma once

#include <QHash>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

// A web server that answers GETs as the test says: also late, never or wrongly. An unknown path gets 404.
class FakeWeb {
public:
    FakeWeb();

    QString Url(const QString& path = {}) const;
    void Serve(const QString& path, const QByteArray& body, int status = 200, const QByteArray& headers = {});
    void Redirect(const QString& path, const QString& target) {
        Serve(path, {}, 302, "Location: " + target.toUtf8() + "\r\n");
    }

    // Requests for the path get no answer until it is released.
    void Hold(const QString& path) { held[path]; }
    void Release(const QString& path);

    QStringList requests;  // the paths asked for, without their queries

private:
    void Answer(QTcpSocket* socket, const QString& path) const;

    QHash<QString, QByteArray> answers;
    QHash<QString, QList<QPointer<QTcpSocket>>> held;
    QTcpServer server;
};
