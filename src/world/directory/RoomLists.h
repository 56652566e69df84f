#pragma once

#include <QMap>

#include "protocol/Object.h"

enum class ePartyRoomType { ChatAndStreamingParty = 1, StreamingParty = 2, ChatParty = 3, None = 4 };

// The party rooms of the lobby's portals: row i is portal i's.
struct LobbyPartyRoomList {
    struct PartyRoomInfo {
        ePartyRoomType partyRoomType = ePartyRoomType::None;
        int rank = 0;
        int userCount = 0;
        QString starName;  // also the room's name
        QString fandomName;
        QString roomInfo;  // markup
        QString ambassadorName;
        QString grade;
        int starIndex = 0;
    };

    void Parse(const protocol::Object& reply);
    // Null when the list has no such row.
    const PartyRoomInfo* RowAt(int index) const;

    QList<PartyRoomInfo> partyRoomInfos;
};

// The lobby's chat rooms. Of two rows with one index the later is kept.
struct ChatRoomList {
    struct ChatRoomInfo {
        int index = 0;
        int talkerCnt = 0;
        int talkerMax = 0;
        QString chatID;
        QString starName;
        QString fandomName;
        QString chatTitle;
        QString ownerName;
    };

    void Parse(const protocol::Object& push);

    QMap<int, ChatRoomInfo> chatRoomInfos;
};

// The chat rooms that can be seated at the cafe's tables.
struct ChattingListInfo {
    struct ChattingInfo {
        static ChattingInfo Parse(const protocol::Object& row);

        QString ChatID;
        int status = 0;
        qint64 Owner = 0;
        int Talker = 0;
        int maxTalker = 0;
        int maxUser = 0;
        QString fandomName;
        QString starName;
        QString title;
        qint64 remainTime = 0;  // milliseconds
    };

    // Files each row under its position.
    static ChattingListInfo Parse(const QList<protocol::Object>& rows);

    void Add(int index, const ChattingInfo& info) { ChatInfoMap.insert(index, info); }
    bool ContainIndex(int index) const { return ChatInfoMap.contains(index); }
    const ChattingInfo* GetInfo(int index) const { return ContainIndex(index) ? &*ChatInfoMap.find(index) : nullptr; }

    QMap<int, ChattingInfo> ChatInfoMap;
};
