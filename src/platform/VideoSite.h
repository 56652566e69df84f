#pragma once

#include <QString>
#include <QUrl>

#include "engine/Future.h"
#include "platform/Http.h"

// The video site that streaming parties play from. Its addresses are settings ("video/…"); a video is reached by its
// id alone, which is percent-encoded into every address, so no peer can make the app open an address of its choosing.
namespace platform::VideoSite {

// Names that links are compared with; they are never looked up.
QString MainHost();
QString ShortHost();

QUrl HomeUrl();
QUrl MediaUrl(const QString& id);
QUrl StillUrl(const QString& id);
// The one form in which a video is registered and read: https://<main host>/watch?v=<id>
QString CanonicalUrl(const QString& id);

struct Info {
    QString error;  // empty when the rest holds
    QString title;
    qint64 frames = 0;
    double rate = 0;

    bool Ok() const { return error.isEmpty(); }
    // Rounded to the second, halves to even, in ms.
    qint64 DurationMs() const;
};
// Rejects a rate or a length that is not finite and positive, or longer than a day.
Info ReadInfo(const QByteArray& json);
engine::Future<Info> FetchInfo(const QString& id, QObject* owner);
// The whole video of `MediaUrl(id)`, so that it can be started at any second; a failure or stall is an error.
engine::Future<Http::Response> FetchMedia(const QString& id, QObject* owner);

}  // namespace platform::VideoSite
