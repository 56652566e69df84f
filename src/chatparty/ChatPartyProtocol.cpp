#include "chatparty/ChatPartyProtocol.h"

#include "app/GameInstance.h"
#include "app/analytics/Analytics.h"
#include "engine/Preferences.h"
#include "net/ResponseListener.h"
#include "net/ServerInstance.h"
#include "ui/UIInstance.h"
#include "world/rooms/PartyMaister.h"

namespace chatparty {
namespace {

using protocol::Object;

// There is no chat-party screen to enter yet, whatever the server says.
void RECIEVE_PACKET_STAR_CHAT_ENTER(const Object&) {
    if (!std::exchange(GameInstance::Instance()->bTryJoinRoomByDeepLink, false)) return;
    TrackEvent("Chat_Party In failure");
    UIInstance::Instance()->ShowLNoticePopup("That chat party cannot be entered.");
}

}  // namespace

void Send_PACKET_CHAT_PARTY_ENTRANCE() {
    ServerInstance::Instance()->ExtensionSend(Packet::PACKET_CHAT_PARTY_ENTRANCE);
}

void Send_PACKET_PICTURE_LIST() {
    const QString& chatId = PartyMaister::ChatParty().chattingInfo.ChatID;
    if (chatId.isEmpty()) return;
    ServerInstance::Instance()->ExtensionSend(Packet::PACKET_PICTURE_LIST, Object().PutText(Flag::FLAG_UID, chatId));
}

void LinkedToChatRoom() {
    const QString chatId = engine::Preferences::Get().GetText("chatRoomIndex");
    if (chatId.isEmpty()) return;
    GameInstance::Instance()->bTryJoinRoomByDeepLink = true;
    TrackEvent("Chat_Party In Attempt");
    ServerInstance::Instance()->ExtensionSend(Packet::PACKET_STAR_CHAT_ENTER, Object().PutText(Flag::FLAG_UID, chatId));
}

void DoInitListener_PACKET_CHATPARTY(ResponseListenerContainer& listeners) {
    listeners.Add(Packet::PACKET_STAR_CHAT_ENTER, RECIEVE_PACKET_STAR_CHAT_ENTER);
}

}  // namespace chatparty
