#pragma once

#include "fandom/samefandom/UISameFandomRequestFriendPopup.h"
#include "net/ExtensionRequestManager.h"
#include "ui/UIBase.h"
#include "ui/kit/RowModel.h"

// A friend as the invitation picker shows one, in its list or as a chip of the chosen.
struct InviteFriendRow {
    Q_GADGET
    Q_PROPERTY(double midx READ Midx)
    Q_PROPERTY(QString userName MEMBER userName)
    Q_PROPERTY(QString chipName READ ChipName)
    Q_PROPERTY(bool selected MEMBER selected)
    Q_PROPERTY(QString location MEMBER location)

public:
    double Midx() const { return double(midx); }
    // A chip's name: one over 5 characters is cut to 5 and "...".
    QString ChipName() const { return userName.size() > 5 ? userName.left(5) + "..." : userName; }

    qint64 midx = 0;
    QString userName;
    bool selected = false;
    QString location;
};

// Chooses friends to invite into the chat party.
class UIChatInviteFriendPopup : public UIPopupBase {
    Q_OBJECT
    QML_SCREEN
    Q_PROPERTY(RowModel* friends MEMBER friends CONSTANT)
    Q_PROPERTY(RowModel* chosen MEMBER chosen CONSTANT)

public:
    struct Ininfo : UIData {};

    void Init(const UIData& InData) override;
    void Release() override;
    void Refresh();

    Q_INVOKABLE void OnClickContent(double midx);
    Q_INVOKABLE void OnClick_SelectAll();
    Q_INVOKABLE void OnSearchChanged(const QString& text);
    Q_INVOKABLE void OnPullEnd();
    Q_INVOKABLE void OnClick_Submit();
    Q_INVOKABLE void OnClick_Exit() { ExitPopup(); }

    VIEW_PROPERTY(QString, countText){"0"};
    VIEW_PROPERTY(bool, okEnabled);
    VIEW_PROPERTY(bool, bOpen);
    VIEW_PROPERTY(bool, selectAllMark);
    VIEW_PROPERTY(bool, isEmpty);
    VIEW_PROPERTY(bool, isWaiting);

    // The server has answered the invitation, a refusal included: OK may send again.
    void Answered();

private:
    void SetCount();

    RowModel* const friends = new RowModel(this);
    RowModel* const chosen = new RowModel(this);
    bool isSubmitted = false;  // OK is off until the invitation's answer, or until it is overdue
    AwaitedAnswer invitation;
};

// Fans of the chat party's star who are in it and not friends yet: a tap asks one to be friends.
class UIChatJoinRequestFriendPopup : public UIPopupBase {
    Q_OBJECT
    QML_SCREEN
    Q_PROPERTY(RowModel* users MEMBER users CONSTANT)

public:
    using UserInfo = SameFandomUserInfo;
    struct Ininfo : UIData {
        QList<UserInfo> userInfos;
    };

    void Init(const UIData& InData) override;
    Q_INVOKABLE void OnClick_Close() { ExitPopup(); }

    RowModel* const users = new RowModel(this);
};

Q_DECLARE_METATYPE(InviteFriendRow)
