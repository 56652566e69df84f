/*
 * Runs the directory popup, which pages through all rooms or through those that match a search.
 * Opening it asks for the first default page; pulling the list past its end and letting go asks
 * for the next page of the list in force. LoadingStatus drives this: WaitRelease while pulled far
 * enough, WaitLoad or WaitRefresh while a page is awaited, None otherwise. Replies come back
 * through the AddContents methods, and a timer ends the wait if no page arrives.
 */
#include "world/directory/PartyroomListPopup.h"

#include "app/GameInstance.h"
#include "fandom/eventstar/UIChooseEventStar.h"
#include "net/ExtensionRequestManager.h"
#include "ui/UIInstance.h"
#include "ui/popups/P_UINoticePopup.h"
#include "ui/popups/SimplePopups.h"
#include "world/directory/DirectoryProtocol.h"
#include "world/rooms/RoomTransitionManager.h"

using PartyroomData::PartyroomInfo;
using PartyroomData::PartyroomInfoContainer;
using enum PartyroomListPopup::LoadingTipStatus;

namespace {

void JoinPartyroom(const QString& starName) {
    // The name is empty on the placeholder row, which stands for no room.
    if (!starName.isEmpty()) Rooms().TryJoinRoom(eQuovaraStates::Partyroom, starName);
}

}  // namespace

void PartyroomListPopup::Open() {
    UIInstance::Instance()->ShowPopupUI<PartyroomListPopup>(ePopupType::PartyroomListPopup);
}

void PartyroomListPopup::ResetList_Default() {
    partyroomContentInfoList->Restart();
    if (!isSearching) LoadingStatus = WaitRefresh;
    AwaitPage();
    directory::Send_PACKET_PARTY_ROOM_LIST(partyroomContentInfoList->TakePageNumber());
}

void PartyroomListPopup::AwaitPage() {
    // Only the latest request may time out; an older timer would cut short the wait for the new
    // one.
    noPage.Stop();
    noPage = engine::After(this, ExtensionRequestManager::ReplyTimeout, [this] {
        // The page has already come, so there is nothing to report.
        if (LoadingStatus != WaitLoad && LoadingStatus != WaitRefresh) return;
        LoadingStatus = None;
        ExtensionRequestManager::ShowNoReply();
    });
}

void PartyroomListPopup::LoadMoreDataList() {
    AwaitPage();
    const int page = ListInForce().TakePageNumber();
    if (isSearching)
        directory::Send_PACKET_PARTY_ROOM_LIST_SEARCH(inputText, page);
    else
        directory::Send_PACKET_PARTY_ROOM_LIST(page);
}

void PartyroomListPopup::AddContents_Default(const PartyroomInfoContainer& page) {
    AddContents(*partyroomContentInfoList, page);
    isDefaultListInitiated = true;
}

void PartyroomListPopup::AddContents_Search(const QString& searchWord, const PartyroomInfoContainer& page) {
    if (searchWord == inputText.value()) AddContents(*partyroomContentInfoSearchList, page);
}

void PartyroomListPopup::AddContents(PagedRowModel& list, const PartyroomInfoContainer& page) {
    list.AddPage(page.PartyroomList, page.canLoadMore, &PartyroomInfo::starName);
    // A page for the list that is not in force is stored, but must not end the wait of the one on
    // screen.
    if (&list == &ListInForce()) LoadingStatus = None;
}

void PartyroomListPopup::OnDraging(double gap) {
    // With a tip width of 400, a gap of 400 arms the load and 399 does not.
    const bool isPulled = gap >= LoadingTipItemWidth && ListInForce().canLoadMore;
    // A drag changes nothing while a page is awaited, so OnEndDrag cannot send a second request
    // for it.
    if (LoadingStatus == None || LoadingStatus == WaitRelease) LoadingStatus = isPulled ? WaitRelease : None;
}

void PartyroomListPopup::OnEndDrag() {
    if (LoadingStatus != WaitRelease) return;
    LoadingStatus = WaitLoad;
    LoadMoreDataList();
}

void PartyroomListPopup::SearchValueChange(const QString& text) {
    if (text == inputText.value()) return;
    // Drops the request of the previous keystroke: typing "a" and then "ab" within half a second
    // searches for "ab" alone.
    TickingTimeRoutine.Stop();
    inputText = text;
    isSearching = !text.isEmpty();
    LoadingStatus = isSearching ? WaitRefresh : None;
    // The rows of the old word must go, as pages are added to what the list holds.
    partyroomContentInfoSearchList->Restart();
    if (isSearching) TickingTimeRoutine = engine::After(this, SearchDelay, [this] { LoadMoreDataList(); });
}

void PartyroomListPopup::OnClick_BackBtn() {
    SearchValueChange({});
    showsSearchBar = false;
}

void PartyroomListPopup::OnClick_ExitBtn() { UIInstance::Instance()->ExitPopupUI(true); }

void PartyroomListPopup::OnClick_Content(int index) {
    UIInstance& ui = *UIInstance::Instance();
    const auto room = ListInForce().At<PartyroomInfo>(index);
    if (room.needToSelectEventStar) {
        // The row may be older than the user's choice, so the choice is checked again. The return
        // follows either way, since there is no room to join.
        if (GameInstance::Instance()->myEventStarName.isEmpty()) UIChooseEventStar::Open();
        return;
    }
    P_UINoticePopup::InInfo question;
    question.desc = "Join Party Room?";
    // Binds a copy of the name, so the list may change while the question is open.
    question.callback = std::bind_front(JoinPartyroom, room.starName);
    ui.ShowPopupUI<P_UINoticePopup>(ePopupType::P_UINoticePopup, question);
}

#include "moc_PartyroomListPopup.cpp"
