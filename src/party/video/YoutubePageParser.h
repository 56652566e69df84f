#pragma once

#include <QHash>
#include <QObject>
#include <functional>
#include <optional>

#include "engine/Routine.h"

// Fetches a page of the video site for its markup. The app reads a video's title and length from the site's info
// instead, so nothing starts one.
class YoutubePageParser : public QObject {
public:
    struct YoutubeParseData {
        QString title, videoUrl, pageUrl, htmlSource;

        void SetTitle(const QString& value) { title = value; }
        void SetVideoURL(const QString& value) { videoUrl = value; }
        void SetPageURL(const QString& value) { pageUrl = value; }
        void SetHtmlSource(const QString& value) { htmlSource = value; }
    };

    // Pages by a key of their caller's.
    class YoutubeParseDataContainer {
    public:
        // Throws engine::Error for a key that it holds already.
        void AddData(const QString& key, const YoutubeParseData& data);
        bool TryGetValue(const QString& key, YoutubeParseData& data) const;
        std::optional<YoutubeParseData> ContentAt(const QString& key) const;
        void ChangeValueofKey(const QString& key, const YoutubeParseData& data) { YoutubeParseDataList[key] = data; }
        bool SearchContent(const QString& key) const { return YoutubeParseDataList.contains(key); }
        void ClearList() { YoutubeParseDataList.clear(); }

        QHash<QString, YoutubeParseData> YoutubeParseDataList;
    };

    // Nothing when the page cannot be had.
    using Callback = std::function<void(const std::optional<YoutubeParseData>&)>;

    // Fetches the page, then calls back; a second call takes the place of the first.
    void Action(const QString& pageUrl, Callback callback);

private:
    void DoGetRequest(const QString& uri);

    QString _youtubePageUrl;
    Callback _OnCallBack;
    engine::RoutineHandle request;
};
