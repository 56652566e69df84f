/*
 * Turns protocol objects into the chat party's plain records: the party itself, its users and its
 * photos. Lookups scan the lists from the front and answer null or -1 when nothing matches. The
 * pointers they return lead into the lists, so they last only until the list changes.
 */
#include "chatparty/ChatPartyData.h"

#include "chatparty/messages/ChatPartyParser.h"
#include "media/PictureAddress.h"
#include "protocol/Keys.h"

ChattingInfo::ChattingInfo(const protocol::Object& reply)
    : TalkerCnt(reply.GetInt(Flag::FLAG_CHAT_TALKER_CNT)),
      TalkerMax(reply.GetInt(Flag::FLAG_CHAT_TALKER_MAX)),
      UserMax(reply.GetInt(Flag::FLAG_CHAT_USER_MAX)),
      Ambassador(reply.GetLong(Flag::FLAG_AMBASSADOR)),
      StarName(reply.GetText(Flag::FLAG_STAR_NAME)),
      FandomName(reply.GetText(Flag::FLAG_FANDOM_NAME)),
      ChatTitle(reply.GetText(Flag::FLAG_CHAT_TITLE)),
      ChatID(reply.GetText(Flag::FLAG_UID)),
      Infomation(reply.GetText(Flag::FLAG_CHAT_INFOMATION)),
      ChatRule(reply.GetText(Flag::FLAG_CHAT_RULES)),
      OwnerName(reply.GetText(Flag::FLAG_USER_NAME)) {}

ChattingUserListInfo::ChattingUserInfo ChattingUserListInfo::ChattingUserInfo::Parse(const protocol::Object& row) {
    const qint64 midx = row.GetLong(Flag::FLAG_USER_MIDX);
    // The photo link is derived from midx, not read from the row.
    return {midx, row.GetText(Flag::FLAG_USER_NAME), PictureAddress::GetUserProfileImageLink(midx),
            row.GetInt(Flag::FLAG_CHAT_USER_PERMISSION)};
}

ChattingUserListInfo ChattingUserListInfo::Parse(const QList<protocol::Object>& rows) {
    ChattingUserListInfo list;
    for (const protocol::Object& row : rows) list.chatUserInfoMap.append(ChattingUserInfo::Parse(row));
    return list;
}

const ChattingUserListInfo::ChattingUserInfo* ChattingUserListInfo::GetUserInfo(qint64 midx) const {
    for (const ChattingUserInfo& user : chatUserInfoMap)
        if (user.midx == midx) return &user;
    return nullptr;
}

void ChatPartyPhotoInfo::Parse(const protocol::Object& data) {
    // Emptied first, so a new reply replaces the photos, while Add can append later ones.
    ClearList();
    for (const protocol::Object& row : data.GetObjectArray(Flag::FLAG_PHOTOINFO_LIST)) {
        const QString url = row.GetText(Flag::FLAG_PHOTO_URL);
        // A skipped row leaves no gap, so indexes count the kept photos: if the second of three
        // rows is refused, the third gets index 1.
        if (!ChatPartyParser::IsPictureKey(url)) continue;  // the store's own keys only
        // The values follow the field order of PhotoInfo; swapping two texts or the two numbers
        // would still compile.
        Add({url, row.GetText(Flag::FLAG_USER_NAME), row.GetText(Flag::FLAG_MESSAGE_IDX),
             row.GetLong(Flag::FLAG_USER_MIDX), row.GetLong(Flag::FLAG_TIMESTAMP)});
    }
}

const ChatPartyPhotoInfo::PhotoInfo* ChatPartyPhotoInfo::GetPhotoInfo(const QString& messageID) const {
    const int index = GetIndexFromMessageID(messageID);
    return index < 0 ? nullptr : &photoInfos[index];
}

int ChatPartyPhotoInfo::GetIndexFromMessageID(const QString& messageID) const {
    for (int i = 0; i < photoInfos.size(); ++i)
        if (photoInfos[i].messageID == messageID) return i;
    return -1;
}
