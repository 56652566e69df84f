/*
 * Sends the direct-message requests and handles what comes back. The handlers turn data into
 * models through the hub's Parse, store them in the hub that PartyMaister holds, and then refresh
 * whichever screen is up. The list, the history and the album are replaced as a whole, while
 * single pushes change one row or one message in place. Most handlers first check whether a list
 * screen or an open conversation is there, since either may be gone when a reply arrives.
 * Responses reach the handlers only after the two DoInitListener functions have registered them.
 */
#include "social/dm/PrivateChatProtocol.h"

#include "app/Logger.h"
#include "net/ResponseListener.h"
#include "net/ServerInstance.h"
#include "protocol/Commands.h"
#include "protocol/Keys.h"
#include "social/dm/PrivateChatScreens.h"
#include "ui/UIInstance.h"
#include "ui/hud/UIMainHUD.h"
#include "ui/hud/UIMenuList.h"
#include "world/rooms/PartyMaister.h"

namespace dm {

using namespace Flag;
using protocol::Object;

namespace {

ServerInstance& Server() { return *ServerInstance::Instance(); }
PrivateChatManager& Hub() { return PartyMaister::PrivateChat(); }
// Null when the popup is not there, so the result is tested at every use.
UIPrivateChatListPopup* ListScreen() { return UIInstance::Instance()->GetPopup<UIPrivateChatListPopup>(); }

// A refusal carries an error code and none of the reply's keys: it is logged and read as nothing.
bool Refused(const Object& data, const char* command) {
    // An empty error code means that the reply is a normal one and the handler goes on.
    if (data.GetText(FLAG_ERROR_CODE).isEmpty()) return false;
    // All three places are filled by one arg call, so a "%2" inside the server's text is not taken
    // for a placeholder.
    Logger::Log(
        QString("%1 refused: %2 %3").arg(command, data.GetText(FLAG_ERROR_CODE), data.GetText(FLAG_ERROR_MESSAGE)),
        LogLevel::WARN);
    return true;
}

}  // namespace

// Requests

void Send_PACKET_PRIVATECHAT_LIST() { Server().ExtensionSend(Packet::PACKET_PRIVATECHAT_LIST); }

void Send_PACKET_PRIVATECHAT_LIST_WaitingForResponse(std::function<void()> callback) {
    Server().ExtensionSendWaitingForResponse(Packet::PACKET_PRIVATECHAT_LIST, {}, UIInstance::Instance(),
                                             std::move(callback));
}

// Asks for the history with this peer; the answer arrives in
// RECEIVE_PACKET_PRIVATECHAT_MESSAGE_LIST.
void Send_PACKET_PRIVATECHAT_MESSAGE_LIST(qint64 midx) {
    Server().ExtensionSend(Packet::PACKET_PRIVATECHAT_MESSAGE_LIST, Object().PutLong(FLAG_USER_MIDX, midx));
}

void Send_PACKET_PRIVATECHAT_PICTURE_LIST(qint64 midx) {
    Server().ExtensionSend(Packet::PACKET_PRIVATECHAT_PICTURE_LIST, Object().PutLong(FLAG_USER_MIDX, midx));
}

// Meant for a composed record, whose FLAG_USER_MIDX is the recipient. A received record has the
// sender there, so its body would go back to whoever wrote it. Only the recipient and the body are
// sent on.
void Send_PACKET_PRIVATECHAT_MESSAGE(const PrivateChatModel::PRIVATECHAT_MESSAGE& data) {
    Send_PACKET_PRIVATECHAT_MESSAGE(data.FLAG_USER_MIDX, data.FLAG_CHAT_MESSAGE);
}

void Send_PACKET_PRIVATECHAT_MESSAGE(qint64 midx, const QString& message) {
    Server().ExtensionSend(Packet::PACKET_PRIVATECHAT_MESSAGE,
                           Object().PutLong(FLAG_USER_MIDX, midx).PutText(FLAG_CHAT_MESSAGE, message));
}

// The message id alone names the message; no peer is sent.
void Send_PACKET_PRIVATECHAT_DELETE_MESSAGE(const QString& cidx) {
    Server().ExtensionSend(Packet::PACKET_PRIVATECHAT_DELETE_MESSAGE, Object().PutText(FLAG_MESSAGE_IDX, cidx));
}

void Send_PACKET_PRIVATECHAT_DELETE(qint64 midx) {
    Server().ExtensionSend(Packet::PACKET_PRIVATECHAT_DELETE, Object().PutLong(FLAG_USER_MIDX, midx));
}

// The value goes out as FLAG_UNNOTI_FLAG, where 1 turns notifications off, so passing 1 mutes the
// conversation in spite of the parameter's name.
void Send_PACKET_DM_NOT_NOTI(qint64 midx, int notiFlag) {
    Server().ExtensionSend(Packet::PACKET_DM_NOT_NOTI,
                           Object().PutLong(FLAG_USER_MIDX, midx).PutInt(FLAG_UNNOTI_FLAG, notiFlag));
}

// The search word matters for the answer too: the handler compares the word in the reply with the
// one on the screen.
void Send_PACKET_DM_FRIEND_LIST(int in_page, const QString& in_searchWord) {
    Server().ExtensionSend(Packet::PACKET_DM_FRIEND_LIST,
                           Object().PutInt(FLAG_PAGE, in_page).PutText(FLAG_SEARCH_WORD, in_searchWord));
}

void Send_PACKET_UNREAD_MESSAGE(const QString& cidx) {
    Server().ExtensionSend(Packet::PACKET_UNREAD_MESSAGE, Object().PutText(FLAG_MESSAGE_IDX, cidx));
}

void Send_PACKET_USER_RELATIONSHIP(qint64 midx) {
    Server().ExtensionSend(Packet::PACKET_USER_RELATIONSHIP, Object().PutLong(FLAG_USER_MIDX, midx), nullptr, true);
}

void Send_PACKET_IMAGE_UUID(int type) {
    Server().ExtensionSend(Packet::PACKET_IMAGE_UUID, Object().PutInt(FLAG_TYPE, type));
}

// Replies and pushes

void RECEIVE_PACKET_PRIVATECHAT_LIST(const Object& data) {
    if (Refused(data, "PACKET_PRIVATECHAT_LIST")) {
        // A refusal must also end an opening in progress and, with the list screen up, the waiting
        // display, as no list will follow to do it.
        Hub().StopOpening();
        if (ListScreen()) UIInstance::Instance()->CloseUIWaitingForReceiveData();
        return;
    }
    Parser::Output made;
    // The record is built inside the try because its constructor is what throws for a key of the
    // wrong type.
    try {
        made = Hub().Parse(ParserType::SRVtoMODEL, Packet::PACKET_PRIVATECHAT_LIST,
                           PrivateChatModel::PRIVATECHAT_LIST(data));
    } catch (const protocol::TypeError& error) {
        Hub().FailOpening(QString("an unreadable list: ") + error.what());
        if (UIPrivateChatListPopup* screen = ListScreen()) screen->InitScrollView();  // the rows held, if any
        return;
    }
    // The list is moved out of the parsed object, which is then dropped. When nothing was made the
    // cast gives null and the held list stays.
    if (auto* list = dynamic_cast<PrivateChatListInfo*>(made.get())) Hub().SetPrivateChatListInfo(std::move(*list));
    if (UIPrivateChatListPopup* screen = ListScreen()) screen->InitScrollView();
}

void RECEIVE_PACKET_PRIVATECHAT_MESSAGE_LIST(const Object& data) {
    // Here too a refusal ends the opening, since no history will come.
    if (Refused(data, "PACKET_PRIVATECHAT_MESSAGE_LIST")) return Hub().StopOpening();
    Parser::Output made;
    try {
        made = Hub().Parse(ParserType::SRVtoMODEL, Packet::PACKET_PRIVATECHAT_MESSAGE_LIST,
                           PrivateChatModel::PRIVATECHAT_MESSAGE_LIST(data));
    } catch (const protocol::TypeError& error) {
        // Single unreadable messages were already skipped by the record's constructor, so what
        // arrives here is a wrong type in the header or in the array as a whole.
        return Hub().FailOpening(QString("an unreadable history: ") + error.what());
    }
    auto* history = dynamic_cast<ChatMsgView::PrivateChatData*>(made.get());
    if (!history) return Hub().StopOpening();
    // Ownership passes from made to the new pointer. Without the release both would delete the
    // same conversation.
    made.release();
    Hub().ReceiveHistory(std::unique_ptr<ChatMsgView::PrivateChatData>(history));
}

void RECEIVE_PACKET_PRIVATECHAT_PICTURE_LIST(const Object& data) {
    // Only the album of the conversation being opened or open.
    if (!Hub().IsOpening() && !Hub().CurrentChat) return;
    // Parsed into a local first, so the album held is replaced only once the new one is complete.
    ChatPartyPhotoInfo photos;
    photos.Parse(data);
    Hub().PrivateChatPhotoInfo = std::move(photos);
}

void RECEIVE_PACKET_PRIVATECHAT_MESSAGE(const Object& data) {
    if (Refused(data, "PACKET_PRIVATECHAT_MESSAGE")) return;
    // Pushed or echoed, a message names its receiver's peer: only the open conversation's joins it, so that the echo
    // of one sent to someone else never shows there.
    const ChatMsgView::PrivateChatData* open = Hub().GetCurrentChatData();
    // For a conversation open with peer 7, a push whose target is 7 goes on to be parsed, and one
    // for peer 9 is only logged here. Either way the list and the alert below are still served.
    if (Hub().CurrentChat && open && data.GetLong(FLAG_TARGET_USER_MIDX) != open->userMidx)
        Logger::Log("A direct message of another conversation stays out of the open one");
    else if (Hub().CurrentChat) {
        Parser::Output made = Hub().Parse(ParserType::SRVtoMODEL, Packet::PACKET_PRIVATECHAT_MESSAGE,
                                          PrivateChatModel::PRIVATECHAT_MESSAGE(data));
        // Null when the body was no message; the parser has logged that, and nothing is shown.
        if (auto* message = dynamic_cast<ChatMsg*>(made.get())) {
            // The message changes owner here, from the parser's output to the ChatMsgPtr, so made
            // must let go of it first.
            made.release();
            Hub().ReceiveChat(ChatMsgPtr(message));
        }
    }
    // With the list on screen the row itself shows the news, so the function returns before the
    // alert. Without that screen the held rows are not changed by the push.
    if (UIPrivateChatListPopup* screen = ListScreen()) {
        Hub().privateChatListInfo.SetLastMessage(data);
        return screen->ReflushItem();
    }
    // A push that lacks either side of the conversation lights no alert.
    if (data.GetLong(FLAG_USER_MIDX) == 0 || data.GetLong(FLAG_TARGET_USER_MIDX) == 0) return;
    // Muted conversations and messages already read stay quiet: an unnoti flag of 0 with a read
    // flag of 0 goes on, while 1 and 0, or 0 and 1, stop here.
    if (data.GetInt(FLAG_UNNOTI_FLAG) == 1 || data.GetByte(FLAG_MESSAGE_READ) != 0) return;
    if (UIMainHUD* hud = UIInstance::Instance()->MainHUD) hud->menuList->TurnOnAlert(UIMenuList::eAlertList::dm);
}

void RECEIVE_PACKET_PRIVATECHAT_DELETE_MESSAGE(const Object& data) {
    // Works on the open conversation only; the rows of the list are not touched.
    ChatMsgView::PrivateChatData* open = Hub().GetCurrentChatData();
    if (!open) return;
    const QString cidx = data.GetText(FLAG_MESSAGE_IDX);
    for (const ChatMsgPtr& message : open->msgList) {
        if (message->cidx != cidx) continue;
        // The message is marked as hidden and stays in the list, so the places of the other
        // messages do not shift.
        message->SetHide(1);
        // Both the message screen and its callback may be unset, so both are tested.
        if (Hub().Message && Hub().Message->OnReflush) Hub().Message->OnReflush(message->midx);
        return;
    }
}

void RECEIVE_PACKET_PRIVATECHAT_DELETE(const Object& data) {
    // A peer without a row is no error; the result of Remove is not needed.
    Hub().privateChatListInfo.Remove(data.GetLong(FLAG_USER_MIDX));
    if (UIPrivateChatListPopup* screen = ListScreen()) screen->ReflushItem();
}

void RECEIVE_PACKET_DM_FRIEND_LIST(const Object& data) {
    UIPrivateChatListPopup* screen = ListScreen();
    if (!screen) return;
    // Must come before the word is compared. A refusal has no search word, so with a word on the
    // screen it would pass for an older page and the loading would not be stopped.
    if (Refused(data, "PACKET_DM_FRIEND_LIST")) return screen->StopLoadingMore();
    // A page of an older search word does not join the new search.
    if (data.GetText(FLAG_SEARCH_WORD) != screen->SearchWord())
        return Logger::Log("Friend rows for an older word are dropped: " + data.GetText(FLAG_SEARCH_WORD));
    screen->FriendUpdateScrollView(DMFriendList::Parse(data));
    screen->StopLoadingMore();
}

void RECIEVE_PACKET_DM_NOT_NOTI(const Object& data) {
    // The pointer is used at once, before anything can change the list. A conversation that is not
    // in the held list has no row to mark.
    auto* row = Hub().privateChatListInfo.getChatUserInfoMap(data.GetLong(FLAG_USER_MIDX));
    if (!row) return;
    row->SetUnnotiFlag(data.GetInt(FLAG_UNNOTI_FLAG));
    if (UIPrivateChatListPopup* screen = ListScreen()) screen->ReflushItem();  // its muted mark
}

void RECIEVE_PACKET_UNREAD_MESSAGE(const Object&) {
    // The row keeps its state until the list is asked again.
}

void RECIEVE_PACKET_USER_RELATIONSHIP(const Object& data) {
    const ChatMsgView::PrivateChatData* open = Hub().GetCurrentChatData();
    // The answer may come after the conversation was left; without one there is nobody to show
    // options for.
    if (!open || !Hub().CurrentChat) return;
    UIPrivateChatUserOptionPopup::Ininfo info;
    info.relation = data.GetInt(FLAG_USER_RELATION);
    // Only the relation is taken from the reply; the id and name are those of the open
    // conversation.
    info.userMidx = open->userMidx;
    info.userName = open->userName;
    // info is a local, so the address handed over is valid only until this function returns.
    Hub().ShowPopup(ePopupType::UIPrivateChatUserOptionPopup, &info);
}

// Registers the handlers for the list, the conversations and the friend search. A new command
// needs its line here or in the function below, or its handler is not reached by a response.
void DoInitListener_PACKET_DM(ResponseListenerContainer& listeners) {
    listeners.Add(Packet::PACKET_PRIVATECHAT_PICTURE_LIST, RECEIVE_PACKET_PRIVATECHAT_PICTURE_LIST);
    listeners.Add(Packet::PACKET_DM_FRIEND_LIST, RECEIVE_PACKET_DM_FRIEND_LIST);
    listeners.Add(Packet::PACKET_PRIVATECHAT_MESSAGE, RECEIVE_PACKET_PRIVATECHAT_MESSAGE);
    listeners.Add(Packet::PACKET_PRIVATECHAT_MESSAGE_LIST, RECEIVE_PACKET_PRIVATECHAT_MESSAGE_LIST);
    listeners.Add(Packet::PACKET_PRIVATECHAT_DELETE_MESSAGE, RECEIVE_PACKET_PRIVATECHAT_DELETE_MESSAGE);
    listeners.Add(Packet::PACKET_PRIVATECHAT_DELETE, RECEIVE_PACKET_PRIVATECHAT_DELETE);
    listeners.Add(Packet::PACKET_PRIVATECHAT_LIST, RECEIVE_PACKET_PRIVATECHAT_LIST);
}

// Registers the remaining handlers, those for the unread mark, the muting and the relationship, so
// that they can be set up apart from the ones above.
void DoInitListener_PACKET_DM_General(ResponseListenerContainer& listeners) {
    listeners.Add(Packet::PACKET_UNREAD_MESSAGE, RECIEVE_PACKET_UNREAD_MESSAGE);
    listeners.Add(Packet::PACKET_DM_NOT_NOTI, RECIEVE_PACKET_DM_NOT_NOTI);
    listeners.Add(Packet::PACKET_USER_RELATIONSHIP, RECIEVE_PACKET_USER_RELATIONSHIP);
}

}  // namespace dm
