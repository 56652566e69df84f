/*
 * Keeps the friends who can be invited to a chat party, loads them page by page and sends off the
 * chosen ones. Opening, paging and searching set the paging state and then go through Request;
 * Receive appends the answer to the list it belongs to, and UpdateUI refreshes the picker or opens
 * it. The choice lives apart in selectFriendList, and MarkSelection copies it onto the entries of
 * both lists. The free functions below handle the invitation pushes, the answer to an invitation
 * and the suggested fans.
 */
#include "chatroom/invite/InviteFriendManager.h"

#include "app/GameInstance.h"
#include "app/Logger.h"
#include "chatparty/ChatPartyManager.h"
#include "chatparty/UIChatPartyPopup.h"
#include "chatroom/invite/InvitePopups.h"
#include "chatroom/invite/UIInviteChatNoti.h"
#include "net/ExtensionRequestManager.h"
#include "net/ResponseListener.h"
#include "protocol/Commands.h"
#include "protocol/Refusal.h"
#include "social/friends/FriendProtocol.h"
#include "social/friends/FriendScreens.h"
#include "ui/UIInstance.h"
#include "ui/popups/ComingSoon.h"
#include "world/rooms/PartyMaister.h"

// No popup opens here: UpdateUI brings up the picker once the reply is in.
void InviteFriendManager::Open() {
    StartList();
    friendList.clear();
    Request();
}

void InviteFriendManager::NextPage() {
    const Step step = Next();
    if (step == Step::None) return;
    // Receive only appends, so without this the rows of a list asked for afresh would stand in it
    // twice.
    if (step == Step::AskAfresh) (isSearchMode ? searchfriendList : friendList).clear();
    Request();
}

void InviteFriendManager::FirstSearchPage(const QString& word) {
    StartSearch(word);
    // friendList is left alone, so SwitchNormalFriendList can show it again without a new request.
    searchfriendList.clear();
    Request();
}

void InviteFriendManager::SwitchNormalFriendList() {
    ShowList();
    MarkSelection();
    UpdateUI();
}

void InviteFriendManager::Request() {
    Requested([] {
        // Looked up when the callback runs, as the picker may have been closed since the request.
        if (auto* picker = UIInstance::Instance()->GetPopup<UIChatInviteFriendPopup>()) picker->Refresh();
        ExtensionRequestManager::ShowNoReply();
    });
    if (isSearchMode)
        friends::Send_PACKET_SUGGEST_FRIEND_SEARCH(searchPage, searchWord);
    else
        friends::Send_PACKET_SUGGEST_FRIEND(page);
}

void InviteFriendManager::Receive(const protocol::Object& reply, bool isSearch) {
    if (!Accept(reply, isSearch)) {
        // A reply that is not accepted and is no refusal is dropped silently; only a refusal is
        // told to the user.
        if (!protocol::IsRefusal(reply)) return;
        ShowToast(PagedSearch::RefusedText);
        if (auto* picker = UIInstance::Instance()->GetPopup<UIChatInviteFriendPopup>()) picker->Refresh();
        return;
    }
    const QList<FriendInfo> rows = friends::ReadFriends(reply.GetObjectArray(Flag::FLAG_USER_LIST));
    QList<SuggestFriendInfo>& list = isSearch ? searchfriendList : friendList;
    // The mark is worked out from the choice, so a friend already chosen in the other list arrives
    // marked.
    for (const FriendInfo& info : rows) list.append({info, IsSelected(info.MIDX), {}});
    // A reply for the list that is not shown is stored without a redraw.
    if (isSearch == isSearchMode) UpdateUI();
    Ended(isSearch, rows.isEmpty());
}

void InviteFriendManager::UpdateUI() {
    UIInstance& ui = *UIInstance::Instance();
    if (auto* picker = ui.GetPopup<UIChatInviteFriendPopup>()) return picker->Refresh();
    // Without a picker, only the first page of the normal list may open one. A later page or a
    // search reply that arrives after the user closed it does not bring it back.
    if (isSearchMode || page != 0) return;
    if (ui.GetScreenType() == eScreenType::Landscape) ui.ChangeScreen(eScreenType::Portrait);
    ui.ShowPopupUI<UIChatInviteFriendPopup>(ePopupType::ChatInviteFriend, UIChatInviteFriendPopup::Ininfo{});
}

std::optional<SuggestFriendInfo> InviteFriendManager::FriendInfoAt(int index) const {
    if (index < 0 || index >= friendCount()) return std::nullopt;
    return CurrentList()[index];
}

std::optional<SuggestFriendInfo> InviteFriendManager::SelectedFriendInfoAt(int index) const {
    if (index < 0 || index >= selectFriendList.size()) return std::nullopt;
    return selectFriendList[index];
}

bool InviteFriendManager::IsSelected(qint64 midx) const {
    return std::ranges::any_of(selectFriendList,
                               [&](const SuggestFriendInfo& chosen) { return chosen.info.MIDX == midx; });
}

void InviteFriendManager::Select(const SuggestFriendInfo& info) {
    if (IsSelected(info.info.MIDX)) return;
    selectFriendList.append(info);
    // The copy needs its own mark, because MarkSelection walks the two friend lists and not the
    // choice.
    selectFriendList.last().selected = true;
    MarkSelection();
}

void InviteFriendManager::UnSelect(const SuggestFriendInfo& info) {
    const auto chosen = std::ranges::find_if(
        selectFriendList, [&](const SuggestFriendInfo& other) { return other.info.MIDX == info.info.MIDX; });
    // info may be an element of selectFriendList itself, as when Toggle passes it, so it must not
    // be read after the erase.
    if (chosen != selectFriendList.end()) selectFriendList.erase(chosen);
    MarkSelection();
}

void InviteFriendManager::Toggle(qint64 midx) {
    // A chip stands for a friend whom the shown list may not hold: the choice is looked up by member index.
    for (const SuggestFriendInfo& chosen : selectFriendList)
        if (chosen.info.MIDX == midx) return UnSelect(chosen);
    for (const SuggestFriendInfo& shown : CurrentList())
        if (shown.info.MIDX == midx) return Select(shown);
}

void InviteFriendManager::SelectAll() {
    // Friends chosen earlier but not in the shown list are dropped. With 2 chosen from a search
    // and 10 different friends shown, the choice becomes those 10, and IsAllSelected, which
    // compares the sizes, holds.
    selectFriendList.clear();
    for (const SuggestFriendInfo& shown : CurrentList()) Select(shown);
    // Select marks as it goes, but for an empty list it never runs, and the other list would keep
    // its old marks.
    MarkSelection();
}

void InviteFriendManager::UnSelectAll() {
    selectFriendList.clear();
    MarkSelection();
}

void InviteFriendManager::MarkSelection() {
    for (QList<SuggestFriendInfo>* list : {&friendList, &searchfriendList})
        for (SuggestFriendInfo& entry : *list) entry.selected = IsSelected(entry.info.MIDX);
}

// The choice is not cleared here, so it survives a refusal; the picker's Release clears it.
void InviteFriendManager::Invite() {
    submitInviteFriendMIDXList.clear();
    for (const SuggestFriendInfo& chosen : selectFriendList) submitInviteFriendMIDXList.append(chosen.info.MIDX);
    friends::Send_PACKET_INVITE_FRIEND(submitInviteFriendMIDXList);
}

namespace chatroom {
namespace {

using protocol::Object;

constexpr const char* InvitationRefusedText = "Your friends could not be invited.";
// A QPointer turns null when its screen is destroyed, so an old visit cannot be taken for a new
// one.
QPointer<UIChatPartyPopup> suggestedScreen;  // the chat party's screen of the visit that had its suggestion

// The role each invitation offers, by its push
void RECIEVE_PACKET_NOTI_COCREATOR(const Object& data) { UIInviteChatNoti::Receive(data, 1); }
void RECIEVE_PACKET_NOTI_MODERATOR(const Object& data) { UIInviteChatNoti::Receive(data, 2); }
void RECIEVE_PACKET_NOTI_VIEWER(const Object& data) { UIInviteChatNoti::Receive(data, 4); }
void RECIEVE_PACKET_NOTI_INVITE_FRIEND(const Object& data) { UIInviteChatNoti::Receive(data, 3); }

void RECIEVE_PACKET_INVITE_FRIEND(const Object& reply) {
    // Only the picker closes: whatever else lies on top stays.
    UIInstance& ui = *UIInstance::Instance();
    UIChatInviteFriendPopup* picker = ui.GetPopup<UIChatInviteFriendPopup>();
    if (!picker) return;
    // Comes before the refusal check, so that the picker stops waiting on either outcome.
    picker->Answered();
    // Nobody was invited: the picker stays, with the choice, so that the user may change it.
    if (protocol::IsRefusal(reply)) return ShowToast(InvitationRefusedText);
    ui.ClosePopupUI<UIChatInviteFriendPopup>();
    // Counted from the reply, not from the choice: one index gives the singular text, three give
    // "3 friends are invited!".
    const qsizetype count = reply.GetLongArray(Flag::FLAG_MIDX_LIST).size();
    ShowToast(count == 1 ? "Your friend is invited!" : QString("%1 friends are invited!").arg(count));
}

void RECIEVE_PACKET_CHATROOM_SUGGESTED_FRIEND_LIST(const Object& reply) {
    UIChatJoinRequestFriendPopup::Ininfo info;
    for (const Object& user : reply.GetObjectArray(Flag::FLAG_SAME_FANDOM_LIST))
        info.userInfos.append({user.GetText(Flag::FLAG_USER_NAME), user.GetLong(Flag::FLAG_USER_MIDX), false});
    // Noted before the empty check, so that an empty suggestion also counts as having come.
    suggestedScreen = PartyMaister::ChatParty().Screen();
    if (info.userInfos.isEmpty() || !suggestedScreen) return;
    UIInstance::Instance()->ShowPopupUI<UIChatJoinRequestFriendPopup>(ePopupType::ChatJoinRequestFriend, info);
}

}  // namespace

InviteFriendManager& Invitations() { return *GameInstance::Instance()->InviteFriendManager; }

bool SuggestionsCame() {
    UIChatPartyPopup* screen = PartyMaister::ChatParty().Screen();
    // The screen is tested first, since with no screen and no suggestion two null pointers would
    // compare equal.
    return screen && suggestedScreen == screen;
}

void DoInitListener_Invitations(ResponseListenerContainer& listeners) {
    listeners.Add(Packet::PACKET_NOTI_COCREATOR, RECIEVE_PACKET_NOTI_COCREATOR);
    listeners.Add(Packet::PACKET_NOTI_MODERATOR, RECIEVE_PACKET_NOTI_MODERATOR);
    listeners.Add(Packet::PACKET_NOTI_VIEWER, RECIEVE_PACKET_NOTI_VIEWER);
    listeners.Add(Packet::PACKET_NOTI_INVITE_FRIEND, RECIEVE_PACKET_NOTI_INVITE_FRIEND);
    listeners.Add(Packet::PACKET_INVITE_FRIEND, RECIEVE_PACKET_INVITE_FRIEND);
    listeners.Add(Packet::PACKET_CHATROOM_SUGGESTED_FRIEND_LIST, RECIEVE_PACKET_CHATROOM_SUGGESTED_FRIEND_LIST);
}

}  // namespace chatroom
