/*
 * Downloads a page's markup and hands it to a callback, and offers a keyed store for pages. Action
 * keeps one callback and one request, so a new call stops the running request and its callback is
 * not called. The container is filled by its callers; a fetch does not add to it.
 */
#include "party/video/YoutubePageParser.h"

#include "engine/Guard.h"
#include "platform/Http.h"

void YoutubePageParser::YoutubeParseDataContainer::AddData(const QString& key, const YoutubeParseData& data) {
    if (SearchContent(key)) throw engine::Error("A page is kept under that key already: " + key);
    YoutubeParseDataList.insert(key, data);
}

bool YoutubePageParser::YoutubeParseDataContainer::TryGetValue(const QString& key, YoutubeParseData& data) const {
    const auto found = YoutubeParseDataList.constFind(key);
    if (found == YoutubeParseDataList.cend()) return false;
    data = *found;
    return true;
}

std::optional<YoutubePageParser::YoutubeParseData> YoutubePageParser::YoutubeParseDataContainer::ContentAt(
    const QString& key) const {
    YoutubeParseData data;
    if (!TryGetValue(key, data)) return std::nullopt;
    return data;
}

void YoutubePageParser::Action(const QString& pageUrl, Callback callback) {
    _youtubePageUrl = pageUrl;
    _OnCallBack = std::move(callback);
    DoGetRequest(pageUrl);
}

void YoutubePageParser::DoGetRequest(const QString& uri) {
    using platform::Http::Result;
    request.Stop();
    platform::Http::Options options;
    options.owner = this;
    // The shift gives 8,388,608 bytes, that is 8 MiB.
    options.maxBytes = 8 << 20;
    request = platform::Http::Get(QUrl(uri), options).Then(this, [this, uri](const platform::Http::Response& got) {
        std::optional<YoutubeParseData> page;
        const QString name = uri.section('/', -1);
        if (got.result == Result::Success) {
            // Only the markup is filled in; title and addresses stay empty.
            page.emplace().SetHtmlSource(got.Text());
        } else if (got.result == Result::ProtocolError) {
            qCritical().noquote() << name + ": HTTP Error: " + got.error;
        } else {
            qCritical().noquote() << name + ": Error: " + got.error;
        }
        // Runs after a failure too, with an empty optional, so the caller learns that the fetch
        // ended.
        if (_OnCallBack) _OnCallBack(page);
    });
}
