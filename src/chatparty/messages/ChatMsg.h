/*
 * Defines the messages and notices of a conversation and the list that keeps them. ChatMsg holds
 * what they share, and a derived struct for a kind adds its content; the parser builds them, and
 * the row builder later writes the display flags back into them. The list holds shared pointers,
 * so a message can sit in two containers and a change made through one is seen in the other.
 */
#pragma once

#include <QList>
#include <QString>
#include <memory>

#include "net/Parser.h"

namespace ChatPartyModel {
struct CHATPARTY_MESSAGE;
struct CHATPARTY_NOTI;
}  // namespace ChatPartyModel

// Permission, Ban and Mute have no struct of their own in this header; None stands until a derived
// constructor sets the kind.
enum class eMsgType {
    Text = 0,
    Picture = 1,
    Emoticon = 2,
    EmoticonWithText = 3,
    Enter = 4,
    Leave = 5,
    Permission = 6,
    Ban = 7,
    Mute = 8,
    URL = 9,
    Achievement = 10,
    None = 11,
};

enum class eChatType { ChatParty = 0, PrivateChat = 1, None = 2 };

// One message or notice of a chat, as the chat screens show it. Direct messages use the same records.
struct ChatMsg : IParseInputData, IParseOutputData {
    ChatMsg() = default;
    explicit ChatMsg(const ChatPartyModel::CHATPARTY_MESSAGE& record);
    explicit ChatMsg(const ChatPartyModel::CHATPARTY_NOTI& record);

    // Used to break a run of messages by one sender: a notice neither continues a run nor lets the
    // next message continue one.
    bool IsNoti() const {
        return msgType == eMsgType::Enter || msgType == eMsgType::Leave || msgType == eMsgType::Achievement;
    }
    void SetIndex(int value) { index = value; }
    void SetHide(quint8 value) { hide = value; }
    void SetChatType(eChatType value) { chatType = value; }
    void SetIsSamePerson(bool value) { isSamePerson = value; }
    void SetIsSameTimeStamp(bool value) { isSameTimeStamp = value; }
    void SetisNewChat(bool value) { isNewChat = value; }
    void SetTimeUseSamePerson(bool value) { isTimeUseSamePerson = value; }
    void SetSenderName(const QString& value) { senderName = value; }
    void SetMemberPhoto(const QString& value) { memberPhoto = value; }

    // Counted from 0, while MakeChatRow takes positions from 1.
    int index = 0;
    qint64 midx = 0;
    QString cidx;
    // A value other than 0 makes a text row read "deleted message".
    quint8 hide = 0;
    quint8 read = 0;
    eChatType chatType = eChatType::None;
    int grade = 0;
    QString senderName;
    qint64 timeStamp = 0;
    QString memberPhoto;
    eMsgType msgType = eMsgType::None;
    // These four depend on the neighbours in the list and are worked out again whenever a row is
    // made, so they may be out of date after the list changes.
    bool isSamePerson = false;
    bool isSameTimeStamp = false;
    bool isNewChat = false;
    bool isTimeUseSamePerson = false;
};

struct ChatMsgText : ChatMsg {
    // The text is masked for the user's blocked words.
    ChatMsgText(const ChatPartyModel::CHATPARTY_MESSAGE& record, const QString& text);
    QString textMessage;
};

struct ChatMsgPicture : ChatMsg {
    ChatMsgPicture(const ChatPartyModel::CHATPARTY_MESSAGE& record, const QString& key);
    QString imageKey;  // "ChatImage/<id>"
};

struct ChatMsgEmoticon : ChatMsg {
    ChatMsgEmoticon(const ChatPartyModel::CHATPARTY_MESSAGE& record, int emoticon);
    // 1 to 55 when made by MakeChatMsg, or 0 when the body's number was not usable.
    int emoData = 0;
};

struct ChatMsgEmoticonWithText : ChatMsg {
    ChatMsgEmoticonWithText(const ChatPartyModel::CHATPARTY_MESSAGE& record, int emoticon, const QString& text);
    int emoData = 0;
    QString textMessage;
};

// A text with a link in it, and the preview of the link once its row has read it.
struct ChatMsgURL : ChatMsg {
    ChatMsgURL(const ChatPartyModel::CHATPARTY_MESSAGE& record, const QString& text);
    void SetOGTitle(const QString& value) { ogTitle = value; }
    void SetOGUrl(const QString& value) { ogURL = value; }
    void SetOGImage(const QString& value) { ogImage = value; }
    void SetOGDesc(const QString& value) { ogDesc = value; }
    void SetbCheckURL(bool value) { bCheckURL = value; }
    void SetIsAvailableURL(bool value) { isAvailableURL = value; }

    QString textMessage;  // the whole text
    QString ogTitle;
    QString ogURL;
    QString ogImage;
    QString ogDesc;
    // The card of the link shows only when both flags are set and the message is not hidden.
    bool bCheckURL = false;
    bool isAvailableURL = false;
};

struct ChatMsgEnterNotice : ChatMsg {
    explicit ChatMsgEnterNotice(const ChatPartyModel::CHATPARTY_NOTI& record);
};

struct ChatMsgLeaveNotice : ChatMsg {
    explicit ChatMsgLeaveNotice(const ChatPartyModel::CHATPARTY_NOTI& record);
};

struct ChatMsgAchievementPointNotice : ChatMsg {
    explicit ChatMsgAchievementPointNotice(const ChatPartyModel::CHATPARTY_NOTI& record);
    qint64 AchievementTime = 0;
    float AchievementAniTime = 0;
    int AchievementTextType = 0;
    bool isAniPlay = false;
};

// What the user typed or picked, on its way out.
struct ChatInputData : IParseInputData {
    qint64 targetMidx = 0;
    // -1 means no emoticon; MakeChatBody then sends the text even when it is empty.
    int emoNum = -1;
    QString chatMessage;
};

using ChatMsgPtr = std::shared_ptr<ChatMsg>;

// The messages of one conversation, oldest first. Messages are only appended.
class ChatMsgContainer {
public:
    // The message must not be null: IndexOf reads the id of the entries without a check.
    void AddItem(ChatMsgPtr message) { chatMsgList.append(std::move(message)); }
    void AddItems(const QList<ChatMsgPtr>& messages) { chatMsgList.append(messages); }
    void AddItems(const ChatMsgContainer& other) { chatMsgList.append(other.chatMsgList); }
    int ListCount() const { return static_cast<int>(chatMsgList.size()); }
    void ClearList() { chatMsgList.clear(); }
    // Null for a position outside the list, -1 included, which lets the parser ask for the
    // neighbours of the first and last message.
    ChatMsgPtr ContentAt(int index) const { return chatMsgList.value(index); }
    bool DeleteAt(int index);
    bool IsNotiMsg(int index) const;
    ChatMsgPtr LastElement() const { return chatMsgList.isEmpty() ? nullptr : chatMsgList.last(); }
    // The position of the message with that id, or of that message; -1 when it is not here.
    int IndexOf(const QString& cidx) const;
    int IndexOf(const ChatMsg* message) const;

    auto begin() const { return chatMsgList.begin(); }
    auto end() const { return chatMsgList.end(); }

private:
    QList<ChatMsgPtr> chatMsgList;
};
