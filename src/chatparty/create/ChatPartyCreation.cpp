#include "chatparty/create/ChatPartyCreation.h"

#include "app/GameInstance.h"
#include "app/QuovaraEventManager.h"
#include "chatparty/ChatPartyProtocol.h"
#include "ui/UIInstance.h"
#include "world/rooms/PartyMaister.h"

QString UICreateChatParty::DoInitStarAndFandomName() {
    const GameInstance& game = *GameInstance::Instance();
    if (game.UserType == UserType::Ambassador || game.UserType == UserType::CoCreator)
        return "#" + game.StarNameOfUserType + " #" + game.FandomNameOfUserType;
    if (QuovaraEventManager::Instance()->IsEventProgressing() && !game.myEventStarName.isEmpty())
        return "#" + game.myEventStarName + " #" + game.myEventFandomName;
    return "#" + game.myStarName + " #" + game.myFandomName;
}

void UICreateChatParty::Open() {
    InInfo info;
    UIInstance::Instance()->ShowPopupUI<UICreateChatParty>(ePopupType::CreateChatParty, info);
}

void UICreateChatParty::Init() { Init(InInfo()); }

void UICreateChatParty::Init(const UIData& InData) {
    CurrentType = ePopupType::CreateChatParty;
    currentTime = dynamic_cast<const InInfo&>(InData).dateTime;
    starNameText = DoInitStarAndFandomName();
    informationLabel = "It will be replaced with information from the party room.";
    rulesLabel = "It will be replaced with information from the party room.";
    OnValueChange({});
}

void UICreateChatParty::OnValueChange(const QString& text) {
    titleText = text;
    nextButton = !text.isEmpty() && !sent;
}

void UICreateChatParty::OnClick_Next() {
    if (!nextButton) return;
    UICreateRoomConfirmPopup::Ininfo info;
    info.roomName = titleText;
    UIInstance::Instance()->ShowPopupUI<UICreateRoomConfirmPopup>(ePopupType::CreateRoomConfirm, info);
}

void UICreateChatParty::CreationSent() {
    sent = true;
    nextButton = false;
}

void UICreateChatParty::CreationRefused() {
    sent = false;
    OnValueChange(titleText);
}

void UICreateRoomConfirmPopup::Init(const UIData& InData) {
    CurrentType = ePopupType::CreateRoomConfirm;
    roomName = dynamic_cast<const Ininfo&>(InData).roomName;
}

void UICreateRoomConfirmPopup::OnClick_OK() {
    GameInstance::Instance()->bCreatingRoom = true;
    chatparty::SendCreateStarChat(roomName);
    if (auto* form = UIInstance::Instance()->GetPopup<UICreateChatParty>()) {
        form->CreationSent();
        PartyMaister::ChatParty().ownChatPartyCreated = true;
    }
    ExitPopup();
}

#include "moc_ChatPartyCreation.cpp"
