#pragma once

#include <QString>
#include <functional>

#include "protocol/Object.h"

class ResponseListenerContainer;
namespace PrivateChatModel {
struct PRIVATECHAT_MESSAGE;
}

// The requests and replies of direct messages. All go to the room joined last, but the relationship to the zone.
namespace dm {

void Send_PACKET_PRIVATECHAT_LIST();
// Shows the waiting indicator; the callback runs after the reply's handler.
void Send_PACKET_PRIVATECHAT_LIST_WaitingForResponse(std::function<void()> callback);
void Send_PACKET_PRIVATECHAT_MESSAGE_LIST(qint64 midx);
void Send_PACKET_PRIVATECHAT_PICTURE_LIST(qint64 midx);
void Send_PACKET_PRIVATECHAT_MESSAGE(const PrivateChatModel::PRIVATECHAT_MESSAGE& data);
void Send_PACKET_PRIVATECHAT_MESSAGE(qint64 midx, const QString& message);
void Send_PACKET_PRIVATECHAT_DELETE_MESSAGE(const QString& cidx);
void Send_PACKET_PRIVATECHAT_DELETE(qint64 midx);
void Send_PACKET_DM_NOT_NOTI(qint64 midx, int notiFlag);
void Send_PACKET_DM_FRIEND_LIST(int in_page, const QString& in_searchWord);
void Send_PACKET_UNREAD_MESSAGE(const QString& cidx);
void Send_PACKET_USER_RELATIONSHIP(qint64 midx);
void Send_PACKET_IMAGE_UUID(int type);

void RECEIVE_PACKET_PRIVATECHAT_LIST(const protocol::Object& data);
void RECEIVE_PACKET_PRIVATECHAT_MESSAGE_LIST(const protocol::Object& data);
void RECEIVE_PACKET_PRIVATECHAT_PICTURE_LIST(const protocol::Object& data);
void RECEIVE_PACKET_PRIVATECHAT_MESSAGE(const protocol::Object& data);
void RECEIVE_PACKET_PRIVATECHAT_DELETE_MESSAGE(const protocol::Object& data);
void RECEIVE_PACKET_PRIVATECHAT_DELETE(const protocol::Object& data);
void RECEIVE_PACKET_DM_FRIEND_LIST(const protocol::Object& data);
void RECIEVE_PACKET_DM_NOT_NOTI(const protocol::Object& data);
void RECIEVE_PACKET_UNREAD_MESSAGE(const protocol::Object& data);
void RECIEVE_PACKET_USER_RELATIONSHIP(const protocol::Object& data);

void DoInitListener_PACKET_DM(ResponseListenerContainer& listeners);
// The replies of the general set: notifications, unread, the relationship asked from a conversation.
void DoInitListener_PACKET_DM_General(ResponseListenerContainer& listeners);

}  // namespace dm
