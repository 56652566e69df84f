/*
 * Turns the chart's protocol objects into records, and records into the texts that a slot or row
 * shows. A record holds plain numbers; the event's state and the star's picture are looked up only
 * when a row is made, so one record can give different rows during and after the event.
 */
#include "fandom/leaderboard/LeaderboardInfo.h"

#include "app/Core.h"
#include "app/QuovaraEventManager.h"
#include "protocol/Keys.h"
#include "protocol/Object.h"

LeaderboardInfo::LeaderboardInfo(const protocol::Object& element, StarGender gender)
    : starName(element.GetText(Flag::FLAG_STAR_NAME)),
      starRank(element.GetLong(Flag::FLAG_STAR_RANK)),
      starScore(element.GetLong(Flag::FLAG_STAR_SCORE)),
      starPhoto(element.GetText(Flag::FLAG_STAR_PHOTO)),
      fandomName(element.GetText(Flag::FLAG_FANDOM_NAME)),
      neededScore(element.GetLong(Flag::FLAG_STAR_POINT_NEEDED)),
      gender(gender) {}

// A gender of 1 is female and any other number male.
LeaderboardInfo::LeaderboardInfo(const protocol::Object& element)
    : LeaderboardInfo(element, element.GetInt(Flag::FLAG_STAR_GENDER) == 1 ? StarGender::Female : StarGender::Male) {}

void LeaderboardInfoList::Parse(const QList<protocol::Object>& array) {
    LeaderboardInfos.clear();
    for (const protocol::Object& element : array) {
        try {
            LeaderboardInfos.append(LeaderboardInfo(element));
        } catch (const std::exception& error) {
            Logger::Log(QString("A chart entry is skipped: ") + error.what(), LogLevel::WARN);
        }
    }
}

StarRankRow StarRankRow::Of(const LeaderboardInfo& info) {
    const bool isProgressing = QuovaraEventManager::Instance()->IsEventProgressing();
    const QLocale locale;
    // A star that the table does not know gives null and so index 0.
    const StarData* star = Core::System().StarDatasManager->GetStarData(info.starName);
    // The rank is written plainly, the scores with the locale's digit grouping: 12345 becomes
    // "12,345" in US English. Outside a running event both scores are a dash.
    return {.shown = true,
            .starIndex = star ? static_cast<int>(star->Index) : 0,
            .starName = info.starName,
            .fandomName = info.fandomName,
            .ranking = QString::number(info.starRank),
            .score = isProgressing ? locale.toString(info.starScore) : "-",
            .toFirstPlaceScore = isProgressing ? locale.toString(info.neededScore) : "-"};
}
