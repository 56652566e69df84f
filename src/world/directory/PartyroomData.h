/*
 * Holds the rows and pages that pass from the directory's replies to its popup. Parse builds a
 * page, and the view reads each row through the gadget's properties, some of which are worked out
 * from starType and activeType on each read.
 */
#pragma once

#include <QObject>

#include "protocol/Object.h"

namespace PartyroomData {

// Parse casts the server's numbers straight to these two enums, so the values must stay as the
// server sends them.
enum class eStarType { EventStar = 1, UltimateStar = 2, RecommendedStar = 3 };
enum class eRoomStatus { AllLive = 1, StreamingLive = 2, ChatLive = 3, NoneLive = 4, Default = 5 };

// One row of the directory.
struct PartyroomInfo {
    Q_GADGET
    Q_PROPERTY(QString title READ Title)
    Q_PROPERTY(bool isSpecial READ IsSpecial)
    Q_PROPERTY(bool isChatLive READ IsChatLive)
    Q_PROPERTY(bool isStreamingLive READ IsStreamingLive)
    Q_PROPERTY(QString starName MEMBER starName)
    Q_PROPERTY(QString fandomName MEMBER fandomName)
    Q_PROPERTY(QString grade MEMBER grade)
    Q_PROPERTY(int count MEMBER count)
    Q_PROPERTY(int starIndex MEMBER starIndex)
    Q_PROPERTY(bool needToSelectEventStar MEMBER needToSelectEventStar)

public:
    QString Title() const;
    // An exclusion, so the placeholder row, whose type stays EventStar, is special too.
    bool IsSpecial() const { return starType != eStarType::RecommendedStar; }
    // AllLive counts for both kinds: 1 makes this and IsStreamingLive true, 3 only this one, 4 and
    // 5 neither.
    bool IsChatLive() const { return activeType == eRoomStatus::AllLive || activeType == eRoomStatus::ChatLive; }
    bool IsStreamingLive() const {
        return activeType == eRoomStatus::AllLive || activeType == eRoomStatus::StreamingLive;
    }

    eStarType starType = eStarType::EventStar;
    eRoomStatus activeType = eRoomStatus::Default;
    QString starName;  // also the room's name
    QString fandomName;
    QString starPhotoURL;
    QString grade;
    int count = 0;
    bool needToSelectEventStar = false;  // the placeholder that opens the event-star choice
    int starIndex = 0;
};

// One page of the directory.
struct PartyroomInfoContainer {
    static PartyroomInfoContainer Parse(const protocol::Object& reply);

    bool canLoadMore = false;
    QList<PartyroomInfo> PartyroomList;
};

}  // namespace PartyroomData
