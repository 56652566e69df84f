/*
 * Builds the requests about parties and their reminders and handles what the server answers. The
 * Send_ functions pack their arguments into an Object under Flag keys and return without waiting;
 * an answer arrives separately, in the handler the DoInitListener functions paired with its
 * command. Handlers write rows into the shared PartyInfoContainer or act on popups that are open,
 * and leave redrawing the party lists to the list popup. Reminder notices open UIReminderNotiPopup
 * instead, whose enter button can send a request back through here. FollowServerTime polls the
 * server's clock, its routines sharing one stamp so that they do not each send.
 */
#include "party/list/ReminderProtocol.h"

#include <QDebug>
#include <cmath>

#include "app/GameInstance.h"
#include "app/analytics/Analytics.h"
#include "chatparty/create/ChatPartyCreation.h"
#include "engine/Clock.h"
#include "net/ResponseListener.h"
#include "net/ServerInstance.h"
#include "party/PartyInfoContainer.h"
#include "party/list/PartyListUIManager.h"
#include "party/list/ReminderForm.h"
#include "party/list/ReminderPopups.h"
#include "party/list/UIPartyListPopup.h"
#include "ui/UIInstance.h"

namespace partylist {
namespace {

using protocol::Object;

// Dereferenced on use, so the game instance and its container must exist before a handler that
// stores rows can run.
PartyInfoContainer& Container() { return *GameInstance::Instance()->PartyInfoContainer; }
UIInstance& Ui() { return *UIInstance::Instance(); }

// When a FollowServerTime routine last asked, by the engine clock. The routines share it, and it
// is empty until the first of them asks.
std::optional<double> lastTimeAskedAt;

void Send(const QString& command, const Object& request = {}) {
    ServerInstance::Instance()->ExtensionSend(command, request);
}

// A time stamp far outside any party's is the server's mistake; it is kept within what a date can hold.
constexpr qint64 FarthestStamp = 1'000'000'000'000'000;

// No rows and an empty list differ here: when ReadRows gives nothing the container is left as it
// was, while an empty list still sorts and reports a page of 0. The handler below tries both keys
// on one reply, so a kind the reply does not carry must not count as an empty page.
void ReadPartyList(const Object& reply, const QString& key, PartyType type) {
    const auto rows = ReadRows(reply, key);
    if (!rows) return;
    for (const Object& row : *rows) {
        PartyInfo info(type, row);
        if (info.Uid().isEmpty()) {
            qWarning() << "A party row without an id is skipped";
            continue;
        }
        Container().Add(info);
    }
    Container().Sorting();
    // Counts the rows as sent, skipped ones included: 20 rows of which 2 lack an id still report
    // 20, so a bad row does not make a full page look short.
    Container().CheckLastPage(static_cast<int>(rows->size()));
}

void RECIEVE_PACKET_PARTY_LIST(const Object& reply) {
    ReadPartyList(reply, Flag::FLAG_STREAMING_PARTY_LIST, PartyType::Streaming);
    ReadPartyList(reply, Flag::FLAG_CHAT_PARTY_LIST, PartyType::Chat);
}

void RECIEVE_PACKET_PARTY_STATUS_INFO(const Object& reply) { Container().UpdatePartyStatus(reply); }

// Merges a page into the reminders already held. A reminder that Find knows keeps its present
// record and the new one is dropped, so overlapping pages do not list it twice. Sorting waits
// until the whole page is in.
void RECIEVE_PARTY_REMINDER_LIST(const Object& reply) {
    const auto rows = ReadRows(reply, Flag::FLAG_REMINDER_LIST);
    if (!rows) return;
    PartyReminderInfoContainer& reminders = Container().Reminders;
    for (const Object& row : *rows) {
        auto info = std::make_shared<PartyReminderInfo>(row);
        if (info->FLAG_UID.isEmpty()) {
            qWarning() << "A reminder without an id is skipped";
            continue;
        }
        if (reminders.Find(*info)) {
            qWarning() << "A reminder listed already is skipped";
            continue;
        }
        reminders.Add(info);
    }
    reminders.SortingUpComming();
    reminders.CheckLastPage(static_cast<int>(rows->size()));
}

void RECIEVE_PACKET_PARTY_REMINDER_INFO(const Object& reply) {
    // value_or hands the list over by value, so the loop itself keeps it alive after the optional
    // is gone; a reply without rows gives no passes.
    for (const Object& row : ReadRows(reply, Flag::FLAG_REMINDER_LIST).value_or(QList<Object>{}))
        Container().Reminders.UpdatePartyRoomReminderInfo(PartyReminderInfo(row));
}

void RECIEVE_PACKET_STAR_CHAT_REMINDER(const Object& reply) {
    if (reply.GetInt(Flag::FLAG_RESULT) == 0)
        TrackEvent("Chat_Reminder Created");
    else
        qInfo() << "The server kept no reminder";
    // The form closes whatever the result was; a refusal is only logged. It may have been closed
    // by the user before the answer came, hence the look first.
    if (Ui().GetPopup<UICreateChatParty>()) Ui().ClosePopupUI<UICreateChatParty>();
}

// The toggles change their row as they send the request, so this answer moves nothing on screen.
void RECIEVE_PACKET_REMINDER_ACCEPT_NOTI(const Object& reply) {
    if (reply.GetInt(Flag::FLAG_RESULT) != 0) qInfo() << "The server did not take a subscription change";
}

void RECIEVE_PACKET_TIMESTAMP_SEND(const Object& reply) {
    const protocol::Value& value = reply.Get(Flag::FLAG_TIMESTAMP);
    const qint64* stamp = value.If<qint64>();
    if (!stamp) {
        qWarning() << "A server time without its stamp is skipped";
        return;
    }
    // A stamp of 5'000'000'000'000'000 becomes 1'000'000'000'000'000. That limit is below 2^53, so
    // the list popup's cast to double still holds each stamp exactly.
    const qint64 time = std::clamp(*stamp, -FarthestStamp, FarthestStamp);
    PartyListUIManager::UpdateTimer(time);
    if (auto* list = Ui().GetPopup<UIPartyListPopup>()) list->UpdateTimer(time);
    if (auto* form = Ui().GetPopup<UICreateChatParty>()) form->SetTime(time);
    if (auto* form = Ui().GetPopup<UICreatePartyReminder>()) form->SetTime(time);
}

// Shared by the creator's and the subscriber's notice. Texts are cut to their greatest length
// before they reach the popup, and clickAction is left empty for the caller to fill.
UIReminderNotiPopup::InInfo ReadNotice(const Object& reply) {
    UIReminderNotiPopup::InInfo info;
    info.chatID = reply.GetText(Flag::FLAG_UID).left(MaxTitleLength);
    info.chatPartyName = reply.GetText(Flag::FLAG_CHAT_TITLE).left(MaxTitleLength);
    info.starName = reply.GetText(Flag::FLAG_STAR_NAME).left(MaxNameLength);
    info.fandomName = reply.GetText(Flag::FLAG_FANDOM_NAME).left(MaxNameLength);
    const int type = reply.GetInt(Flag::FLAG_PARTY_TYPE);
    // Kind 0 is chat and 1 is streaming; a 2, say, becomes None. Such a notice still opens, but
    // its enter button then only closes it.
    info.partyType = type == 0 ? PartyType::Chat : type == 1 ? PartyType::Streaming : PartyType::None;
    if (info.partyType == PartyType::None)
        qWarning() << "A reminder notice of an unknown kind" << type << "leads nowhere";
    return info;
}

// The creator's notice. Setting clickAction is what sets it apart from the subscriber's one: with
// it, entering first asks the server to start the party; without it, entering goes straight to
// joining.
void RECIEVE_PACKET_STAR_CHAT_REMINDER_NOTI(const Object& reply) {
    UIReminderNotiPopup::InInfo info = ReadNotice(reply);
    // The action runs when the user taps, long after this handler has returned, so it holds its
    // own copies of the id and the kind.
    const QString chatID = info.chatID;
    const PartyType type = info.partyType;
    // A party of a kind the app does not know is not started from here.
    if (type != PartyType::None)
        info.clickAction = [chatID, type] { Send_PACKET_STAR_CHAT_REMINDER_CREATE(chatID, type); };
    UIReminderNotiPopup::Open(info);
}

void RECIEVE_PACKET_REMINDER_PARTY_CREATED_NOTI(const Object& reply) { UIReminderNotiPopup::Open(ReadNotice(reply)); }

void RECIEVE_PACKET_STAR_CHAT_REMINDER_LIST(const Object& reply) { Container().chatReminderList.Parse(reply); }

void RECIEVE_PACKET_REMINDER_LIST(const Object& reply) { Container().chatReminderList.Parse(reply); }

}  // namespace

void Send_PACKET_PARTY_LIST(int myPage) { Send(Packet::PACKET_PARTY_LIST, Object().PutInt(Flag::FLAG_PAGE, myPage)); }

void Send_PACKET_PARTY_STATUS_INFO() { Send(Packet::PACKET_PARTY_STATUS_INFO); }

void Send_PACKET_PARTY_REMINDER_LIST(int myPage) {
    Send(Packet::PACKET_PARTY_REMINDER_LIST, Object().PutInt(Flag::FLAG_PAGE, myPage));
}

void Send_PACKET_PARTY_REMINDER_INFO(const QString& myStarName) {
    Send(Packet::PACKET_PARTY_REMINDER_INFO, Object().PutText(Flag::FLAG_STAR_NAME, myStarName));
}

void Send_PACKET_STAR_CHAT_REMINDER(PartyType myPartyType, qint64 myGMTimeStamp, const QString& in_title,
                                    const QString& in_info) {
    Send(Packet::PACKET_STAR_CHAT_REMINDER, Object()
                                                .PutInt(Flag::FLAG_PARTY_TYPE, static_cast<int>(myPartyType))
                                                .PutLong(Flag::FLAG_DATE, myGMTimeStamp)
                                                .PutText(Flag::FLAG_CHAT_TITLE, in_title)
                                                .PutText(Flag::FLAG_PREVIEW, in_info));
}

void Send_PACKET_REMINDER_MODIFY(const QString& in_chatID, qint64 myGMTimeStamp, const QString& in_title,
                                 const QString& in_info, PartyType myPartyType) {
    Send(Packet::PACKET_REMINDER_MODIFY, Object()
                                             .PutText(Flag::FLAG_UID, in_chatID)
                                             .PutLong(Flag::FLAG_DATE, myGMTimeStamp)
                                             .PutText(Flag::FLAG_CHAT_TITLE, in_title)
                                             .PutText(Flag::FLAG_PREVIEW, in_info)
                                             .PutInt(Flag::FLAG_PARTY_TYPE, static_cast<int>(myPartyType)));
}

void Send_PACKET_CS_REMINDER_CREATE_START(PartyType partyType) {
    // The kind goes less one in this request and in the cancel below, while
    // Send_PACKET_STAR_CHAT_REMINDER and Send_PACKET_REMINDER_MODIFY send it as it stands:
    // streaming is 0 here and 1 there.
    Send(Packet::PACKET_CS_REMINDER_CREATE_START, Object().PutInt(Flag::FLAG_PARTY_TYPE, int(partyType) - 1));
}

void Send_PACKET_CS_REMINDER_CREATE_CANCEL(PartyType partyType) {
    Send(Packet::PACKET_CS_REMINDER_CREATE_CANCEL, Object().PutInt(Flag::FLAG_PARTY_TYPE, int(partyType) - 1));
}

void Send_PACKET_REMINDER_ACCEPT_NOTI(const QString& in_ChatID, int in_noti) {
    Send(Packet::PACKET_REMINDER_ACCEPT_NOTI,
         Object().PutText(Flag::FLAG_UID, in_ChatID).PutInt(Flag::FLAG_FLAG, in_noti));
}

void Send_PACKET_TIMESTAMP_SEND() { Send(Packet::PACKET_TIMESTAMP_SEND); }

engine::RoutineHandle FollowServerTime(QObject* owner) {
    return engine::StartRoutine(owner, []() -> engine::Routine {
        while (true) {
            const double now = engine::Clock::Get().Now();
            // Lets one routine ask for all. With one ticking at 10.0 and another at 10.3, the
            // second sees a gap of 0.3 and stays quiet, and at 11.0 the first sees 1.0 and asks
            // again. Half a second leaves room for ticks that come a little early, and the
            // absolute value keeps requests going if the clock is set back.
            if (!lastTimeAskedAt || std::abs(now - *lastTimeAskedAt) > 0.5) {
                lastTimeAskedAt = now;
                Send_PACKET_TIMESTAMP_SEND();
            }
            co_await engine::Seconds(1);
        }
    });
}

// The kind is not sent; it only decides the flag, which is raised before the request leaves so
// that it is set whenever the answer comes.
void Send_PACKET_STAR_CHAT_REMINDER_CREATE(const QString& chatID, PartyType type) {
    // Only a chat party opens a room of the user's, which takes the creator's link.
    if (type == PartyType::Chat) GameInstance::Instance()->bCreatingRoom = true;
    Send(Packet::PACKET_STAR_CHAT_REMINDER_CREATE, Object().PutText(Flag::FLAG_UID, chatID));
}

void Send_PACKET_STAR_CHAT_REMINDER_LIST() { Send(Packet::PACKET_STAR_CHAT_REMINDER_LIST); }

// The handlers are local to this source, so these registrations are the only way to them.
void DoInitListener_PARTY_LIST(ResponseListenerContainer& listeners) {
    listeners.Add(Packet::PACKET_PARTY_LIST, RECIEVE_PACKET_PARTY_LIST);
    listeners.Add(Packet::PACKET_PARTY_STATUS_INFO, RECIEVE_PACKET_PARTY_STATUS_INFO);
}

void DoInitListener_PARTY_REMINDER_LIST(ResponseListenerContainer& listeners) {
    listeners.Add(Packet::PACKET_PARTY_REMINDER_LIST, RECIEVE_PARTY_REMINDER_LIST);
    listeners.Add(Packet::PACKET_PARTY_REMINDER_INFO, RECIEVE_PACKET_PARTY_REMINDER_INFO);
}

void DoInitListener(ResponseListenerContainer& listeners) {
    listeners.Add(Packet::PACKET_STAR_CHAT_REMINDER, RECIEVE_PACKET_STAR_CHAT_REMINDER);
    listeners.Add(Packet::PACKET_REMINDER_ACCEPT_NOTI, RECIEVE_PACKET_REMINDER_ACCEPT_NOTI);
    listeners.Add(Packet::PACKET_TIMESTAMP_SEND, RECIEVE_PACKET_TIMESTAMP_SEND);
    listeners.Add(Packet::PACKET_STAR_CHAT_REMINDER_NOTI, RECIEVE_PACKET_STAR_CHAT_REMINDER_NOTI);
    listeners.Add(Packet::PACKET_REMINDER_PARTY_CREATED_NOTI, RECIEVE_PACKET_REMINDER_PARTY_CREATED_NOTI);
    // Both commands carry the same kind of list, and each answer is parsed into the one
    // chatReminderList.
    listeners.Add(Packet::PACKET_STAR_CHAT_REMINDER_LIST, RECIEVE_PACKET_STAR_CHAT_REMINDER_LIST);
    listeners.Add(Packet::PACKET_REMINDER_LIST, RECIEVE_PACKET_REMINDER_LIST);
}

}  // namespace partylist
