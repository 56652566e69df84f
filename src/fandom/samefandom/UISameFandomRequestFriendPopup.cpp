#include "fandom/samefandom/UISameFandomRequestFriendPopup.h"

#include "app/analytics/Analytics.h"
#include "net/ServerInstance.h"
#include "protocol/Keys.h"
#include "protocol/Object.h"
#include "ui/UIInstance.h"

QList<UISameFandomRequestFriendPopup::UserInfo> UISameFandomRequestFriendPopup::UsersOf(const protocol::Object& reply) {
    QList<UserInfo> found;
    const auto* fans = reply.Get(Flag::FLAG_SAME_FANDOM_LIST).If<QList<protocol::Object>>();
    if (!fans) return found;
    for (const protocol::Object& fan : *fans) {
        try {
            found.append({.userName = fan.GetText(Flag::FLAG_USER_NAME), .midx = fan.GetLong(Flag::FLAG_USER_MIDX)});
        } catch (const std::exception& error) {
            Logger::Log(QString("A fan is skipped: ") + error.what(), LogLevel::WARN);
        }
    }
    return found;
}

void UISameFandomRequestFriendPopup::Init(const UIData& InData) {
    ininfo = dynamic_cast<const Ininfo&>(InData);
    users->Reset(ininfo.userInfos);
    isEmpty = ininfo.userInfos.isEmpty();
    titleText = ininfo.title;
}

void UISameFandomRequestFriendPopup::OnClick_Skip() {
    if (ininfo.option == eOption::SameFandom) {
        TrackEvent("Friend Request Skipped");
        SendAttributionEvent("LB_Friend_Requests_Skipped");
    }
    ExitPopup();
}

void UISameFandomRequestFriendPopup::OnClick_SelectAll() {
    ExitPopup();
    switch (ininfo.option) {
    case eOption::SameFandom:
        fandom::Send_PACKET_REQ_SAME_FANDOM_LIST();
        SendAttributionEvent("LB_Friend_Requests_Sent");
        TrackEvent("Friend Request Sent");
        return;
    case eOption::Leaderboard:
        if (ininfo.sendAllAction) ininfo.sendAllAction();
        return;
    case eOption::ChatJoin: return;
    }
}

void UISameFandomRequestFriendPopup::ClickCallBack(double midx) {
    for (int i = 0; i < users->Count(); ++i) {
        auto user = users->At<UserInfo>(i);
        if (user.midx != static_cast<qint64>(midx)) continue;
        user.isSelect = true;
        return users->Set(i, user);
    }
}

namespace fandom {
namespace {

void Open(const QList<UISameFandomRequestFriendPopup::UserInfo>& users, const QString& title,
          UISameFandomRequestFriendPopup::eOption option, std::function<void()> sendAll = {}) {
    UISameFandomRequestFriendPopup::Ininfo info;
    info.userInfos = users;
    info.title = title;
    info.option = option;
    info.sendAllAction = std::move(sendAll);
    UIInstance::Instance()->ShowPopupUI<UISameFandomRequestFriendPopup>(ePopupType::SameFandomRequestFriend, info);
}

}  // namespace

void RECEIVE_PACKET_SAME_FANDOM_LIST(const protocol::Object& reply) {
    const auto users = UISameFandomRequestFriendPopup::UsersOf(reply);
    if (users.isEmpty()) return;
    Open(users, "Select & send friend requests\nto other Quovs in your fandom",
         UISameFandomRequestFriendPopup::eOption::SameFandom);
}

void Send_PACKET_REQ_SAME_FANDOM_LIST() {
    ServerInstance::Instance()->ExtensionSend(Packet::PACKET_REQ_SAME_FANDOM_LIST);
    SendAttributionEvent("QC_Find_Friends");
}

void ShowFoundFans(const protocol::Object& reply, const QString& fandomName, std::function<void()> sendAll) {
    Open(UISameFandomRequestFriendPopup::UsersOf(reply),
         Format("Select & send friend requests\nto other Quovs in {0}", fandomName),
         UISameFandomRequestFriendPopup::eOption::Leaderboard, std::move(sendAll));
}

}  // namespace fandom

#include "moc_UISameFandomRequestFriendPopup.cpp"
