#pragma once

#include <QList>
#include <functional>

#include "protocol/Object.h"
#include "social/FriendManager.h"

class ResponseListenerContainer;

// A friend that a chat party may invite.
struct SuggestFriendInfo {
    FriendInfo info;
    bool selected = false;
    std::function<void(qint64)> onCallBack;
};

// The friends to invite into the chat party, in pages, with a search; the choice is shared by both lists and made
// by member index, so that a friend is chosen once whichever list shows them.
class InviteFriendManager {
public:
    void Open();
    void NextPage();
    void FirstSearchPage(const QString& word);
    void SwitchNormalFriendList();
    // A reply to a suggestion request. Only the newest request of its list counts, and it ends that list when empty.
    void Receive(const protocol::Object& reply, bool isSearch);

    int friendCount() const { return int(CurrentList().size()); }
    const QList<SuggestFriendInfo>& CurrentList() const { return isSearchMode ? searchfriendList : friendList; }
    std::optional<SuggestFriendInfo> FriendInfoAt(int index) const;
    std::optional<SuggestFriendInfo> SelectedFriendInfoAt(int index) const;
    bool IsSelected(qint64 midx) const;

    void Select(const SuggestFriendInfo& info);
    void UnSelect(const SuggestFriendInfo& info);
    // A tap on a row or on a chip's X: chooses the friend, or leaves them out.
    void Toggle(qint64 midx);
    void SelectAll();
    void UnSelectAll();
    // The select-all mark: every friend of the shown list is chosen.
    bool IsAllSelected() const { return friendCount() == selectFriendList.size(); }
    void Invite();

    int page = 0;
    int searchPage = 0;
    QList<SuggestFriendInfo> friendList;
    QList<SuggestFriendInfo> searchfriendList;
    QList<SuggestFriendInfo> selectFriendList;
    bool isSearchMode = false;
    QString searchWord;
    bool isLastPage = false;
    bool isLastSearchPage = false;
    bool isWaiting = false;

private:
    bool waitingNormal = false;  // a request of that list is on its way
    bool waitingSearch = false;
    QList<qint64> submitInviteFriendMIDXList;

    void DoNextPage();
    void DoNextSearchPage();
    void Request();
    void UpdateUI();
    void MarkSelection();
};

namespace chatroom {

InviteFriendManager& Invitations();
// Whether this visit's suggestion of fans to befriend has come, whatever it held.
bool SuggestionsCame();
void DoInitListener_Invitations(ResponseListenerContainer& listeners);

}  // namespace chatroom
