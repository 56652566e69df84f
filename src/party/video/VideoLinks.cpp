/*
 * Reduces the different spellings of a video link to one watch address, or reports that there is
 * none. CheckVideoUrl cuts the time mark, TryGetNormalizeYoutubeID rewrites short, embed and /v/
 * links to the watch form and reads the value of v, and the address is then rebuilt from that id
 * alone. The host names come from platform::VideoSite; without a main host no link is accepted.
 */
#include "party/video/VideoLinks.h"

#include <QRegularExpression>
#include <QUrl>

#include "platform/VideoSite.h"

namespace party {

QString WithoutTimeMark(const QString& url) {
    const qsizetype mark = url.lastIndexOf("?t=");
    return mark < 0 ? url : url.left(mark);
}

QString CheckVideoUrl(const QString& url) {
    QString id;
    return TryGetNormalizeYoutubeID(WithoutTimeMark(url), id) ? platform::VideoSite::CanonicalUrl(id) : NoVideo;
}

bool TryGetNormalizeYoutubeID(const QString& url, QString& id) {
    const QString mainHost = platform::VideoSite::MainHost();
    const QString shortHost = platform::VideoSite::ShortHost();
    if (mainHost.isEmpty()) return false;
    const QString siteName = mainHost.section('.', 0, 0);

    QString text = url.trimmed();
    // A short link's own query stays behind the id: ID?t=42 becomes watch?v=ID?t=42 and would give
    // the id "ID?t=42", which is why CheckVideoUrl cuts the mark first.
    if (!shortHost.isEmpty()) text.replace(shortHost + "/", mainHost + "/watch?v=");
    text.replace("www." + siteName, siteName);
    text.replace(mainHost + "/embed/", mainHost + "/watch?v=");
    if (text.contains("/v/")) {
        // Only an absolute address has a path to keep; anything else has no video.
        const QUrl address(text, QUrl::TolerantMode);
        if (!address.isValid() || address.isRelative() || address.host().isEmpty()) return false;
        // The id is taken as written, up to the query or the fragment.
        const QString written = text.mid(text.indexOf("/v/") + 3);
        text = "https://" + mainHost + "/watch?v=" + written.section(QRegularExpression("[?#]"), 0, 0);
    }
    text.replace("/watch#", "/watch?");

    QString query = text;
    if (text.startsWith("http") && text.contains('?')) query = text.section('?', 1);
    // The first value of a key counts.
    for (const QString& piece : query.split('&')) {
        const QStringList parts = piece.split('=');
        if (parts.first() != "v") continue;
        // Joined again so that an equals sign inside the value survives: v=a=b gives "a=b".
        id = parts.size() == 1 ? QString() : parts.mid(1).join('=');
        return true;
    }
    return false;
}

QString DoGetYoutubeID(const QString& url) {
    const qsizetype question = url.indexOf('?');
    if (question < 0) return {};
    const QString pair = url.mid(question + 1).section('&', 0, 0);
    const qsizetype equals = pair.indexOf('=');
    return equals < 0 ? QString() : pair.mid(equals + 1);
}

}  // namespace party
