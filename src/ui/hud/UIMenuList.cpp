/*
 * Answers the menu's buttons by sending requests or opening popups, and keeps the alert badges.
 * Turning an alert on or off goes through SetAlert, and opening friends, direct messages or
 * notifications puts out the matching badge. Each frame updates the shared pulse and copies the
 * names from GameInstance, so a change there shows without a signal.
 */
#include "ui/hud/UIMenuList.h"

#include <cmath>
#include <numbers>

#include "app/GameInstance.h"
#include "app/QuovaraEventManager.h"
#include "app/analytics/Analytics.h"
#include "chatparty/create/ChatPartyCreation.h"
#include "engine/Clock.h"
#include "fandom/FandomProtocol.h"
#include "party/list/PartyListUIManager.h"
#include "social/friends/FriendProtocol.h"
#include "social/profile/ProfileProtocol.h"
#include "ui/UIInstance.h"
#include "ui/popups/ComingSoon.h"
#include "world/directory/PartyroomListPopup.h"
#include "world/rooms/PartyMaister.h"

void UIMenuList::OnClick_EnterProfile() {
    // Set before the request goes out, so that it cannot overwrite what a reply handler sets.
    profileBtnEnabled = false;
    profile::SendProfile(GameInstance::Instance()->MIDX);
    TrackEvent("My Profile Opened");
}

void UIMenuList::OnClick_EnterFriendSystem() {
    TurnOffAlert(eAlertList::friendList);
    friends::OpenFriendSystem();
    SendAttributionEvent("Friend_ListOpened");
    SendAttributionEvent("LB_Icon_Friendlist");
    TrackEvent("Friendlist Opened");
}

void UIMenuList::OnClick_EnterDM() {
    UIInstance::Instance()->ExitPopupUI(true);
    PartyMaister::PrivateChat().ShowPopup(ePopupType::PrivateChatList);
    TurnOffAlert(eAlertList::dm);
    SendAttributionEvent("LB_Icon_Dm");
    TrackEvent("DM Opened");
}

void UIMenuList::OnClick_EnterNotification() {
    noticeBtnEnabled = false;
    friends::SendRequestFriendList();
    TurnOffAlert(eAlertList::notice);
    TrackEvent("Notifications Opened");
}

void UIMenuList::OnClick_WelcomePopup() { PartyListUIManager::ShowPartyList(); }

void UIMenuList::OnClick_CheckIn() {
    // With no event in progress, neither the request nor the analytics event is sent.
    if (!QuovaraEventManager::Instance()->IsEventProgressing()) return ShowComingSoon("Event coming soon!");
    fandom::SendPACKET_CHECKIN();
    TrackEvent("Checkin Opened");
}

void UIMenuList::OnClick_PartyroomList() {
    UIInstance::Instance()->ShowPopupUI<PartyroomListPopup>(ePopupType::PartyroomListPopup);
}

void UIMenuList::TurnOnAlert(eAlertList alertList) {
    // The pulse is shared, so badges that are already lit start over from 0 together with the new
    // one.
    pulseStart = engine::Clock::Get().Now();
    SetAlert(alertList, true);
}

void UIMenuList::TurnOffAlert(eAlertList alertList) { SetAlert(alertList, false); }

void UIMenuList::SetAlert(eAlertList alertList, bool shown) {
    // The order must match the values of eAlertList: dm is 4 and picks the fifth entry. A value
    // outside the list gives null and is ignored.
    const QList badges{&partyListAlert, &friendListAlert, &noticeAlert, &chatAlert, &dmAlert};
    if (QProperty<bool>* badge = badges.value(static_cast<int>(alertList))) *badge = shown;
}

void UIMenuList::OnFrame() {
    // At 0.5 after the start the sine of half pi gives 1, and at 1 it is back to 0. The absolute
    // value keeps the next half-wave positive, so each beat looks the same.
    pulse = std::abs(std::sin((engine::Clock::Get().Now() - pulseStart) * std::numbers::pi));
    const GameInstance& game = *GameInstance::Instance();
    userName = game.myCharacterInfo.charactername;
    fandomName = game.myFandomName;
}

#include "moc_UIMenuList.cpp"
