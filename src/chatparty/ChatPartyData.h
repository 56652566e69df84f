#pragma once

#include <QList>
#include <QString>

#include "protocol/Object.h"

// The chat party that the user entered, from the accepted enter or create reply.
struct ChattingInfo {
    ChattingInfo() = default;
    explicit ChattingInfo(const protocol::Object& reply);

    int TalkerCnt = 0;
    int TalkerMax = 0;
    int UserMax = 0;
    qint64 Ambassador = 0;
    QString StarName;
    QString FandomName;
    QString ChatTitle;
    QString ChatID;  // empty outside a chat party
    QString Infomation;
    QString ChatRule;
    QString OwnerName;
};

// Who is in the chat party, in the server's order.
struct ChattingUserListInfo {
    struct ChattingUserInfo {
        static ChattingUserInfo Parse(const protocol::Object& row);
        qint64 midx = 0;
        QString name;
        QString photo;
        int permission = 4;  // Owner 0, CoCreator 1, Moder 2, Talker 3, Viewer 4
    };

    static ChattingUserListInfo Parse(const QList<protocol::Object>& rows);
    const ChattingUserInfo* GetUserInfo(qint64 midx) const;

    QList<ChattingUserInfo> chatUserInfoMap;
};

// The photos sent in the open chat, oldest first.
struct ChatPartyPhotoInfo {
    struct PhotoInfo {
        QString photoURL;
        QString userName;
        QString messageID;
        qint64 midx = 0;
        qint64 timeStamp = 0;
    };

    void Parse(const protocol::Object& data);
    void Add(PhotoInfo photo) { photoInfos.append(std::move(photo)); }
    void ClearList() { photoInfos.clear(); }
    const PhotoInfo* GetPhotoInfo(const QString& messageID) const;
    int GetIndexFromMessageID(const QString& messageID) const;

    QList<PhotoInfo> photoInfos;
};
