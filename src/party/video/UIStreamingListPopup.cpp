/*
 * Loads a room's videos page by page, shows them as rows and turns taps into requests to the
 * server. LoadMoreDataList asks for a page, LoadContents merges the answer into
 * streamingContentData and raises a flag, and the next OnFixedStep rebuilds the rows from that
 * list. LoadingStatus ties these together: it tells whether an answer replaces or extends the
 * list, and keeps a drag from asking again while one is awaited. Row actions travel by the entry's
 * index, not its position, because positions shift when pages arrive.
 */
#include "party/video/UIStreamingListPopup.h"

#include <QPointer>

#include "app/GameInstance.h"
#include "party/PartyProtocol.h"
#include "party/PartyroomManager.h"
#include "party/video/StreamingPopups.h"
#include "platform/VideoSite.h"
#include "ui/UIInstance.h"
#include "ui/popups/ComingSoon.h"
#include "ui/popups/P_UINoticePopup.h"
#include "ui/popups/P_UINoticeWithTitlePopup.h"
#include "world/rooms/PartyMaister.h"

using namespace StreamingPartyInfo::CommonStrings;
using Entry = StreamingPartyInfo::StreamingContentData;

namespace {

// Without the check for an empty name, a user with no star would match a room whose star name is
// empty too.
bool IsStarAdministrator() {
    const GameInstance& game = *GameInstance::Instance();
    return !game.StarNameOfUserType.isEmpty() && game.StarNameOfUserType == game.partyRoomStarName &&
           (game.UserType == UserType::Ambassador || game.UserType == UserType::CoCreator);
}

bool IsPartyOn() { return PartyMaister::Partyroom().IsStreamingPartyOn(); }

}  // namespace

void UIStreamingListPopup::Init() {
    PartyManager& manager = PartyMaister::Manager();
    manager.UpdateCurrentRoomAdministratorMap();
    const bool isAdministrator = manager.CheckIsRoomAdministrator(GameInstance::Instance()->MIDX);
    showsStart = isAdministrator && !IsPartyOn();
    showsAdd = isAdministrator;
    pageNum = 0;
    LoadingDots = true;
    showsEmpty = false;
    LoadMoreDataList();
}

void UIStreamingListPopup::LoadMoreDataList() {
    // Page 0 means a refresh, whose answer replaces the list, while later pages extend it. The
    // counter moves on as the request goes out: the first call sends 0 and leaves 1 for the next.
    LoadingStatus = pageNum == 0 ? LoadingTipStatus::WaitRefresh : LoadingTipStatus::WaitLoad;
    party::Send_PACKET_STREAMING_LIST(pageNum++);
}

void UIStreamingListPopup::RefreshContentInfoList() {
    pageNum = 0;
    LoadMoreDataList();
}

void UIStreamingListPopup::LoadContents(const QList<Entry>& page, bool more) {
    canLoadMore = more;
    // The old entries stay until the refresh is answered, so the list is not blank during the
    // wait.
    if (!streamingContentData.isEmpty() && LoadingStatus == LoadingTipStatus::WaitRefresh) streamingContentData.clear();
    // Taken before the loop, so the first fill skips the search for duplicates. Later pages can
    // overlap when the server's list has shifted: with 7 and 5 listed, a page of 5 and 3 adds only
    // 3.
    const bool wasEmpty = streamingContentData.isEmpty();
    for (const Entry& entry : page) {
        const auto isListed = [&](const Entry& other) { return other.index == entry.index; };
        if (!wasEmpty && std::ranges::any_of(streamingContentData, isListed)) continue;
        // The current video goes to the front whichever page brings it, so it is also what first()
        // yields.
        if (entry.isPlaying || entry.isPaused)
            streamingContentData.prepend(entry);
        else
            streamingContentData.append(entry);
    }
    isLoadFinished = true;
}

void UIStreamingListPopup::OnFixedStep() {
    // The exchange reads and clears the flag in one go, so one answer is handled in a single step.
    if (std::exchange(isLoadFinished, false)) OnDataSourceLoadMoreFinished();
}

void UIStreamingListPopup::OnDataSourceLoadMoreFinished() {
    LoadingDots = false;
    const bool isWaiting =
        LoadingStatus == LoadingTipStatus::WaitLoad || LoadingStatus == LoadingTipStatus::WaitRefresh;
    // A further page has nothing to follow while no row is shown; only page 0 fills an empty list.
    const bool isFurtherPageOfNothing = LoadingStatus == LoadingTipStatus::WaitLoad && rows->Count() == 0;
    if (!isWaiting || isFurtherPageOfNothing) return;
    // OnDraging arms a new pull only from None, so this is what allows the next page to be asked
    // for.
    LoadingStatus = LoadingTipStatus::None;
    rows->Reset(Shown());
    showsEmpty = streamingContentData.isEmpty();
}

// Rows keep the order of streamingContentData, which is why OnPressRow can use a row's position as
// an index into it.
QList<StreamingContentRow> UIStreamingListPopup::Shown() const {
    QList<StreamingContentRow> shown;
    for (const Entry& entry : std::as_const(streamingContentData))
        // The still is always the site's own for the id, whatever address the entry names; the line under the title
        // names the video by its site and id rather than by a whole address.
        shown.append({entry.index, entry.VideoTitle, QUrl(entry.VideoURL).host() + " · " + entry.YoutubeID,
                      platform::VideoSite::StillUrl(entry.YoutubeID).toString(), entry.isPlaying || entry.isPaused,
                      entry.isPaused});
    return shown;
}

void UIStreamingListPopup::OnDraging(double gap) {
    // With a tip height of 200, a pull of 200 arms the release and easing back to 199 disarms it.
    // In WaitLoad or WaitRefresh neither line below applies, so dragging during a load changes
    // nothing.
    const bool isPulled = gap >= LoadingTipItemHeight && canLoadMore && !streamingContentData.isEmpty();
    if (LoadingStatus == LoadingTipStatus::None && isPulled) LoadingStatus = LoadingTipStatus::WaitRelease;
    if (LoadingStatus == LoadingTipStatus::WaitRelease && !isPulled) LoadingStatus = LoadingTipStatus::None;
}

void UIStreamingListPopup::OnEndDrag() {
    // Letting go loads a page only if the pull was still far enough at the last OnDraging.
    if (LoadingStatus != LoadingTipStatus::WaitRelease) return;
    LoadingStatus = LoadingTipStatus::WaitLoad;
    LoadMoreDataList();
}

void UIStreamingListPopup::OnPressRow(int position) {
    if (!IsStarAdministrator() || position < 0 || position >= streamingContentData.size()) return;
    // The index is kept instead of the position, because a page may arrive or a refresh reorder
    // the list while the finger is down. The entry is looked up again when the timer fires, and if
    // it has gone no sheet opens.
    const int index = streamingContentData[position].index;
    pressTimer = engine::After(this, pressTime, [this, index] {
        for (const Entry& entry : std::as_const(streamingContentData))
            if (entry.index == index) return OpenOptions(entry);
    });
}

// A release before pressTime, one second, stops the timer, so a short tap opens nothing.
void UIStreamingListPopup::OnReleaseRow() { pressTimer.Stop(); }

void UIStreamingListPopup::OpenOptions(const Entry& entry) {
    UIStreamingContentOptionPopup::InInfo info;
    // The callbacks hold a copy of the index, since the entry is a reference into a list that may
    // be cleared while the sheet is open.
    const int index = entry.index;
    if (entry.isPlaying || entry.isPaused) {
        info.LeftBtnText = "Restart";
        info.RightBtnText = entry.isPaused ? "Unpause" : "Pause";
        info.LeftBtnCallback = [index] {
            // Asked at the tap and not when the sheet opens, as the party may end in between.
            if (!IsPartyOn()) return;
            UIInstance::Instance()->ClosePopupUI();
            party::Send_PACKET_STREAMING_RESTART(index);
        };
        // The sheet can outlive the list, which a party's beginning closes beneath it.
        info.RightBtnCallback = [list = QPointer(this), index] {
            if (list && IsPartyOn()) list->AskToPause(index);
        };
    } else {
        info.LeftBtnText = "Play";
        info.RightBtnText = "Delete";
        info.LeftBtnCallback = [index] {
            if (!IsPartyOn()) return;
            P_UINoticePopup::InInfo notice;
            notice.desc = PLAY_AFTER_DELETE;
            // Captures only the index and not the list, so it still has what it needs after
            // closing the list on its first line.
            notice.callback = [index] {
                UIInstance::Instance()->ClosePopupUI<UIStreamingListPopup>();
                party::Send_PACKET_STREAMING_PLAY(index);
            };
            UIInstance::Instance()->ShowPopupUI<P_UINoticePopup>(ePopupType::P_UINoticePopup, notice);
        };
        info.RightBtnCallback = [index] { party::Send_PACKET_STREAMING_DELETE(index); };
    }
    UIInstance::Instance()->ShowPopupUI<UIStreamingContentOptionPopup>(ePopupType::UIStreamingContentOptionPopup, info);
}

// The row changes when the room is told; until then a second ask sends nothing.
void UIStreamingListPopup::AskToPause(int index) {
    if (pausing.IsWaiting()) return;
    for (const Entry& row : std::as_const(streamingContentData)) {
        if (row.index != index) continue;
        // Asks for the opposite of what the row shows: a paused row sends false, a playing one
        // true. The row itself is left alone here and flips in TogglePause.
        if (pausing.Begin(this)) party::Send_PACKET_STREAMING_PAUSE(index, !row.isPaused);
        return;
    }
}

void UIStreamingListPopup::TogglePause(int index) {
    // Ends the wait before the search, so a push for an entry that is not listed still lets
    // AskToPause send again.
    pausing.End();
    bool isListed = false;
    for (Entry& row : streamingContentData) {
        // The push names no target state, so the flag is flipped. An entry that is neither playing
        // nor paused is skipped, as it has no pause to change.
        if (row.index != index || !(row.isPlaying || row.isPaused)) continue;
        row.isPaused = !row.isPaused;
        isListed = true;
    }
    if (isListed) rows->Refill(Shown());
}

void UIStreamingListPopup::PauseRefused(const protocol::Object& reply) {
    // The result of End decides whether the refusal is shown, so one that arrives with no ask
    // pending stays silent.
    if (pausing.End()) AwaitedAnswer::ShowRefusal(reply);
}

void UIStreamingListPopup::OnClick_StartBtn() {
    P_UINoticeWithTitlePopup::InInfo info;
    // With nothing to play the notice gets no OK callback, so confirming it sends no request.
    if (streamingContentData.isEmpty()) {
        info.TitleDesc = STREAMINGLISTPOPUP_STARTBTN_TITLE_EMPTY;
        info.Desc = STREAMINGLISTPOPUP_STARTBTN_DESC_EMPTY;
        info.OKBtnDesc = STREAMINGLISTPOPUP_STARTBTN_OKBTN_EMPTY;
    } else {
        info.TitleDesc = STREAMINGLISTPOPUP_STARTBTN_TITLE_PARTYSTART;
        info.Desc = STREAMINGLISTPOPUP_STARTBTN_DESC_PARTYSTART;
        info.OKBtnDesc = STREAMINGLISTPOPUP_STARTBTN_OKBTN_PARTYSTART;
        info.onlyOKBtn = false;
        // Fixed when the notice opens, so a page that arrives before OK does not change which
        // video starts.
        const int first = streamingContentData.first().index;
        // A moderator may open the list and ask, but only the star's administrators start; the moderator is told so.
        info.OKCallback = [first] {
            if (!IsStarAdministrator())
                return ShowToast("Only the fandom's ambassador or a co-creator starts a streaming party.");
            party::Send_PACKET_STREAMING_PLAY(first);
        };
    }
    UIInstance::Instance()->ShowPopupUI<P_UINoticeWithTitlePopup>(ePopupType::P_UINoticeWithTitlePopup, info);
}

void UIStreamingListPopup::OnClick_AddBtn() {
    UIInstance::Instance()->ShowPopupUI<UIVideoSelectionPopup>(ePopupType::UIVideoSelectionPopup);
}

void UIStreamingListPopup::OnClick_InfoBtn() {
    UIInstance::Instance()->ShowPopupUI<StreamingListInfoPopup>(ePopupType::StreamingListInfoPopup);
}

void UIStreamingListPopup::OnClick_ExitBtn() { UIInstance::Instance()->ExitPopupUI(true); }

#include "moc_UIStreamingListPopup.cpp"
