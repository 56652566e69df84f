/*
 * Sends GET requests and passes the outcome to a callback or into GameInstance. The methods return
 * before the answer is there. Where a receiver is given, it serves both as owner of the request
 * and as context of the continuation.
 */
#include "media/CDNNetwork.h"

#include <QJsonDocument>

#include "app/GameInstance.h"
#include "platform/Http.h"
#include "platform/Settings.h"

namespace Http = platform::Http;

// The slash is added here, so a path that begins with one would end up with two.
QString CDNNetwork::UrlOf(const QString& path) { return platform::Settings::Get().Text("cdn/url") + '/' + path; }

void CDNNetwork::RequestText(const QString& url, QObject* receiver, RequestTextCallback callback) {
    Http::Get(url, {.owner = receiver})
        .Then(receiver, [callback = std::move(callback)](const Http::Response& response) {
            if (response.Ok()) return callback(true, response.Text());
            Logger::Log(Format("Request fail Reason is {0}", NameOf(response.result)));
            callback(false, NameOf(response.result));
        });
}

void CDNNetwork::CheckAvailableURL(const QString& url, QObject* receiver,
                                   std::function<void(bool, const QUrl&)> callback) {
    Http::Get(url, {.owner = receiver})
        .Then(receiver, [callback = std::move(callback)](const Http::Response& response) {
            // The address is passed on after a failure too, so the flag has to be looked at first.
            callback(response.Ok(), response.url);
        });
}

void CDNNetwork::WebRequest(const QString& url) {
    GameInstance* game = GameInstance::Instance();
    Http::Get(url).Then(game, [game](const Http::Response& response) {
        if (response.result == Http::Result::ConnectionError) return Logger::Log(response.error, LogLevel::DEBUG);
        const QJsonDocument decorations = QJsonDocument::fromJson(response.body);
        // A key that is missing from the body yields an empty object, which replaces the
        // decorations held so far.
        game->wallDecoJson = decorations["wallDeco"].toObject();
        game->cupDecoJson = decorations["cupDeco"].toObject();
    });
}
