#pragma once

#include <QString>
#include <optional>

#include <functional>

class QObject;
class QUrl;

// The preview of a link in a chat message, read from the `og:` meta tags of its page.
namespace LinkPreview {

struct OgMeta {
    bool operator==(const OgMeta&) const = default;

    QString title;
    QString description;
    QString image;  // an http or https address, or empty
    QString url;    // an http or https address, or empty
};

inline constexpr qint64 maxPageBytes = 1 << 20;

// The first web link in a chat text, whole, with its port, path and query: from "http://", "https://" or "www." to the
// next space, without the punctuation that ends a sentence. An address that starts with "www." gets "http://". Empty
// when the text holds none.
QString LinkIn(const QString& text);

// Reads the `og:` properties of the meta elements in the page's head, as plain text, with addresses taken from the
// page's own. Nothing on the page runs.
OgMeta ReadOgMeta(const QByteArray& html, const QUrl& page = {});

// Reads the page at that address, at most 1 MiB of it, and gives its preview; none when it does not answer so, or
// when the address is not the web's. Nothing is given once the receiver is gone.
void Load(const QString& address, QObject* receiver, std::function<void(const std::optional<OgMeta>& meta)> done);

}  // namespace LinkPreview
