#pragma once

#include "net/ExtensionRequestManager.h"
#include "protocol/Object.h"
#include "ui/UIBase.h"
#include "ui/kit/RowModel.h"

// A friend request of the inbox.
struct FriendRequestRow {
    Q_GADGET
    Q_PROPERTY(double midx READ Midx)
    Q_PROPERTY(QString userName MEMBER userName)

public:
    double Midx() const { return double(midx); }

    qint64 midx = 0;
    QString userName;
};
// An invitation of the inbox. `permission` is the role offered: 0 owner, 1 co-creator, 2 moderator, 3 talker, 4 viewer.
struct ChatroomInviteContent {
    Q_GADGET
    Q_PROPERTY(double midx READ Midx)
    Q_PROPERTY(QString title READ Title)
    Q_PROPERTY(QString inviteText READ InviteText)

public:
    enum class InviteType { Admin = 0, Chatting = 1, None = 2 };
    // In double quotes; one over 15 characters is cut to 14 and "...".
    QString Title() const;
    InviteType Type() const { return permission < 3 ? InviteType::Admin : InviteType::Chatting; }
    QString InviteText() const;

    double Midx() const { return double(midx); }

    qint64 midx = 0;
    QString roomName;
    QString chatID;
    int permission = 0;
};

// The inbox: friend requests with accept and ignore, chat-room invitations, and a third tab that nothing fills.
class UINotification : public UIPopupBase {
    Q_OBJECT
    QML_SCREEN
    Q_PROPERTY(RowModel* requests MEMBER reqFriendContents CONSTANT)
    Q_PROPERTY(RowModel* invitations MEMBER inviteContents CONSTANT)

public:
    struct NotificationInfo : UIData {
        QList<protocol::Object> NotiList;
    };
    using FriendRequest = FriendRequestRow;
    using ChatroomInvite = ChatroomInviteContent;

    void Init(const UIData& InData) override;

    // From the replies
    void ParseNotiList(const QList<protocol::Object>& array);
    void RemoveFriendRequest(qint64 midx);
    // The server's answer to the accept or ignore of one request, or of all: the rows go once it has taken it.
    bool RequestAnswered(const protocol::Object& reply);
    void AllRequestsAnswered(const protocol::Object& reply);
    void CreateChatroomInviteContent(qint64 midx, const QString& roomName, const QString& chatID, int permission);
    void SetInvitationsLoaded() { isInviteListLoaded = true; }

    Q_INVOKABLE void OnClick_Menu(int tab);
    Q_INVOKABLE void OnClick_InteractivetAll(bool isAccept);
    Q_INVOKABLE void OnClickBackBtn();
    Q_INVOKABLE void OnClick_Accept(int row) { AnswerRequest(row, true); }
    Q_INVOKABLE void OnClick_Ignore(int row) { AnswerRequest(row, false); }
    Q_INVOKABLE void OnClick_AcceptInvite(int row);
    Q_INVOKABLE void OnClick_IgnoreInvite(int row);

    VIEW_PROPERTY(int, type){0};
    VIEW_PROPERTY(bool, allRequestsInteractiveButtons);
    VIEW_PROPERTY(bool, isInviteListLoaded);

    RowModel* const reqFriendContents = new RowModel(this);
    RowModel* const inviteContents = new RowModel(this);

private:
    void AnswerRequest(int row, bool accept);
    void DeleteInviteContent(int row);
    void ShowAllButtons() { allRequestsInteractiveButtons = type == 0 && reqFriendContents->Count() > 0; }

    NotificationInfo notificationInfo;
    AwaitedAnswer answer;  // one answer at a time
    qint64 answering = 0;  // the requester answered, or 0 for all
};

// Sends PACKET_CHATROOM_NOTI_LIST and PACKET_CHATROOM_NOTI_READ (`type` 0 accepts, 1 ignores).
namespace friends {
void Send_PACKET_CHATROOM_NOTI_LIST();
void Send_PACKET_CHATROOM_NOTI_READ(qint64 midx, const QString& roomID, qint32 type);
}  // namespace friends

Q_DECLARE_METATYPE(FriendRequestRow)
Q_DECLARE_METATYPE(ChatroomInviteContent)
