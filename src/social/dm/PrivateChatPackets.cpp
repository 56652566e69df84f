/*
 * Builds the requests and reads the replies of the camel-case form of the direct-message commands.
 * A request is filled key by key and closed by Finish, which writes the command name into the same
 * object, so the object alone says what it asks for. Replies go the other way through the
 * ParseSRVObject functions, where an outer record calls those of its elements and then reads the
 * request counter. Keys that may be absent are tested with Contains first and end up in optionals.
 */
#include "social/dm/PrivateChatPackets.h"

#include "net/ServerInstance.h"
#include "protocol/Commands.h"
#include "protocol/Keys.h"

using protocol::Object;

// A reply without the counter is marked by -1, so that it differs from the 0 of a record that was
// never read.
void RequestReply::ReadRequestId(const Object& object) {
    RequestId = object.Contains(Flag::QVPID) ? object.GetLong(Flag::QVPID) : -1;
}

namespace packets {

namespace {

// Returns a reference to the caller's own local object. That is sound only because the
// MakeSrvObject functions return by value, so the object is copied before the local goes away; a
// caller must not keep the reference.
Object& Finish(Object& object, const QString& name) { return object.PutText(Flag::FLAG_COMMAND, name); }

}  // namespace

// The id and the hidden flag are read unconditionally, the other three only when their key is
// there. A message without "messageType" thus keeps an empty optional, which is not the same as a
// type of 0.
Message Message::ParseSRVObject(const Object& object) {
    Message message;
    message.messageId = object.GetLong("messageId");
    if (object.Contains("messageType")) message.messageType = object.GetInt("messageType");
    if (object.Contains("messageContent")) message.messageContent = object.GetText("messageContent");
    message.isHidden = object.GetBool("isHidden");
    if (object.Contains("replyMessageId")) message.replyMessageId = object.GetLong("replyMessageId");
    return message;
}

Ack Ack::ParseSRVObject(const Object& object) {
    Ack ack;
    ack.ReadRequestId(object);
    return ack;
}

// The Packet:: prefix picks the command's name constant; without it the name would mean this
// struct.
QString PACKET_PRIVATECHAT_EXISTING_CHATS::PacketName() { return Packet::PACKET_PRIVATECHAT_EXISTING_CHATS; }

Object PACKET_PRIVATECHAT_EXISTING_CHATS::Request::MakeSrvObject() {
    Object object;
    return Finish(object, PacketName());
}

PACKET_PRIVATECHAT_EXISTING_CHATS::PrivateChats::PrivateChat
PACKET_PRIVATECHAT_EXISTING_CHATS::PrivateChats::PrivateChat::ParseSRVObject(const Object& object) {
    PrivateChat chat;
    chat.friendId = object.GetLong("friendId");
    chat.firstReadableMessageId = object.GetLong("firstReadableMessageId");
    if (object.Contains("lastReadMessageId")) chat.lastReadMessageId = object.GetLong("lastReadMessageId");
    // The last message is a nested object and is read by the same function as the messages of a
    // history, so a change there affects both replies.
    chat.lastMessage = Message::ParseSRVObject(object.GetObject("lastMessage"));
    return chat;
}

PACKET_PRIVATECHAT_EXISTING_CHATS::PrivateChats PACKET_PRIVATECHAT_EXISTING_CHATS::PrivateChats::ParseSRVObject(
    const Object& object) {
    PrivateChats reply;
    for (const Object& element : object.GetObjectArray("privateChatList"))
        reply.privateChatList.append(PrivateChat::ParseSRVObject(element));
    // The counter sits on the reply itself, not on its elements, so it is read once from the outer
    // object.
    reply.ReadRequestId(object);
    return reply;
}

QString PACKET_PRIVATECHAT_HIDE_MESSAGE::PacketName() { return Packet::PACKET_PRIVATECHAT_HIDE_MESSAGE; }

// PutLong hands the object back, which is what lets the keys be chained; Finish then adds the
// command.
Object PACKET_PRIVATECHAT_HIDE_MESSAGE::Request::MakeSrvObject(qint64 friendId, qint64 messageId) {
    Object object;
    object.PutLong("friendId", friendId).PutLong("messageId", messageId);
    return Finish(object, PacketName());
}

QString PACKET_PRIVATECHAT_MESSAGES::PacketName() { return Packet::PACKET_PRIVATECHAT_MESSAGES; }

Object PACKET_PRIVATECHAT_MESSAGES::Request::MakeSrvObject(qint64 friendId, qint64 messageIdFrom,
                                                           std::optional<qint64> messageIdTo) {
    Object object;
    object.PutLong("friendId", friendId).PutLong("messageIdFrom", messageIdFrom);
    // Without an upper end the key is left out altogether instead of being sent as 0, which would
    // read as a message id. From 10 with no end sends only friendId and "messageIdFrom" 10.
    if (messageIdTo) object.PutLong("messageIdTo", *messageIdTo);
    return Finish(object, PacketName());
}

PACKET_PRIVATECHAT_MESSAGES::ChatMessageList PACKET_PRIVATECHAT_MESSAGES::ChatMessageList::ParseSRVObject(
    const Object& object) {
    ChatMessageList reply;
    for (const Object& element : object.GetObjectArray("chatMessages"))
        reply.chatMessages.append(Message::ParseSRVObject(element));
    reply.ReadRequestId(object);
    return reply;
}

QString PACKET_PRIVATECHAT_MESSAGES_READ::PacketName() { return Packet::PACKET_PRIVATECHAT_MESSAGES_READ; }

Object PACKET_PRIVATECHAT_MESSAGES_READ::Request::MakeSrvObject(qint64 friendId,
                                                                std::optional<qint64> lastReadMessageId) {
    Object object;
    object.PutLong("friendId", friendId);
    // An empty optional sends no key, so the request then names the friend alone.
    if (lastReadMessageId) object.PutLong("lastReadMessageId", *lastReadMessageId);
    return Finish(object, PacketName());
}

QString PACKET_PRIVATECHAT_NEW_MESSAGE::PacketName() { return Packet::PACKET_PRIVATECHAT_NEW_MESSAGE; }

Object PACKET_PRIVATECHAT_NEW_MESSAGE::Request::MakeSrvObject(qint64 friendId, std::optional<qint64> messageReplyId,
                                                              const QString& messageContent, qint32 messageType) {
    Object object;
    object.PutLong("friendId", friendId);
    // Only a reply to another message carries this key; a plain message goes out without it.
    if (messageReplyId) object.PutLong("messageReplyId", *messageReplyId);
    object.PutText("messageContent", messageContent).PutInt("messageType", messageType);
    return Finish(object, PacketName());
}

QString PACKET_PRIVATECHAT_REMOVE::PacketName() { return Packet::PACKET_PRIVATECHAT_REMOVE; }

Object PACKET_PRIVATECHAT_REMOVE::Request::MakeSrvObject(qint64 friendId) {
    Object object;
    object.PutLong("friendId", friendId);
    return Finish(object, PacketName());
}

}  // namespace packets

// The command is not passed separately, unlike in the requests of PrivateChatProtocol.cpp:
// MakeSrvObject has already put it into the object.
void dm::Send_PACKET_DIRECT_MESSAGE_READ(qint64 friendId, std::optional<qint64> lastReadMessageId) {
    ServerInstance::Instance()->ExtensionSend(
        packets::PACKET_PRIVATECHAT_MESSAGES_READ::Request::MakeSrvObject(friendId, lastReadMessageId), false);
}
