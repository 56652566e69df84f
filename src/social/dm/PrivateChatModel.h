#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "chatparty/messages/ChatMsg.h"
#include "chatparty/messages/ChatPartyModel.h"
#include "net/Parser.h"
#include "protocol/Object.h"

// What the server sends of direct messages. Every reader throws protocol::TypeError for a key of the wrong type.
namespace PrivateChatModel {

struct ISrvData : IParseInputData, IParseOutputData {};

// One conversation of the list reply.
struct PRIVATECHAT : ISrvData {
    PRIVATECHAT() = default;
    explicit PRIVATECHAT(const protocol::Object& data);

    qint64 FLAG_USER_MIDX = 0;  // the peer
    QString FLAG_MESSAGE_IDX;
    QString FLAG_USER_NAME;
    QString FLAG_CHAT_MESSAGE;
    int FLAG_UNNOTI_FLAG = 0;      // 1: notifications off
    quint8 FLAG_MESSAGE_READ = 0;  // 0: unread
    quint8 FLAG_MESSAGE_HIDE = 0;
    qint64 FLAG_TIMESTAMP = 0;
};

struct PRIVATECHAT_LIST : ISrvData {
    PRIVATECHAT_LIST() = default;
    explicit PRIVATECHAT_LIST(const protocol::Object& data);
    QList<PRIVATECHAT> FLAG_DM_LIST;  // read from "FLAG_DM_MSG_LIST"
};

// One message. On receipt FLAG_USER_MIDX is the sender; when composed, the recipient. The keys are a chat party
// message's, so the chat's message classes are made from it.
struct PRIVATECHAT_MESSAGE : ChatPartyModel::CHATPARTY_MESSAGE {
    PRIVATECHAT_MESSAGE() = default;
    explicit PRIVATECHAT_MESSAGE(const protocol::Object& data) : CHATPARTY_MESSAGE(data) {}
    int FLAG_MSG_TYPE = 0;  // the kind of a composed body; never sent
};

// One conversation's history.
struct PRIVATECHAT_MESSAGE_LIST : ISrvData {
    PRIVATECHAT_MESSAGE_LIST() = default;
    // Elements that cannot be read are skipped and logged.
    explicit PRIVATECHAT_MESSAGE_LIST(const protocol::Object& data);

    qint64 FLAG_USER_MIDX = 0;
    int FLAG_USER_RELATION = 0;
    QString FLAG_USER_NAME;
    std::optional<QList<PRIVATECHAT_MESSAGE>> FLAG_DM_CONTENTS_LIST;
};

}  // namespace PrivateChatModel

// The conversation list, newest first.
struct PrivateChatListInfo : IParseOutputData {
    struct PrivateChatInfo {
        PrivateChatInfo() = default;
        explicit PrivateChatInfo(const PrivateChatModel::PRIVATECHAT& record);
        void SetInfo(qint64 midx, const QString& cidx, const QString& name, const QString& photo,
                     const QString& message, int unnotiFlag, quint8 read, qint64 timeStamp);
        void SetUnnotiFlag(int value) { unnotiFlag = value; }
        void SetRead(quint8 value) { read = value; }

        qint64 midx = 0;
        QString cidx;
        QString name;
        QString photo;
        QString message;  // the preview
        qint64 timeStamp = 0;
        quint8 read = 0;
        int unnotiFlag = 0;
        quint8 hide = 0;
    };

    PrivateChatInfo* getChatUserInfoMap(qint64 midx);
    // Folds a message push into the list. A push that names no peer changes nothing.
    void SetLastMessage(const protocol::Object& push);
    void SortNewestFirst();
    bool Remove(qint64 midx);

    QList<PrivateChatInfo> chatUserInfoMap;
};

namespace ChatMsgView {

// The open conversation.
struct PrivateChatData : IParseOutputData {
    int Count() const { return msgList.ListCount(); }
    void AddItem(ChatMsgPtr message) { msgList.AddItem(std::move(message)); }
    void ClearList() { msgList.ClearList(); }
    ChatMsgPtr ContentAt(int index) const { return msgList.ContentAt(index); }

    qint64 userMidx = 0;
    QString userName;
    QString userPhotoURL;
    int userRelationshipWithMe = 0;
    ChatMsgContainer msgList;
};

}  // namespace ChatMsgView

// The rows of the friend search of the conversation list.
struct DMFriendList {
    struct DMfriend {
        qint64 midx = 0;
        int onlineFlag = 0;
        QString photoURL;
        QString cName;
        QString roomName;
    };
    // Throws protocol::TypeError for a key of the wrong type.
    static DMFriendList Parse(const protocol::Object& reply);

    QList<DMfriend> mFriendLists;
};

namespace DMChatMessageColorKeyDefine {
inline constexpr const char* kPinkColor = "#ffe8ff";  // the user's own messages
inline constexpr const char* kSkyColor = "#c8ffff";   // the peer's
}  // namespace DMChatMessageColorKeyDefine
