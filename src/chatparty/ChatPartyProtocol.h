#pragma once

#include <QString>

class ResponseListenerContainer;

namespace chatparty {

void Send_PACKET_CHAT_PARTY_ENTRANCE();
void Send_PACKET_PICTURE_LIST();
void SendEnterStarChat(const QString& chatId);
void SendCreateStarChat(const QString& title);
void Send_PACKET_CHAT(const QString& body);
void SendReaction(int type);
void Send_PACKET_CHATPARTY_DELETE_MESSAGE(const QString& cidx);
void Send_PACKET_CHAT_USER_RELATION(qint64 midx);
void Send_PACKET_CHAT_KICK_USER(qint64 midx);
void Send_PACKET_CHAT_MUTE_USER(qint64 midx);
void Send_PACKET_CHAT_DEEP_LINK_SHARE(const QString& chatId);
void Send_PACKET_CHAT_DEEP_LINK_JOIN(const QString& chatId);
void Send_PACKET_CHAT_DEEP_LINK(const QString& link, const QString& chatId);
void Send_PACKET_CHAT_PERMISSION(qint64 modifierID, qint64 targetMidx, int permission);
void Send_PACKET_CHAT_USER_RESTRICTION_LIST(const QString& chatId);
void Send_PACKET_CHAT_USER_RESTRICTION(qint64 midx, int state);
void Send_PACKET_STAR_CHAT_CHECK();
void Send_PACKET_RANDOM_FANDOM_CHAT_LIST();
// 1 a chat party's photo.
void Send_PACKET_IMAGE_UUID(int type);

// Asks to enter the chat party that the link which opened the app points to, if there was one.
void LinkedToChatRoom();

// Leaves the chat party for its star's party room, and says why.
void KickOut();

void DoInitListener_PACKET_CHATPARTY(ResponseListenerContainer& listeners);
void DoInitListener_PACKET_CHAT_USER_RELATION(ResponseListenerContainer& listeners);

}  // namespace chatparty
