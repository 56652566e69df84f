#pragma once

#include "protocol/SignatureV4.h"

#include <QAbstractHttpServer>
#include <QJsonObject>
#include <QSet>

#include <functional>

namespace backend {

inline constexpr qint64 maxHttpBody = 16 * 1024 * 1024;

struct HttpRequest {
    /// HEAD arrives as GET.
    QByteArray method;
    QUrl url;
    /// The path's segments after the service's name, decoded. None is empty, hidden or a way out of its folder.
    QStringList path;
    protocol::Headers headers;
    QByteArray body;
};

struct HttpResponse {
    int status = 200;
    QByteArray contentType;
    QByteArray body;

    static HttpResponse Error(int status, const QByteArray& reason) { return {status, "text/plain", reason + '\n'}; }
    static HttpResponse NotFound() { return Error(404, "not found"); }
    static HttpResponse Json(const QJsonObject& object);
    static HttpResponse File(const QString& path);
};

/// Hands a request for /<service>/... to that service, and cuts the response to the Range asked for.
class HttpServer : public QAbstractHttpServer {
public:
    using Service = std::function<HttpResponse(const HttpRequest&)>;

    HttpServer();

    QTcpServer& Listener() { return *listener; }
    void Add(const QString& name, Service service) { services[name] = std::move(service); }
    /// A service that is down answers 503. Throws Failure for an unknown name.
    void SetDown(const QString& name, bool down);
    /// Holds each answer of the service so long, 0 for none. Throws Failure for an unknown name.
    void SetDelay(const QString& name, int ms);

private:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest&, QTcpSocket*) override {}
    HttpResponse Serve(HttpRequest request) const;

    QTcpServer* listener;
    QMap<QString, Service> services;
    QSet<QString> servicesDown;
    QHash<QString, int> delaysMs;
};

}  // namespace backend
