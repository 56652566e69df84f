/*
 * Sends the friend, invitation, inbox and report commands and routes their replies to the screens
 * concerned. The senders build a packet, hand it to one helper and return without a result.
 * Replies come back later through the handlers that DoInitListener_Friends registers by command. A
 * popup is looked up when its reply arrives, not when the request is sent, because the user may
 * have closed it in between; its update is then skipped.
 */
#include "social/friends/FriendProtocol.h"

#include "app/GameInstance.h"
#include "app/analytics/Analytics.h"
#include "chatroom/invite/InviteFriendManager.h"
#include "net/ResponseListener.h"
#include "net/ServerInstance.h"
#include "social/FriendManager.h"
#include "social/friends/FriendDialogs.h"
#include "social/friends/FriendScreens.h"
#include "social/friends/UIFriendSystem.h"
#include "social/friends/UINotification.h"
#include "ui/UIInstance.h"
#include "ui/hud/UIMainHUD.h"
#include "ui/hud/UIMenuList.h"
#include "ui/popups/ComingSoon.h"

namespace friends {
namespace {

using namespace Flag;
using protocol::Object;

void Send(const QString& command, const Object& packet = {}) {
    ServerInstance::Instance()->ExtensionSend(command, packet);
}

// A reply counts as refused when it carries any error code text; the handlers below test this
// before they read the other fields.
bool IsRefused(const Object& packet) { return !packet.GetText(FLAG_ERROR_CODE).isEmpty(); }

void RECIEVE_PACKET_REPORT_USER(const Object& packet) { UIReportPopup::Answered(packet); }

// The incoming requests: the answer to the HUD's button opens the inbox, a push adds to an open one.
void RequestFriendList(const Object& packet) {
    const QList<Object> requests = packet.GetObjectArray(FLAG_FRIEND_LIST);
    UINotification::NotificationInfo info;
    if (!requests.isEmpty()) {
        SendAttributionEvent("NotificationsOpened");
        info.NotiList = requests;
    }
    UIInstance& ui = *UIInstance::Instance();
    // Type 1 is the push and does nothing when the inbox is closed. Type 0 is the answer to the
    // button: it opens the inbox even when there are no requests, with an empty list, and makes
    // the button usable again. Other types change no screen.
    switch (packet.GetInt(FLAG_TYPE)) {
    case 1:
        if (UINotification* inbox = ui.GetPopup<UINotification>()) inbox->ParseNotiList(requests);
        break;
    case 0:
        ui.ShowPopupUI<UINotification>(ePopupType::Notification, info, {.cantMove = true});
        if (UIMainHUD* hud = ui.MainHUD) hud->menuList->noticeBtnEnabled = true;
        break;
    default: break;
    }
}

void RECIEVE_PACKET_FRIEND_RQUEST_CANCEL(const Object& packet) {
    if (IsRefused(packet)) return Logger::Log("errorMessage : " + packet.GetText(FLAG_ERROR_MESSAGE));
    UIInstance& ui = *UIInstance::Instance();
    // The flag tells whose side the reply is for. With 1 the signed-in user withdrew, so the
    // member is read from the "to" field; with 0 somebody else withdrew a request to this user, so
    // the "from" field names the row to take out of the inbox.
    switch (packet.GetInt(FLAG_FLAG)) {
    case 1:
        // The signed-in user's own withdrawal: the card that shows that member offers the request again.
        SetCardRelation(packet.GetLong(FLAG_USER_TO_MIDX), eFLAG_USER_RELATION::EMPTY);
        break;
    case 0:
        if (UINotification* inbox = ui.GetPopup<UINotification>())
            inbox->RemoveFriendRequest(packet.GetLong(FLAG_USER_FROM_MIDX));
        break;
    default: break;
    }
}

void RECIEVE_PACKET_CS_FRIEND_REQUEST_ALL_ACCEPT(const Object& packet) {
    if (UINotification* inbox = UIInstance::Instance()->GetPopup<UINotification>()) inbox->AllRequestsAnswered(packet);
}

void RECIEVE_PACKET_FRIEND_BLOCK_LIST(const Object& packet) {
    if (IsRefused(packet)) return Logger::Log("errorMessage : " + packet.GetText(FLAG_ERROR_MESSAGE));
    if (UIFriendSystem* window = UIInstance::Instance()->GetPopup<UIFriendSystem>()) window->ParseBlockData(packet);
}

void RECIEVE_PACKET_FRIEND_LIST_SEARCH(const Object& packet) {
    if (UIFriendSystem* window = UIInstance::Instance()->GetPopup<UIFriendSystem>()) {
        // The refusal goes to the window instead of the log, so that the search which is under way
        // there learns that it has failed.
        if (IsRefused(packet)) return window->SearchRefused();
        window->ResponseSearchFriend(packet.GetText(FLAG_SEARCH_WORD),
                                     ReadFriends(packet.GetObjectArray(FLAG_USER_LIST)));
    }
}

void RECIEVE_PACKET_CHATROOM_NOTI_LIST(const Object& packet) {
    UINotification* inbox = UIInstance::Instance()->GetPopup<UINotification>();
    if (!inbox) return;
    // Set before the loop, so the inbox leaves its loading state even when the list is empty or
    // every entry is skipped.
    inbox->SetInvitationsLoaded();
    for (const Object& element : packet.GetObjectArray(FLAG_LIST)) {
        // The try block sits inside the loop, so one malformed invitation costs only itself: if
        // the second of three throws, the first and third still appear.
        try {
            inbox->CreateChatroomInviteContent(element.GetLong(FLAG_USER_MIDX), element.GetText(FLAG_CHAT_TITLE),
                                               element.GetText(FLAG_UID), element.GetInt(FLAG_NOTI_TYPE));
        } catch (const protocol::TypeError& error) {
            Logger::Log(QString("An invitation is skipped: ") + error.what(), LogLevel::WARN);
        }
    }
}

// Pages of friends to invite into the chat party, for the room administration's invitation picker.
void ReceiveSuggestions(const QString& command, const Object& packet) {
    // Send_PACKET_SUGGEST_FRIEND puts up the waiting cover, and this takes it down. Both
    // suggestion commands end here; the flag passed on tells a search result from the plain list.
    UIInstance::Instance()->CloseUIWaitingForReceiveData();
    chatroom::Invitations().Receive(packet, command == Packet::PACKET_SUGGEST_FRIEND_SEARCH);
}

void RECIEVE_PACKET_REPORT_MESSAGE(const Object& packet) {
    // Passes on a refusal, or a success that names its message. A reply with neither is ignored,
    // and the form goes on waiting.
    if (IsRefused(packet) || !packet.GetText(FLAG_MESSAGE_IDX).isEmpty()) UIReportPopup::Answered(packet);
}

}  // namespace

void OpenFriendSystem() { UIFriendSystem::Open(); }

void SendRequestFriendList() { Send(Packet::PACKET_LIST_REQUEST_FRIEND); }

void Send_PACKET_FRIEND_BLOCK_LIST() { Send(Packet::PACKET_FRIEND_BLOCK_LIST); }

void REQUEST_PACKET_FRIEND_LIST_SEARCH(qint32 page, const QString& word) {
    Send(Packet::PACKET_FRIEND_LIST_SEARCH, Object().PutInt(FLAG_PAGE, page).PutText(FLAG_SEARCH_WORD, word));
}

void SendAddFriend(qint64 midx, bool flag) {
    Send(Packet::PACKET_ADD_FRIEND, Object().PutLong(FLAG_USER_MIDX, midx).PutBool(FLAG_FLAG, flag));
}

void Send_PACKET_FRIEND_RQUEST_CANCEL(qint64 midx) {
    // Both ends of the request are named: the signed-in user as the sender, `midx` as the
    // receiver. The reply handler reads the same two fields.
    Send(Packet::PACKET_FRIEND_RQUEST_CANCEL,
         Object().PutLong(FLAG_USER_FROM_MIDX, GameInstance::Instance()->MIDX).PutLong(FLAG_USER_TO_MIDX, midx));
}

void REQUEST_PACKET_CS_FRIEND_REQUEST_ALL_ACCEPT(const QList<qint64>& midxs, bool isAccept) {
    // Here 0 means accept and 1 means ignore, the reverse of how a bool would convert, so
    // `isAccept` must not be passed straight through. Accepting members 7 and 9 sends the list [7,
    // 9] with type 0.
    Send(Packet::PACKET_CS_FRIEND_REQUEST_ALL_ACCEPT,
         Object().PutLongArray(FLAG_USER_LIST, midxs).PutInt(FLAG_TYPE, isAccept ? 0 : 1));
}

void SendFriendChatMove(qint64 midx) {
    Send(Packet::PACKET_JOIN_TO_FRIEND_ROOM, Object().PutLong(FLAG_USER_MIDX, midx));
}

void Send_PACKET_SUGGEST_FRIEND(qint32 page) {
    // The cover goes up before the request leaves, and ReceiveSuggestions() closes it when the
    // reply comes.
    UIInstance::Instance()->ShowUIWaitingForReceiveData();
    Send(Packet::PACKET_SUGGEST_FRIEND, Object().PutInt(FLAG_PAGE, page));
}

// No waiting cover: the keys typed meanwhile stay in the search field, and the picker shows that it waits.
void Send_PACKET_SUGGEST_FRIEND_SEARCH(qint32 page, const QString& word) {
    Send(Packet::PACKET_SUGGEST_FRIEND_SEARCH, Object().PutInt(FLAG_PAGE, page).PutText(FLAG_SEARCH_WORD, word));
}

void Send_PACKET_INVITE_FRIEND(const QList<qint64>& midxs) {
    Send(Packet::PACKET_INVITE_FRIEND, Object().PutLongArray(FLAG_MIDX_LIST, midxs));
}

void Send_PACKET_NOTI_INVITE_FRIEND(qint32 response, const QString& chatID) {
    Send(Packet::PACKET_NOTI_INVITE_FRIEND, Object().PutInt(FLAG_USER_RESPONSE, response).PutText(FLAG_UID, chatID));
}

void Send_PACKET_READ_NOTI(qint64 targetMidx, qint32 type) {
    Send(Packet::PACKET_READ_NOTI, Object().PutLong(FLAG_USER_MIDX, targetMidx).PutInt(FLAG_NOTI_TYPE, type));
}

void Send_PACKET_REPORT_USER(qint64 midx, qint32 type, const QString& message) {
    // As in the other three report senders, `type` is the reason as the form counts it, from 1 to
    // 5, and `message` is the user's own comment, which may be empty.
    Send(Packet::PACKET_REPORT_USER,
         Object().PutLong(FLAG_USER_MIDX, midx).PutInt(FLAG_REPORT_TYPE, type).PutText(FLAG_REPORT_MESSAGE, message));
}

void Send_PACKET_REPORT_MESSAGE(const QString& messageID, qint32 type, const QString& message) {
    Send(Packet::PACKET_REPORT_MESSAGE, Object()
                                            .PutText(FLAG_MESSAGE_IDX, messageID)
                                            .PutInt(FLAG_REPORT_TYPE, type)
                                            .PutText(FLAG_REPORT_MESSAGE, message));
}

void Send_PACKET_REPORT_CHAT_IMAGE(qint64 midx, qint32 type, const QString& photoURL, const QString& messageID,
                                   const QString& message) {
    // Names the member and the message along with the picture's URL, whereas a plain message
    // report carries only the message ID.
    Send(Packet::PACKET_REPORT_CHAT_IMAGE, Object()
                                               .PutLong(FLAG_USER_MIDX, midx)
                                               .PutInt(FLAG_REPORT_TYPE, type)
                                               .PutText(FLAG_PHOTO_URL, photoURL)
                                               .PutText(FLAG_MESSAGE_IDX, messageID)
                                               .PutText(FLAG_REPORT_MESSAGE, message));
}

void Send_PACKET_REPORT_NOTICE_BOARD_REPLY(const QString& replyID, qint32 type, const QString& message) {
    Send(Packet::PACKET_REPORT_NOTICE_BOARD_REPLY, Object()
                                                       .PutText(FLAG_CHAT_BOARD_REPLY_ID, replyID)
                                                       .PutInt(FLAG_REPORT_TYPE, type)
                                                       .PutText(FLAG_REPORT_MESSAGE, message));
}

// Ties each command to the handler for its replies. A new command whose reply matters to these
// screens needs an entry here as well as a sender.
void DoInitListener_Friends(ResponseListenerContainer& listeners) {
    listeners.Add(Packet::PACKET_REPORT_USER, RECIEVE_PACKET_REPORT_USER);
    listeners.Add(Packet::PACKET_REPORT_MESSAGE, RECIEVE_PACKET_REPORT_MESSAGE);
    listeners.Add(Packet::PACKET_LIST_REQUEST_FRIEND, RequestFriendList);
    listeners.Add(Packet::PACKET_FRIEND_BLOCK_LIST, RECIEVE_PACKET_FRIEND_BLOCK_LIST);
    listeners.Add(Packet::PACKET_FRIEND_RQUEST_CANCEL, RECIEVE_PACKET_FRIEND_RQUEST_CANCEL);
    listeners.Add(Packet::PACKET_CHATROOM_NOTI_LIST, RECIEVE_PACKET_CHATROOM_NOTI_LIST);
    listeners.Add(Packet::PACKET_FRIEND_LIST_SEARCH, RECIEVE_PACKET_FRIEND_LIST_SEARCH);
    listeners.Add(Packet::PACKET_CS_FRIEND_REQUEST_ALL_ACCEPT, RECIEVE_PACKET_CS_FRIEND_REQUEST_ALL_ACCEPT);
    // One handler serves both commands, and a handler receives only the packet, so each lambda
    // keeps its own copy of the command. Capturing by reference would leave it pointing at a loop
    // variable that is gone when the reply comes.
    for (const Name command : {Packet::PACKET_SUGGEST_FRIEND, Packet::PACKET_SUGGEST_FRIEND_SEARCH})
        listeners.Add(command, [command](const Object& packet) { ReceiveSuggestions(command, packet); });
}

}  // namespace friends
