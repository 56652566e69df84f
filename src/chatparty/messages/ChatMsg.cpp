/*
 * Builds chat messages from the server's records and implements lookups in the list that holds
 * them. Raw packet data first becomes a CHATPARTY_MESSAGE or CHATPARTY_NOTI; a ChatMsg constructor
 * copies the common fields from it, and the derived constructor adds its own content and its
 * msgType. ChatMsgContainer then finds entries by id, by pointer or by position.
 */
#include "chatparty/messages/ChatMsg.h"

#include "app/GameInstance.h"
#include "chatparty/messages/ChatPartyModel.h"
#include "media/PictureAddress.h"
#include "protocol/Keys.h"

namespace ChatPartyModel {

// FLAG_USER_PHOTO is made from FLAG_USER_MIDX, which works because the struct declares the index
// first: members are initialised in the order of declaration, not of this list.
CHATPARTY_MESSAGE::CHATPARTY_MESSAGE(const protocol::Object& data)
    : FLAG_USER_MIDX(data.GetLong(Flag::FLAG_USER_MIDX)),
      FLAG_MESSAGE_IDX(data.GetText(Flag::FLAG_MESSAGE_IDX)),
      FLAG_MESSAGE_HIDE(data.GetByte(Flag::FLAG_MESSAGE_HIDE)),
      FLAG_CHAT_USER_PERMISSION(data.GetInt(Flag::FLAG_CHAT_USER_PERMISSION)),
      FLAG_SENDER_USER_NAME(data.GetText(Flag::FLAG_SENDER_USER_NAME)),
      FLAG_TIMESTAMP(data.GetLong(Flag::FLAG_TIMESTAMP)),
      FLAG_USER_PHOTO(PictureAddress::GetUserProfileImageLink(FLAG_USER_MIDX)),
      FLAG_CHAT_MESSAGE(data.GetText(Flag::FLAG_CHAT_MESSAGE)) {}

CHATPARTY_NOTI::CHATPARTY_NOTI(const protocol::Object& data)
    : FLAG_USER_MIDX(data.GetLong(Flag::FLAG_USER_MIDX)),
      FLAG_USER_NAME(data.GetText(Flag::FLAG_USER_NAME)),
      FLAG_USER_PHOTO(PictureAddress::GetUserProfileImageLink(FLAG_USER_MIDX)) {}

// For a mark the party reached: no user is involved, so the index stays 0 and the name empty.
// aniType ends up as the animation time, converted to float.
CHATPARTY_NOTI::CHATPARTY_NOTI(qint64 time, int txtType, int aniType, bool aniCheck)
    : FLAG_ACHIEVEMENT(time),
      FLAG_ACHIEVEMENTANITIME(static_cast<float>(aniType)),
      FLAG_ACHIEVEMENTTEXTTYPE(txtType),
      FLAG_ISANIPLAY(aniCheck) {}

}  // namespace ChatPartyModel

using ChatPartyModel::CHATPARTY_MESSAGE;
using ChatPartyModel::CHATPARTY_NOTI;

ChatMsg::ChatMsg(const CHATPARTY_MESSAGE& record)
    : midx(record.FLAG_USER_MIDX),
      cidx(record.FLAG_MESSAGE_IDX),
      hide(record.FLAG_MESSAGE_HIDE),
      chatType(eChatType::ChatParty),
      grade(record.FLAG_CHAT_USER_PERMISSION),
      senderName(record.FLAG_SENDER_USER_NAME),
      timeStamp(record.FLAG_TIMESTAMP),
      memberPhoto(record.FLAG_USER_PHOTO) {}

// Notices carry no id, time or chat type, so cidx is empty, timeStamp 0 and chatType None.
ChatMsg::ChatMsg(const CHATPARTY_NOTI& record)
    : midx(record.FLAG_USER_MIDX), senderName(record.FLAG_USER_NAME), memberPhoto(record.FLAG_USER_PHOTO) {}

ChatMsgText::ChatMsgText(const CHATPARTY_MESSAGE& record, const QString& text)
    : ChatMsg(record), textMessage(GameInstance::Instance()->CheckBadWord(text)) {
    // msgType belongs to the base, so it cannot stand in the initialiser list and is set here.
    msgType = eMsgType::Text;
}

ChatMsgPicture::ChatMsgPicture(const CHATPARTY_MESSAGE& record, const QString& key) : ChatMsg(record), imageKey(key) {
    msgType = eMsgType::Picture;
}

ChatMsgEmoticon::ChatMsgEmoticon(const CHATPARTY_MESSAGE& record, int emoticon) : ChatMsg(record), emoData(emoticon) {
    msgType = eMsgType::Emoticon;
}

ChatMsgEmoticonWithText::ChatMsgEmoticonWithText(const CHATPARTY_MESSAGE& record, int emoticon, const QString& text)
    : ChatMsg(record), emoData(emoticon), textMessage(text) {
    msgType = eMsgType::EmoticonWithText;
}

ChatMsgURL::ChatMsgURL(const CHATPARTY_MESSAGE& record, const QString& text) : ChatMsg(record), textMessage(text) {
    msgType = eMsgType::URL;
}

ChatMsgEnterNotice::ChatMsgEnterNotice(const CHATPARTY_NOTI& record) : ChatMsg(record) { msgType = eMsgType::Enter; }

ChatMsgLeaveNotice::ChatMsgLeaveNotice(const CHATPARTY_NOTI& record) : ChatMsg(record) { msgType = eMsgType::Leave; }

ChatMsgAchievementPointNotice::ChatMsgAchievementPointNotice(const CHATPARTY_NOTI& record)
    : ChatMsg(record),
      AchievementTime(record.FLAG_ACHIEVEMENT),
      AchievementAniTime(record.FLAG_ACHIEVEMENTANITIME),
      AchievementTextType(record.FLAG_ACHIEVEMENTTEXTTYPE),
      isAniPlay(record.FLAG_ISANIPLAY) {
    msgType = eMsgType::Achievement;
}

// Later messages move up one place, and their stored index is stale until their rows are made
// again.
bool ChatMsgContainer::DeleteAt(int index) {
    if (index < 0 || index >= chatMsgList.size()) return false;
    chatMsgList.removeAt(index);
    return true;
}

// Not the same set as ChatMsg::IsNoti: this one takes in Permission, Ban and Mute but leaves out
// Achievement. A position outside the list gives false.
bool ChatMsgContainer::IsNotiMsg(int index) const {
    const ChatMsgPtr message = ContentAt(index);
    if (!message) return false;
    switch (message->msgType) {
    case eMsgType::Leave:
    case eMsgType::Enter:
    case eMsgType::Permission:
    case eMsgType::Ban:
    case eMsgType::Mute: return true;
    default: return false;
    }
}

int ChatMsgContainer::IndexOf(const QString& cidx) const {
    for (int i = 0; i < chatMsgList.size(); ++i)
        if (chatMsgList[i]->cidx == cidx) return i;
    return -1;
}

// Compares addresses, so it also finds notices, whose empty ids cannot tell them apart.
int ChatMsgContainer::IndexOf(const ChatMsg* message) const {
    for (int i = 0; i < chatMsgList.size(); ++i)
        if (chatMsgList[i].get() == message) return i;
    return -1;
}
