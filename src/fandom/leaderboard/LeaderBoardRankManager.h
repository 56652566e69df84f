#pragma once

#include <QMap>
#include <functional>

#include "engine/Routine.h"
#include "fandom/leaderboard/LeaderboardInfo.h"
#include "platform/gameclient/Entities.h"

// Runs an action now and then every so many seconds, until stopped. Starting again restarts it.
class RequestLeaderBoardRankEvent {
public:
    void RequestEvent(std::function<void()> handler, double seconds);
    void StopEvent();
    bool IsLooping() const { return _isLoop; }

private:
    bool _isLoop = false;
    std::function<void()> _eventInvokeHandler;
    engine::RoutineHandle routine;
};

// The chart of the event, read from the lobby's variables, and the refresh of the lobby's board. Kept by the game
// instance for the run.
class LeaderBoardRankManager {
public:
    static constexpr double RefreshSeconds = 5;

    void RequestLeaderBoardRankEvent();
    void StopRequestLeaderBoardRankEvent() { _event.StopEvent(); }
    void DoStopRequestLeaderBoardRankEvent() { _event.StopEvent(); }

    // Opens the chart screen.
    static void OpenLeaderBoard();
    void RequestLeaderBoardRank(const std::function<void()>& action) { action(); }

    // Rebuilds both lists from the lobby's variables. False, with both lists empty, when either is missing, or when
    // the last room joined is not the lobby (whose lists then stay).
    bool GetTopRankedUsersInfo();
    // The same from a given room.
    bool ReadRankLists(const platform::Room& room);
    void DoUpdateLobbyLeaderBoardRank();

    void ClearRankInfo();
    void AddRankInfo(StarGender gender, const LeaderboardInfo& info) { _rankList[gender].append(info); }
    const QMap<StarGender, QList<LeaderboardInfo>>& GetAllRankLists() const { return _rankList; }
    const QList<LeaderboardInfo>& GetRankList() const { return *_rankList.constFind(starGender); }
    const QList<LeaderboardInfo>& GetRankListWithStarGender(StarGender gender) const {
        return *_rankList.constFind(gender);
    }
    void SwitchRankGender();
    void SetStarGender(StarGender gender) { starGender = gender; }
    void SetDefaultRankGender() { starGender = StarGender::Male; }

    StarGender starGender = StarGender::Male;
    ::RequestLeaderBoardRankEvent& Event() { return _event; }

private:
    QMap<StarGender, QList<LeaderboardInfo>> _rankList{{StarGender::Male, {}}, {StarGender::Female, {}}};
    ::RequestLeaderBoardRankEvent _event;
};
