#pragma once

#include <QList>
#include <functional>

#include "protocol/Object.h"
#include "social/FriendManager.h"

class ResponseListenerContainer;

// One cell of a line of candidates.
struct AddAdminGroupInfo {
    FriendInfo info;
    bool bSelect = false;
    std::function<void(qint64)> callBack;
};

// The candidates for the star's co-creator and moderator places, in pages, with a search, and the ambassador's choice.
class AdminManager {
public:
    static constexpr int FriendListColCount = 3;

    void SetCoCreatorCount(int count) { coCreatorCount = count; }
    void SetModeratorCount(int count) { moderatorCount = count; }
    int FreePlaces() const;

    void ShowAddAdminPopUp(int myAddAdminType);
    void FirstPage();
    void NextPage();
    void FirstSearchPage(const QString& mySearchWord);
    void SwitchNormalFriendList();
    // A reply to a candidate request. Only the newest request of its list counts, and it ends that list when empty.
    void Receive(const protocol::Object& reply, bool isSearch);

    int friendLineCount() const;
    QList<AddAdminGroupInfo> GetFriendListAt(int myLineIndex, std::function<void(qint64)> callback) const;
    const QList<FriendInfo>& CurrentList() const { return isSearchMode ? searchfriendList : friendList; }

    bool GetSelectedFriend(qint64 myMIDX) const { return selectFriendList.contains(myMIDX); }
    void AddSelectFriend(qint64 midx) { selectFriendList.append(midx); }
    void RemoveSelectFriend(qint64 midx) { selectFriendList.removeAll(midx); }
    // A tap on a cell: unselects, or selects while places are left.
    void ClickButton(qint64 midx);
    QString CountText() const;
    bool CanContinue() const;
    // Sends the choice through the open info board; nothing when it is closed.
    void RegisterAdmin();

    int page = 0;
    int searchPage = 0;
    QList<FriendInfo> friendList;
    QList<FriendInfo> searchfriendList;
    QList<qint64> selectFriendList;
    int addAdminType = 1;
    int moderatorCount = 0;
    int coCreatorCount = 0;
    bool isSearchMode = false;
    QString searchWord;
    bool isLastPage = false;
    bool isLastSearchPage = false;
    bool isWaiting = false;  // a request of the shown list is on its way

private:
    bool waitingNormal = false;  // a request of that list is on its way
    bool waitingSearch = false;

    void DoNextPage();
    void DoNextSearchPage();
    void Request();
    void UpdateUI();
};

namespace chatroom {

AdminManager& Admins();

void REQUEST_PACKET_SUGGEST_ADMIN(int myPage);
void REQUEST_PACKET_SUGGEST_ADMIN_SEARCH(int myPage, const QString& mySearchWord);
// Asks before the member leaves that place.
void ShowAdminRemovePopup(const QString& userName, int permission, qint64 midx);
// The push that a kind of place is full: 0 co-creators, 1 moderators.
void ShowAdminFull(int type);

void DoInitListener_PACKET_SUGGEST_ADMIN(ResponseListenerContainer& listeners);

}  // namespace chatroom
