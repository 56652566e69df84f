/*
 * Keeps the lobby's chart current. A repeating event runs a handler at once and then at intervals;
 * the manager's handler rereads both star lists from the lobby room's variables and hands them to
 * the board on the lobby canvas. The lists live here by gender, and the chart screen and the
 * board's gender switch read them between refreshes without asking the server.
 */
#include "fandom/leaderboard/LeaderBoardRankManager.h"

#include "app/GameInstance.h"
#include "app/analytics/Analytics.h"
#include "fandom/leaderboard/LobbyLeaderboard.h"
#include "fandom/leaderboard/UILeaderBoard.h"
#include "net/ServerInstance.h"
#include "ui/UIInstance.h"
#include "world/lobby/LobbyWorldCanvas.h"

namespace {

constexpr char LobbyRoomName[] = "Lobby";

// The elements that are objects with keys of the right types; the rest are logged. Only the first few are shown.
void ReadBoard(const protocol::Value& variable, StarGender gender, LeaderBoardRankManager& manager) {
    // Counts the entries that could be read, not the elements seen. Of 16 elements whose third one
    // throws, the other 15 are still kept.
    constexpr qsizetype Kept = 15;
    const QList<protocol::Object>* elements = variable.If<QList<protocol::Object>>();
    if (!elements) return Logger::Log("A chart variable is not an array of objects", LogLevel::WARN);
    int kept = 0;
    for (const protocol::Object& element : *elements) {
        if (kept == Kept) break;
        try {
            manager.AddRankInfo(gender, LeaderboardInfo(element, gender));
            ++kept;
        } catch (const std::exception& error) {
            Logger::Log(QString("A chart entry is skipped: ") + error.what(), LogLevel::WARN);
        }
    }
}

}  // namespace

void RequestLeaderBoardRankEvent::RequestEvent(std::function<void()> handler, double seconds) {
    _eventInvokeHandler = std::move(handler);
    _isLoop = true;
    const auto turn = [this] {
        if (GameInstance* game = GameInstance::Instance())
            game->leaderBoardRankManager->RequestLeaderBoardRank(_eventInvokeHandler);
    };
    // The first turn runs before any wait. The handler is already stored by then, since the turn
    // reads it from the member.
    turn();
    // _isLoop is true again by now, so the flag alone would not end an earlier loop that is still
    // in its wait.
    routine.Stop();
    routine = engine::StartRoutine(engine::Persistent(), [this, turn, seconds]() -> engine::Routine {
        while (_isLoop) {
            co_await engine::Seconds(seconds);
            // StopEvent only clears the flag and does not wake the routine, so a stop during the
            // wait is noticed here and the handler is not run once more.
            if (_isLoop) turn();
        }
    });
}

void RequestLeaderBoardRankEvent::StopEvent() { _isLoop = false; }

void LeaderBoardRankManager::RequestLeaderBoardRankEvent() {
    _event.RequestEvent([this] { DoUpdateLobbyLeaderBoardRank(); }, RefreshSeconds);
}

void LeaderBoardRankManager::OpenLeaderBoard() {
    SendAttributionEvent("LeaderboardOpened");
    TrackEvent("Quov Chart Opened");
    UIInstance::Instance()->ShowLeaderBoardUI<UILeaderBoard>(eLeaderBoardType::LeaderBoard);
}

bool LeaderBoardRankManager::GetTopRankedUsersInfo() {
    const platform::RoomPtr room = ServerInstance::Instance()->LastJoinedRoom();
    return room && ReadRankLists(*room);
}

bool LeaderBoardRankManager::ReadRankLists(const platform::Room& room) {
    // A party room's canvas refreshes too, before its join: the lists it would empty are the chart's last reading.
    if (room.name != LobbyRoomName) return false;
    ClearRankInfo();
    const protocol::Value& male = room.variables.Get("Top15MaleLeaderBoard");
    const protocol::Value& female = room.variables.Get("Top15FemaleLeaderBoard");
    if (male.IsNull() || female.IsNull()) return false;
    ReadBoard(male, StarGender::Male, *this);
    ReadBoard(female, StarGender::Female, *this);
    return true;
}

void LeaderBoardRankManager::DoUpdateLobbyLeaderBoardRank() {
    LobbyWorldCanvas* canvas = GameInstance::Instance()->lobbyWorldCanvas;
    if (!canvas) return;
    // After a failed reading the board is not redrawn and keeps the rows it had, even if the lists
    // here are now empty.
    if (!GetTopRankedUsersInfo()) return;
    if (auto* board = qobject_cast<LobbyLeaderboard*>(canvas->lobbyLeaderboard)) board->SetStarRankingInfo(_rankList);
}

void LeaderBoardRankManager::ClearRankInfo() {
    // Empties the lists but keeps both keys: the getters dereference what constFind gives without
    // a check, so a missing gender would be undefined behaviour.
    for (QList<LeaderboardInfo>& list : _rankList) list.clear();
}

void LeaderBoardRankManager::SwitchRankGender() {
    starGender = starGender == StarGender::Male ? StarGender::Female : StarGender::Male;
}
