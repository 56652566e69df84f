/*
 * Sends the signed-in member's small requests and takes the replies and notices that the server
 * sends for that member. The requests that carry the member's MIDX read it from GameInstance, so
 * the login reply must have stored it first. The two DoInitListener functions tie commands to the
 * handlers here, except for the character's reply, which goes to DoOnReceivedCharacter. The
 * handlers leave their results in GameInstance or on the windows that are open, and pass over a
 * window that is not.
 */
#include "app/signin/MemberProtocol.h"

#include "app/GameInstance.h"
#include "app/signin/CharacterReply.h"
#include "chatparty/entrance/ChatPartyEntrance.h"
#include "net/ResponseListener.h"
#include "net/ServerInstance.h"
#include "party/list/UIPartyListPopup.h"
#include "ui/UIInstance.h"
#include "ui/hud/UIMainHUD.h"
#include "ui/hud/UIMenuList.h"
#include "ui/popups/ComingSoon.h"

using protocol::Object;

namespace member {
namespace {

constexpr qint32 FriendAcceptedNotice = 3;

// A time of zero or less becomes 0 seconds with an empty message, whatever text the packet
// carries; a time of 90 is passed on with its text as 90.0 seconds.
void RECIEVE_PACKET_QUOVARA_NOTICE(const Object& packet) {
    const qint64 seconds = std::max<qint64>(packet.GetLong(Flag::FLAG_TIME), 0);
    const QString message = seconds == 0 ? QString() : packet.GetText(Flag::FLAG_NOTICE_MESSAGE);
    GameInstance::Instance()->ShowQuovaraNotice(message, static_cast<float>(seconds));
}

void RECIEVE_PACKET_NOTI_MESSAGE(const Object& packet) {
    Logger::Log(Format("RECIEVE_PACKET_NOTI_MESSAGE{0} - {1}", packet.GetLong(Flag::FLAG_USER_MIDX),
                       packet.GetText(Flag::FLAG_NOTI_MESSAGE)));
    UIMainHUD* hud = UIInstance::Instance()->MainHUD;
    const qint32 type = packet.GetInt(Flag::FLAG_NOTI_TYPE);
    // These types light the notice alert alone. FriendAcceptedNotice, 3, is not among them: it
    // lights the friend list's alert instead, and its toast shows even when there is no main HUD.
    if (hud && QList{1, 4, 5, 10}.contains(type)) hud->menuList->TurnOnAlert(UIMenuList::eAlertList::notice);
    // A request of the user's accepted: the new friend is in the friends window.
    if (type == FriendAcceptedNotice) {
        ShowToast(packet.GetText(Flag::FLAG_NOTI_MESSAGE));
        if (hud) hud->menuList->TurnOnAlert(UIMenuList::eAlertList::friendList);
    }
}

void RECIEVE_PACKET_USER_ADMIN_INFO(const Object& packet) {
    const int type = packet.GetInt(Flag::FLAG_USER_ADMIN_TYPE);
    const QString star = packet.GetText(Flag::FLAG_STAR_NAME);
    const QString fandom = packet.GetText(Flag::FLAG_FANDOM_NAME);
    // A refusal has no type, which would read as 0, the highest role.
    const bool hasRole =
        !packet.Get(Flag::FLAG_USER_ADMIN_TYPE).IsNull() && type >= 0 && type < static_cast<int>(UserType::Normal);

    // The role and its two names are stored before the open windows are told. A type outside the
    // range below Normal, such as -1, is stored as Normal, while the names are taken as they came.
    GameInstance& game = *GameInstance::Instance();
    game.UserType = hasRole ? static_cast<UserType>(type) : UserType::Normal;
    game.StarNameOfUserType = star;
    game.FandomNameOfUserType = fandom;
    // The server also sends it when the role changes: what is open takes it at once.
    if (auto* list = UIInstance::Instance()->GetPopup<UIPartyListPopup>()) list->TakeRole();
    if (ChatPartyEntrance* door = ChatPartyEntrance::Current()) door->TakeRole();
}

}  // namespace

void SendCharacterCheck() {
    ServerInstance::Instance()->ExtensionSend(Packet::PACKET_CHARACTER,
                                              Object().PutLong(Flag::FLAG_USER_MIDX, GameInstance::Instance()->MIDX));
}

void SendLoginHistory() {
    GameInstance& game = *GameInstance::Instance();
    // The exchange sets the flag and yields its old value in one step: the call that finds false
    // sends, and later ones find true and return.
    if (std::exchange(game.bAppLaunch, true)) return;
    ServerInstance::Instance()->ExtensionSend(Packet::PACKET_LOGIN_HISTORY,
                                              Object().PutLong(Flag::FLAG_USER_MIDX, game.MIDX));
}

void Send_PACKET_QUOVARA_NOTICE() { ServerInstance::Instance()->ExtensionSend(Packet::PACKET_QUOVARA_NOTICE); }

void Send_PACKET_USER_ADMIN_INFO() { ServerInstance::Instance()->ExtensionSend(Packet::PACKET_USER_ADMIN_INFO); }

void Send_PACKET_NOTI_JOIN_LOBBY() { ServerInstance::Instance()->ExtensionSend(Packet::PACKET_NOTI_JOIN_LOBBY); }

void Send_PACKET_CS_EXTERNALID(const QString& playerId) {
    ServerInstance::Instance()->ExtensionSend(Packet::PACKET_CS_EXTERNALID,
                                              Object().PutText(Flag::FLAG_USER_PUSHID, playerId));
}

void DoInitListener_Member(ResponseListenerContainer& container) {
    container.Add(Packet::PACKET_CHARACTER, DoOnReceivedCharacter);
    container.Add(Packet::PACKET_QUOVARA_NOTICE, RECIEVE_PACKET_QUOVARA_NOTICE);
    container.Add(Packet::PACKET_NOTI_MESSAGE, RECIEVE_PACKET_NOTI_MESSAGE);
}

// Registered apart from the other member packets: DoInitListener_Member alone leaves the role
// packet without this handler.
void DoInitListener_USER_ADMIN_INFO(ResponseListenerContainer& container) {
    container.Add(Packet::PACKET_USER_ADMIN_INFO, RECIEVE_PACKET_USER_ADMIN_INFO);
}

}  // namespace member
