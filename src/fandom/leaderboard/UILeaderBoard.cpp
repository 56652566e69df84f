/*
 * Runs the chart screen: the ranking by gender, the event's stars, a search of all stars and a
 * star's panel. Rankings come from the rank manager, whose chosen gender the screen shares. Event
 * stars are filtered locally from a list collected at opening, while a search of all stars goes to
 * the server and its names come back through SetSearchResult. The page number, the chosen tab and
 * the search window flag together decide what is shown and where the back button leads.
 */
#include "fandom/leaderboard/UILeaderBoard.h"

#include "app/Core.h"
#include "app/GameInstance.h"
#include "app/QuovaraEventManager.h"
#include "app/analytics/Analytics.h"
#include "engine/Clock.h"
#include "fandom/FandomProtocol.h"
#include "fandom/events/UIEventPopups.h"
#include "fandom/leaderboard/LeaderBoardRankManager.h"
#include "fandom/leaderboard/LobbyLeaderboard.h"
#include "fandom/stars/StarDatasManager.h"
#include "fandom/stars/ToggleStarGender.h"
#include "world/movement/PlayerController.h"

namespace {

void SetPlayerCanMove(bool canMove) {
    if (PlayerController* controller = GameInstance::Instance()->MyPlayerController) controller->bCanMove = canMove;
}

LeaderBoardRankManager& Ranks() { return *GameInstance::Instance()->leaderBoardRankManager; }

}  // namespace

void UILeaderBoard::Init() {
    // Holds the player still while the chart is open; Release lets them move again.
    SetPlayerCanMove(false);
    GameInstance::Instance()->CurrentLeaderboard = this;
    starGender = static_cast<int>(Ranks().starGender);
    toggleStarGender =
        UIBase::Create<ToggleStarGender>(this, "ToggleStarGender", View()->findChild<QQuickItem*>("toggleStarGender"));
    // The switch starts from the manager's gender, the same one that FillChart reads below, so the
    // two agree.
    toggleStarGender->Init(Ranks().starGender);
    connect(toggleStarGender, &ToggleStarGender::Tapped, this, &UILeaderBoard::OnClickToggleStarGender);
    FillChart();
    SendAttributionEvent("QC_All_Rank");
    if (GameInstance::Instance()->lobbyLeaderboardType == eEventStatus::ProcessingPoints)
        UIInstance::Instance()->ShowPopupUI<UIRevealedSoonPopup>(ePopupType::RevealedSoon);
    // The full list is kept apart from the shown one, so that each filter starts from all event
    // stars and not from the last result.
    for (const StarData& star : Core::System().StarDatasManager->GetEventStarDatas())
        allEventStars.append({static_cast<int>(star.Index), star.StarName});
    eventContents->Reset(allEventStars);
    // Read once at opening: an event that starts or ends while the screen is open does not add or
    // remove the tab.
    hasEventTab = QuovaraEventManager::Instance()->IsEventProgressing();
    currentTab = static_cast<int>(hasEventTab ? StarTab::EventStars : StarTab::AllStars);
    if (GameInstance::Instance()->lobbyLeaderboardType == eEventStatus::AfterEvent) SetTimerCounting();
    rowsLater = engine::StartRoutine(this, [this]() -> engine::Routine {
        co_await engine::NextFrame();
        showsRows = true;
    });
}

void UILeaderBoard::Release() {
    SetPlayerCanMove(true);
    // The countdown writes to this screen's properties each second, so it ends with the screen.
    countdown.Stop();
}

void UILeaderBoard::OnClickExit() { UIInstance::Instance()->HideLeaderBoardUI(eLeaderBoardType::LeaderBoard); }

void UIStarRankingList::SetStarRankingInfo(const QList<LeaderboardInfo>& list) {
    // The slots must exist before the rows are counted. With 15 entries and three slots there are
    // 12 rows; with two entries the difference is -1 and is raised to 0.
    if (starRankTop->Count() == 0) starRankTop->Reset(QList<StarRankRow>(LobbyLeaderboard::TopSlots));
    const qsizetype rows = std::max<qsizetype>(0, list.size() - starRankTop->Count());
    // The rows are made anew only when their number changes; otherwise they are rewritten in
    // place, and equal ones are not touched.
    if (uIStarRankContents->Count() != rows) uIStarRankContents->Reset(QList<StarRankRow>(rows));
    UpdateStarRankingInfo(list);
}

void UIStarRankingList::UpdateStarRankingInfo(const QList<LeaderboardInfo>& list) {
    // Needed when this is called before SetStarRankingInfo: with no slots, the filling would have
    // nowhere to put the first entries.
    if (starRankTop->Count() == 0) starRankTop->Reset(QList<StarRankRow>(LobbyLeaderboard::TopSlots));
    FillStarRanks(list, *starRankTop, *uIStarRankContents);
    isEmpty = list.isEmpty();
}

void UILeaderBoard::FillChart() { starRankingList->SetStarRankingInfo(Ranks().GetRankList()); }

void UILeaderBoard::OnClickToggleStarGender() {
    // The gender is changed in the manager, not just here, because GetRankList picks its list by
    // it and a chart opened later starts from it.
    Ranks().SwitchRankGender();
    starGender = static_cast<int>(Ranks().starGender);
    if (toggleStarGender) toggleStarGender->Switch(Ranks().starGender);
    FillChart();
}

void UILeaderBoard::ChooseTab(StarTab tab) {
    currentTab = static_cast<int>(tab);
    // Applies the text already typed to the new tab: event stars are filtered again, and all stars
    // are asked for from the server.
    SearchValueChange(searchText);
}

void UILeaderBoard::OnClick_EventStarButton() {
    if (hasEventTab) ChooseTab(StarTab::EventStars);
}

void UILeaderBoard::OnClick_StarButton() { ChooseTab(StarTab::AllStars); }

void UILeaderBoard::SearchValueChange(const QString& text) {
    searchText = text;
    switch (CurrentTab()) {
    case StarTab::AllStars:
        // An empty text clears the results at once and sends nothing. Otherwise the earlier names
        // stay until the answer arrives.
        if (text.isEmpty())
            leaderboardSearchContents->Reset(QStringList());
        else
            fandom::Send_PACKET_LEADER_BOARD_SEARCH(text);
        return;
    case StarTab::EventStars: return FilterEventStars(text);
    case StarTab::None: return;
    }
}

// Names that contain the text, in any case; those that begin with it first, each in the list's order.
void UILeaderBoard::FilterEventStars(const QString& text) {
    // Both sides are put in upper case. An empty text is contained in every name, so it brings the
    // whole list back.
    const QString word = text.toUpper();
    QList<EventStarsContent> shown;
    for (const EventStarsContent& star : allEventStars)
        if (star.starName.toUpper().contains(word)) shown.append(star);
    // The partition is stable, which keeps the list's order within both groups. For "an", the
    // names Dana, Anna, Andy become Anna, Andy, Dana.
    std::ranges::stable_partition(
        shown, [&](const EventStarsContent& star) { return star.starName.toUpper().startsWith(word); });
    eventContents->Reset(shown);
}

void UILeaderBoard::SetSearchResult(const QStringList& names) {
    // Cleared before the check, so an answer that arrives after the user has left the page or tab
    // also removes the older names.
    leaderboardSearchContents->Reset(QStringList());
    // The search bar is on the star-lists page, however that page was reached (the search button, its tab, a swipe).
    if (page != StarListsPage || CurrentTab() != StarTab::AllStars) return;
    leaderboardSearchContents->Reset(names);
}

void UILeaderBoard::SwitchSearchWindow() {
    leaderboardSearchContents->Reset(QStringList());
    // Without an event tab the current tab stays as it is.
    if (hasEventTab) currentTab = static_cast<int>(StarTab::EventStars);
    // The star panel is closed before the page changes, which also brings the close button back.
    SwitchStarRanking(false);
    bOpenSearchWindow = !bOpenSearchWindow;
    searchText = QString();
    FilterEventStars({});
    // The flag was flipped above, so this one method both opens the star lists and returns to the
    // chart.
    page = bOpenSearchWindow ? 2 : 0;
    FillChart();
}

void UILeaderBoard::OnClick_Star(const QString& name) { fandom::Send_PACKET_STAR_INFO(name); }

void UILeaderBoard::ShowSearchResult() {
    SwitchStarRanking(true);
    page = 1;
}

void UILeaderBoard::OnClick_BackButton() {
    SwitchStarRanking(false);
    // The panel can be reached from the chart or from the star lists; the flag tells which of them
    // to go back to.
    page = bOpenSearchWindow ? 2 : 0;
    FillChart();
}

void UILeaderBoard::OnPageChanged(int shown) {
    // Swiping back to the chart puts the star away.
    if (shown == 0 && page != 0) SwitchStarRanking(false);
    page = shown;
}

void UILeaderBoard::OnClick_ChartTypeButton(int number) {
    // Emptied first, so that pressing the same button twice still passes through a change. Button
    // 1 leaves it empty.
    typeTrigger = QString();
    if (number == 0) typeTrigger = "goLeft";
    if (number == 2) typeTrigger = "goRight";
    chartType = number;
}

void UILeaderBoard::SwitchStarRanking(bool open) {
    // The panel and the close button are switched together, so that just one of them is shown.
    starRanking->SetShown(open);
    showsStarPanel = open;
    showsCloseButton = !open;
}

void UILeaderBoard::OnClick_Crown() { fandom::OpenHallOfFameSeasons(); }

void UILeaderBoard::OnClick_ToBeAnnounce() { fandom::Toast("To be announced later"); }

void UILeaderBoard::SetTimerCounting() {
    showsTimer = true;
    countdown = engine::StartRoutine(this, [this]() -> engine::Routine {
        for (;;) {
            // Only the minutes and seconds of the local time count: at 14:20:15 the text is
            // "39:44".
            const QTime now = engine::Clock::Get().UtcNow().toLocalTime().time();
            timerText =
                QString("%1:%2").arg(59 - now.minute(), 2, 10, QChar('0')).arg(59 - now.second(), 2, 10, QChar('0'));
            // At 59:59 the text has just become "00:00" and the countdown ends. It also ends when
            // the board's status is no longer AfterEvent, checked once a second.
            const bool isHour = now.minute() == 59 && now.second() == 59;
            if (isHour || GameInstance::Instance()->lobbyLeaderboardType != eEventStatus::AfterEvent) break;
            co_await engine::RealSeconds(1);
        }
        // Both ways out of the loop lead here and hide the timer.
        StopTimerCounting();
    });
}

void UILeaderBoard::StopTimerCounting() { showsTimer = false; }

#include "moc_UILeaderBoard.cpp"
