/*
 * Runs the choice of new co-creators or moderators from the user's friends. ShowAddAdminPopUp sets
 * the kind of place and asks for the first page; the reply goes through Receive, which adds the
 * rows and opens or refreshes the picker. The paging steps decide which page is asked and which
 * reply counts. Both lists share one selection, limited by the free places, and RegisterAdmin
 * hands it to the info board.
 */
#include "chatroom/admin/AdminManager.h"

#include "app/GameInstance.h"
#include "app/Logger.h"
#include "chatroom/ChatRoomAdminInfos.h"
#include "chatroom/admin/AdminPopups.h"
#include "chatroom/info/UISmartInfoBoard.h"
#include "net/ExtensionRequestManager.h"
#include "net/ResponseListener.h"
#include "net/ServerInstance.h"
#include "protocol/Commands.h"
#include "protocol/Refusal.h"
#include "social/friends/FriendScreens.h"
#include "ui/UIInstance.h"
#include "ui/popups/ComingSoon.h"

int AdminManager::FreePlaces() const {
    // With 3 co-creators of 4 one place is free. A count above the maximum gives 0 rather than a
    // negative number, and so does an unknown type below, which lets nothing be selected.
    if (addAdminType == 1) return std::max(0, chatroom::kCocreatorMax - coCreatorCount);
    if (addAdminType == 2) return std::max(0, chatroom::kModeratorMax - moderatorCount);
    return 0;
}

void AdminManager::ShowAddAdminPopUp(int myAddAdminType) {
    // Set before the request, because the picker reads the type for its titles and its count when
    // it opens.
    addAdminType = myAddAdminType;
    FirstPage();
}

void AdminManager::FirstPage() {
    StartList();
    // A fresh list or a new search drops the selection; further pages and the switch back to the
    // normal list keep it.
    selectFriendList.clear();
    friendList.clear();
    Request();
}

void AdminManager::NextPage() {
    const Step step = Next();
    if (step == Step::None) return;
    if (step == Step::AskAfresh) (isSearchMode ? searchfriendList : friendList).clear();
    // Next has already moved the page number, and Request sends the number it finds.
    Request();
}

void AdminManager::FirstSearchPage(const QString& mySearchWord) {
    StartSearch(mySearchWord);
    selectFriendList.clear();
    searchfriendList.clear();
    Request();
}

void AdminManager::SwitchNormalFriendList() {
    ShowList();
    if (auto* picker = UIInstance::Instance()->GetPopup<UIChatInviteAdminPopup>()) picker->UpdateUI();
}

void AdminManager::Request() {
    // The wait is noted before the request goes out. If no reply comes, the picker is refreshed to
    // take its waiting sign away.
    Requested([] {
        if (auto* picker = UIInstance::Instance()->GetPopup<UIChatInviteAdminPopup>()) picker->UpdateUI();
        ExtensionRequestManager::ShowNoReply();
    });
    if (isSearchMode)
        chatroom::REQUEST_PACKET_SUGGEST_ADMIN_SEARCH(searchPage, searchWord);
    else
        chatroom::REQUEST_PACKET_SUGGEST_ADMIN(page);
}

void AdminManager::Receive(const protocol::Object& reply, bool isSearch) {
    if (!Accept(reply, isSearch)) {
        // A late or repeated reply is dropped silently; a refusal is shown to the user.
        if (!protocol::IsRefusal(reply)) return;
        ShowToast(PagedSearch::RefusedText);
        if (auto* picker = UIInstance::Instance()->GetPopup<UIChatInviteAdminPopup>()) picker->UpdateUI();
        return;
    }
    const QList<FriendInfo> rows = friends::ReadFriends(reply.GetObjectArray(Flag::FLAG_USER_LIST));
    (isSearch ? searchfriendList : friendList).append(rows);
    // Rows of the list that is not shown are stored without touching the screen.
    if (isSearch == isSearchMode) UpdateUI();
    Ended(isSearch, rows.isEmpty());
}

void AdminManager::UpdateUI() {
    UIInstance& ui = *UIInstance::Instance();
    if (auto* picker = ui.GetPopup<UIChatInviteAdminPopup>()) return picker->UpdateUI();
    // Only the first page of the normal list may open the picker, so a later page does not bring
    // back one that was closed meanwhile.
    if (isSearchMode || page != 0) return;
    if (ui.GetScreenType() == eScreenType::Landscape) ui.ChangeScreen(eScreenType::Portrait);
    ui.ShowPopupUI<UIChatInviteAdminPopup>(ePopupType::ChatInviteAdmin, UIChatInviteAdminPopup::Ininfo{});
}

int AdminManager::friendLineCount() const {
    const int count = int(CurrentList().size());
    // Rounds up: 7 friends at 3 to a line give 2 full lines and 1 more, so 3.
    return count / FriendListColCount + (count % FriendListColCount ? 1 : 0);
}

QList<AddAdminGroupInfo> AdminManager::GetFriendListAt(int myLineIndex, std::function<void(qint64)> callback) const {
    QList<AddAdminGroupInfo> cells;
    const QList<FriendInfo>& list = CurrentList();
    for (int i = myLineIndex * FriendListColCount;
         i >= 0 && i < list.size() && i < (myLineIndex + 1) * FriendListColCount; ++i)
        cells.append({list[i], GetSelectedFriend(list[i].MIDX), callback});
    return cells;
}

void AdminManager::ClickButton(qint64 midx) {
    // Unselecting comes before the limit is checked, so a full selection can still be changed. It
    // also keeps a midx from being added twice.
    if (GetSelectedFriend(midx)) return RemoveSelectFriend(midx);
    if (selectFriendList.size() >= FreePlaces()) return;
    AddSelectFriend(midx);
}

QString AdminManager::CountText() const { return QString("%1/%2").arg(selectFriendList.size()).arg(FreePlaces()); }

bool AdminManager::CanContinue() const {
    // Checked against the present places, as the counts can be set anew after the friends were
    // picked.
    return !selectFriendList.isEmpty() && selectFriendList.size() <= FreePlaces();
}

void AdminManager::RegisterAdmin() {
    const QList<qint64> targetMidx = selectFriendList;
    if (auto* board = UIInstance::Instance()->GetPopup<UISmartInfoBoard>())
        board->SendUpdateList(targetMidx, addAdminType, 1);
}

namespace chatroom {

// GameInstance must hold its AdminManager before this is called.
AdminManager& Admins() { return *GameInstance::Instance()->AdminManager; }

void REQUEST_PACKET_SUGGEST_ADMIN(int myPage) {
    UIInstance::Instance()->ShowUIWaitingForReceiveData();
    ServerInstance::Instance()->ExtensionSend(
        Packet::PACKET_SUGGEST_ADMIN,
        protocol::Object().PutInt(Flag::FLAG_PAGE, myPage).PutText(Flag::FLAG_STAR_NAME, StarOfRoom()));
}

void REQUEST_PACKET_SUGGEST_ADMIN_SEARCH(int myPage, const QString& mySearchWord) {
    // No waiting cover: the keys typed meanwhile stay in the search field. The picker shows that it waits.
    ServerInstance::Instance()->ExtensionSend(Packet::PACKET_SUGGEST_ADMIN_SEARCH,
                                              protocol::Object()
                                                  .PutInt(Flag::FLAG_PAGE, myPage)
                                                  .PutText(Flag::FLAG_STAR_NAME, StarOfRoom())
                                                  .PutText(Flag::FLAG_SEARCH_WORD, mySearchWord));
}

void DoInitListener_PACKET_SUGGEST_ADMIN(ResponseListenerContainer& listeners) {
    listeners.Add(Packet::PACKET_SUGGEST_ADMIN, [](const protocol::Object& reply) {
        // The cover is taken down before Receive judges the reply, so a refused or dropped one
        // does not leave it standing.
        UIInstance::Instance()->CloseUIWaitingForReceiveData();
        Admins().Receive(reply, false);
    });
    listeners.Add(Packet::PACKET_SUGGEST_ADMIN_SEARCH, [](const protocol::Object& reply) {
        UIInstance::Instance()->CloseUIWaitingForReceiveData();
        Admins().Receive(reply, true);
    });
}

}  // namespace chatroom
