/*
 * Serves a small video site of HTML pages, stills, media files and JSON facts, all drawn from one
 * catalogue file. AddVideoSite registers the handler and fills the client settings, so it has to
 * run before StillUrl, which reads one of them. Requests for a video and lookups of an address
 * both go through FindSiteVideo, which has SiteVideos read the file again, so there is no cached
 * list to keep in step.
 */
#include "features/VideoSite.h"

#include "core/Files.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTimer>
#include <QUrlQuery>

namespace backend {
namespace {

// Names only: the app compares addresses with them and never looks them up.
constexpr char mainHost[] = "clipsy.test";
// Handed to the app through the client settings. VideoOfCanonicalUrl compares with mainHost alone,
// so an address on this host gives no video there.
constexpr char shortHost[] = "clpsy.test";

// The name is appended to "Site/" when a file is served, so separators and a leading dot are
// refused to keep the path in that directory: "a.mp4" passes, "../a.mp4" does not.
bool IsPlainFileName(const QString& name) {
    return !name.isEmpty() && !name.contains('/') && !name.contains('\\') && !name.startsWith('.');
}

// Escapes the title itself but inserts the body as markup, so callers must escape any catalogue
// text they put into the body.
QByteArray Page(const QString& title, const QString& body) {
    return QString(
               "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><meta name=\"viewport\" "
               "content=\"width=device-width\"><title>%1</title><style>"
               "body{margin:0;font-family:Inter,sans-serif;background:#231942;color:#fff}"
               "header{padding:20px 28px;font:700 30px Quicksand,sans-serif;color:#FFC53D}"
               "a{color:inherit;text-decoration:none}"
               ".grid{display:flex;flex-wrap:wrap;gap:24px;padding:0 28px 28px}"
               ".card{width:320px;background:#3A2B66;border-radius:24px;overflow:hidden}"
               ".card img,.watch img{width:100%;display:block}.card p{margin:12px 16px 16px;font-size:18px}"
               ".watch{max-width:720px;margin:0 28px}.watch h1{font-size:26px}.muted{color:#C9C1E6}"
               "</style></head><body><header><a href=\"./\">clipsy</a></header>%2</body></html>")
        .arg(title.toHtmlEscaped(), body)
        .toUtf8();
}

HttpResponse Html(const QByteArray& body) { return {200, "text/html; charset=utf-8", body}; }

HttpResponse Home(const Server& server) {
    QString cards;
    for (const SiteVideo& video : SiteVideos(server)) {
        const QString id = QUrl::toPercentEncoding(video.id);
        // Both values go into one arg call because an encoded id may itself contain a marker: "a
        // b" becomes "a%20b", and a second, chained call could replace part of that.
        cards += QString("<a class=\"card\" href=\"watch?v=%1\"><img src=\"vi/%1/0.jpg\" alt=\"\"><p>%2</p></a>")
                     .arg(id, video.title.toHtmlEscaped());
    }
    return Html(Page("clipsy", "<div class=\"grid\">" + cards + "</div>"));
}

// The id is decoded in full before the lookup, since Home wrote it percent-encoded and the
// catalogue holds it plain.
HttpResponse Watch(const Server& server, const HttpRequest& request) {
    const std::optional<SiteVideo> video =
        FindSiteVideo(server, QUrlQuery(request.url).queryItemValue("v", QUrl::FullyDecoded));
    if (!video) return {404, "text/html; charset=utf-8", Page("Not found", "<p class=\"watch\">No such video.</p>")};
    const QString id = QUrl::toPercentEncoding(video->id);
    return Html(Page(video->title, QString("<div class=\"watch\"><img src=\"vi/%1/0.jpg\" alt=\"\"><h1>%2</h1>"
                                           "<p class=\"muted\">%3 seconds</p></div>")
                                       .arg(id, video->title.toHtmlEscaped())
                                       .arg(video->DurationMs() / 1000)));
}

// Routes by path segments, e.g. vi, abc, 0.jpg for the still of video abc. A request names an id
// and never a file; the file name comes from the catalogue entry, which SiteVideos has already
// checked.
HttpResponse ServeSite(const Server& server, const HttpRequest& request) {
    if (request.method != "GET") return HttpResponse::NotFound();
    const QStringList& path = request.path;
    if (path.isEmpty()) return Home(server);
    if (path == QStringList{"watch"}) return Watch(server, request);
    if (path.size() == 3 && path[0] == "vi" && path[2] == "0.jpg") {
        const std::optional<SiteVideo> video = FindSiteVideo(server, path[1]);
        return video ? HttpResponse::File(server.CdnFile("Site/" + video->still)) : HttpResponse::NotFound();
    }
    if (path.size() == 2 && (path[0] == "info" || path[0] == "media")) {
        const std::optional<SiteVideo> video = FindSiteVideo(server, path[1]);
        if (!video) return HttpResponse::NotFound();
        if (path[0] == "media") return HttpResponse::File(server.CdnFile("Site/" + video->media));
        return HttpResponse::Json({{"title", video->title}, {"frames", video->frames}, {"rate", video->rate}});
    }
    return HttpResponse::NotFound();
}

// "off" and 0 mean the same; the upper bound of 600,000 ms is ten minutes and fits an int.
QString SetDelay(Server& server, const QStringList& arguments) {
    ParseChoice(arguments[0], {"delay"});
    server.http.SetDelay("site", arguments[1] == "off" ? 0 : static_cast<int>(ParseNumber(arguments[1], 0, 600'000)));
    return {};
}

}  // namespace

// Rounds to whole seconds before scaling, so the result is a multiple of 1000: 100 frames at 30
// per second last 3.33 s and give 3000, 75 frames last 2.5 s and give 3000 too. It divides by
// rate, which SiteVideos guarantees to be above zero.
qint64 SiteVideo::DurationMs() const { return std::llround(static_cast<double>(frames) / rate) * 1000; }

QList<SiteVideo> SiteVideos(const Server& server) {
    const QString path = server.CdnFile("Site/Videos.json");
    QList<SiteVideo> videos;
    QJsonParseError error{};
    // A missing file is parsed as empty text, which fails like a malformed one: a warning is
    // logged and the loop below runs over an empty array.
    const QJsonDocument document = QJsonDocument::fromJson(QFileInfo(path).isFile() ? ReadFile(path) : "", &error);
    if (!document.isArray()) qWarning() << "the video site's list cannot be read:" << error.errorString();
    for (const QJsonValue& item : document.array()) {
        const QJsonObject entry = item.toObject();
        // Missing or wrongly typed values turn into empty strings and zeros, which the check below
        // rejects, except for the title, which may be empty.
        SiteVideo video{entry["id"].toString(),   entry["title"].toString().left(200), entry["frames"].toInteger(),
                        entry["rate"].toDouble(), entry["media"].toString(),           entry["still"].toString()};
        const bool isSound = !video.id.isEmpty() && video.id.size() <= 64 && video.frames > 0 &&
                             video.frames < 100'000'000 && video.rate > 0 && video.rate <= 1000 &&
                             IsPlainFileName(video.media) && IsPlainFileName(video.still);
        if (isSound)
            videos.append(video);
        else
            qWarning() << "the video site skips an entry:" << QJsonDocument(entry).toJson(QJsonDocument::Compact);
    }
    return videos;
}

// Where two entries share an id, the earlier one wins.
std::optional<SiteVideo> FindSiteVideo(const Server& server, const QString& id) {
    for (const SiteVideo& video : SiteVideos(server))
        if (video.id == id) return video;
    return std::nullopt;
}

QString CanonicalWatchUrl(const Server&, const QString& id) {
    return QString("https://%1/watch?v=%2").arg(mainHost, id);
}

QString StillUrl(const Server& server, const QString& id) {
    return server.clientSettings.value("video/stillHost") + "/vi/" + QUrl::toPercentEncoding(id) + "/0.jpg";
}

// The canonical address of an empty id serves as the prefix, and all that follows it is taken as
// the id, undecoded. An address ending in "v=abc&t=5" therefore looks for a video called
// "abc&t=5", not "abc".
std::optional<SiteVideo> VideoOfCanonicalUrl(const Server& server, const QString& url) {
    const QString prefix = CanonicalWatchUrl(server, {});
    if (!url.startsWith(prefix)) return std::nullopt;
    const std::optional<SiteVideo> video = FindSiteVideo(server, url.mid(prefix.size()));
    if (video && CanonicalWatchUrl(server, video->id) == url) return video;
    return std::nullopt;
}

void AddVideoSite(Server& server) {
    // The handler keeps a reference to the server, which must outlive it.
    server.http.Add("site", [&server](const HttpRequest& request) { return ServeSite(server, request); });
    server.clientSettings["video/site"] = server.Url("site");
    server.clientSettings["video/stillHost"] = server.Url("site");
    server.clientSettings["video/mainHost"] = mainHost;
    server.clientSettings["video/shortHost"] = shortHost;
    server.admin.Add("site delay MS|off", "hold each answer of the video site so long", server.Bind(SetDelay));
}

}  // namespace backend
