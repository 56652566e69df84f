/*
 * Runs the form that opens a chat party and the popup that asks for confirmation. Next hands the
 * title to the popup, whose OK sends either a start for the scheduled party or a creation request
 * with that title, then calls the form's CreationSent. The two find each other through UIInstance
 * rather than by pointer. The form's sent flag keeps Next off from that moment until
 * CreationRefused clears it, and asking marks the time the popup stands in front.
 */
#include "chatparty/create/ChatPartyCreation.h"

#include <QLocale>

#include "app/GameInstance.h"
#include "app/QuovaraEventManager.h"
#include "app/util/TimeUtil.h"
#include "chatparty/ChatPartyProtocol.h"
#include "party/PartyInfoContainer.h"
#include "party/list/ReminderProtocol.h"
#include "ui/UIInstance.h"

namespace {

PartyInfoContainer& Parties() { return *GameInstance::Instance()->PartyInfoContainer; }

}  // namespace

QString UICreateChatParty::DoInitStarAndFandomName() {
    const GameInstance& game = *GameInstance::Instance();
    if (game.UserType == UserType::Ambassador || game.UserType == UserType::CoCreator)
        return "#" + game.StarNameOfUserType + " #" + game.FandomNameOfUserType;
    // Outside an event, or with no event star set, the user's own star is used. The role check
    // above comes first, so an ambassador's header does not change during an event.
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
    // The reference cast throws std::bad_cast for other data, which is why the plain Init passes
    // an empty InInfo.
    currentTime = dynamic_cast<const InInfo&>(InData).dateTime;
    starNameText = DoInitStarAndFandomName();
    informationLabel = "It will be replaced with information from the party room.";
    rulesLabel = "It will be replaced with information from the party room.";
    // Going through OnValueChange sets Next along with the title: a planned title turns it on, an
    // empty one leaves it off.
    OnValueChange(DoInitTitle());
}

QString UICreateChatParty::DoInitTitle() {
    const PartyStatusInfo& status = Parties().PartyStatusInfo;
    return status.FLAG_CHAT_REMINDER_TYPE == PartyStatus::Created ? status.FLAG_CHAT_TITLE : QString();
}

void UICreateChatParty::SetTime(qint64 in_timeStamp) {
    currentTime = TimeUtil::ConvertFromUnixTimestamp(static_cast<double>(in_timeStamp));
    // AP makes hh a 12-hour field: 5 March, 14:07 becomes "03.05 02:07 PM KST". The English locale
    // keeps AM and PM whatever the system language.
    timeText = QLocale(QLocale::English).toString(currentTime, "MM.dd hh:mm AP ") + "KST";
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
    asking = true;
}

void UICreateChatParty::CreationSent() {
    sent = true;
    nextButton = false;
}

void UICreateChatParty::CreationRefused() {
    // sent must drop before OnValueChange runs, or Next would stay off for a title that is not
    // empty.
    sent = false;
    asking = false;
    OnValueChange(titleText);
}

void UICreateRoomConfirmPopup::Init(const UIData& InData) {
    CurrentType = ePopupType::CreateRoomConfirm;
    roomName = dynamic_cast<const Ininfo&>(InData).roomName;
}

void UICreateRoomConfirmPopup::OnClick_OK() {
    // Set before the popup closes, because Release reads it to decide whether the form returns.
    confirmed = true;
    GameInstance::Instance()->bCreatingRoom = true;
    // A scheduled chat party is opened now, under its own id and title, and its subscribers are told.
    const PartyStatusInfo& status = Parties().PartyStatusInfo;
    if (status.FLAG_CHAT_REMINDER_TYPE == PartyStatus::Created)
        partylist::Send_PACKET_STAR_CHAT_REMINDER_CREATE(status.FLAG_UID, PartyType::Chat);
    else
        chatparty::SendCreateStarChat(roomName);
    if (auto* form = UIInstance::Instance()->GetPopup<UICreateChatParty>()) {
        form->CreationSent();
        Parties().UpdateCreatPartyStatus(PartyType::Chat, PartyStatus::Created);
    }
    ExitPopup();
}

void UICreateRoomConfirmPopup::Release() {
    // Once sent, the form stays hidden until the chat party opens in its place.
    if (auto* form = UIInstance::Instance()->GetPopup<UICreateChatParty>(); form && !confirmed) form->asking = false;
}

#include "moc_ChatPartyCreation.cpp"
