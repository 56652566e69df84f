/*
 * Turns server replies into bounded party and reminder records and keeps the lists built from
 * them. Small readers at the top replace missing or mistyped values with defaults, so the record
 * constructors don't fail on a bad row. The live list and the reminder list page alike: a request
 * records its page number as it is sent, and the rows are added and sorted through separate calls.
 * Reminder records are shared pointers, so a change to one shows in both the full and the
 * subscribed list. Reminders of the party room sit in a list of their own, which a repeating
 * routine can keep asking for.
 */
#include "party/list/PartyListData.h"

#include <QDebug>
#include <algorithm>

#include "app/GameInstance.h"
#include "app/util/TimeUtil.h"
#include "engine/Routine.h"
#include "net/ResponseListener.h"
#include "party/PartyInfoContainer.h"
#include "party/list/ReminderProtocol.h"
#include "protocol/Refusal.h"

using protocol::Object;

namespace {

// Null gives an empty string silently, while another type also logs a warning. The limit counts
// UTF-16 units, so longer text is cut without notice.
QString Text(const Object& row, const QString& key, int limit) {
    const protocol::Value& value = row.Get(key);
    const QString* text = value.If<QString>();
    if (!text) {
        if (!value.IsNull()) qWarning() << "A party row's" << key << "is not text and reads as empty";
        return {};
    }
    return text->left(limit);
}

// Only a 32-bit value is accepted here; a field that can arrive as 64-bit has to be read with
// Long.
int Int(const Object& row, const QString& key) {
    const protocol::Value& value = row.Get(key);
    if (const qint32* number = value.If<qint32>()) return *number;
    if (!value.IsNull()) qWarning() << "A party row's" << key << "is not a number and reads as 0";
    return 0;
}

// Both widths are tried because the stored type must match exactly: a small number held as qint32
// would otherwise read as 0.
qint64 Long(const Object& row, const QString& key) {
    const protocol::Value& value = row.Get(key);
    if (const qint64* number = value.If<qint64>()) return *number;
    if (const qint32* number = value.If<qint32>()) return *number;
    if (!value.IsNull()) qWarning() << "A party row's" << key << "is not a number and reads as 0";
    return 0;
}

// Out of range becomes -1, so 3 gives -1. A missing permission has already become 0 in Int and
// stays 0.
int Permission(const Object& row) {
    const int permission = Int(row, Flag::FLAG_PERMISSION);
    return permission >= 0 && permission <= 2 ? permission : -1;
}

int NonNegative(int value, const char* what) {
    if (value >= 0) return value;
    qWarning() << "A negative" << what << "reads as 0";
    return 0;
}

// Best before Event before None; within one, streaming before chat.
bool DoComparePartyInfo(const PartyInfo& a, const PartyInfo& b) {
    if (a.StarType != b.StarType) return a.StarType > b.StarType;
    return a.PartyType > b.PartyType;
}

// Best before Event before None; then the earliest; then by id.
bool DoCompareTimeStamp(const ReminderRef& a, const ReminderRef& b) {
    if (a->FLAG_STAR_TYPE != b->FLAG_STAR_TYPE) return a->FLAG_STAR_TYPE > b->FLAG_STAR_TYPE;
    if (a->FLAG_TIMESTAMP != b->FLAG_TIMESTAMP) return a->FLAG_TIMESTAMP < b->FLAG_TIMESTAMP;
    // std::sort does not keep the order of equal rows; the id gives reminders with the same star
    // type and time a fixed order.
    return a->FLAG_UID < b->FLAG_UID;
}

}  // namespace

StarType ReadStarType(int value) {
    if (value >= 0 && value <= 2) return StarType{value};
    qWarning() << "An unknown star type" << value << "reads as none";
    return StarType::None;
}

// No value means the key held no list, whereas an empty list comes back as a value.
// ChatReminderList::Parse relies on the difference to decide whether to replace its rooms.
std::optional<QList<Object>> ReadRows(const Object& reply, const QString& key) {
    const protocol::Value& value = reply.Get(key);
    const QList<Object>* rows = value.If<QList<Object>>();
    if (!rows) {
        if (!value.IsNull()) qWarning() << key << "is not a list of rows and is skipped";
        return std::nullopt;
    }
    if (rows->size() <= MaxRowsPerReply) return *rows;
    qWarning() << key << "holds" << rows->size() << "rows; the first" << MaxRowsPerReply << "are kept";
    return rows->first(MaxRowsPerReply);
}

PartyRowInfo::PartyRowInfo(const Object& row)
    : FLAG_UID(Text(row, Flag::FLAG_UID, MaxTitleLength)),
      FLAG_USER_NAME(Text(row, Flag::FLAG_USER_NAME, MaxNameLength)),
      FLAG_FANDOM_NAME(Text(row, Flag::FLAG_FANDOM_NAME, MaxNameLength)),
      FLAG_STAR_NAME(Text(row, Flag::FLAG_STAR_NAME, MaxNameLength)),
      FLAG_CHAT_TITLE(Text(row, Flag::FLAG_CHAT_TITLE, MaxTitleLength)),
      FLAG_STAR_TYPE(ReadStarType(Int(row, Flag::FLAG_STAR_TYPE))),
      FLAG_PERMISSION(Permission(row)) {}

ChatPartyInfo::ChatPartyInfo(const Object& row)
    : PartyRowInfo(row),
      FLAG_CHAT_TALKER_CNT(NonNegative(Int(row, Flag::FLAG_CHAT_TALKER_CNT), "talker count")),
      FLAG_CHAT_TALKER_MAX(NonNegative(Int(row, Flag::FLAG_CHAT_TALKER_MAX), "talker limit")) {
    // Keeps the count within the limit: 12 talkers of 10 become 10. A negative limit has already
    // become 0 by now, which brings the count to 0 too.
    if (FLAG_CHAT_TALKER_CNT > FLAG_CHAT_TALKER_MAX) {
        qWarning() << "A chat party with more talkers than its limit shows as full";
        FLAG_CHAT_TALKER_CNT = FLAG_CHAT_TALKER_MAX;
    }
}

StreamingPartyRowInfo::StreamingPartyRowInfo(const Object& row)
    : PartyRowInfo(row), FLAG_COUNT(NonNegative(Int(row, Flag::FLAG_COUNT), "user count")) {}

// Only the part that matches the type is filled, and its star type is copied up for
// DoComparePartyInfo to sort by. For another type both parts keep their defaults. The leading
// colons are needed because members carry the same names as the types.
PartyInfo::PartyInfo(::PartyType type, const Object& row) : PartyType(type) {
    if (type == ::PartyType::Streaming) {
        StreamingPartyInfo = StreamingPartyRowInfo(row);
        StarType = StreamingPartyInfo.FLAG_STAR_TYPE;
    } else if (type == ::PartyType::Chat) {
        ChatPartyInfo = ::ChatPartyInfo(row);
        StarType = ChatPartyInfo.FLAG_STAR_TYPE;
    }
}

PartyReminderInfo::PartyReminderInfo(const Object& row)
    : FLAG_UID(Text(row, Flag::FLAG_UID, MaxTitleLength)),
      FLAG_USER_NAME(Text(row, Flag::FLAG_USER_NAME, MaxNameLength)),
      FLAG_STAR_NAME(Text(row, Flag::FLAG_STAR_NAME, MaxNameLength)),
      FLAG_FANDOM_NAME(Text(row, Flag::FLAG_FANDOM_NAME, MaxNameLength)),
      FLAG_CHAT_TITLE(Text(row, Flag::FLAG_CHAT_TITLE, MaxTitleLength)),
      FLAG_PREVIEW(Text(row, Flag::FLAG_PREVIEW, MaxPreviewLength)),
      FLAG_STAR_TYPE(ReadStarType(Int(row, Flag::FLAG_STAR_TYPE))),
      FLAG_USER_MIDX(Long(row, Flag::FLAG_USER_MIDX)),
      FLAG_TIMESTAMP(Long(row, Flag::FLAG_TIMESTAMP)),
      FLAG_REMINDER_NOTI_TOTAL_COUNT(NonNegative(Int(row, Flag::FLAG_REMINDER_NOTI_TOTAL_COUNT), "subscriber count")) {
    const int type = Int(row, Flag::FLAG_PARTY_TYPE);
    // A missing kind reads as 0 and so counts as Chat; a value such as 5 becomes None.
    FLAG_PARTY_TYPE = type == 0 ? PartyType::Chat : type == 1 ? PartyType::Streaming : PartyType::None;
    if (FLAG_PARTY_TYPE == PartyType::None) qWarning() << "A reminder of an unknown kind" << type << "leads nowhere";
    const int noti = Int(row, Flag::FLAG_NOTI_TYPE);
    // The range check comes before the conversion; outside 0 to 5 the field keeps its initial
    // value.
    if (noti >= 0 && noti <= 5)
        FLAG_NOTI_TYPE = ReminderNotiType{noti};
    else
        qWarning() << "A reminder's unknown relation" << noti << "reads as not subscribed";
}

QDateTime PartyReminderInfo::DateTime() const {
    return TimeUtil::ConvertFromUnixTimestamp(static_cast<double>(FLAG_TIMESTAMP));
}

// The live list

bool PartyInfoContainer::Add(const PartyInfo& info) {
    // A party is identified by its kind and id together, so a chat and a streaming party may share
    // an id. The row listed first stays, and a repeat is refused without updating it.
    const auto isListed = [&](const PartyInfo& row) {
        return row.PartyType == info.PartyType && row.Uid() == info.Uid();
    };
    if (std::ranges::any_of(list, isListed)) return false;
    list.append(info);
    return true;
}

void PartyInfoContainer::Sorting() { std::sort(list.begin(), list.end(), DoComparePartyInfo); }

// The old rows go at once, before the reply, so the list is empty until new rows are added.
void PartyInfoContainer::FirstPage() {
    isLastPage = false;
    list.clear();
    Request(0);
}

// Past the last page, that same page is asked for again: with pageNumber 3 and isLastPage set,
// page 3 is requested instead of 4, and Add refuses rows already listed. If the last page is page
// 0, it is the whole list, so the rows are cleared and read anew.
void PartyInfoContainer::NextPage() {
    if (isLastPage) {
        isLastPage = false;
        if (pageNumber == 0) list.clear();
        return Request(pageNumber);
    }
    Request(pageNumber + 1);
}

void PartyInfoContainer::Request(int number) {
    // Holds the page last asked for, not the page last received.
    pageNumber = number;
    partylist::Send_PACKET_PARTY_LIST(number);
}

namespace {

PartyStatus ReadStatus(const Object& reply, const QString& key) {
    const int value = Int(reply, key);
    if (value >= 0 && value <= 2) return PartyStatus{value};
    qWarning() << "An unknown party status" << value << "reads as none";
    return PartyStatus::NotCreate;
}

}  // namespace

// An accepted reply replaces the whole status: a key it lacks reads as 0 or as empty text, not as
// unchanged.
void PartyInfoContainer::UpdatePartyStatus(const Object& reply) {
    // A refusal says nothing of the statuses: what was known stays.
    if (protocol::IsRefusal(reply)) {
        qWarning() << "The party status was refused and stays as it was:" << reply.GetText(Flag::FLAG_ERROR_CODE);
        return;
    }
    PartyStatusInfo.FLAG_CHAT_PARTY_TYPE = ReadStatus(reply, Flag::FLAG_CHAT_PARTY_TYPE);
    PartyStatusInfo.FLAG_STREAMING_PARTY_TYPE = ReadStatus(reply, Flag::FLAG_STREAMING_PARTY_TYPE);
    PartyStatusInfo.FLAG_CHAT_REMINDER_TYPE = ReadStatus(reply, Flag::FLAG_CHAT_REMINDER_TYPE);
    PartyStatusInfo.FLAG_STREAMING_REMINDER_TYPE = ReadStatus(reply, Flag::FLAG_STREAMING_REMINDER_TYPE);
    PartyStatusInfo.FLAG_UID = Text(reply, Flag::FLAG_UID, MaxTitleLength);
    PartyStatusInfo.FLAG_CHAT_TITLE = Text(reply, Flag::FLAG_CHAT_TITLE, MaxTitleLength);
}

// Changes one status locally, without a request. The id and title stay as they are, and a type
// other than Chat or Streaming changes nothing.
void PartyInfoContainer::UpdateCreatPartyStatus(PartyType type, PartyStatus status) {
    if (type == PartyType::Chat) PartyStatusInfo.FLAG_CHAT_PARTY_TYPE = status;
    if (type == PartyType::Streaming) PartyStatusInfo.FLAG_STREAMING_PARTY_TYPE = status;
}

void PartyInfoContainer::UpdateCreatPartyReminderStatus(PartyType type, PartyStatus status) {
    if (type == PartyType::Chat) PartyStatusInfo.FLAG_CHAT_REMINDER_TYPE = status;
    if (type == PartyType::Streaming) PartyStatusInfo.FLAG_STREAMING_REMINDER_TYPE = status;
}

// The reminders

void PartyReminderInfoContainer::Add(const ReminderRef& info) {
    // Both lists hold the same record, not copies; UpdateReminderNoti depends on this when it
    // writes through one pointer.
    list.append(info);
    if (info->FLAG_NOTI_TYPE == ReminderNotiType::Noti) notiList.append(info);
}

void PartyReminderInfoContainer::SortingUpComming() {
    // Only the selected list is put in order; after a switch to the other one this has to be
    // called again.
    QList<ReminderRef>& rows = Selected();
    std::sort(rows.begin(), rows.end(), DoCompareTimeStamp);
}

void PartyReminderInfoContainer::FirstPage() {
    isLastPage = false;
    list.clear();
    notiList.clear();
    Request(0);
}

// Works as the live list's paging does, but a repeated page 0 has to empty both lists, since Add
// fills both.
void PartyReminderInfoContainer::NextPage() {
    if (isLastPage) {
        isLastPage = false;
        if (page == 0) {
            list.clear();
            notiList.clear();
        }
        return Request(page);
    }
    Request(page + 1);
}

void PartyReminderInfoContainer::Request(int pageNumber) {
    page = pageNumber;
    partylist::Send_PACKET_PARTY_REMINDER_LIST(pageNumber);
}

ReminderRef PartyReminderInfoContainer::Find(const PartyReminderInfo& info) const {
    const auto found = std::ranges::find_if(list, [&](const ReminderRef& row) { return row->IsSame(info); });
    return found == list.end() ? nullptr : *found;
}

// Sets the relation on the shared record, then brings notiList in line with it. Relations other
// than Noti and unNoti change the record but not the membership. A reminder that is not in the
// full list is ignored.
void PartyReminderInfoContainer::UpdateReminderNoti(const PartyReminderInfo& info) {
    const ReminderRef record = Find(info);
    if (!record) return;
    record->FLAG_NOTI_TYPE = info.FLAG_NOTI_TYPE;
    const auto same = [&](const ReminderRef& row) { return row->IsSame(info); };
    if (info.FLAG_NOTI_TYPE == ReminderNotiType::unNoti) {
        if (const auto found = std::ranges::find_if(notiList, same); found != notiList.end()) notiList.erase(found);
    } else if (info.FLAG_NOTI_TYPE == ReminderNotiType::Noti) {
        // The check prevents a second entry when Noti is reported twice. The record goes to the
        // end, so the order by time needs another sort.
        if (std::ranges::none_of(notiList, same)) notiList.append(record);
    }
}

ReminderRef PartyReminderInfoContainer::GetMyReminderInfo(PartyType type) const {
    const qint64 me = GameInstance::Instance()->MIDX;
    for (const ReminderRef& row : list)
        if (row->FLAG_PARTY_TYPE == type && row->FLAG_USER_MIDX == me) return row;
    return nullptr;
}

void PartyReminderInfoContainer::RequestPartyRoomReminderInfo(const QString& myStarName, QObject* receiver,
                                                              std::function<void()> action) {
    // The callback is registered before the packet goes out, so that it is in place when the reply
    // arrives.
    ResponseListener::Instance()->SetOneTimeCallBack(Packet::PACKET_PARTY_REMINDER_INFO, receiver, std::move(action));
    partylist::Send_PACKET_PARTY_REMINDER_INFO(myStarName);
}

// A known reminder is updated in place, so pointers handed out by GetPartyRoomReminderInfo see the
// new values. A new one is stored as a copy.
void PartyReminderInfoContainer::UpdatePartyRoomReminderInfo(const PartyReminderInfo& info) {
    for (const ReminderRef& row : listOfPartyRoom)
        if (row->IsSame(info)) return row->Update(info);
    listOfPartyRoom.append(std::make_shared<PartyReminderInfo>(info));
}

ReminderRef PartyReminderInfoContainer::GetPartyRoomReminderInfo(PartyType type) const {
    for (const ReminderRef& row : listOfPartyRoom)
        if (row->FLAG_PARTY_TYPE == type) return row;
    return nullptr;
}

// Asks repeatedly, with the first request only after one full interval. Each call raises the
// generation, which retires the previous loop: if loop 4 is waiting and a new call starts 5, loop
// 4 wakes, finds the mismatch and ends without sending.
void PartyReminderInfoContainer::RequestPartyRoomReminderInfoEvent(const QString& myStarName, QObject* receiver,
                                                                   std::function<void()> action,
                                                                   int myEventInvokeSecTime) {
    isRequestEventRunning = true;
    const int generation = ++eventGeneration;
    // Everything is passed as a parameter because the coroutine keeps its parameters, whereas
    // captures would live in the lambda, which is gone once this function returns. The container
    // itself is held as a plain pointer and must outlive the loop.
    const auto repeat = [](PartyReminderInfoContainer* self, QString star, QObject* owner, std::function<void()> then,
                           int seconds, int mine) -> engine::Routine {
        while (self->isRequestEventRunning && self->eventGeneration == mine) {
            co_await engine::Seconds(seconds);
            // Checked again because the loop may have been stopped or replaced during the wait.
            if (self->isRequestEventRunning && self->eventGeneration == mine)
                self->RequestPartyRoomReminderInfo(star, owner, then);
        }
    };
    engine::StartRoutine(receiver,
                         repeat(this, myStarName, receiver, std::move(action), myEventInvokeSecTime, generation));
}

// The older store

void ChatReminderList::Parse(const Object& reply) {
    // Rooms are replaced only when the reply holds a room list, even an empty one; without it the
    // old rooms stay. The reminders below are cleared in either case.
    if (const auto rooms = ReadRows(reply, Flag::FLAG_CHAT_LIST)) {
        chatRoomInfos.clear();
        for (const Object& row : *rooms)
            chatRoomInfos.append(
                {Text(row, Flag::FLAG_UID, MaxTitleLength), Text(row, Flag::FLAG_USER_NAME, MaxNameLength),
                 Text(row, Flag::FLAG_FANDOM_NAME, MaxNameLength), Text(row, Flag::FLAG_STAR_NAME, MaxNameLength),
                 Text(row, Flag::FLAG_CHAT_TITLE, MaxTitleLength),
                 NonNegative(Int(row, Flag::FLAG_CHAT_TALKER_CNT), "talker count"),
                 NonNegative(Int(row, Flag::FLAG_CHAT_TALKER_MAX), "talker limit")});
    }
    chatReminderInfos.clear();
    for (const Object& row : ReadRows(reply, Flag::FLAG_REMINDER_LIST).value_or(QList<Object>{}))
        chatReminderInfos.append(
            {Text(row, Flag::FLAG_UID, MaxTitleLength), Text(row, Flag::FLAG_USER_NAME, MaxNameLength),
             Text(row, Flag::FLAG_FANDOM_NAME, MaxNameLength), Text(row, Flag::FLAG_STAR_NAME, MaxNameLength),
             Text(row, Flag::FLAG_CHAT_TITLE, MaxTitleLength), Text(row, Flag::FLAG_CHAT_INFOMATION, MaxPreviewLength),
             Text(row, Flag::FLAG_CHAT_RULES, MaxPreviewLength), Long(row, Flag::FLAG_TIMESTAMP),
             Long(row, Flag::FLAG_USER_MIDX), Int(row, Flag::FLAG_FLAG),
             NonNegative(Int(row, Flag::FLAG_REMINDER_NOTI_TOTAL_COUNT), "subscriber count")});
    // Earliest first; reminders with equal times keep the order of the reply.
    std::stable_sort(chatReminderInfos.begin(), chatReminderInfos.end(),
                     [](const auto& a, const auto& b) { return a.timeStamp < b.timeStamp; });
}
