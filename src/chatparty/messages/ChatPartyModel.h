#pragma once

#include <QString>

#include "net/Parser.h"
#include "protocol/Object.h"

namespace ChatPartyModel {

// One message as the server pushes it. The body is a JSON text.
struct CHATPARTY_MESSAGE : IParseInputData, IParseOutputData {
    CHATPARTY_MESSAGE() = default;
    explicit CHATPARTY_MESSAGE(const protocol::Object& data);

    qint64 FLAG_USER_MIDX = 0;
    QString FLAG_MESSAGE_IDX;
    quint8 FLAG_MESSAGE_HIDE = 0;
    int FLAG_CHAT_USER_PERMISSION = 0;
    QString FLAG_SENDER_USER_NAME;
    qint64 FLAG_TIMESTAMP = 0;
    QString FLAG_USER_PHOTO;  // made from the member index
    QString FLAG_CHAT_MESSAGE;
};

// A user came or went, or the party reached a mark.
struct CHATPARTY_NOTI : IParseInputData {
    explicit CHATPARTY_NOTI(const protocol::Object& data);
    CHATPARTY_NOTI(qint64 time, int txtType, int aniType, bool aniCheck);

    qint64 FLAG_USER_MIDX = 0;
    QString FLAG_USER_NAME;
    QString FLAG_USER_PHOTO;
    qint64 FLAG_ACHIEVEMENT = 0;
    float FLAG_ACHIEVEMENTANITIME = 0;
    int FLAG_ACHIEVEMENTTEXTTYPE = 0;
    bool FLAG_ISANIPLAY = false;
};

}  // namespace ChatPartyModel
