#include "fandom/leaderboard/LeaderBoardRankManager.h"

#include "app/analytics/Analytics.h"
#include "ui/popups/ComingSoon.h"

void LeaderBoardRankManager::OpenLeaderBoard() {
    SendAttributionEvent("LeaderboardOpened");
    TrackEvent("Quov Chart Opened");
    ShowComingSoon("The Quov Chart is coming soon!");
}
