#pragma once

#include <QList>
#include <QString>

class ResponseListenerContainer;

// The friend requests that go through the listener table, and their replies. The seven commands of FriendManager are
// not among them.
namespace friends {

// The ways in from the HUD: the friends window, and the inbox, whose reply makes the HUD's button usable again.
void OpenFriendSystem();
void SendRequestFriendList();

void Send_PACKET_FRIEND_BLOCK_LIST();
void REQUEST_PACKET_FRIEND_LIST_SEARCH(qint32 page, const QString& word);
// Accepts (true) or ignores (false) the request that `midx` made.
void SendAddFriend(qint64 midx, bool flag);
// Withdraws the signed-in user's request to `midx`.
void Send_PACKET_FRIEND_RQUEST_CANCEL(qint64 midx);
void REQUEST_PACKET_CS_FRIEND_REQUEST_ALL_ACCEPT(const QList<qint64>& midxs, bool isAccept);
void SendFriendChatMove(qint64 midx);
// Pages from 0; both show the waiting indicator until the reply.
void Send_PACKET_SUGGEST_FRIEND(qint32 page);
void Send_PACKET_SUGGEST_FRIEND_SEARCH(qint32 page, const QString& word);
void Send_PACKET_INVITE_FRIEND(const QList<qint64>& midxs);
// `response` 1 accepts, 0 declines.
void Send_PACKET_NOTI_INVITE_FRIEND(qint32 response, const QString& chatID);
void Send_PACKET_READ_NOTI(qint64 targetMidx, qint32 type);

void Send_PACKET_REPORT_USER(qint64 midx, qint32 type, const QString& message);
void Send_PACKET_REPORT_MESSAGE(const QString& messageID, qint32 type, const QString& message);
void Send_PACKET_REPORT_CHAT_IMAGE(qint64 midx, qint32 type, const QString& photoURL, const QString& messageID,
                                   const QString& message);
void Send_PACKET_REPORT_NOTICE_BOARD_REPLY(const QString& replyID, qint32 type, const QString& message);

void DoInitListener_Friends(ResponseListenerContainer& listeners);

}  // namespace friends
