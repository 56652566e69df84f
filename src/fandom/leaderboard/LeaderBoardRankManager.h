#pragma once

namespace LeaderBoardRankManager {

// The leaderboard is yet to come; this tells the user so.
void OpenLeaderBoard();

}  // namespace LeaderBoardRankManager
