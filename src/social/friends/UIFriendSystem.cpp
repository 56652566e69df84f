/*
 * Drives the friends window: it keeps row lists for friends, search results and blocked users,
 * sends the requests that fill them and takes in the replies. isSearch decides which of the first
 * two Shown() gives, and so which list a drag extends and a tap reads. Pages of both share
 * isMoreLoading: AwaitPage raises it before a request, and a page, a refusal, a changed word or a
 * timeout lowers it. A tap copies the friend into the option panel's fields, from which the
 * panel's buttons work.
 */
#include "social/friends/UIFriendSystem.h"

#include "app/Format.h"
#include "app/util/ColorUtils.h"
#include "chatroom/PagedSearch.h"
#include "net/ExtensionRequestManager.h"
#include "social/PrivateChatManager.h"
#include "social/friends/FriendDialogs.h"
#include "social/friends/FriendProtocol.h"
#include "social/profile/ProfileProtocol.h"
#include "ui/UIInstance.h"
#include "ui/popups/ComingSoon.h"
#include "world/rooms/PartyMaister.h"

namespace {

using ContentData = UIFriendSystem::ContentData;

// The braces fill the row by position, so the values must keep the order in which
// FriendContentData declares its fields.
ContentData Row(const FriendInfo& info) { return {info.MIDX, info.online, info.photo, info.name, info.RoomName}; }

QList<ContentData> Rows(const QList<FriendInfo>& page) {
    QList<ContentData> rows;
    for (const FriendInfo& info : page) rows.append(Row(info));
    return rows;
}

std::optional<int> Find(const RowModel& list, qint64 midx) {
    for (int row = 0; row < list.Count(); ++row)
        if (list.At<ContentData>(row).midx == midx) return row;
    return std::nullopt;
}

}  // namespace

QColor FriendContentData::StateColor() const {
    switch (onlineFlag) {
    case eUserOnlineType::ChatRoom: return ColorUtils::GetColor(eColorType::Purple);
    case eUserOnlineType::PartyRoom: return ColorUtils::GetColor(eColorType::Green);
    default: return ColorUtils::GetColor(eColorType::Gray);
    }
}

// The avatar may walk while the list is open; the camera stays.
void UIFriendSystem::Open() {
    UIInstance::Instance()->ShowPopupUI<UIFriendSystem>(ePopupType::FriendSystem, {.cantMove = true});
}

void UIFriendSystem::Init() {
    AwaitPage();
    FriendManager::Instance()->friendListProcesser.REQUEST_PACKET_FRIEND_LIST(1);
    friends::Send_PACKET_FRIEND_BLOCK_LIST();
    // The block list has a timer of its own because noPage covers only pages of friends.
    // ParseBlockData sets the same flag, which turns a later firing into nothing.
    engine::After(this, ExtensionRequestManager::ReplyTimeout, [this] {
        if (isBlockListLoaded) return;
        isBlockListLoaded = true;
        ExtensionRequestManager::ShowNoReply();
    });
    CurrentType = ePopupType::FriendSystem;
    SwitchingList(eButtonType::FriendList);
}

void UIFriendSystem::AddPage(const QList<FriendInfo>& page) {
    // A page is full with 20 rows, even when some of them were listed already: then another may follow.
    tmp_friendContentData->AddPage(Rows(page), page.size() >= reflushCount, &ContentData::midx);
    isMoreLoading = false;
}

void UIFriendSystem::DeleteFriend(qint64 midx) {
    // The friend may be shown only among the search results, on a page of the full list not loaded yet.
    const std::optional<int> listed = Find(*tmp_friendContentData, midx);
    const std::optional<int> found = Find(*search_FriendContentData, midx);
    if (!listed && !found) return;
    // Read before the rows go, as the online count depends on it. The friend may stand in both
    // lists, yet the totals drop by one.
    const bool wasOnline =
        (listed ? tmp_friendContentData->At<ContentData>(*listed) : search_FriendContentData->At<ContentData>(*found))
            .IsOnline();
    if (listed) tmp_friendContentData->Remove(*listed, 1);
    if (found) search_FriendContentData->Remove(*found, 1);
    unlistedRows.remove(midx);
    SetFriendCount(std::max<qint64>(totalFriendCount - 1, 0),
                   std::max<qint64>(onlineFriendCount - (wasOnline ? 1 : 0), 0));
}

// Only a friend with a row in the full list is noted, because OnDragAction subtracts unlistedRows
// from that list's count. Being a set, it counts a member blocked twice once.
void UIFriendSystem::SetBlocked(qint64 midx, bool blocked) {
    if (!blocked)
        unlistedRows.remove(midx);
    else if (Find(*tmp_friendContentData, midx))
        unlistedRows.insert(midx);
}

void UIFriendSystem::SetFriendCount(qint64 total, qint64 online) {
    totalFriendCount = total;
    onlineFriendCount = online;
    friendCountText = QLocale(QLocale::English).toString(total);
    OnlineCountText = QLocale(QLocale::English).toString(online);
}

void UIFriendSystem::ParseBlockData(const protocol::Object& reply) {
    QList<ContentData> rows;
    for (const protocol::Entry& entry : reply) {
        const protocol::Object* user = entry.value.If<protocol::Object>();
        try {
            // Thrown to the catch below, so an entry that is no object is logged and skipped while
            // the others still get their rows.
            if (!user) throw protocol::TypeError("not an object");
            const qint64 midx = user->GetLong(Flag::FLAG_USER_MIDX);
            rows.append({midx, eUserOnlineType::Offline, {}, user->GetText(Flag::FLAG_USER_NAME), ""});
        } catch (const protocol::TypeError& error) {
            Logger::Log(Format("A blocked user {0} is skipped: {1}", entry.key, error.what()), LogLevel::WARN);
        }
    }
    blockContentData->Reset(rows);
    isBlockListLoaded = true;
}

void UIFriendSystem::ResponseSearchFriend(const QString& word, const QList<FriendInfo>& page) {
    if (!isSearch || word != inputText) return Logger::Log("Search rows for an older word are dropped: " + word);
    search_FriendContentData->AddPage(Rows(page), page.size() >= reflushCount, &ContentData::midx);
    isMoreLoading = false;
}

void UIFriendSystem::SearchRefused() {
    // A refusal that comes after the timeout finds the flag down; without this test the page
    // number would be stepped back twice.
    if (!isMoreLoading) return;
    isMoreLoading = false;
    // The number was raised when the request went out. With page 2 refused, searchPageNum goes
    // from 3 back to 2, which the next pull sends again.
    if (isSearch) --searchPageNum;
    ShowToast(PagedSearch::RefusedText);
}

void UIFriendSystem::AwaitPage() {
    isMoreLoading = true;
    // A timer left from an earlier wait would find isMoreLoading raised by the new one and end it
    // too soon.
    noPage.Stop();
    noPage = engine::After(this, ExtensionRequestManager::ReplyTimeout, [this] {
        if (!isMoreLoading) return;
        isMoreLoading = false;
        if (isSearch) --searchPageNum;
        ExtensionRequestManager::ShowNoReply();
    });
}

void UIFriendSystem::OnClickBackBtn() { UIInstance::Instance()->ClosePopupUI(); }

void UIFriendSystem::OnValueChange(const QString& text) {
    if (text == inputText) return;
    inputText = text;
    // Rows and page number belong to the old word. The full list is untouched, so clearing the
    // text shows it again as far as it was loaded.
    search_FriendContentData->Remove(0, search_FriendContentData->Count());
    searchPageNum = 0;
    isSearch = !text.isEmpty();
    isMoreLoading = false;
    if (!isSearch) return;
    AwaitPage();
    // Search pages count from 0: this sends 0 and leaves 1 for the first drag.
    friends::REQUEST_PACKET_FRIEND_LIST_SEARCH(searchPageNum++, text);
}

void UIFriendSystem::OnDragAction() {
    if (isMoreLoading || !Shown().canLoadMore) return;
    AwaitPage();
    if (isSearch) return friends::REQUEST_PACKET_FRIEND_LIST_SEARCH(searchPageNum++, inputText);
    // Pages count from 1; after a removal the page that holds the next friend is asked again. A friend blocked from
    // here keeps the row, but the server's pages leave it out.
    const qsizetype onServersPages = tmp_friendContentData->Count() - unlistedRows.size();
    // With 40 rows, 40 / 20 + 1 asks page 3. With one of them removed or blocked, 39 / 20 + 1 asks
    // page 2, whose rows AddPage matches by midx.
    FriendManager::Instance()->friendListProcesser.REQUEST_PACKET_FRIEND_LIST(
        static_cast<qint32>(onServersPages / reflushCount + 1));
}

void UIFriendSystem::OnClick_Profile(int row) {
    if (row < 0 || row >= Shown().Count()) return;
    // The row number is good for the list as it is now. The panel keeps midx and name instead, so
    // a later removal cannot point it at someone else.
    const ContentData data = Shown().At<ContentData>(row);
    optionMidx = data.midx;
    nameText = data.cName;
    joinChatPartyButton = data.onlineFlag == eUserOnlineType::ChatRoom;
    joinPartyRoomButton = data.onlineFlag == eUserOnlineType::PartyRoom;
    optionShown = true;
}

void UIFriendSystem::OnClick_UnBlock(int row) {
    if (row < 0 || row >= blockContentData->Count()) return;
    FriendManager::Instance()->friendBlockDeleteProcessor.Send(blockContentData->At<ContentData>(row).midx);
}

void UIFriendSystem::OnClick_JoinToFriend() {
    optionShown = false;
    friends::SendFriendChatMove(optionMidx);
}

void UIFriendSystem::OnClick_SendDirectMessage() {
    optionShown = false;
    PartyMaister::PrivateChat().TryOpenPrivateChat(optionMidx);
}

void UIFriendSystem::OnClick_DeleteFriend() {
    optionShown = false;
    UIUnfriendUserPopup::Open(optionMidx, nameText);
}

void UIFriendSystem::OnClick_ViewProfile() {
    // Copied first, so that nothing after ExitPopupUI reads a member of the window being closed.
    const qint64 midx = optionMidx;
    UIInstance::Instance()->ExitPopupUI(true);
    profile::SendCharacterProfile(midx);
    profile::SendProfile(midx);
}

void UIFriendSystem::OnClick_Block() {
    optionShown = false;
    P_UIBlockUserPopup::Open(optionMidx, nameText);
}

void UIFriendSystem::SwitchingList(eButtonType type) {
    tab = static_cast<int>(type);
    mainText = type == eButtonType::FriendList ? "Friends" : "Blocked Users";
    optionShown = false;
}

#include "moc_UIFriendSystem.cpp"
