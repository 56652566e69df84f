#pragma once

#include "Server.h"

#include <optional>

namespace backend {

/// A video of the local video site, as cdn/Site/Videos.json lists it.
struct SiteVideo {
    QString id;
    QString title;
    qint64 frames = 0;
    double rate = 0;
    QString media;  // file names in cdn/Site/
    QString still;

    qint64 DurationMs() const;
};

/// Read anew on each call, so that a replaced file takes effect; entries that are not sound are skipped and logged.
QList<SiteVideo> SiteVideos(const Server& server);
std::optional<SiteVideo> FindSiteVideo(const Server& server, const QString& id);
/// The one address under which a video is registered: https://<main host>/watch?v=<id>.
QString CanonicalWatchUrl(const Server& server, const QString& id);
/// The still of a video, under the still host.
QString StillUrl(const Server& server, const QString& id);
/// The catalogue's video that a canonical address names, if it is one.
std::optional<SiteVideo> VideoOfCanonicalUrl(const Server& server, const QString& url);

}  // namespace backend
