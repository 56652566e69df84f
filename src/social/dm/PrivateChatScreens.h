#pragma once

#include <optional>

#include "chatparty/CurrentChat.h"
#include "chatparty/UIChatPartyPopup.h"
#include "engine/Routine.h"
#include "social/dm/PrivateChatModel.h"
#include "ui/UIBase.h"
#include "ui/kit/RowModel.h"

// One row of the conversation list.
struct PrivateChatContent {
    Q_GADGET
    Q_PROPERTY(double midx READ Midx)
    Q_PROPERTY(QString cidx MEMBER cidx)
    Q_PROPERTY(QString userName MEMBER userName)
    Q_PROPERTY(QString comment MEMBER comment)
    Q_PROPERTY(QString TimeText MEMBER TimeText)
    Q_PROPERTY(bool unread MEMBER unread)
    Q_PROPERTY(bool muted MEMBER muted)

public:
    static PrivateChatContent SetInfo(const PrivateChatListInfo::PrivateChatInfo& record);
    double Midx() const { return double(midx); }

    qint64 midx = 0;
    QString cidx;
    QString userName;
    QString comment;
    QString TimeText;
    bool unread = false;
    bool muted = false;
    qint64 timeStamp = 0;
};

// The conversation list: the user's conversations, newest first, and a search among friends to start one.
class UIPrivateChatListPopup : public UIPopupBase {
    Q_OBJECT
    QML_SCREEN
    Q_PROPERTY(RowModel* messageListView MEMBER messageListView CONSTANT)
    Q_PROPERTY(RowModel* friendListView MEMBER friendListView CONSTANT)

public:
    static constexpr int reflushCount = 20;

    void Init() override;
    void InitScrollView();
    void ReflushItem();
    void FriendUpdateScrollView(const DMFriendList& page);
    void FriendReflushItem();
    void StopLoadingMore() { isMoreLoading = false; }
    QString SearchWord() const { return searchWord.value(); }

    Q_INVOKABLE void OnValueChange(const QString& text);
    Q_INVOKABLE void OnDragAction();
    Q_INVOKABLE void OnClick_ResetInputFieldButton();
    Q_INVOKABLE void OnClick_Exit();
    // The rows
    Q_INVOKABLE void OnClick_Content(int row);
    Q_INVOKABLE void OnHold_Content(int row);  // held for the press time

    RowModel* const messageListView = new RowModel(this);
    RowModel* const friendListView = new RowModel(this);
    VIEW_PROPERTY(QString, searchWord);
    VIEW_PROPERTY(bool, isSearch);
    VIEW_PROPERTY(bool, isMoreLoading);
    VIEW_PROPERTY(bool, isLoaded);
    static constexpr double pressTime = 0.3;

signals:
    void searchCleared();
    void listReset();

private:
    void SearchFriend();

    DMFriendList dMfriendList;
    int friendPage = 0;
};

// The conversation with one peer.
class UIPrivateChatPopup : public CurrentChat {
    Q_OBJECT
    QML_SCREEN
    Q_PROPERTY(ChatRowModel* Rows MEMBER Rows CONSTANT)

public:
    struct Ininfo : UIData {
        qint64 Midx = 0;
        QString userName;
        QString PhotoURL;
        int relation = 0;
        std::function<void()> closeCallback;
    };

    void Init(const UIData& InData) override;
    void Init() override;
    void Release() override;

    ::CurrentChatType CurrentChatType() const override { return ::CurrentChatType::PrivateChat; }
    void SelectEmoticon(int _emoNum) override;
    void AnalyticsTrackEmo(int _type, int _group) override;
    ChatMsgPtr GetChatMsgAt(int _index) const override;
    void OnUrlLoadCompleted(int _index) override;
    void DeleteMessage(const QString& _cidx) override;
    void OnItemSizeChanged(int _index) override;
    void OnClick_Profile(qint64 _midx) override;
    void OnHold_ChatMsg(qint64 _midx, const QString& _messageText, const QString& _cidx) override;

    void OnChatting_Reflush(qint64 midx);
    void SetNotFriend();
    void SetBlockUser();
    void RECIEVE_PACKET_IMAGE_UUID(const QString& id);
    qint64 PeerMidx() const { return ininfo.Midx; }

    Q_INVOKABLE void OnClick_Exit();
    bool GoBack() override {
        OnClick_Exit();
        return true;
    }
    Q_INVOKABLE void OnClick_Menu();
    Q_INVOKABLE void OnClick_Emoticon();
    Q_INVOKABLE void CloseEmoticon();
    Q_INVOKABLE void HideEmoticonLayout();
    Q_INVOKABLE void InputFieldOnvalueChange(const QString& text);
    Q_INVOKABLE void SendInputfieldText() { SendChatMsg(tmp_emoNum.value()); }
    Q_INVOKABLE void OnClick_SendPicture();
    void PickPhoto(const QString& file);
    Q_INVOKABLE void OnClick_MoveToLastMessage();
    Q_INVOKABLE void ScrollOnValueChange(double distanceFromEnd);
    // The input's focus: while it has it, the bar rises by the on-screen keyboard's height once that is known.
    Q_INVOKABLE void OnBegineEdit();
    Q_INVOKABLE void OnEndEdit();
    // Drops the characters that direct messages refuse: emoji and other symbols, and marks.
    Q_INVOKABLE static QString OnValidateInput(const QString& text);

    ChatRowModel* const Rows = new ChatRowModel(this);
    VIEW_PROPERTY(QString, userName);
    VIEW_PROPERTY(QString, userPhoto);
    VIEW_PROPERTY(double, peerMidx);
    VIEW_PROPERTY(bool, canWrite){true};
    VIEW_PROPERTY(bool, notFriendText);
    VIEW_PROPERTY(bool, blockText);
    VIEW_PROPERTY(bool, backEnabled){true};
    // The new-message banner, shown while the name is not empty
    VIEW_PROPERTY(QString, noticeUserName);
    VIEW_PROPERTY(QString, noticeComment);
    VIEW_PROPERTY(double, keyboardHeight);  // in canvas units; 0 on a desktop

signals:
    void hideKeyboard();  // the picker opens: the input gives up its focus

private:
    const ChatMsgContainer& ChatMessages() const override;
    void SendChatMsg(int emoticonNum);
    void DoInitScrollView();
    ChatRow BuildRow(int rowIndex) const;
    void RefreshRow(int rowIndex);

    Ininfo ininfo;
    engine::RoutineHandle keyboardWatch;
};

// The side menu of an open conversation.
class UIPrivateChatMenuPopup : public UIPopupBase {
    Q_OBJECT
    QML_SCREEN

public:
    struct Ininfo : UIData {
        qint64 friendMidx = 0;
        QString userName;
        QString userPhoto;
    };

    void Init(const UIData& InData) override;
    Q_INVOKABLE void OnClick_Close();
    Q_INVOKABLE void OnClick_Exit();
    Q_INVOKABLE void OnClick_PhotoList();
    Q_INVOKABLE void OnClick_AddFriend();
    Q_INVOKABLE void OnClick_Manage();
    Q_INVOKABLE void OnClick_MeContent();
    Q_INVOKABLE void OnClick_FriendContent();

    VIEW_PROPERTY(QString, myName);
    VIEW_PROPERTY(double, myMidx);
    VIEW_PROPERTY(QString, userName);
    VIEW_PROPERTY(double, userMidx);
    VIEW_PROPERTY(bool, isFriend);

private:
    Ininfo ininfo;
};

// What to do with a held row of the conversation list.
class UIPrivateChatOptionPopup : public UIPopupBase {
    Q_OBJECT
    QML_SCREEN

public:
    struct Ininfo : UIData {
        QString userName;
        qint64 midx = 0;
        QString cidx;
    };

    void Init(const UIData& InData) override;
    Q_INVOKABLE void OnClick_UnNotiButton();
    Q_INVOKABLE void OnClick_Delete();
    Q_INVOKABLE void OnClick_Report();
    Q_INVOKABLE void OnClick_Block();
    Q_INVOKABLE void OnClick_Unread();
    Q_INVOKABLE void OnClick_Close() { ExitPopup(); }

    VIEW_PROPERTY(QString, userName);
    VIEW_PROPERTY(QString, unnotiText);
    int unnotiFlag = 0;

private:
    Ininfo ininfo;
};

// What to do with the peer of the open conversation.
class UIPrivateChatUserOptionPopup : public UIPopupBase {
    Q_OBJECT
    QML_SCREEN

public:
    enum class eButtonList {
        profile = 0,
        addFriend = 1,
        PendingFriend = 2,
        RecieveFriend = 3,
        unfriend = 4,
        block = 5,
        report = 6
    };
    Q_ENUM(eButtonList)
    struct Ininfo : UIData {
        int relation = 0;
        QString userName;
        qint64 userMidx = 0;
    };

    // The buttons for a relation, in the order shown.
    static QList<eButtonList> ButtonsFor(int relation);

    void Init(const UIData& InData) override;
    // One handler a button; a button that is not shown does nothing. Each closes the popup before acting.
    Q_INVOKABLE void OnClick_profile();
    Q_INVOKABLE void OnClick_addFriend();
    Q_INVOKABLE void OnClick_PendingFriend();
    Q_INVOKABLE void OnClick_RecieveFriend();
    Q_INVOKABLE void OnClick_unfriend();
    Q_INVOKABLE void OnClick_block();
    Q_INVOKABLE void OnClick_report();
    Q_INVOKABLE void OnClick_Close() { ExitPopup(); }

    VIEW_PROPERTY(QString, userName);
    VIEW_PROPERTY(QList<int>, buttons);

private:
    // Closes the popup when `button` is shown, and gives the record it was opened with.
    std::optional<Ininfo> Take(eButtonList button);

    Ininfo ininfo;
    QList<eButtonList> chosen;
};

// Asks before a conversation is deleted.
class UIPrivateChatDeletePopup : public UIPopupBase {
    Q_OBJECT
    QML_SCREEN

public:
    struct Ininfo : UIData {
        qint64 midx = 0;
    };

    void Init(const UIData& InData) override;
    Q_INVOKABLE void OnClic_OK();
    Q_INVOKABLE void OnClic_Cancel() { ExitPopup(); }

private:
    Ininfo ininfo;
};
