/*
 * Invites the user into chatrooms of their fandom and offers a paged list of rooms to choose from.
 * The welcome popup builds its texts once in Init, and its buttons send chat party requests or
 * track events. The chooser keeps the full room list and copies one page of it at a time into its
 * row model. Its selection is an index into the full list, while clicks arrive as positions on the
 * page, so the two are converted through the page number.
 */
#include "chatparty/welcome/WelcomePopups.h"

#include "app/GameInstance.h"
#include "app/QuovaraEventManager.h"
#include "app/analytics/Analytics.h"
#include "chatparty/ChatPartyProtocol.h"
#include "ui/UIInstance.h"

namespace {

// In an event, the fandom of the user's event star, if they have one.
QString FandomName() {
    const GameInstance& game = *GameInstance::Instance();
    if (QuovaraEventManager::Instance()->IsEventProgressing() && !game.myEventStarName.isEmpty())
        return game.myEventFandomName;
    return game.myFandomName;
}

const QMap<QString, QString> FromWelcome{{"Welcome Popup", "1"}};

}  // namespace

// The welcome popup

void UIWelcomePopup::Init() {
    CurrentType = ePopupType::Welcome;
    const QString fandom = FandomName();
    descText = QString(
                   "Do you want to meet more\n%1?\nThen it’s time to join\nor create a chatoom!\n\nInvite your "
                   "friends,\nselect moderators,\nand let’s start chatting\nto meet & bond with\nfellow Quovs from "
                   "your fandom!")
                   .arg(fandom);
    joinText = QString("Join %1\nchatrooms").arg(fandom);
    SendAttributionEvent("LB_Icon_Chatroom");
    // Read once here, so bHasMyRoom has to be set before Init for the button to show this text.
    if (bHasMyRoom) createText = "Join my chatroom!";
}

void UIWelcomePopup::OnClick_Join() {
    TrackEvent("Chatroom Joined", FromWelcome);
    chatparty::Send_PACKET_RANDOM_FANDOM_CHAT_LIST();
}

void UIWelcomePopup::OnClick_Create() {
    // An owner is taken to their own room, and nothing is sent if its ID is empty; no creation is
    // tracked or checked on this path.
    if (bHasMyRoom) {
        if (!tmp_MyChatRoomID.isEmpty()) chatparty::SendEnterStarChat(tmp_MyChatRoomID);
        return;
    }
    TrackEvent("Chatroom Created", FromWelcome);
    chatparty::Send_PACKET_STAR_CHAT_CHECK();
}

void UIWelcomePopup::OnClick_Explore() {
    ExitPopup();
    TrackEvent("Explore Café Selected", FromWelcome);
}

// The room chooser

UISelectChatPopup* UISelectChatPopup::Open(const Ininfo& info) {
    auto* chooser = UIInstance::Instance()->Create<UISelectChatPopup>("UISelectChatPopup");
    chooser->Init(info);
    chooser->Show();
    return chooser;
}

void UISelectChatPopup::Init(const UIData& InData) {
    rooms = dynamic_cast<const Ininfo&>(InData).RoomInfos;
    titleText = QString("Let's join a chatroom, %1!").arg(GameInstance::Instance()->myFandomName);
    // Three rooms fit on one page and need no arrows; a fourth brings them in.
    arrows = rooms.size() > PerPage;
    ShowPage(0);
}

// With 7 rooms, page 2 starts at index 6 and the loop ends at 7, so it shows one room. The first
// room of the page becomes the selected one, here index 6; with no rooms the selection is -1.
void UISelectChatPopup::ShowPage(int number) {
    page = number;
    const GameInstance& game = *GameInstance::Instance();
    QList<SelectChatRoomButton> buttons;
    for (int i = number * PerPage; i < std::min<int>(static_cast<int>(rooms.size()), (number + 1) * PerPage); ++i) {
        const RoomInfo& room = rooms[i];
        buttons.append({room.roomTitle, game.myStarName, game.myFandomName,
                        QString("%1/%2").arg(room.TalkerCnt).arg(room.TalkerMax), buttons.isEmpty()});
    }
    selected = buttons.isEmpty() ? -1 : number * PerPage;
    Rooms->Reset(buttons);
}

void UISelectChatPopup::OnClick_Room(int index) {
    if (index < 0 || index >= Rooms->Count()) return;
    for (int i = 0; i < Rooms->Count(); ++i) {
        // The button is a changed copy, so it has to be written back with Set to reach the model.
        auto button = Rooms->At<SelectChatRoomButton>(i);
        button.selected = i == index;
        Rooms->Set(i, button);
    }
    // The third button on page 1 is room 1 * 3 + 2 = 5 of the full list.
    selected = page.value() * PerPage + index;
}

void UISelectChatPopup::OnClick_Join() {
    // Taken before Dispose, so the request does not need the chooser any more. With nothing
    // selected the ID is empty and the chooser just closes.
    const QString chat = selected >= 0 ? rooms[selected].ChatID : QString();
    Dispose();
    if (!chat.isEmpty()) chatparty::SendEnterStarChat(chat);
}

void UISelectChatPopup::OnClick_Previous() {
    Dispose();
    UIInstance::Instance()->ShowPopupUI<UIWelcomePopup>(ePopupType::Welcome);
}

#include "moc_WelcomePopups.cpp"
