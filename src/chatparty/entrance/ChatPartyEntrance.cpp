/*
 * Keeps the sign over a party room's doorway in step with the server's data and opens the chat
 * party's info popup. SetInfo stores the data and picks the face and texts; OnClick_Join, called
 * from QML or by walking into the trigger, reads the stored data rather than the face. The hint
 * for a closed door comes from TakeRole, which has to run again when the user's role changes.
 */
#include "chatparty/entrance/ChatPartyEntrance.h"

#include "app/GameInstance.h"
#include "chatparty/ChatPartyPopups.h"
#include "ui/UIInstance.h"
#include "ui/popups/ComingSoon.h"
#include "world/movement/PlayerController.h"

namespace {
// A QPointer turns null by itself when the doorway is deleted.
QPointer<ChatPartyEntrance> current;
}

ChatPartyEntrance* ChatPartyEntrance::Current() { return engine::IsAlive(current) ? current.data() : nullptr; }

void ChatPartyEntrance::OnStart() {
    current = this;
    TakeRole();
    if (trigger)
        connect(trigger, &engine::Trigger::entered, this, [this](const SceneObject* visitor) {
            if (PlayerController::IsOn(visitor)) OnClick_Join();
        });
}

void ChatPartyEntrance::TakeRole() {
    const GameInstance& game = *GameInstance::Instance();
    // Both parts are needed: an ambassador of another star gets the same hint as an ordinary user.
    const bool mayStart = (game.UserType == UserType::Ambassador || game.UserType == UserType::CoCreator) &&
                          game.StarNameOfUserType == game.partyRoomStarName;
    closedHint = mayStart ? "Start one from the party list"
                          : "The fandom's ambassador or a co-creator starts one from the party list";
}

void ChatPartyEntrance::SetInfo(const ChatPartyEnteranceData& data) {
    enteranceData = data;
    // The type is the server's raw number. A value outside the enum matches no case, so the sign
    // keeps its former look, while OnClick_Join, which sees the new data, does nothing.
    switch (static_cast<eChatPartyEntranceType>(data.chatPartyEntranceType)) {
    case eChatPartyEntranceType::Default: SwitchUI(eChatPartyEntranceType::Default); break;
    case eChatPartyEntranceType::Reminder:
        SwitchUI(eChatPartyEntranceType::Reminder);
        // No reply carries the reservation's date yet.
        reminderText = data.reminderDateTime.isValid()
                           ? "It is reserved for\n" + data.reminderDateTime.toString("yyyy-MM-dd-HH-mm-ss")
                           : "It is reserved";
        break;
    case eChatPartyEntranceType::Open:
        SwitchUI(eChatPartyEntranceType::Open);
        titleText = data.title;
        // 3 talkers of 10 read "3/10".
        talkerCountText = QString("%1/%2").arg(data.talkerCount).arg(data.talkerMaxCount);
        break;
    }
}

void ChatPartyEntrance::SwitchUI(eChatPartyEntranceType type) {
    if (type < eChatPartyEntranceType::Default || type > eChatPartyEntranceType::Open) return;
    face = static_cast<int>(type);
}

void ChatPartyEntrance::OnClick_Join() const {
    // The sign is small from afar: a closed door also says in words who opens it.
    if (enteranceData.chatPartyEntranceType == static_cast<int>(eChatPartyEntranceType::Default))
        return ShowToast("No chat party right now. " + closedHint.value() + ".");
    if (enteranceData.chatPartyEntranceType != static_cast<int>(eChatPartyEntranceType::Open)) return;
    // The trigger can fire again while the popup is open; one popup is enough.
    if (UIInstance::Instance()->GetPopup<UIChatRoomInfoPopup>()) return;
    const GameInstance& game = *GameInstance::Instance();
    UIChatRoomInfoPopup::Ininfo info;
    info.ambassadorName = game.partyRoomAmbassadorName;
    info.roomName = enteranceData.title;
    info.TalkerCnt = enteranceData.talkerCount;
    info.TalkerMax = enteranceData.talkerMaxCount;
    info.ChatRoomId = enteranceData.chatRoomId;
    UIInstance::Instance()->ShowPopupUI<UIChatRoomInfoPopup>(ePopupType::ChatRoomInfo, info);
}

#include "moc_ChatPartyEntrance.cpp"
