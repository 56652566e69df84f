/*
 * Parses the server's room lists into plain structures that portals, popups and tables look up by
 * index. The lobby's party rooms keep the order of the reply, its chat rooms are filed under an
 * index that each row carries, and the chat rooms for the tables under their position. Parsing the
 * lobby's lists replaces the former content as a whole.
 */
#include "world/directory/RoomLists.h"

#include "protocol/Keys.h"

using namespace Flag;
using protocol::Object;

void LobbyPartyRoomList::Parse(const Object& reply) {
    QList<PartyRoomInfo> rows;
    for (const Object& row : reply.GetObjectArray(FLAG_LIST))
        rows.append({
            .partyRoomType = ePartyRoomType{row.GetInt(FLAG_ACTIVE_TYPE)},
            .rank = row.GetInt(FLAG_RANK),
            .userCount = row.GetInt(FLAG_COUNT),
            .starName = row.GetText(FLAG_STAR_NAME),
            .fandomName = row.GetText(FLAG_FANDOM_NAME),
            .roomInfo = row.GetText(FLAG_CHAT_INFOMATION),
            .ambassadorName = row.GetText(FLAG_USER_NAME),
            .grade = row.GetText(FLAG_GRADE),
            .starIndex = row.GetInt(FLAG_STAR_INDEX),
        });
    partyRoomInfos = rows;
}

// The pointer leads into the list itself, so it must not be kept past the next Parse. With three
// rows, 2 is the last valid index, and -1 and 3 give null.
const LobbyPartyRoomList::PartyRoomInfo* LobbyPartyRoomList::RowAt(int index) const {
    return index >= 0 && index < partyRoomInfos.size() ? &partyRoomInfos[index] : nullptr;
}

void ChatRoomList::Parse(const Object& push) {
    // insert replaces only a row with the same index, so without this, rooms missing from the new
    // push would stay listed.
    chatRoomInfos.clear();
    for (const Object& row : push.GetObjectArray(FLAG_LIST)) {
        // The room's index travels under FLAG_COUNT, the key that holds a user count in the party
        // room list.
        const ChatRoomInfo room{
            .index = row.GetInt(FLAG_COUNT),
            .talkerCnt = row.GetInt(FLAG_CHAT_TALKER_CNT),
            .talkerMax = row.GetInt(FLAG_CHAT_TALKER_MAX),
            .chatID = row.GetText(FLAG_UID),
            .starName = row.GetText(FLAG_STAR_NAME),
            .fandomName = row.GetText(FLAG_FANDOM_NAME),
            .chatTitle = row.GetText(FLAG_CHAT_TITLE),
            .ownerName = row.GetText(FLAG_USER_NAME),
        };
        chatRoomInfos.insert(room.index, room);
    }
}

// remainTime is not read from the row and keeps its default of 0.
ChattingListInfo::ChattingInfo ChattingListInfo::ChattingInfo::Parse(const Object& row) {
    return {
        .ChatID = row.GetText(FLAG_UID),
        .status = row.GetInt(FLAG_CHAT_STATUS),
        .Owner = row.GetLong(FLAG_CHAT_OWNER),
        .Talker = row.GetInt(FLAG_CHAT_TALKER_CNT),
        .maxTalker = row.GetInt(FLAG_CHAT_TALKER_MAX),
        .maxUser = row.GetInt(FLAG_CHAT_USER_MAX),
        .fandomName = row.GetText(FLAG_FANDOM_NAME),
        .starName = row.GetText(FLAG_STAR_NAME),
        .title = row.GetText(FLAG_CHAT_TITLE),
    };
}

ChattingListInfo ChattingListInfo::Parse(const QList<Object>& rows) {
    ChattingListInfo list;
    for (int index = 0; index < rows.size(); ++index) list.Add(index, ChattingInfo::Parse(rows[index]));
    return list;
}
