#pragma once

#include "fandom/leaderboard/LeaderboardInfo.h"
#include "fandom/leaderboard/NestedScrollManager.h"
#include "fandom/leaderboard/UIStarRanking.h"
#include "ui/UIBase.h"
#include "ui/UIInstance.h"
#include "ui/kit/RowModel.h"

class UILeaderBoardBase : public UIBase {
    Q_OBJECT
    QML_ANONYMOUS

public:
    eLeaderBoardType CurrentType() const { return MyCurrentType; }

private:
    eLeaderBoardType MyCurrentType = eLeaderBoardType::LeaderBoard;
};

// An event star in a list: the choice's list and the chart's event-star tab.
struct EventStarsContent {
    Q_GADGET
    Q_PROPERTY(int starIndex MEMBER starIndex)
    Q_PROPERTY(QString starName MEMBER starName)

public:
    int starIndex = 0;
    QString starName;
};

// The chart's list: three top slots and a row for each further entry.
class UIStarRankingList : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the chart")
    Q_PROPERTY(RowModel* starRankTop MEMBER starRankTop CONSTANT)
    Q_PROPERTY(RowModel* uIStarRankContents MEMBER uIStarRankContents CONSTANT)

public:
    using QObject::QObject;

    // Fills from scratch: as many rows as entries past the top three.
    void SetStarRankingInfo(const QList<LeaderboardInfo>& list);
    // Rewrites the slots and the rows there are in place; entries past them are left out, rows past the list blank.
    void UpdateStarRankingInfo(const QList<LeaderboardInfo>& list);

    VIEW_PROPERTY(bool, isEmpty){true};

    RowModel* const starRankTop = new RowModel(this);
    RowModel* const uIStarRankContents = new RowModel(this);
};

// The chart of the event: the top three and the rest, by gender; the event's stars and a search of all stars; a
// star's panel; the hall of fame. One at most is open, outside the popup stack.
class UILeaderBoard : public UILeaderBoardBase {
    Q_OBJECT
    QML_SCREEN
    Q_PROPERTY(UIStarRankingList* starRankingList MEMBER starRankingList CONSTANT)
    Q_PROPERTY(RowModel* eventContents MEMBER eventContents CONSTANT)
    Q_PROPERTY(RowModel* leaderboardSearchContents MEMBER leaderboardSearchContents CONSTANT)
    Q_PROPERTY(UIStarRanking* starRanking MEMBER starRanking CONSTANT)
    Q_PROPERTY(NestedScrollManager* pager MEMBER pager CONSTANT)

public:
    enum class StarTab { None = 0, EventStars = 1, AllStars = 2 };
    static constexpr int ChartRowPool = 7;

    void Init() override;
    void Release() override;

    Q_INVOKABLE void OnClickExit();
    Q_INVOKABLE void OnClickToggleStarGender();
    Q_INVOKABLE void OnClick_EventStarButton();
    Q_INVOKABLE void OnClick_StarButton();
    Q_INVOKABLE void SearchValueChange(const QString& text);
    Q_INVOKABLE void SwitchSearchWindow();
    Q_INVOKABLE void OnClick_BackButton();
    Q_INVOKABLE void OnClick_Crown();
    Q_INVOKABLE void OnClick_ToBeAnnounce();
    Q_INVOKABLE void OnClick_Star(const QString& name);
    Q_INVOKABLE void OnPageChanged(int page);
    // The chart-type buttons: 0 leans the bar left, 2 right.
    Q_INVOKABLE void OnClick_ChartTypeButton(int number);
    void SetSearchResult(const QStringList& names);
    // Shows the star panel, once a star's details are in.
    void ShowSearchResult();
    void SwitchStarRanking(bool open);
    void SetTimerCounting();
    void StopTimerCounting();
    void DoUpdateUI() { FillChart(); }
    StarTab CurrentTab() const { return static_cast<StarTab>(currentTab.value()); }

    VIEW_PROPERTY(int, starGender);
    VIEW_PROPERTY(int, currentTab);  // a StarTab
    VIEW_PROPERTY(bool, hasEventTab);
    VIEW_PROPERTY(bool, bOpenSearchWindow);
    VIEW_PROPERTY(bool, showsStarPanel);
    VIEW_PROPERTY(bool, showsCloseButton){true};  // not over the star panel, which has its back button
    VIEW_PROPERTY(int, page);                     // 0 the chart, 1 the star panel, 2 the star lists
    VIEW_PROPERTY(QString, searchText);
    VIEW_PROPERTY(bool, showsTimer);
    VIEW_PROPERTY(QString, timerText);
    VIEW_PROPERTY(bool, showsRows);       // from the frame after the opening one, which has enough to make
    VIEW_PROPERTY(QString, typeTrigger);  // "goLeft", "goRight", or empty between turns
    int chartType = 0;                    // the last one chosen

    UIStarRankingList* const starRankingList = new UIStarRankingList(this);
    RowModel* const eventContents = new RowModel(this);
    RowModel* const leaderboardSearchContents = new RowModel(this);
    UIStarRanking* const starRanking = new UIStarRanking(this);
    NestedScrollManager* const pager = new NestedScrollManager(this);

private:
    static constexpr int StarListsPage = 2;

    void FillChart();
    void FilterEventStars(const QString& text);
    void ChooseTab(StarTab tab);

    QPointer<class ToggleStarGender> toggleStarGender;
    QList<EventStarsContent> allEventStars;
    engine::RoutineHandle countdown;
    engine::RoutineHandle rowsLater;
};
