#pragma once

#include "engine/ViewProperty.h"
#include "engine/graphics/Surface.h"
#include "fandom/leaderboard/LeaderboardInfo.h"
#include "fandom/stars/ToggleStarGender.h"
#include "ui/kit/RowModel.h"

// The chart on the lobby's big screen: three top slots and twelve rows, rewritten in place, of a gender of its own.
class LobbyLeaderboard : public engine::Surface {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(RowModel* starRankTop MEMBER starRankTop CONSTANT)
    Q_PROPERTY(RowModel* uIStarRankContents MEMBER uIStarRankContents CONSTANT)
    Q_PROPERTY(ToggleStarGender* toggleStarGender MEMBER toggleStarGender CONSTANT)

public:
    static constexpr int TopSlots = 3;
    static constexpr int Rows = 12;

    LobbyLeaderboard();

    // Draws the list of the board's own gender; slots and rows past its end are hidden.
    void SetStarRankingInfo(const QMap<StarGender, QList<LeaderboardInfo>>& lists);
    Q_INVOKABLE void OnClickToggleStarGender();
    // A tap on a slot or a row asks for that star's details.
    Q_INVOKABLE void OnClick_Button(const QString& starName);
    void DoReleaseItems();

    VIEW_PROPERTY(int, starGender);  // a StarGender
    VIEW_PROPERTY(bool, bInit);
    VIEW_PROPERTY(bool, isEmpty){true};

    RowModel* const starRankTop = new RowModel(this);
    RowModel* const uIStarRankContents = new RowModel(this);
    // The board's male/female switch; its layout is part of the board's.
    ToggleStarGender* const toggleStarGender;

private:
    void Fill(const QList<LeaderboardInfo>& list);
    StarGender Gender() const { return static_cast<StarGender>(starGender.value()); }
};

// Fills slots and rows from a list, in place: entries 1 to 3 in the slots, the rest in the rows.
void FillStarRanks(const QList<LeaderboardInfo>& list, RowModel& tops, RowModel& rows);
