#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <memory>

#include "app/GameTypes.h"
#include "protocol/Object.h"

enum class StarType { None = 0, Event = 1, Best = 2 };
enum class PartyStatus { NotCreate = 0, Created = 1, Creating = 2 };
enum class ReminderNotiType {
    unNoti = 0,
    Noti = 1,
    Join = 2,
    Creator_NotTime = 3,
    Creator_Time_RoomNotCreate = 4,
    Creator_Time_RoomCreate = 5
};

// Rows of the party list are bounded so that a peer's long text cannot swell a screen.
inline constexpr int MaxNameLength = 40;
inline constexpr int MaxTitleLength = 100;
inline constexpr int MaxPreviewLength = 500;
// A reply holds at most this many rows; the rest are dropped with a warning.
inline constexpr int MaxRowsPerReply = 500;

// What every live row says: its id, starter, star and title, how the star is the viewer's, and the starter's role.
struct PartyRowInfo {
    PartyRowInfo() = default;
    explicit PartyRowInfo(const protocol::Object& row);

    QString FLAG_UID, FLAG_USER_NAME, FLAG_FANDOM_NAME, FLAG_STAR_NAME, FLAG_CHAT_TITLE;
    StarType FLAG_STAR_TYPE = StarType::None;
    int FLAG_PERMISSION = -1;  // 0 ambassador, 1 co-creator, 2 moderator, else none
};

// An open chat party as a row of the party list.
struct ChatPartyInfo : PartyRowInfo {
    ChatPartyInfo() = default;
    explicit ChatPartyInfo(const protocol::Object& row);

    int FLAG_CHAT_TALKER_CNT = 0;
    int FLAG_CHAT_TALKER_MAX = 0;
};

// A running streaming party as a row of the party list.
struct StreamingPartyRowInfo : PartyRowInfo {
    StreamingPartyRowInfo() = default;
    explicit StreamingPartyRowInfo(const protocol::Object& row);

    int FLAG_COUNT = 0;
};

// One row of the live list.
struct PartyInfo {
    PartyInfo() = default;
    PartyInfo(::PartyType type, const protocol::Object& row);

    QString Uid() const {
        return PartyType == ::PartyType::Chat ? ChatPartyInfo.FLAG_UID : StreamingPartyInfo.FLAG_UID;
    }
    void SetStarType(::StarType type) { StarType = type; }

    ::PartyType PartyType = ::PartyType::None;
    ::StarType StarType = ::StarType::None;
    ::ChatPartyInfo ChatPartyInfo;
    ::StreamingPartyRowInfo StreamingPartyInfo;
};

// The user's own parties and reminders.
struct PartyStatusInfo {
    PartyStatus FLAG_CHAT_PARTY_TYPE = PartyStatus::NotCreate;
    PartyStatus FLAG_STREAMING_PARTY_TYPE = PartyStatus::NotCreate;
    PartyStatus FLAG_CHAT_REMINDER_TYPE = PartyStatus::NotCreate;
    PartyStatus FLAG_STREAMING_REMINDER_TYPE = PartyStatus::NotCreate;
    QString FLAG_UID;
    QString FLAG_CHAT_TITLE;
};

// A scheduled party. Every list holds the same record, so a change made through one screen shows in all.
struct PartyReminderInfo {
    PartyReminderInfo() = default;
    explicit PartyReminderInfo(const protocol::Object& row);

    // The same reminder: the same kind and id.
    bool IsSame(const PartyReminderInfo& other) const {
        return FLAG_PARTY_TYPE == other.FLAG_PARTY_TYPE && FLAG_UID == other.FLAG_UID;
    }
    void Update(const PartyReminderInfo& other) { *this = other; }
    // Its time as the server's calendar value.
    QDateTime DateTime() const;

    PartyType FLAG_PARTY_TYPE = PartyType::Chat;
    QString FLAG_UID, FLAG_USER_NAME, FLAG_STAR_NAME, FLAG_FANDOM_NAME, FLAG_CHAT_TITLE, FLAG_PREVIEW;
    StarType FLAG_STAR_TYPE = StarType::None;
    qint64 FLAG_USER_MIDX = 0;
    ReminderNotiType FLAG_NOTI_TYPE = ReminderNotiType::unNoti;
    qint64 FLAG_TIMESTAMP = 0;
    int FLAG_REMINDER_NOTI_TOTAL_COUNT = 0;
};
using ReminderRef = std::shared_ptr<PartyReminderInfo>;

// The rows of an array key when it is an array of objects; nothing otherwise (and a warning unless it is missing).
std::optional<QList<protocol::Object>> ReadRows(const protocol::Object& reply, const QString& key);

// Reads a star type, party type or relation, keeping an unknown value out.
StarType ReadStarType(int value);

// The reminders loaded, and those the user subscribed to.
class PartyReminderInfoContainer {
public:
    enum class SortType { UpComming = 0, MySchedule = 1 };

    void Add(const ReminderRef& info);
    int count() const { return static_cast<int>(Selected().size()); }
    ReminderRef At(int index) const { return Selected().value(index); }
    void SetSortType(SortType type) { sortType = type; }
    SortType GetSortType() const { return sortType; }
    void SortingUpComming();
    void FirstPage();
    void NextPage();
    void CheckLastPage(int myAddCount) { isLastPage = myAddCount == 0; }
    bool IsLastPage() const { return isLastPage; }
    int Page() const { return page; }
    void UpdateReminderNoti(const PartyReminderInfo& info);
    ReminderRef GetMyReminderInfo(PartyType type) const;
    ReminderRef Find(const PartyReminderInfo& info) const;

    void RequestPartyRoomReminderInfo(const QString& myStarName, QObject* receiver, std::function<void()> action);
    void UpdatePartyRoomReminderInfo(const PartyReminderInfo& info);
    ReminderRef GetPartyRoomReminderInfo(PartyType type) const;
    // Asks again for a star's reminders every so many seconds, until stopped. Nothing starts it yet.
    void RequestPartyRoomReminderInfoEvent(const QString& myStarName, QObject* receiver, std::function<void()> action,
                                           int myEventInvokeSecTime);
    void StopRequestPartyRoomReminderInfoEvent() { isRequestEventRunning = false; }
    bool IsRequestEventRunning() const { return isRequestEventRunning; }

private:
    const QList<ReminderRef>& Selected() const { return sortType == SortType::MySchedule ? notiList : list; }
    QList<ReminderRef>& Selected() { return sortType == SortType::MySchedule ? notiList : list; }
    void Request(int pageNumber);

    QList<ReminderRef> list, notiList, listOfPartyRoom;
    SortType sortType = SortType::UpComming;
    int page = 0;
    bool isLastPage = false;
    bool isRequestEventRunning = false;
    int eventGeneration = 0;
};

// The store of the older chat-party list, which the reminder handlers still fill.
class ChatReminderList {
public:
    struct ChatRoomInfo {
        QString roomID, userName, fandomName, starName, chatTitle;
        int talkerCount = 0, talkerMax = 0;
    };
    struct ChatReminderInfo {
        QString roomID, userName, fandomName, starName, chatTitle, chatInfo, chatRules;
        qint64 timeStamp = 0, midx = 0;
        int noti = 0, totalCount = 0;
    };

    void Parse(const protocol::Object& reply);

    QList<ChatReminderInfo> chatReminderInfos;
    QList<ChatRoomInfo> chatRoomInfos;
};
