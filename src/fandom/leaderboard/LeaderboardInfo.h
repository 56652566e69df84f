#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

#include "fandom/stars/StarDatasManager.h"

namespace protocol {
class Object;
}

// The chart's stars, as the lobby's variables give them.
class LeaderboardInfoList {
public:
    struct LeaderboardInfo {
        LeaderboardInfo() = default;
        // Throws for a key of another type.
        LeaderboardInfo(const protocol::Object& element, StarGender gender);
        // The same keys and FLAG_STAR_GENDER.
        explicit LeaderboardInfo(const protocol::Object& element);

        QString starName;
        qint64 starRank = 0;
        qint64 starScore = 0;
        QString starPhoto;  // kept, never shown
        QString fandomName;
        qint64 neededScore = 0;
        StarGender gender = StarGender::Male;
    };

    // One record for each object of the array; others are skipped and logged.
    void Parse(const QList<protocol::Object>& array);

    QList<LeaderboardInfo> LeaderboardInfos;
};

using LeaderboardInfo = LeaderboardInfoList::LeaderboardInfo;

// One star as a chart slot or row shows it.
struct StarRankRow {
    Q_GADGET
    Q_PROPERTY(bool shown MEMBER shown)
    Q_PROPERTY(int starIndex MEMBER starIndex)
    Q_PROPERTY(QString starName MEMBER starName)
    Q_PROPERTY(QString fandomName MEMBER fandomName)
    Q_PROPERTY(QString ranking MEMBER ranking)
    Q_PROPERTY(QString score MEMBER score)
    Q_PROPERTY(QString toFirstPlaceScore MEMBER toFirstPlaceScore)

public:
    // A slot (UIStarRankTop.Init) or a row (UIStarRankContent.Init) of that star.
    static StarRankRow Of(const LeaderboardInfo& info);
    bool operator==(const StarRankRow&) const = default;

    bool shown = false;
    int starIndex = 0;  // 0 keeps the default picture: only event stars have theirs here
    QString starName;
    QString fandomName;
    QString ranking;
    QString score;
    QString toFirstPlaceScore;
};
