#pragma once

#include <functional>

#include "ui/UIBase.h"
#include "ui/kit/RowModel.h"

namespace protocol {
class Object;
}

// A fan in the popup's grid; isSelect once asked from it.
struct SameFandomUserInfo {
    Q_GADGET
    Q_PROPERTY(QString userName MEMBER userName)
    Q_PROPERTY(double midx READ Midx)
    Q_PROPERTY(bool isSelect MEMBER isSelect)

public:
    double Midx() const { return static_cast<double>(midx); }
    QString userName;
    qint64 midx = 0;
    bool isSelect = false;
};

// Fans of a fandom to ask to be friends: one tap asks one, and select-all asks them all.
class UISameFandomRequestFriendPopup : public UIPopupBase {
    Q_OBJECT
    QML_SCREEN
    Q_PROPERTY(RowModel* users MEMBER users CONSTANT)

public:
    enum class eOption { SameFandom = 0, Leaderboard = 1, ChatJoin = 2 };

    using UserInfo = SameFandomUserInfo;

    struct Ininfo : UIData {
        QList<UserInfo> userInfos;
        QString title;
        eOption option = eOption::SameFandom;
        std::function<void()> sendAllAction;
    };

    // The users of a SAME_FANDOM_LIST array; a missing key is an empty list.
    static QList<UserInfo> UsersOf(const protocol::Object& reply);

    void Init(const UIData& InData) override;
    Q_INVOKABLE void OnClick_Skip();
    Q_INVOKABLE void OnClick_Confirm() { ExitPopup(); }
    Q_INVOKABLE void OnClick_SelectAll();
    Q_INVOKABLE void ClickCallBack(double midx);

    VIEW_PROPERTY(QString, titleText);
    VIEW_PROPERTY(bool, isEmpty);

    RowModel* const users = new RowModel(this);

private:
    Ininfo ininfo;
};

namespace fandom {

// The server's suggestion of fans of the user's own fandom.
void RECEIVE_PACKET_SAME_FANDOM_LIST(const protocol::Object& reply);
void Send_PACKET_REQ_SAME_FANDOM_LIST();
// The star panel's find-friends: the star's fans, even none; select-all runs `sendAll`.
void ShowFoundFans(const protocol::Object& reply, const QString& fandomName, std::function<void()> sendAll);

}  // namespace fandom
