/*
 * Turns the records of live parties and reminders into the texts and flags their rows show. A
 * reminder row also keeps the shared record, which must not be null, and picks its buttons from
 * the relation, the starter's name and the server's time. A toggle changes the row's own relation
 * and count first, then the shared record and the container's lists, and then picks the buttons
 * again.
 */
#include "party/list/PartyListRows.h"

#include "app/GameInstance.h"
#include "party/PartyInfoContainer.h"
#include "party/list/PartyListUIManager.h"

namespace {

// Fixed to English so that AM and PM read the same whatever the device's language: 15:05 shows as
// "03:05 PM".
const QLocale English(QLocale::English);

QString StarAndFandom(const QString& star, const QString& fandom) { return "#" + star + " #" + fandom; }

}  // namespace

void PartyActivationContent::SetItemData(const PartyInfo& info) {
    _info = info;
    const bool streaming = info.PartyType == PartyType::Streaming;
    partyType = streaming ? 1 : 0;
    // The cast gives both branches the base type, so `row` refers into `info` itself and no row is
    // copied.
    const PartyRowInfo& row =
        streaming ? static_cast<const PartyRowInfo&>(info.StreamingPartyInfo) : info.ChatPartyInfo;
    chatID = row.FLAG_UID;
    starName = row.FLAG_STAR_NAME;
    starText = StarAndFandom(row.FLAG_STAR_NAME, row.FLAG_FANDOM_NAME);
    titleText = row.FLAG_CHAT_TITLE;
    userNameText = row.FLAG_USER_NAME;
    role = row.FLAG_PERMISSION;
    // A streaming party has no maximum here: it shows the bare count and leaves isFull untouched.
    if (streaming) {
        countText = QString::number(info.StreamingPartyInfo.FLAG_COUNT);
        return;
    }
    const ChatPartyInfo& chat = info.ChatPartyInfo;
    countText = QString::number(chat.FLAG_CHAT_TALKER_CNT) + "/" + QString::number(chat.FLAG_CHAT_TALKER_MAX);
    isFull = chat.FLAG_CHAT_TALKER_CNT == chat.FLAG_CHAT_TALKER_MAX;
}

void PartyReminderContent::SetItemData(const ReminderRef& myReminderInfo) {
    _info = myReminderInfo;
    const PartyReminderInfo& info = *myReminderInfo;
    uID = info.FLAG_UID;
    partyType = info.FLAG_PARTY_TYPE == PartyType::Chat ? 0 : info.FLAG_PARTY_TYPE == PartyType::Streaming ? 1 : -1;
    const QDateTime time = info.DateTime();
    timeText = English.toString(time, "hh:mm AP");
    dateText = English.toString(time, "yyyy-MM-dd hh:mm AP") + " KST";
    starText = StarAndFandom(info.FLAG_STAR_NAME, info.FLAG_FANDOM_NAME);
    titleText = info.FLAG_CHAT_TITLE;
    descText = info.FLAG_PREVIEW;
    userNameText = info.FLAG_USER_NAME;
    _notiType = info.FLAG_NOTI_TYPE;
    _notiCount = info.FLAG_REMINDER_NOTI_TOTAL_COUNT;
    create = false;
    ShowControls();
}

void PartyReminderContent::ShowControls() {
    countText = QString::number(_notiCount);
    const bool isCreator = GameInstance::Instance()->userName == _info->FLAG_USER_NAME;
    // The starter is recognised by user name, whatever the relation says, and can only edit.
    if (isCreator) {
        beforeNoti = afterNoti = join = false;
        edit = true;
        return;
    }
    beforeNoti = _notiType == ReminderNotiType::unNoti;
    afterNoti = _notiType == ReminderNotiType::Noti;
    edit = _notiType == ReminderNotiType::Creator_NotTime;
    // A party of a kind the app does not know cannot be joined from here.
    join = _info->FLAG_PARTY_TYPE != PartyType::None && PartyListUIManager::serverDateTime() > _info->DateTime();
}

void PartyReminderContent::ToggleNoti() {
    if (_notiType == ReminderNotiType::unNoti) {
        _notiType = ReminderNotiType::Noti;
        ++_notiCount;
    } else if (_notiType == ReminderNotiType::Noti) {
        _notiType = ReminderNotiType::unNoti;
        _notiCount = std::max(0, _notiCount - 1);
    }
    _info->FLAG_NOTI_TYPE = _notiType;
    _info->FLAG_REMINDER_NOTI_TOTAL_COUNT = _notiCount;
    GameInstance::Instance()->PartyInfoContainer->Reminders.UpdateReminderNoti(*_info);
    // ShowControls would work out `join` afresh from the server's time; keeping the old value
    // means a tap on the bell changes only the bell and its count.
    const bool joinShown = join;
    ShowControls();
    join = joinShown;
}

// Pass the relation as it stands before ToggleNoti, since afterwards the answer is reversed.
int NotiFlagFor(ReminderNotiType current) { return current == ReminderNotiType::Noti ? 0 : 1; }

#include "moc_PartyListRows.cpp"
