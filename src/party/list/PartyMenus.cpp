/*
 * Runs the two menus that start a party now or schedule one. Each menu reads the user's status
 * once in Init to decide which kinds it offers, and the click handlers read it again where a
 * scheduled reminder calls for a question first. Scheduling is handed on to PartyListUIManager,
 * which deals with locks and existing reminders.
 */
#include "party/list/PartyMenus.h"

#include "app/GameInstance.h"
#include "chatparty/create/ChatPartyCreation.h"
#include "party/PartyInfoContainer.h"
#include "party/list/PartyJoins.h"
#include "party/list/PartyListUIManager.h"
#include "party/list/UIPartyListPopup.h"
#include "ui/QVCamera.h"
#include "ui/UIInstance.h"
#include "ui/popups/P_UINoticePopup.h"

namespace {

const PartyStatusInfo& Status() { return GameInstance::Instance()->PartyInfoContainer->PartyStatusInfo; }
UIInstance& Ui() { return *UIInstance::Instance(); }

// Without a question the action runs at once, before this returns; otherwise it runs on the
// notice's OK.
void AskFirst(bool ask, const QString& text, std::function<void()> then) {
    if (!ask) return then();
    PartyListUIManager::ShowNotice(text, std::move(then));
}

}  // namespace

void UIPartyCreateMenuPopup::Init() {
    CurrentType = ePopupType::PartyCreateMenu;
    // Only NotCreate offers the button, so a party still in Creating hides it as a Created one
    // does.
    chatPartyCreateBtn = Status().FLAG_CHAT_PARTY_TYPE == PartyStatus::NotCreate;
    streamingPartyCreateBtn = Status().FLAG_STREAMING_PARTY_TYPE == PartyStatus::NotCreate;
}

void UIPartyCreateMenuPopup::OnClick_CreateChatParty() {
    AskFirst(Status().FLAG_CHAT_REMINDER_TYPE == PartyStatus::Created,
             "Would you like to change the time of the reminder and open a Chat Party now?",
             [] { UICreateChatParty::Open(); });
}

void UIPartyCreateMenuPopup::OnClick_CreateStreamingParty() {
    AskFirst(Status().FLAG_STREAMING_REMINDER_TYPE == PartyStatus::Created,
             "There's a scheduled Streaming Party. Would you like to check the streaming list?", [] {
                 // The popups are looked up when the action runs rather than captured, since it
                 // may run after a notice and either could be gone by then.
                 if (auto* menu = Ui().GetPopup<UIPartyCreateMenuPopup>()) Ui().ClosePopupUI(menu);
                 if (auto* list = Ui().GetPopup<UIPartyListPopup>()) Ui().ClosePopupUI(list);
                 Ui().ChangeScreen(eScreenType::Landscape);
                 partylist::StartOwnStreamingParty();
             });
}

void UIPartyReminderCreateMenuPopup::Init() {
    CurrentType = ePopupType::PartyReminderCreateMenu;
    // This tests the live party, not the reminder: a kind with a reminder stays on offer, and the
    // click then leads to editing it.
    chatPartyReminderCreateBtn = Status().FLAG_CHAT_PARTY_TYPE == PartyStatus::NotCreate;
    streamingPartyReminderCreateBtn = Status().FLAG_STREAMING_PARTY_TYPE == PartyStatus::NotCreate;
}

void UIPartyReminderCreateMenuPopup::OnClick_CreateChatPartyReminder() {
    PartyListUIManager::ShowCreateChatPartyReminder(PartyType::Chat, nullptr);
}

void UIPartyReminderCreateMenuPopup::OnClick_CreateStreamingPartyReminder() {
    PartyListUIManager::ShowCreateChatPartyReminder(PartyType::Streaming, nullptr);
}

#include "moc_PartyMenus.cpp"
