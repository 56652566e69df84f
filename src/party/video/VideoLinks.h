#pragma once

#include <QString>

// Every video link that enters the app, typed, taken from the browser or read from the server, goes through these.
namespace party {

inline constexpr char NoVideo[] = "none";

// The canonical watch address of the link, or "none".
QString CheckVideoUrl(const QString& url);
// The value of the link's key `v` as written. It keeps a time mark: callers that show or register cut it first.
bool TryGetNormalizeYoutubeID(const QString& url, QString& id);
// What CheckVideoUrl cuts before it looks for the id.
QString WithoutTimeMark(const QString& url);

// The value of the first query pair, or "" for an address without one.
QString DoGetYoutubeID(const QString& url);

}  // namespace party
