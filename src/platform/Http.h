#pragma once

#include <QMap>
#include <QUrl>
#include <chrono>

#include "engine/Future.h"

// The app's one HTTP client. It speaks http and https only, also after redirects, and every request is bounded.
namespace platform::Http {

enum class Result { ConnectionError, ProtocolError, DataProcessingError, Success };

struct Response {
    bool Ok() const { return result == Result::Success; }
    QString Text() const;  // UTF-8, without a byte-order mark

    Result result = Result::ConnectionError;  // a protocol error is an error status; its body is kept
    int status = 0;
    QByteArray body;
    QUrl url;  // after redirects
    QString error;
};

struct Options {
    QMap<QByteArray, QByteArray> headers;
    qint64 maxBytes = 20 << 20;
    std::chrono::milliseconds timeout = std::chrono::seconds(30);  // for the whole exchange, in real time
    QObject* owner = nullptr;                                      // the request is aborted when this is deleted
    std::function<void(qint64 received, qint64 total)> progress;   // the total is -1 while unknown
};

bool IsWebAddress(const QUrl& url);
QString NameOf(Result result);

// Only a GET follows redirects: a body or its signature is never passed on to another address.
engine::Future<Response> Get(const QUrl& url, const Options& options = {});
engine::Future<Response> Post(const QUrl& url, const QByteArray& body, const Options& options = {});
engine::Future<Response> Put(const QUrl& url, const QByteArray& body, const Options& options = {});

}  // namespace platform::Http
