/*
 * Declares one struct per command, which groups the command's name, the builder of its request and
 * the record of its reply. These outer structs hold no data; the values live in the nested reply
 * records, which the static ParseSRVObject functions create and return by value. Replies derive
 * from RequestReply to share the counter, and those that carry messages share packets::Message.
 */
#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "protocol/Object.h"

// Base of the generated reply records: the request counter that the reply carries back, -1 when it has none.
struct RequestReply {
    // 0 means that no reply has been read into the record yet; ReadRequestId sets it to the
    // counter or to -1.
    qint64 RequestId = 0;

protected:
    // Protected, so it is reached only through a derived record: each derived ParseSRVObject calls
    // it on the object it is filling.
    void ReadRequestId(const protocol::Object& object);
};

// A second, generated form of the direct-message commands, with camel-case keys. Nothing sends these but
// Send_PACKET_DIRECT_MESSAGE_READ, which itself has no caller; the server refuses them as unknown.
namespace packets {

// The optionals tell a key that was absent from one sent with 0 or an empty text. Test them before
// use, since reading an empty optional with * is undefined.
struct Message {
    static Message ParseSRVObject(const protocol::Object& object);
    qint64 messageId = 0;
    std::optional<qint32> messageType;
    std::optional<QString> messageContent;
    bool isHidden = false;
    std::optional<qint64> replyMessageId;
};

// A reply with no content of its own beyond the counter.
struct Ack : RequestReply {
    static Ack ParseSRVObject(const protocol::Object& object);
};

struct PACKET_PRIVATECHAT_EXISTING_CHATS {
    static QString PacketName();
    struct Request {
        static protocol::Object MakeSrvObject();
    };
    struct PrivateChats : RequestReply {
        // An element of the reply, not a reply itself, and so without a RequestId.
        struct PrivateChat {
            using Message = packets::Message;
            static PrivateChat ParseSRVObject(const protocol::Object& object);
            qint64 friendId = 0;
            qint64 firstReadableMessageId = 0;
            std::optional<qint64> lastReadMessageId;
            Message lastMessage;
        };
        static PrivateChats ParseSRVObject(const protocol::Object& object);
        QList<PrivateChat> privateChatList;
    };
};

struct PACKET_PRIVATECHAT_HIDE_MESSAGE {
    static QString PacketName();
    struct Request {
        static protocol::Object MakeSrvObject(qint64 friendId, qint64 messageId);
    };
    using Ack = packets::Ack;
};

struct PACKET_PRIVATECHAT_MESSAGES {
    static QString PacketName();
    struct Request {
        // An empty messageIdTo leaves the range open at its upper end.
        static protocol::Object MakeSrvObject(qint64 friendId, qint64 messageIdFrom, std::optional<qint64> messageIdTo);
    };
    struct ChatMessageList : RequestReply {
        using Message = packets::Message;
        static ChatMessageList ParseSRVObject(const protocol::Object& object);
        QList<Message> chatMessages;
    };
};

struct PACKET_PRIVATECHAT_MESSAGES_READ {
    static QString PacketName();
    struct Request {
        static protocol::Object MakeSrvObject(qint64 friendId, std::optional<qint64> lastReadMessageId);
    };
    using Ack = packets::Ack;
};

struct PACKET_PRIVATECHAT_NEW_MESSAGE {
    static QString PacketName();
    struct Request {
        // messageReplyId is the message being answered; pass an empty optional for a message that
        // answers none.
        static protocol::Object MakeSrvObject(qint64 friendId, std::optional<qint64> messageReplyId,
                                              const QString& messageContent, qint32 messageType);
    };
    using Ack = packets::Ack;
};

struct PACKET_PRIVATECHAT_REMOVE {
    static QString PacketName();
    struct Request {
        static protocol::Object MakeSrvObject(qint64 friendId);
    };
    using Ack = packets::Ack;
};

}  // namespace packets

namespace dm {
void Send_PACKET_DIRECT_MESSAGE_READ(qint64 friendId, std::optional<qint64> lastReadMessageId);
}
