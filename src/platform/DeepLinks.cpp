/*
 * Turns a link into a flat JSON object, refusing one that is overlong, malformed or of another
 * scheme.
 */
#include "platform/DeepLinks.h"

#include <QUrlQuery>

namespace platform {

LinkData ReadDeepLink(const QString& link) {
    if (link.isEmpty()) return {};
    const QUrl url(link);
    if (link.size() > 2048 || !url.isValid() || !QStringList{"quovara", "https", "http"}.contains(url.scheme()))
        return {.error = "Not a Quovara link: " + link.left(80)};

    LinkData data;
    for (const auto& [key, value] : QUrlQuery(url).queryItems(QUrl::FullyDecoded)) data.metadata[key] = value;
    // Set after the loop, so a query item of that name cannot replace it.
    data.metadata["~referring_link"] = link;
    return data;
}

}  // namespace platform
