/*
 * Finds a link in a chat text and reads a preview from the page behind it. Load fetches the page
 * and passes its bytes to ReadOgMeta, which parses them with Gumbo, looks up the head element and
 * collects the og: values from the meta elements below it. Addresses pass through WebAddress, so
 * an image or link that is not of the web comes out empty.
 */
#include "chatparty/links/LinkPreview.h"

#include <gumbo.h>

#include <QRegularExpression>
#include <QUrl>

#include "engine/Routine.h"
#include "platform/Http.h"

namespace LinkPreview {
namespace {

QString Attribute(const GumboElement& element, const char* name) {
    const GumboAttribute* attribute = gumbo_get_attribute(&element.attributes, name);
    return attribute ? QString::fromUtf8(attribute->value).simplified() : QString();
}

// Only addresses of the web: a page may name anything.
QString WebAddress(const QString& text, const QUrl& page) {
    QUrl url(text, QUrl::StrictMode);
    // An address without a scheme, such as "/img/a.png", is completed from the page's address when
    // that is known.
    if (url.isRelative() && page.isValid()) url = page.resolved(url);
    return platform::Http::IsWebAddress(url) ? url.toString() : QString();
}

void ReadMetas(const GumboNode& node, const QUrl& page, OgMeta& meta) {
    if (node.type != GUMBO_NODE_ELEMENT) return;
    const GumboElement& element = node.v.element;
    if (element.tag == GUMBO_TAG_META) {
        const QString property = Attribute(element, "property");
        // A tag without content is passed over, so it does not wipe a value read earlier.
        // Otherwise a later tag of the same property replaces the earlier one.
        if (!gumbo_get_attribute(&element.attributes, "content")) return;
        const QString content = Attribute(element, "content");
        if (property == "og:title")
            meta.title = content;
        else if (property == "og:description")
            meta.description = content;
        else if (property == "og:image")
            meta.image = WebAddress(content, page);
        else if (property == "og:url")
            meta.url = WebAddress(content, page);
        return;
    }
    for (unsigned i = 0; i < element.children.length; ++i)
        ReadMetas(*static_cast<const GumboNode*>(element.children.data[i]), page, meta);
}

const GumboNode* FindHead(const GumboNode& node) {
    if (node.type != GUMBO_NODE_ELEMENT) return nullptr;
    if (node.v.element.tag == GUMBO_TAG_HEAD) return &node;
    for (unsigned i = 0; i < node.v.element.children.length; ++i)
        if (const GumboNode* head = FindHead(*static_cast<const GumboNode*>(node.v.element.children.data[i])))
            return head;
    return nullptr;
}

}  // namespace

QString LinkIn(const QString& text) {
    static const QRegularExpression link(R"((?:https?://|www\.)[^\s<>"]+)", QRegularExpression::CaseInsensitiveOption);
    // With no match captured() is empty, and the steps below leave it so. A match that ends in
    // ")." loses both characters, one per turn of the loop.
    QString found = link.match(text).captured();
    while (!found.isEmpty() && QStringLiteral(".,;:!?)]}'\"").contains(found.back())) found.chop(1);
    if (found.startsWith("www.", Qt::CaseInsensitive)) found.prepend("http://");
    return found;
}

OgMeta ReadOgMeta(const QByteArray& html, const QUrl& page) {
    OgMeta meta;
    GumboOutput* output = gumbo_parse_with_options(&kGumboDefaultOptions, html.constData(), html.size());
    // The strings in meta are copies made by fromUtf8, so they outlive the tree destroyed below.
    if (const GumboNode* head = FindHead(*output->root)) ReadMetas(*head, page, meta);
    gumbo_destroy_output(&kGumboDefaultOptions, output);
    return meta;
}

void Load(const QString& address, QObject* receiver, std::function<void(const std::optional<OgMeta>& meta)> done) {
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    // Even a refused address is answered through After, not from inside this call. The trailing
    // void() gives the return statement the function's type.
    if (!platform::Http::IsWebAddress(url)) return engine::After(receiver, 0, [done] { done(std::nullopt); }), void();
    platform::Http::Get(url, {.maxBytes = maxPageBytes, .timeout = std::chrono::seconds(10), .owner = receiver})
        .Then(receiver, [done = std::move(done)](const platform::Http::Response& response) {
            // response.url, not the address asked for, is the base for the page's relative
            // addresses.
            done(response.Ok() ? std::optional(ReadOgMeta(response.body, response.url)) : std::nullopt);
        });
}

}  // namespace LinkPreview
