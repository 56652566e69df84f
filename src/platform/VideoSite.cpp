/*
 * Builds the video site's addresses from the "video/" settings and reads a video's title and
 * length from it. FetchInfo asks for the JSON and passes the body to ReadInfo, which reports a bad
 * length in `error`. Failure to reach the site ends in the same field, so callers check Ok()
 * before using the rest.
 */
#include "platform/VideoSite.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>

#include "platform/Settings.h"

namespace platform::VideoSite {
namespace {

QString Setting(const char* key) { return Settings::Get().Text(QString("video/") + key); }

// Slashes and question marks are encoded too: "a/b?c" becomes "a%2Fb%3Fc", which stays one path
// segment.
QString Encoded(const QString& id) { return QString::fromLatin1(QUrl::toPercentEncoding(id)); }

QUrl Under(const char* key, const QString& path) {
    QString base = Setting(key);
    if (base.endsWith('/')) base.chop(1);
    return QUrl(base + path, QUrl::StrictMode);
}

}  // namespace

QString MainHost() { return Setting("mainHost"); }
QString ShortHost() { return Setting("shortHost"); }
QUrl HomeUrl() { return Under("site", "/"); }
QUrl MediaUrl(const QString& id) { return Under("site", "/media/" + Encoded(id)); }
QUrl StillUrl(const QString& id) { return Under("stillHost", "/vi/" + Encoded(id) + "/0.jpg"); }
QString CanonicalUrl(const QString& id) { return "https://" + MainHost() + "/watch?v=" + id; }

qint64 Info::DurationMs() const {
    // Needs an Info that is Ok, so that the rate is above 0. 75 frames at 30 a second are 2.5 s
    // and give 2000 ms; 105 frames are 3.5 s and give 4000.
    const float seconds = static_cast<float>(frames) / static_cast<float>(rate);
    return static_cast<qint64>(std::nearbyint(seconds)) * 1000;
}

Info ReadInfo(const QByteArray& json) {
    const QJsonObject object = QJsonDocument::fromJson(json).object();
    Info info{{}, object["title"].toString().left(200), object["frames"].toInteger(), object["rate"].toDouble()};
    constexpr double longest = 24 * 3600;
    // A rate of 0 or below gives NaN instead of a division, and is refused below. A frame count
    // that is absent or not whole reads as 0 and is refused too.
    const double seconds = info.rate > 0 ? static_cast<double>(info.frames) / info.rate : qQNaN();
    if (!std::isfinite(info.rate) || info.rate <= 0 || info.frames <= 0 || !std::isfinite(seconds) ||
        seconds > longest || seconds < 1)
        info.error = "The video's length cannot be read.";
    return info;
}

engine::Future<Info> FetchInfo(const QString& id, QObject* owner) {
    engine::Future<Info> info;
    Http::Options options;
    options.owner = owner;
    options.maxBytes = 64 << 10;
    options.timeout = std::chrono::seconds(15);
    Http::Get(Under("site", "/info/" + Encoded(id)), options).Then(owner, [info](const Http::Response& response) {
        if (!response.Ok()) return info.Resolve({"The video cannot be reached: " + response.error});
        info.Resolve(ReadInfo(response.body));
    });
    return info;
}

engine::Future<Http::Response> FetchMedia(const QString& id, QObject* owner) {
    Http::Options options;
    options.owner = owner;
    options.maxBytes = 64 << 20;
    options.timeout = std::chrono::seconds(30);
    return Http::Get(MediaUrl(id), options);
}

}  // namespace platform::VideoSite
