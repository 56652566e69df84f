/*
 * Sends the requests for the room lists and passes what the server sends back to the code that
 * stores or shows it. DoInitListener_Directory ties each packet to its handler, so nothing here
 * receives a packet until it has run. The lobby's two lists are parsed into objects held by the
 * game instance, and the portals then set their texts anew from there. The pages of the directory
 * go to the open PartyroomListPopup instead and are dropped when there is none.
 */
#include "world/directory/DirectoryProtocol.h"

#include "app/GameInstance.h"
#include "app/QuovaraEventManager.h"
#include "net/ResponseListener.h"
#include "net/ServerInstance.h"
#include "ui/UIInstance.h"
#include "world/directory/PartyroomListPopup.h"
#include "world/directory/RoomLists.h"
#include "world/portals/Portal.h"
#include "world/rooms/RoomTransitionManager.h"

namespace directory {
namespace {

using PartyroomData::PartyroomInfoContainer;
using protocol::Object;

void RefreshPortals() {
    for (Portal* portal : engine::FindAll<Portal>()) portal->SetText();
}

void RECIEVE_PACKET_LOBBY_PARTY_ROOM_LIST(const Object& reply) {
    // Parse has to come before RefreshPortals, or the portals would set their texts from the old
    // list.
    GameInstance::Instance()->lobbyPartyRoomList->Parse(reply);
    RefreshPortals();
}

void RECIEVE_PACKET_CHAT_ROOM_LIST(const Object& push) {
    GameInstance::Instance()->chatRoomInfos->Parse(push);
    RefreshPortals();
}

void RECIEVE_PACKET_PARTY_ROOM_LIST(const Object& reply) {
    auto* popup = UIInstance::Instance()->GetPopup<PartyroomListPopup>();
    if (!popup) return;
    auto page = PartyroomInfoContainer::Parse(reply);
    // While an event runs and the user has no event star, the page starts with a placeholder row.
    // Its other fields keep their defaults, so starName is empty and the title reads "EVENT STAR".
    if (QuovaraEventManager::Instance()->IsEventProgressing() && GameInstance::Instance()->myEventStarName.isEmpty())
        page.PartyroomList.prepend({.needToSelectEventStar = true});
    popup->AddContents_Default(page);
}

void RECIEVE_PACKET_PARTY_ROOM_LIST_SEARCH(const Object& reply) {
    // The reply carries its search word, which lets the popup drop a page for a word that has
    // since been changed.
    if (auto* popup = UIInstance::Instance()->GetPopup<PartyroomListPopup>())
        popup->AddContents_Search(reply.GetText(Flag::FLAG_WORD), PartyroomInfoContainer::Parse(reply));
}

void RECIEVE_PACKET_STAR_PARTY_ENTER(const Object& push) {
    const QString starName = push.GetText(Flag::FLAG_STAR_NAME);
    UIInstance::Instance()->ExitPopupUI(true);
    Rooms().TryJoinRoom(eQuovaraStates::Partyroom, starName);
}

}  // namespace

void Send_PACKET_LOBBY_PARTY_ROOM_LIST() {
    ServerInstance::Instance()->ExtensionSend(Packet::PACKET_LOBBY_PARTY_ROOM_LIST);
}

void Send_PACKET_PARTY_ROOM_LIST(int pageNum) {
    ServerInstance::Instance()->ExtensionSend(Packet::PACKET_PARTY_ROOM_LIST,
                                              Object().PutInt(Flag::FLAG_PAGE, pageNum));
}

void Send_PACKET_PARTY_ROOM_LIST_SEARCH(const QString& searchWord, int pageNum) {
    ServerInstance::Instance()->ExtensionSend(
        Packet::PACKET_PARTY_ROOM_LIST_SEARCH,
        Object().PutInt(Flag::FLAG_PAGE, pageNum).PutText(Flag::FLAG_WORD, searchWord));
}

void DoInitListener_Directory(ResponseListenerContainer& listeners) {
    listeners.Add(Packet::PACKET_LOBBY_PARTY_ROOM_LIST, RECIEVE_PACKET_LOBBY_PARTY_ROOM_LIST);
    listeners.Add(Packet::PACKET_CHAT_ROOM_LIST, RECIEVE_PACKET_CHAT_ROOM_LIST);
    listeners.Add(Packet::PACKET_PARTY_ROOM_LIST, RECIEVE_PACKET_PARTY_ROOM_LIST);
    listeners.Add(Packet::PACKET_PARTY_ROOM_LIST_SEARCH, RECIEVE_PACKET_PARTY_ROOM_LIST_SEARCH);
    listeners.Add(Packet::PACKET_STAR_PARTY_ENTER, RECIEVE_PACKET_STAR_PARTY_ENTER);
}

}  // namespace directory
