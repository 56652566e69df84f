#include "social/friends/UINotification.h"

#include "app/analytics/Analytics.h"
#include "chatparty/ChatPartyProtocol.h"
#include "net/ExtensionRequestManager.h"
#include "net/ServerInstance.h"
#include "social/friends/FriendProtocol.h"
#include "ui/UIInstance.h"

QString ChatroomInviteContent::Title() const {
    const QString cut = roomName.size() > 15 ? roomName.left(14) + "..." : roomName;
    return "\"" + cut + "\"";
}

QString ChatroomInviteContent::InviteText() const {
    return Type() == InviteType::Admin ? "You have been invited to this party room as an admin!"
                                       : "You have been invited to the chat party!";
}

void UINotification::Init(const UIData& InData) {
    friends::Send_PACKET_CHATROOM_NOTI_LIST();
    engine::After(this, ExtensionRequestManager::ReplyTimeout, [this] {
        if (isInviteListLoaded) return;
        isInviteListLoaded = true;
        ExtensionRequestManager::ShowNoReply();
    });
    CurrentType = ePopupType::Notification;
    notificationInfo = dynamic_cast<const NotificationInfo&>(InData);
    ParseNotiList(notificationInfo.NotiList);
    SendAttributionEvent("LB_Icon_Notifications");
}

void UINotification::ParseNotiList(const QList<protocol::Object>& array) {
    for (const protocol::Object& element : array) {
        try {
            const FriendRequest request{element.GetLong(Flag::FLAG_USER_MIDX), element.GetText(Flag::FLAG_USER_NAME)};
            bool isListed = false;
            for (int row = 0; row < reqFriendContents->Count(); ++row)
                isListed = isListed || reqFriendContents->At<FriendRequest>(row).midx == request.midx;
            if (!isListed && request.midx) reqFriendContents->Append(QList{request});
        } catch (const protocol::TypeError& error) {
            Logger::Log(QString("A friend request is skipped: ") + error.what(), LogLevel::WARN);
        }
    }
    ShowAllButtons();
}

void UINotification::RemoveFriendRequest(qint64 midx) {
    for (int row = reqFriendContents->Count() - 1; row >= 0; --row)
        if (reqFriendContents->At<FriendRequest>(row).midx == midx) reqFriendContents->Remove(row, 1);
    ShowAllButtons();
}

void UINotification::RemoveAllFriendRequest() { reqFriendContents->Remove(0, reqFriendContents->Count()); }

void UINotification::CreateChatroomInviteContent(qint64 midx, const QString& roomName, const QString& chatID,
                                                 int permission) {
    inviteContents->Append(QList{ChatroomInvite{midx, roomName, chatID, permission}});
}

void UINotification::OnClick_Menu(int tab) {
    if (tab == type || tab < 0 || tab > 2) return;
    type = tab;
    ShowAllButtons();
}

void UINotification::OnClick_InteractivetAll(bool isAccept) {
    QList<qint64> midxs;
    for (int row = 0; row < reqFriendContents->Count(); ++row)
        midxs.append(reqFriendContents->At<FriendRequest>(row).midx);
    friends::REQUEST_PACKET_CS_FRIEND_REQUEST_ALL_ACCEPT(midxs, isAccept);
    reqFriendContents->Remove(0, reqFriendContents->Count());
    allRequestsInteractiveButtons = false;
}

void UINotification::OnClickBackBtn() { UIInstance::Instance()->ClosePopupUI(); }

void UINotification::AnswerRequest(int row, bool accept) {
    if (row < 0 || row >= reqFriendContents->Count()) return;
    friends::SendAddFriend(reqFriendContents->At<FriendRequest>(row).midx, accept);
    FriendRequestAction(row);
}

void UINotification::FriendRequestAction(int row) {
    reqFriendContents->Remove(row, 1);
    ShowAllButtons();
}

void UINotification::OnClick_AcceptInvite(int row) {
    if (row < 0 || row >= inviteContents->Count()) return;
    const ChatroomInvite invite = inviteContents->At<ChatroomInvite>(row);
    DeleteInviteContent(row);
    UIInstance::Instance()->ClosePopupUI();
    if (invite.chatID.isEmpty()) return;
    friends::Send_PACKET_CHATROOM_NOTI_READ(invite.midx, invite.chatID, 0);
    if (invite.Type() == ChatroomInviteContent::InviteType::Chatting) chatparty::SendEnterStarChat(invite.chatID);
}

void UINotification::OnClick_IgnoreInvite(int row) {
    if (row < 0 || row >= inviteContents->Count()) return;
    const ChatroomInvite invite = inviteContents->At<ChatroomInvite>(row);
    friends::Send_PACKET_CHATROOM_NOTI_READ(invite.midx, invite.chatID, 1);
    DeleteInviteContent(row);
}

void UINotification::DeleteInviteContent(int row) { inviteContents->Remove(row, 1); }

void friends::Send_PACKET_CHATROOM_NOTI_LIST() {
    ServerInstance::Instance()->ExtensionSend(Packet::PACKET_CHATROOM_NOTI_LIST);
}

void friends::Send_PACKET_CHATROOM_NOTI_READ(qint64 midx, const QString& roomID, qint32 type) {
    ServerInstance::Instance()->ExtensionSend(Packet::PACKET_CHATROOM_NOTI_READ,
                                              protocol::Object()
                                                  .PutInt(Flag::FLAG_TYPE, type)
                                                  .PutLong(Flag::FLAG_USER_MIDX, midx)
                                                  .PutText(Flag::FLAG_UID, roomID));
}

#include "moc_UINotification.cpp"
