/*
 * Fills the inbox and answers what is in it. Friend requests come with the opening data, while
 * invitations are asked for in Init and added one by one. Accepting or ignoring a request starts a
 * wait in answer and notes in answering whom it is about, 0 meaning the whole list; the rows leave
 * when RequestAnswered or AllRequestsAnswered takes a reply that is no refusal. Invitations have
 * no such wait: their row goes at once.
 */
#include "social/friends/UINotification.h"

#include "app/analytics/Analytics.h"
#include "chatparty/ChatPartyProtocol.h"
#include "net/ExtensionRequestManager.h"
#include "net/ServerInstance.h"
#include "protocol/Refusal.h"
#include "social/friends/FriendProtocol.h"
#include "social/friends/FriendScreens.h"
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
    // A cast to a reference throws std::bad_cast for data of another type, so the inbox must be
    // opened with a NotificationInfo.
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
            // Duplicates are left out, so a list parsed again adds just the new requesters. So is
            // midx 0, which answering uses for the whole list.
            if (!isListed && request.midx) reqFriendContents->Append(QList{request});
        } catch (const protocol::TypeError& error) {
            Logger::Log(QString("A friend request is skipped: ") + error.what(), LogLevel::WARN);
        }
    }
    ShowAllButtons();
}

void UINotification::RemoveFriendRequest(qint64 midx) {
    // From the bottom up, since a removal shifts the rows below it, and those are already done.
    for (int row = reqFriendContents->Count() - 1; row >= 0; --row)
        if (reqFriendContents->At<FriendRequest>(row).midx == midx) reqFriendContents->Remove(row, 1);
    ShowAllButtons();
}

bool UINotification::RequestAnswered(const protocol::Object& reply) {
    const bool isRefused = protocol::IsRefusal(reply);
    // The accepted requester is told under the same name, and what it tells is not an answer of this inbox.
    if (!isRefused && reply.GetLong(Flag::FLAG_USER_MIDX) != answering) return false;
    // End() comes last because it ends the wait, and a reply about someone else, or one that comes
    // while the whole list is being answered, must leave the wait running. With answering at 42, a
    // reply naming 77 has returned false before this line.
    if (answering == 0 || !answer.End()) return false;
    if (isRefused) {
        friends::ShowRequestRefused(reply);
        return true;
    }
    RemoveFriendRequest(std::exchange(answering, 0));
    return true;
}

void UINotification::AllRequestsAnswered(const protocol::Object& reply) {
    // A single request in flight has answering set, and its wait is left to RequestAnswered.
    if (answering != 0 || !answer.End()) return;
    if (protocol::IsRefusal(reply)) return friends::ShowRequestRefused(reply);
    reqFriendContents->Remove(0, reqFriendContents->Count());
    ShowAllButtons();
}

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
    // Begin() starts the wait, so it is tried last, when there is something to send and no answer
    // is pending.
    if (midxs.isEmpty() || answer.IsWaiting() || !answer.Begin(this)) return;
    answering = 0;
    friends::REQUEST_PACKET_CS_FRIEND_REQUEST_ALL_ACCEPT(midxs, isAccept);
}

void UINotification::OnClickBackBtn() { UIInstance::Instance()->ClosePopupUI(); }

void UINotification::AnswerRequest(int row, bool accept) {
    if (row < 0 || row >= reqFriendContents->Count() || answer.IsWaiting() || !answer.Begin(this)) return;
    // The midx is kept, not the row, because rows can shift before the reply comes.
    answering = reqFriendContents->At<FriendRequest>(row).midx;
    friends::SendAddFriend(answering, accept);
}

void UINotification::OnClick_AcceptInvite(int row) {
    if (row < 0 || row >= inviteContents->Count()) return;
    // A copy, because the row is deleted before its values are sent.
    const ChatroomInvite invite = inviteContents->At<ChatroomInvite>(row);
    DeleteInviteContent(row);
    UIInstance::Instance()->ClosePopupUI();
    if (invite.chatID.isEmpty()) return;
    friends::Send_PACKET_CHATROOM_NOTI_READ(invite.midx, invite.chatID, 0);
    // Permission 3 or 4 also enters the room; 0 to 2, an admin's invitation, ends with the read
    // notice above.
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
