#pragma once

#include <QList>
#include <QString>
#include <functional>

#include "app/GameTypes.h"
#include "protocol/Object.h"
#include "ui/UIBase.h"

// The records and texts of a streaming party.
namespace StreamingPartyInfo {

// One entry of a room's video list, or the one that plays.
struct StreamingContentData {
    StreamingContentData() = default;
    // An entry or a PLAY answer. Throws for a key of another type.
    explicit StreamingContentData(const protocol::Object& entry);
    StreamingContentData(QString url, qint64 durationMs, QString thumbnail, QString title);

    QString ThumbnailURL;
    QString VideoTitle;
    bool isPlaying = false;
    bool isPaused = false;
    int index = 0;
    QString VideoURL;
    QString YoutubeID;  // empty when the address yields none
    qint64 passedTime = 0;
    qint64 videoDuration = 0;  // ms, only on a registration

    void SetYoutubeID(const QString& url);
};

// A page of the list. Entries whose address does not normalise are skipped, as are repeated indices.
QList<StreamingContentData> ReadContentList(const protocol::Object& reply);

struct StreamingScreenChatInfo {
    qint64 userMIDX = 0;
    ::UserType userType = ::UserType::Normal;
    QString userName;
    QString message;
    QString messageIDX;
};

// The line as the live chat shows it: name and message are escaped before the colour and bold go round them.
QString ChatLineMarkup(const StreamingScreenChatInfo& info, const QString& colour);

// "1:02:05"
QString DurationText(qint64 seconds);
// The countdown to the next check, within five minutes: "04:59", and 300 as "00:00".
QString CountdownText(qint64 seconds);
QString UserCountText(int users, int pointsEach);
QString EstimatedPointText(int users, int pointsEach);

// The hour show's sentence and the words that each of its two effects animates; empty for hours it does not show.
struct AchievementWords {
    QString sentence;
    QString hourWords;
    QString textWords;
};
std::optional<AchievementWords> AchievementText(qint64 hours);
bool IsAchievementHour(qint64 hours);

namespace CommonStrings {
inline constexpr char STREAMING_BEGIN_NOTICE_TITLE_INSIDE_STREAMINGZONE[] = "The Streaming Party has begun!";
inline constexpr char STREAMING_BEGIN_NOTICE_DESC_INSIDE_STREAMINGZONE[] =
    "Join the party now and make sure\nyou also join the Live Party Chat!";
inline constexpr char STREAMING_BEGIN_NOTICE_OKBTN_INSIDE_STREAMINGZONE[] = "Begin partying!";
inline constexpr char STREAMING_BEGIN_NOTICE_TITLE_OUTSIDE_STREAMINGZONE[] = "Join the party!";
inline constexpr char STREAMING_BEGIN_NOTICE_DESC_OUTSIDE_STREAMINGZONE[] =
    "The Streaming Party has begun!\nGet in front of the screen to join!";
inline constexpr char STREAMING_BEGIN_NOTICE_OKBTN_OUTSIDE_STREAMINGZONE[] = "Sounds good";
inline constexpr char ENTER_STREAMINGZONE_TITLE[] = "Now entering the Streaming Zone";
inline constexpr char ENTER_STREAMINGZONE_DESC[] =
    "While in the Streaming Zone,\nyour chat will be apart of the Live Party Chat\ndisplayed on the side of the "
    "screen.";
inline constexpr char ENTER_STREAMINGZONE_OKBTN[] = "Enter Streaming Zone";
inline constexpr char EXIT_STREAMINGZONE_TITLE_ADMIN[] = "Are you sure?";
inline constexpr char EXIT_STREAMINGZONE_DESC_ADMIN[] =
    "Since you're an admin, if you leave,\nthis Streaming Party will end.\n\nPlease always have at least 1 admin\nto "
    "keep the party alive!";
inline constexpr char EXIT_STREAMINGZONE_OKBTN_ADMIN[] = "Exit & End the Party";
inline constexpr char EXIT_STREAMINGZONE_TITLE[] = "Do you want to leave the party?";
inline constexpr char EXIT_STREAMINGZONE_DESC[] = "You can always re-enter any time\nwhile the party is still live.";
inline constexpr char EXIT_STREAMINGZONE_OKBTN[] = "Confirm";
inline constexpr char STREAMINGLISTPOPUP_STARTBTN_TITLE_EMPTY[] = "The Streaming List is empty";
inline constexpr char STREAMINGLISTPOPUP_STARTBTN_DESC_EMPTY[] =
    "Start adding Youtube videos on the list,\nand let's get this party started!";
inline constexpr char STREAMINGLISTPOPUP_STARTBTN_OKBTN_EMPTY[] = "Got it!";
inline constexpr char STREAMINGLISTPOPUP_STARTBTN_TITLE_PARTYSTART[] = "Are you ready?";
inline constexpr char STREAMINGLISTPOPUP_STARTBTN_DESC_PARTYSTART[] = "Let's get this Streaming Party started!";
inline constexpr char STREAMINGLISTPOPUP_STARTBTN_OKBTN_PARTYSTART[] = "Start the party!";
inline constexpr char STREAMINGPARTYMENUPOPUP_PARTY_DESC[] =
    "Throw a Streaming Party\nWhile chatting live with your fellow {0}!";
inline constexpr char STREAMINGPARTYMENUPOPUP_REMINDER_DESC[] =
    "Create reminders to let your fandom know\nthat a Streaming Party is happening soon.";
inline constexpr char STREAMING_TIMEPOINT_POPUP_DESC[] =
    "This party\nhas been active\nfor {0} hours!\n{1} points\nhave been added\nto {2}!";
inline constexpr char PLAY_AFTER_DELETE[] =
    "Do you want to play the video\nafter deleting the currently playing video?";
}  // namespace CommonStrings

namespace TagStrings {
inline constexpr char STREAMING_SCREEN[] = "StreamingScreen";
inline constexpr char STREAMING_ZONE_COLLIDER[] = "StreamingZoneCollider";
inline constexpr char STREAMING_SCREEN_CHAT[] = "StreamingScreenChat";
}  // namespace TagStrings

}  // namespace StreamingPartyInfo
