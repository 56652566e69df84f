/*
 * Declares the popups for acting on a message, a member or a restricted member of the chat party,
 * together with the row types their lists show. The caller passes a struct derived from UIData to
 * Init, which copies it into a private member. QML reads the view properties and row models and
 * calls the invokable methods. User ids reach QML as text and come back through the click handlers
 * in the same form.
 */
#pragma once

#include "social/FriendManager.h"
#include "ui/UIBase.h"
#include "ui/kit/RowModel.h"

// Copy, report or delete a held message.
class UIChatMsgOptionPopup : public UIPopupBase {
    Q_OBJECT
    QML_SCREEN

public:
    // messageText is what Copy puts on the clipboard, and messageID is what Report and Delete
    // name. midx is compared with the user's own id to tell own messages from others'.
    struct InData : UIData {
        QString messageID;
        QString messageText;
        bool bCanDelete = false;
        qint64 midx = 0;
    };

    void Init(const UIData& InData) override;
    Q_INVOKABLE void OnClick_Copy();
    Q_INVOKABLE void OnClick_Report();
    Q_INVOKABLE void OnClick_Delete();
    Q_INVOKABLE void OnClick_Exit() { ExitPopup(); }

    VIEW_PROPERTY(bool, showsDelete);
    // Starts true; Init turns it off for the user's own message.
    VIEW_PROPERTY(bool, showsReport){true};

private:
    InData indata;
};

// What the user may do about another member of the chat party.
class UIChatPartyUserOptionPopup : public UIPopupBase {
    Q_OBJECT
    QML_SCREEN

public:
    // Each number identifies a button and comes back through OnClick_Slot. The order on screen is
    // that of SetButtons, not of these numbers, and they are not role values either.
    enum Slot {
        Moderator = 1,
        CoCreator = 2,
        AddFriend = 3,
        Profile = 4,
        Unfriend = 5,
        Block = 6,
        Report = 7,
        Message = 8,
        Mute = 9,
        Kick = 10,
        RequestSent = 12,
        Accept = 13,
    };
    Q_ENUM(Slot)

    struct Ininfo : UIData {
        // Lower ranks higher. The default of 3 lies below the roles 0 to 2 that may administer.
        int targetPermission = 3;
        // Holds a value of eFLAG_USER_RELATION, to which SetButtons casts it.
        int relation = 0;
        QString userName;
        qint64 userMidx = 0;
    };

    // The slots to show, in their order.
    static QList<int> SetButtons(int ownPermission, const Ininfo& target);

    void Init(const UIData& InData) override;
    Q_INVOKABLE void OnClick_Slot(int slot);
    Q_INVOKABLE void OnClick_Close() { ExitPopup(); }

    VIEW_PROPERTY(QString, userName);
    VIEW_PROPERTY(QList<int>, buttons);

private:
    Ininfo ininfo;
};

// One member in the participants panel.
struct ChatPartyUserListContent {
    Q_GADGET
    Q_PROPERTY(QString UserName MEMBER UserName)
    Q_PROPERTY(QString ProfileImage MEMBER ProfileImage)
    Q_PROPERTY(bool MeMark MEMBER MeMark)
    Q_PROPERTY(int permission MEMBER permission)
    Q_PROPERTY(QString midxText READ MidxText)

public:
    // Names over 10 characters end in "...".
    static QString ShortName(const QString& name);
    // Text keeps the id exact: a JavaScript number is a double and holds whole numbers exactly
    // only up to 2^53.
    QString MidxText() const { return QString::number(midx); }

    qint64 midx = 0;
    QString UserName;
    QString ProfileImage;
    bool MeMark = false;
    int permission = 4;
};

// The people in the chat party, and the ways on from there: photos, sharing, moderation, leaving.
class UIChatPartyUserListPopup : public UIPopupBase {
    Q_OBJECT
    QML_SCREEN
    Q_PROPERTY(RowModel* Users MEMBER Users CONSTANT)

public:
    void Init() override;
    void Release() override;
    // Rebuilds the rows from the manager's member list, then renews the settings button and the
    // head count.
    void ReflushItem();
    void SetParticipantsText();

    Q_INVOKABLE void OnClick_Close() { ExitPopup(); }
    Q_INVOKABLE void OnClick_Exit();
    Q_INVOKABLE void OnClick_PhotoList();
    Q_INVOKABLE void OnClick_Share();
    Q_INVOKABLE void OnClick_Setting();
    Q_INVOKABLE void OnClick_User(const QString& midxText);
    Q_INVOKABLE void OnClick_InviteFriend();
    Q_INVOKABLE void OnClick_SmartInfo();

    // The pointer stays the same for the popup's life, as the CONSTANT property requires; updates
    // replace the model's contents.
    RowModel* const Users = new RowModel(this);
    VIEW_PROPERTY(QString, participantsTxt);
    VIEW_PROPERTY(bool, settingButton);
};

// The values travel as plain int through the popups and the restriction packet, so renumbering
// them would change what is sent. Normal means no restriction.
enum class ChatBlockUserState { Normal = 0, Mute = 1, Kick = 2 };

// One restricted member of the moderation list.
struct ChatBlockUserInfo {
    Q_GADGET
    Q_PROPERTY(QString userName MEMBER userName)
    Q_PROPERTY(QString photoURL MEMBER photoURL)
    Q_PROPERTY(QString stateText READ StateText)
    Q_PROPERTY(QString midxText READ MidxText)

public:
    QString StateText() const;
    QString MidxText() const { return QString::number(midx); }

    qint64 midx = 0;
    QString photoURL;
    QString userName;
    ChatBlockUserState state = ChatBlockUserState::Normal;
};

// Who is muted or kicked out of the chat party.
class UIChatBlockManagePopup : public UIPopupBase {
    Q_OBJECT
    QML_SCREEN
    Q_PROPERTY(RowModel* Rows MEMBER Rows CONSTANT)

public:
    using eUserBlockState = ChatBlockUserState;
    using BlockUserInfo = ChatBlockUserInfo;
    struct InInfo : UIData {
        QList<BlockUserInfo> blockUserInfos;
        // Kept apart from the list's length; the count text shows this number, and ChangeUserState
        // lowers it when a member is freed.
        int totalCount = 0;
    };

    void Init(const UIData& InData) override;
    void ChangeUserState(qint64 midx, int state);
    Q_INVOKABLE void OnClick_Manage(const QString& midxText);
    Q_INVOKABLE void OnClick_Exit() { ExitPopup(); }

    RowModel* const Rows = new RowModel(this);
    VIEW_PROPERTY(QString, countText);

private:
    // The popup's own copy, which ChangeUserState edits before it refills Rows.
    InInfo ininfo;
};

// Mute, kick out or free one member.
class UIBlockManagementPopup : public UIPopupBase {
    Q_OBJECT
    QML_SCREEN

public:
    struct InInfo : UIData {
        int userBlockState = 0;
        qint64 midx = 0;
    };

    void Init(const UIData& InData) override;
    // Only notes the choice. Nothing is sent before OnClick_Confirm, so leaving through
    // OnClick_Exit drops it.
    Q_INVOKABLE void OnClick_SelectButton(int state) { selected = state; }
    Q_INVOKABLE void OnClick_Confirm();
    Q_INVOKABLE void OnClick_Exit() { ExitPopup(); }

    VIEW_PROPERTY(int, selected);

private:
    InInfo ininfo;
    // The state at opening; Confirm sends a packet only if `selected` differs from it.
    int tmpState = 0;
};
