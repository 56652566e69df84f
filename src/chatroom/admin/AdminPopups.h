#pragma once

#include "ui/UIBase.h"
#include "ui/kit/RowModel.h"

// A candidate as the picker's grid shows one.
struct AdminCandidateCell {
    Q_GADGET
    Q_PROPERTY(double midx READ Midx)
    Q_PROPERTY(QString userName MEMBER userName)
    Q_PROPERTY(bool bSelect MEMBER bSelect)

public:
    double Midx() const { return double(midx); }

    qint64 midx = 0;
    QString userName;
    bool bSelect = false;
};

// The ambassador's picker of new co-creators or moderators, three to a line.
class UIChatInviteAdminPopup : public UIPopupBase {
    Q_OBJECT
    QML_SCREEN
    Q_PROPERTY(RowModel* cells MEMBER cells CONSTANT)

public:
    struct Ininfo : UIData {};

    void Init(const UIData& InData) override;
    void UpdateUI();

    Q_INVOKABLE void ClickButton(double midx);
    Q_INVOKABLE void OnSearchChanged(const QString& text);
    Q_INVOKABLE void OnPullEnd();
    Q_INVOKABLE void OnClick_Info();
    Q_INVOKABLE void OnClick_Continue();
    Q_INVOKABLE void OnClick_Exit() { ExitPopup(); }

    VIEW_PROPERTY(QString, titleText);
    VIEW_PROPERTY(QString, subtitleText);
    VIEW_PROPERTY(QString, countText);
    VIEW_PROPERTY(bool, canContinue);
    VIEW_PROPERTY(bool, isEmpty);
    VIEW_PROPERTY(bool, isWaiting);

private:
    void DoUpdateAdminCount();

    RowModel* const cells = new RowModel(this);
};

// What a co-creator may do.
class UICocreatorsInfoPopup : public UIPopupBase {
    Q_OBJECT
    QML_SCREEN
};

// What a moderator may do.
class UIModeratorsInfoPopup : public UIPopupBase {
    Q_OBJECT
    QML_SCREEN
};

// A kind of place is full.
class UIAdminFullPopup : public UIPopupBase {
    Q_OBJECT
    QML_SCREEN

public:
    struct InInfo : UIData {
        int adminType = 1;  // 1 co-creator, 2 moderator
    };
    void Init(const UIData& InData) override { adminType = dynamic_cast<const InInfo&>(InData).adminType; }

    VIEW_PROPERTY(int, adminType){1};
};

// Asks before a member leaves a co-creator's or moderator's place.
class UIChatAdminRemovePopup : public UIPopupBase {
    Q_OBJECT
    QML_SCREEN

public:
    struct InInfo : UIData {
        QString userName;
        int permission = 1;
        qint64 midx = 0;
    };
    void Init(const UIData& InData) override;

    Q_INVOKABLE void OnClick_Confirm();
    Q_INVOKABLE void OnClick_Cancel() { ExitPopup(); }

    VIEW_PROPERTY(QString, descText);

private:
    InInfo inInfo;
};

Q_DECLARE_METATYPE(AdminCandidateCell)
