/*
 * Shows live parties and scheduled reminders as two tabs whose rows are copied out of the shared
 * PartyInfoContainer. Requests fill the container through the protocol handlers, and a one-time
 * callback or a finished page load then has this popup rebuild its rows, so changing the container
 * alone changes nothing on screen. Row taps go by index, are checked against the rows shown, and
 * mostly end in a notice whose confirmation sends the request or joins. The reminder detail popup
 * reuses the same join, edit and create methods, and its toggle comes back through
 * NotiClickAction.
 */
#include "party/list/UIPartyListPopup.h"

#include "app/GameInstance.h"
#include "app/util/TimeUtil.h"
#include "net/ResponseListener.h"
#include "net/ServerInstance.h"
#include "party/PartyInfoContainer.h"
#include "party/list/PartyJoins.h"
#include "party/list/PartyListUIManager.h"
#include "party/list/PartyMenus.h"
#include "party/list/ReminderForm.h"
#include "party/list/ReminderPopups.h"
#include "party/list/ReminderProtocol.h"
#include "ui/QVCamera.h"
#include "ui/UIInstance.h"
#include "ui/popups/P_UINoticePopup.h"
#include "ui/popups/SimplePopups.h"
#include "world/rooms/RoomTransitionManager.h"

namespace {

PartyInfoContainer& Container() { return *GameInstance::Instance()->PartyInfoContainer; }
PartyReminderInfoContainer& Reminders() { return Container().Reminders; }
UIInstance& Ui() { return *UIInstance::Instance(); }

// How far a list is pulled past its end before letting go asks for more.
constexpr double LoadMoreMargin = 100;

}  // namespace

// Order matters in here: the old orientation is noted before portrait is set, and the reminder
// callback is in place before the first page is asked for.
void UIPartyListPopup::Init() {
    CurrentType = ePopupType::PartyList;
    activationCreateBtn = false;
    reminderCreateBtn = false;
    // Asks at once and then every second until Release stops it; the answers come back through
    // UpdateTimer.
    timeCo = engine::StartRoutine(this, []() -> engine::Routine {
        while (true) {
            partylist::Send_PACKET_TIMESTAMP_SEND();
            co_await engine::Seconds(1);
        }
    });
    // Read before the change below, or Release would only ever bring back portrait.
    _oldScreenType = static_cast<int>(Ui().GetScreenType());
    Ui().ChangeScreen(eScreenType::Portrait);
    TakeRole();
    // Gives the clock a text until the server's first answer replaces it.
    SetTime(0);
    RefreshLiveList();
    RefreshReminderList();
    // The reminders are asked once the live page is here, so the tab is ready when the user turns to it.
    loading = true;
    // Registered before FirstPage so that the answer finds it waiting. The refresh reads the
    // container, so it depends on the packet's listener having stored the rows first.
    ResponseListener::Instance()->SetOneTimeCallBack(Packet::PACKET_PARTY_REMINDER_LIST, this, [this] {
        loading = false;
        RefreshReminderList();
    });
    Reminders().FirstPage();
    // The opening frame shows the page alone; its rows come in the next.
    rowsLater = engine::StartRoutine(this, [this]() -> engine::Routine {
        co_await engine::NextFrame();
        showsRows = true;
    });
}

// Ambassadors and co-creators get one create button, that of the tab in view; anyone else gets
// needsRole and neither button. It can be called again when the role changes, since each flag is
// worked out afresh.
void UIPartyListPopup::TakeRole() {
    const ::UserType role = GameInstance::Instance()->UserType;
    bCreator = role == ::UserType::Ambassador || role == ::UserType::CoCreator;
    needsRole = !bCreator;
    activationCreateBtn = bCreator && !isReminderTab;
    reminderCreateBtn = bCreator && isReminderTab;
}

void UIPartyListPopup::Release() {
    // While a room transition is running the orientation is left alone, and the old one is not put
    // back.
    if (!Rooms().isTransitioningRoom) Ui().ChangeScreen(static_cast<eScreenType>(_oldScreenType));
    timeCo.Stop();
}

void UIPartyListPopup::UpdateTimer(qint64 myTimeStamp) { SetTime(myTimeStamp); }

// Gives text such as "03.07 / 09:05 PM KST". The English locale keeps AM and PM the same on a
// device in another language, and KST is a fixed ending that converts nothing: the hour is
// whatever ConvertFromUnixTimestamp yields.
void UIPartyListPopup::SetTime(qint64 in_timeStamp) {
    const QDateTime dateTime = TimeUtil::ConvertFromUnixTimestamp(static_cast<double>(in_timeStamp));
    timeText = QLocale(QLocale::English).toString(dateTime, "MM.dd / hh:mm AP ") + "KST";
}

// Rebuilds the rows from what the container holds now and sends no request.
void UIPartyListPopup::RefreshLiveList() {
    QList<PartyActivationContent> rows;
    for (const PartyInfo& info : Container().Rows()) {
        PartyActivationContent row;
        row.SetItemData(info);
        rows.append(row);
    }
    liveRows->Refill(rows);
    liveEmpty = rows.isEmpty();
    liveCanLoadMore = !Container().IsLastPage();
}

void UIPartyListPopup::RefreshReminderList(bool toTop) {
    QList<PartyReminderContent> rows;
    for (int index = 0; index < Reminders().count(); ++index) {
        PartyReminderContent row;
        row.SetItemData(Reminders().At(index));
        rows.append(row);
    }
    reminderRows->Refill(rows);
    // Comes after the refill, so the list goes to the top of the new rows and not the old.
    if (toTop) emit reminderListRestarted();
    reminderEmpty = rows.isEmpty();
    reminderCanLoadMore = !Reminders().IsLastPage();
}

// Unlike RefreshReminderList this does not consult the container: the same rows stay in the same
// order, and each is filled again from the record it points to.
void UIPartyListPopup::RefreshViews() {
    for (int index = 0; index < reminderRows->Count(); ++index) {
        PartyReminderContent row = reminderRows->At<PartyReminderContent>(index);
        row.SetItemData(row._info);
        reminderRows->Set(index, row);
    }
}

// Calls close together end in one reload, since each cancels the wait before it: calls at 0 and
// 0.3 seconds reload once, at 0.8.
void UIPartyListPopup::ForceUpdateReminderList() {
    reload.Stop();
    reload = engine::After(this, 0.5, [this] {
        ResponseListener::Instance()->SetOneTimeCallBack(Packet::PACKET_PARTY_REMINDER_LIST, this,
                                                         [this] { RefreshReminderList(); });
        Reminders().FirstPage();
    });
}

void UIPartyListPopup::OnClick_Activation() {
    isReminderTab = false;
    bScheduleOpen = false;
    RefreshLiveList();
    activationCreateBtn = bCreator;
    reminderCreateBtn = false;
}

void UIPartyListPopup::ChangeReminderTap() {
    isReminderTab = true;
    // Stays true when the user goes back to the live tab.
    remindersMade = true;
    RefreshReminderList();
    activationCreateBtn = false;
    reminderCreateBtn = bCreator;
}

// One handler both opens and closes the schedule choice. A tap while it is closed only opens it
// and its type is ignored; a tap while it is open applies the type, then closes it. Taps during
// the 0.3 seconds between are dropped.
void UIPartyListPopup::OnClick_Schedule(int type) {
    if (bScheduleOpening) return;
    bScheduleOpening = true;
    if (bScheduleOpen) {
        // Any type but 0 counts as the user's own schedule, so a 5 is stored as 1. The sort type
        // has to be set before sorting, and the rows are refilled after it.
        scheduleType = type == 0 ? 0 : 1;
        Reminders().SetSortType(type == 0 ? PartyReminderInfoContainer::SortType::UpComming
                                          : PartyReminderInfoContainer::SortType::MySchedule);
        Reminders().SortingUpComming();
        RefreshReminderList(true);
    }
    engine::After(this, 0.3, [this] {
        bScheduleOpening = false;
        bScheduleOpen = !bScheduleOpen;
    });
}

void UIPartyListPopup::OnClick_ActivationCreateBtn() {
    Ui().ShowPopupUI<UIPartyCreateMenuPopup>(ePopupType::PartyCreateMenu);
}

void UIPartyListPopup::OnClick_ReminderCreateBtn() {
    Ui().ShowPopupUI<UIPartyReminderCreateMenuPopup>(ePopupType::PartyReminderCreateMenu);
}

void UIPartyListPopup::OnClick_Reminder() { Ui().ShowPopupUI<P_NoticePopup>(ePopupType::P_NoticePopup); }

// Both notices are answered later, when the rows may have been refilled, so the actions hold
// copies of the id or name and not the index.
void UIPartyListPopup::OnClick_Self(int index) {
    if (index < 0 || index >= liveRows->Count()) return;
    const PartyActivationContent row = liveRows->At<PartyActivationContent>(index);
    if (row.partyType == 0) {
        const QString chatID = row.chatID;
        return PartyListUIManager::ShowNotice("Join Chat Party?", [chatID] { partylist::JoinChatParty(chatID); });
    }
    const QString starName = row.starName;
    PartyListUIManager::ShowNotice("Join Streaming Party?", [starName] {
        // The list is looked up again because it may be gone by the time the user confirms. It
        // closes before the streaming party is joined.
        if (auto* list = Ui().GetPopup<UIPartyListPopup>()) Ui().ClosePopupUI(list);
        partylist::JoinStreamingParty(starName);
    });
}

// Gives null for an index outside the rows, which ReminderAction and OnClick_This take as nothing
// to do.
ReminderRef UIPartyListPopup::ReminderAt(int index) const {
    if (index < 0 || index >= reminderRows->Count()) return nullptr;
    return reminderRows->At<PartyReminderContent>(index)._info;
}

void UIPartyListPopup::ReminderAction(int index, void (UIPartyListPopup::*action)(const ReminderRef&)) {
    if (const ReminderRef info = ReminderAt(index)) (this->*action)(info);
}

void UIPartyListPopup::OnClick_This(int index) {
    const ReminderRef info = ReminderAt(index);
    if (!info) return;
    UIPartyReminderInfoPopup::InInfo in;
    in.info = info;
    const QString uID = info->FLAG_UID;
    const int type = static_cast<int>(info->FLAG_PARTY_TYPE);
    // Carries the id and kind rather than the index, since a reload can move the row while the
    // detail popup is open.
    in.notiClickAction = [this, uID, type] { NotiClickAction(uID, type); };
    Ui().ShowPopupUI<UIPartyReminderInfoPopup>(ePopupType::PartyReminderInfo, in);
}

void UIPartyListPopup::OnClick_Noti(int index) {
    if (index < 0 || index >= reminderRows->Count()) return;
    PartyReminderContent row = reminderRows->At<PartyReminderContent>(index);
    // The flag is worked out from the state before the toggle, so sending must stay ahead of
    // ToggleNoti.
    partylist::Send_PACKET_REMINDER_ACCEPT_NOTI(row.uID, NotiFlagFor(row._notiType));
    row.ToggleNoti();
    reminderRows->Set(index, row);
    // Refills from the records, so the new state lasts only because the toggle reaches the record
    // and not just this copy of the row.
    RefreshViews();
}

void UIPartyListPopup::NotiClickAction(const QString& uID, int partyType) {
    for (int index = 0; index < reminderRows->Count(); ++index) {
        PartyReminderContent row = reminderRows->At<PartyReminderContent>(index);
        // The id alone does not settle a match; the kind must agree as well.
        if (row.uID != uID || row.partyType != partyType) continue;
        row.SetItemData(row._info);
        reminderRows->Set(index, row);
    }
}

void UIPartyListPopup::OnClick_Join(int index) { ReminderAction(index, &UIPartyListPopup::JoinParty); }
void UIPartyListPopup::OnClick_Edit(int index) { ReminderAction(index, &UIPartyListPopup::EditReminder); }
void UIPartyListPopup::OnClick_Create(int index) { ReminderAction(index, &UIPartyListPopup::CreateParty); }

// Called for a row and, through ForList, from the detail popup. The record must not be null, as it
// is read at once; the values needed later are copied into the action.
void UIPartyListPopup::JoinParty(const ReminderRef& myInfo) {
    const bool isChat = myInfo->FLAG_PARTY_TYPE == PartyType::Chat;
    const QString starName = myInfo->FLAG_STAR_NAME;
    const QString chatID = myInfo->FLAG_UID;
    PartyListUIManager::ShowNotice(isChat ? "Really Join chat party?" : "Really Join streaming party?",
                                   [isChat, starName, chatID] {
                                       if (isChat) return partylist::JoinChatParty(chatID);
                                       partylist::JoinPartyRoom(starName);
                                   });
}

void UIPartyListPopup::EditReminder(const ReminderRef& myInfo) {
    UICreatePartyReminder::InInfo in;
    in.isRemind = true;
    in.info = myInfo;
    in.partyType = myInfo->FLAG_PARTY_TYPE;
    Ui().ShowPopupUI<UICreatePartyReminder>(ePopupType::PartyReminderCreatePopup, in);
}

void UIPartyListPopup::CreateParty(const ReminderRef& myInfo) {
    const bool isChat = myInfo->FLAG_PARTY_TYPE == PartyType::Chat;
    const QString chatID = myInfo->FLAG_UID;
    const PartyType type = myInfo->FLAG_PARTY_TYPE;
    // The kind travels with the id because the request uses it to decide whether a room of the
    // user's is being created.
    PartyListUIManager::ShowNotice(isChat ? "Really Create chat party?" : "Really Create streaming party?",
                                   [chatID, type] { partylist::Send_PACKET_STAR_CHAT_REMINDER_CREATE(chatID, type); });
}

// Keeps only the latest distance; which list was pulled is told on release.
void UIPartyListPopup::OnPulled(bool, double gap) { pulledGap = gap; }

void UIPartyListPopup::OnReleased(bool reminders) {
    // The exchange stands first so that the distance is cleared on each release, even while a page
    // is loading, and cannot count towards the next one. A pull of 100 loads more, one of 99 does
    // not.
    if (std::exchange(pulledGap, 0) < LoadMoreMargin || loadingMore) return;
    LoadMore(reminders);
}

// Further releases are ignored until done runs. It remembers which list was asked for, so changing
// tabs meanwhile still refreshes the right one.
void UIPartyListPopup::LoadMore(bool reminders) {
    loadingMore = true;
    loading = true;
    const auto done = [this, reminders] {
        loadingMore = false;
        loading = false;
        if (reminders)
            RefreshReminderList();
        else
            RefreshLiveList();
    };
    if (reminders)
        PartyListUIManager::PartyReminderListNextPage(this, done);
    else
        PartyListUIManager::PartyListNextPage(this, done);
}

#include "moc_UIPartyListPopup.cpp"
