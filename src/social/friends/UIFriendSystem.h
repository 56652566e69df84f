#pragma once

#include <QSet>

#include "engine/Routine.h"
#include "social/FriendManager.h"
#include "ui/UIBase.h"
#include "ui/kit/PagedRowModel.h"

// One row of the friends window, a friend or a blocked user.
struct FriendContentData {
    Q_GADGET
    Q_PROPERTY(double midx READ Midx)
    Q_PROPERTY(int onlineFlag READ OnlineFlag)
    Q_PROPERTY(bool isOnline READ IsOnline)
    Q_PROPERTY(QString cName MEMBER cName)
    Q_PROPERTY(QString stateText READ StateText)
    Q_PROPERTY(QColor stateColor READ StateColor)

public:
    int OnlineFlag() const { return static_cast<int>(onlineFlag); }
    bool IsOnline() const { return onlineFlag != eUserOnlineType::Offline; }
    QString StateText() const { return IsOnline() ? roomName : QStringLiteral("OFFLINE"); }
    QColor StateColor() const;

    double Midx() const { return double(midx); }

    qint64 midx = 0;
    eUserOnlineType onlineFlag = eUserOnlineType::Offline;
    QString photoURL;
    QString cName;
    QString roomName;
};
// The friends window: the friends page by page with their whereabouts, a search by name, the blocked users, and a
// panel of what to do with one friend.
class UIFriendSystem : public UIPopupBase {
    Q_OBJECT
    QML_SCREEN
    Q_PROPERTY(PagedRowModel* friends MEMBER tmp_friendContentData CONSTANT)
    Q_PROPERTY(PagedRowModel* searchFriends MEMBER search_FriendContentData CONSTANT)
    Q_PROPERTY(RowModel* blocked MEMBER blockContentData CONSTANT)

public:
    enum class eButtonType { FriendList = 0, BlockList = 1 };
    Q_ENUM(eButtonType)

    using ContentData = FriendContentData;
    static constexpr int reflushCount = 20;

    static void Open();

    void Init() override;
    // From the friend replies
    void AddPage(const QList<FriendInfo>& page);
    void DeleteFriend(qint64 midx);
    // A listed friend blocked or unblocked: the row stays, the server's pages leave it out or take it back.
    void SetBlocked(qint64 midx, bool blocked);
    void SetFriendCount(qint64 total, qint64 online);
    void ParseBlockData(const protocol::Object& reply);
    // Search rows for `word`; those of an older word are dropped.
    void ResponseSearchFriend(const QString& word, const QList<FriendInfo>& page);
    // A refused page ends the loading and says so; the next pull asks it again.
    void SearchRefused();

    Q_INVOKABLE void OnClick_FriendList() { SwitchingList(eButtonType::FriendList); }
    Q_INVOKABLE void OnClick_BlockUserList() { SwitchingList(eButtonType::BlockList); }
    Q_INVOKABLE void OnClickBackBtn();
    Q_INVOKABLE void OnValueChange(const QString& text);
    // The end of a drag with the list's end in view.
    Q_INVOKABLE void OnDragAction();
    Q_INVOKABLE void OnClick_Profile(int row);
    Q_INVOKABLE void OnClick_UnBlock(int row);
    Q_INVOKABLE void SwitchfriendOption(bool shown) { optionShown = shown; }

    // The option panel, for the friend tapped last
    Q_INVOKABLE void OnClick_JoinToFriend();
    Q_INVOKABLE void OnClick_SendDirectMessage();
    Q_INVOKABLE void OnClick_DeleteFriend();
    Q_INVOKABLE void OnClick_ViewProfile();
    Q_INVOKABLE void OnClick_Block();

    VIEW_PROPERTY(QString, mainText){"Friends"};
    VIEW_PROPERTY(int, tab){0};
    VIEW_PROPERTY(QString, friendCountText){"0"};
    VIEW_PROPERTY(QString, OnlineCountText){"0"};
    VIEW_PROPERTY(QString, inputText);
    VIEW_PROPERTY(bool, isSearch);
    VIEW_PROPERTY(bool, isMoreLoading);
    VIEW_PROPERTY(bool, isBlockListLoaded);
    VIEW_PROPERTY(bool, optionShown);
    VIEW_PROPERTY(QString, nameText);
    VIEW_PROPERTY(bool, joinChatPartyButton);
    VIEW_PROPERTY(bool, joinPartyRoomButton);

    PagedRowModel* const tmp_friendContentData = new PagedRowModel(this);
    PagedRowModel* const search_FriendContentData = new PagedRowModel(this);
    RowModel* const blockContentData = new RowModel(this);

private:
    void SwitchingList(eButtonType type);
    // Shows the loading dots until a page comes, or for as long as any reply is given.
    void AwaitPage();
    void ShowCounts();
    PagedRowModel& Shown() const { return isSearch ? *search_FriendContentData : *tmp_friendContentData; }

    engine::RoutineHandle noPage;
    qint64 totalFriendCount = 0;
    qint64 onlineFriendCount = 0;
    int searchPageNum = 0;
    qint64 optionMidx = 0;
    QSet<qint64> unlistedRows;  // listed friends blocked since
};

Q_DECLARE_METATYPE(FriendContentData)
