/*
 * Reads the video list of a streaming party from a server reply and words the party's chat lines,
 * times, points and streaming milestones. ReadContentList builds an entry per item, drops those
 * that fail its checks, and only then marks which one is playing or paused. The text functions
 * keep no state and depend on their arguments, apart from the locale used to write points.
 */
#include "party/streaming/StreamingPartyInfo.h"

#include <QLocale>
#include <QSet>

#include "app/Format.h"
#include "party/video/VideoLinks.h"
#include "protocol/Keys.h"
#include "ui/kit/Markup.h"

namespace StreamingPartyInfo {

// isPlaying is provisional: ReadContentList sets it and isPaused again from the indexes in the
// reply.
StreamingContentData::StreamingContentData(const protocol::Object& entry)
    : ThumbnailURL(entry.GetText(Flag::FLAG_THUMBNAIL_URL)),
      VideoTitle(entry.GetText(Flag::FLAG_VIDEO_TITLE)),
      isPlaying(true),
      isPaused(entry.GetBool(Flag::FLAG_IS_PAUSED)),
      index(entry.GetInt(Flag::FLAG_INDEX)),
      VideoURL(entry.GetText(Flag::FLAG_STREAMING_URL)),
      passedTime(entry.GetLong(Flag::FLAG_TIME)) {
    SetYoutubeID(VideoURL);
}

StreamingContentData::StreamingContentData(QString url, qint64 durationMs, QString thumbnail, QString title)
    : ThumbnailURL(std::move(thumbnail)),
      VideoTitle(std::move(title)),
      VideoURL(std::move(url)),
      videoDuration(durationMs) {}

// An address that yields no id leaves YoutubeID as it was; for a new entry that is empty, which
// ReadContentList rejects.
void StreamingContentData::SetYoutubeID(const QString& url) {
    if (QString id; party::TryGetNormalizeYoutubeID(url, id)) YoutubeID = id;
}

QList<StreamingContentData> ReadContentList(const protocol::Object& reply) {
    const int playing = reply.GetInt(Flag::FLAG_IS_PLAYING);
    const int paused = reply.GetInt(Flag::FLAG_IS_PAUSED);
    QList<StreamingContentData> entries;
    QSet<int> seen;
    for (const protocol::Object& item : reply.GetObjectArray(Flag::FLAG_STREAMING_URL_LIST)) {
        StreamingContentData entry(item);
        // CheckVideoUrl must return the address unchanged, so one it would alter is skipped as
        // well.
        if (entry.YoutubeID.isEmpty() || party::CheckVideoUrl(entry.VideoURL) != entry.VideoURL) {
            qWarning() << "A video entry whose address is not the site's is skipped:" << entry.index;
            continue;
        }
        // The first entry with an index wins, which leaves at most one marked as playing.
        if (seen.contains(entry.index)) {
            qWarning() << "A video entry is listed twice:" << entry.index;
            continue;
        }
        seen.insert(entry.index);
        entry.isPlaying = entry.index == playing;
        entry.isPaused = entry.index == paused;
        entries.append(entry);
    }
    return entries;
}

QString ChatLineMarkup(const StreamingScreenChatInfo& info, const QString& colour) {
    // All three values go in with one arg call, so a "%3" typed in a user name stays text and is
    // not filled with the message.
    return QString("<color=%1>%2 <color=#FFFFFF><b>: %3</b>")
        .arg(colour, Markup::Escape(info.userName), Markup::Escape(info.message));
}

// 3725 gives "1:02:05", and a negative value gives "0:00:00". Hours are neither padded nor
// wrapped.
QString DurationText(qint64 seconds) {
    seconds = std::max<qint64>(seconds, 0);
    return QString("%1:%2:%3")
        .arg(seconds / 3600)
        .arg(seconds / 60 % 60, 2, 10, QChar('0'))
        .arg(seconds % 60, 2, 10, QChar('0'));
}

QString CountdownText(qint64 seconds) {
    seconds = std::max<qint64>(seconds, 0);
    return QString("%1:%2").arg(seconds / 60 % 60 % 5, 2, 10, QChar('0')).arg(seconds % 60, 2, 10, QChar('0'));
}

QString UserCountText(int users, int pointsEach) { return QString("%1x%2P").arg(users).arg(pointsEach); }

QString EstimatedPointText(int users, int pointsEach) {
    // Widened before multiplying: 50,000 users at 50,000 points make 2,500,000,000, more than a
    // 32-bit int holds.
    return "+" + QLocale().toString(static_cast<qint64>(users) * pointsEach) + "P";
}

// Goes by the last digit, so 13 and 26 count and 12 does not. The sign is tested because -10 also
// leaves a remainder of 0.
bool IsAchievementHour(qint64 hours) {
    const qint64 last = hours % 10;
    return hours >= 0 && (last == 0 || last == 1 || last == 3 || last == 6);
}

std::optional<AchievementWords> AchievementText(qint64 hours) {
    if (!IsAchievementHour(hours)) return std::nullopt;
    AchievementWords words;
    switch (hours % 10) {
    case 0:
        words = {Format("{0} hours already! Congratulations!", hours), Format("{0} hours", hours),
                 "already! Congratulations!"};
        break;
    case 1:
        words = {Format("{0} hours of streaming! Great job!", hours), Format("{0} hours", hours),
                 "of streaming! Great job!"};
        break;
    case 3:
        words = {Format("{0} hours! Keep streaming!", hours), Format("{0} hours!", hours), " Keep streaming!"};
        break;
    // Only 6 is left for this case after the check above.
    default:
        words = {Format("You`ve reached {0} hours of streaming! Amazing!", hours), Format("{0} hours", hours),
                 "You`ve reached  of streaming! Amazing!"};
    }
    // Singular for exactly 1; 11 and 21 keep "hours".
    if (hours == 1) {
        words.sentence = Format("{0} hour of streaming! Great job!", hours);
        words.hourWords = "1 hour";
    }
    return words;
}

}  // namespace StreamingPartyInfo
