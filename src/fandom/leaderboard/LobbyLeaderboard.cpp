/*
 * Fills the lobby's board, whose slots and rows are made once, blank, and then only rewritten.
 * Lists come from the manager's refresh, or from its last reading when the board's own gender
 * switch is tapped. The filling itself is a free function that the chart screen uses too.
 */
#include "fandom/leaderboard/LobbyLeaderboard.h"

#include "app/GameInstance.h"
#include "app/ResInstance.h"
#include "fandom/FandomProtocol.h"
#include "fandom/leaderboard/LeaderBoardRankManager.h"

namespace {

// A row that shows the same again is left alone, so that its picture is not drawn anew.
void Rewrite(RowModel& rows, int position, const StarRankRow& row) {
    // The comparison covers every field of the row, so a changed score alone is enough to set it
    // again.
    if (rows.At<StarRankRow>(position) != row) rows.Set(position, row);
}

}  // namespace

void FillStarRanks(const QList<LeaderboardInfo>& list, RowModel& tops, RowModel& rows) {
    for (int slot = 0; slot < tops.Count(); ++slot)
        Rewrite(tops, slot, slot < list.size() ? StarRankRow::Of(list[slot]) : StarRankRow());
    for (int row = 0; row < rows.Count(); ++row) {
        // Rows go on where the slots end: with three slots, row 0 shows list[3] and row 11 shows
        // list[14].
        const int entry = row + tops.Count();
        Rewrite(rows, row, entry < list.size() ? StarRankRow::Of(list[entry]) : StarRankRow());
    }
}

LobbyLeaderboard::LobbyLeaderboard() : toggleStarGender(engine::MakeGuarded<ToggleStarGender>(this)) {
    toggleStarGender->Init(Gender());
    connect(toggleStarGender, &ToggleStarGender::Tapped, this, &LobbyLeaderboard::OnClickToggleStarGender);
    // The blank rows must exist before the first filling, which goes by the models' counts and
    // adds none.
    starRankTop->Reset(QList<StarRankRow>(TopSlots));
    uIStarRankContents->Reset(QList<StarRankRow>(Rows));
    // The chart screen that the board leads to is read ahead, so that its first opening is quick.
    ResInstance::Instance()->PreLoadObject("UILeaderBoard");
}

void LobbyLeaderboard::OnClick_Button(const QString& starName) {
    if (!starName.isEmpty()) fandom::Send_PACKET_STAR_INFO(starName);
}

void LobbyLeaderboard::SetStarRankingInfo(const QMap<StarGender, QList<LeaderboardInfo>>& lists) {
    Fill(lists.value(Gender()));
}

void LobbyLeaderboard::Fill(const QList<LeaderboardInfo>& list) {
    FillStarRanks(list, *starRankTop, *uIStarRankContents);
    isEmpty = list.isEmpty();
    bInit = true;
}

void LobbyLeaderboard::OnClickToggleStarGender() {
    starGender = Gender() == StarGender::Male ? 1 : 0;
    toggleStarGender->Switch(Gender());
    // Redraws from the lists already read, so the switch need not wait for the next refresh.
    Fill(GameInstance::Instance()->leaderBoardRankManager->GetRankListWithStarGender(Gender()));
}

// An empty list turns every slot and row blank; the models keep their size and can be filled
// again.
void LobbyLeaderboard::DoReleaseItems() { FillStarRanks({}, *starRankTop, *uIStarRankContents); }

#include "moc_LobbyLeaderboard.cpp"
