/*
 * Holds a star's administrators as the server reports them and tells whether this user is one.
 * Replies to the info and update requests bring a full list, which replaces the chat party's; a
 * permission packet changes one entry of it. isAdmin reads that list, while the star's name and
 * the ambassador are taken from the chat party or from GameInstance, depending on the current
 * state. DoInitListener_ChatRoomAdmins must have run before a reply can reach its handler.
 */
#include "chatroom/ChatRoomAdminInfos.h"

#include "app/GameInstance.h"
#include "app/Logger.h"
#include "chatroom/info/UISmartInfoBoard.h"
#include "media/PictureAddress.h"
#include "net/ResponseListener.h"
#include "net/ServerInstance.h"
#include "protocol/Commands.h"
#include "ui/UIInstance.h"
#include "world/rooms/PartyMaister.h"

// The picture link is worked out from the midx, not read from the row.
ChatRoomAdminInfos::AdminInfo ChatRoomAdminInfos::AdminInfo::ParseEntry(const protocol::Object& row) {
    const qint64 midx = row.GetLong(Flag::FLAG_USER_MIDX);
    return {PictureAddress::GetUserProfileImageLink(midx), row.GetText(Flag::FLAG_USER_NAME), midx,
            row.GetInt(Flag::FLAG_CHAT_USER_PERMISSION), row.GetInt(Flag::FLAG_FLAG)};
}

ChatRoomAdminInfos ChatRoomAdminInfos::Parse(const protocol::Object& data) {
    ChatRoomAdminInfos list;
    for (const protocol::Object& row : data.GetObjectArray(Flag::FLAG_CHAT_CHANGE_COCREATOR))
        list.adminInfos.append(AdminInfo::ParseEntry(row));
    for (const protocol::Object& row : data.GetObjectArray(Flag::FLAG_CHAT_CHANGE_MODER))
        list.adminInfos.append(AdminInfo::ParseEntry(row));
    // The ambassador can be absent or null; the list then ends with the moderators.
    if (data.Contains(Flag::FLAG_AMBASSADOR) && !data.Get(Flag::FLAG_AMBASSADOR).IsNull())
        list.adminInfos.append(AdminInfo::ParseEntry(data.GetObject(Flag::FLAG_AMBASSADOR)));
    return list;
}

// The pointer leads into adminInfos, so it must not be kept across an Upsert or a newly parsed
// list. Null means that the member is not listed.
const ChatRoomAdminInfos::AdminInfo* ChatRoomAdminInfos::MidxToAdminInfo(qint64 midx) const {
    for (const AdminInfo& admin : adminInfos)
        if (admin.midx == midx) return &admin;
    return nullptr;
}

void ChatRoomAdminInfos::Upsert(const AdminInfo& admin) {
    // Each older entry of this midx goes first, as MidxToAdminInfo returns the first match and
    // would otherwise still find the old permission.
    adminInfos.removeIf([&](const AdminInfo& other) { return other.midx == admin.midx; });
    adminInfos.append(admin);
}

namespace chatroom {
namespace {

bool InChatParty() { return GameInstance::Instance()->GetCurrentState() == eQuovaraStates::Chatting; }

void RECIEVE_PACKET_ADMIN_INFO(const protocol::Object& data) {
    // The new list is in place before the open board is told to set its contents again.
    PartyMaister::ChatParty().ChatRoomAdminInfos = ChatRoomAdminInfos::Parse(data);
    if (auto* board = UIInstance::Instance()->GetPopup<UISmartInfoBoard>()) board->SetContentsInfo();
}

void RECIEVE_PACKET_CHAT_PERMISSION(const protocol::Object& data) {
    auto& admins = PartyMaister::ChatParty().ChatRoomAdminInfos;
    // One entry cannot stand for the whole list, so a permission that comes before the first list
    // is dropped with a warning.
    if (!admins) return Logger::Log("ChatManager.Instance.ChatRoomAdminInfos is NULL !!", LogLevel::WARN);
    admins->Upsert(ChatRoomAdminInfos::AdminInfo::ParseEntry(data));
}

}  // namespace

QString StarOfRoom() {
    return InChatParty() ? PartyMaister::ChatParty().chattingInfo.StarName
                         : GameInstance::Instance()->partyRoomStarName;
}

bool IsAmbassador() {
    const GameInstance& game = *GameInstance::Instance();
    return game.MIDX == (InChatParty() ? PartyMaister::ChatParty().chattingInfo.Ambassador : game.ambassadorMidx);
}

bool isAdmin() {
    const auto& admins = PartyMaister::ChatParty().ChatRoomAdminInfos;
    if (admins && admins->MidxToAdminInfo(GameInstance::Instance()->MIDX)) return true;
    // Covers the ambassador while no list has come, or when the list came without one.
    return IsAmbassador();
}

bool isExistStarName() { return InChatParty() || !GameInstance::Instance()->partyRoomStarName.isEmpty(); }

void Send_PACKET_ADMIN_INFO() {
    if (!isExistStarName()) return;
    ServerInstance::Instance()->ExtensionSend(Packet::PACKET_ADMIN_INFO,
                                              protocol::Object().PutText(Flag::FLAG_STAR_NAME, StarOfRoom()));
}

// Builds one row for each midx, all with the same type and change, and sends them in a single
// request. Outside the chat party nothing goes out while the party room has no star name.
void Send_PACKET_ADMIN_UPDATE(const QList<qint64>& targetMidx, int adminType, int changeType) {
    if (!isExistStarName()) return;
    QList<protocol::Object> rows;
    for (const qint64 midx : targetMidx)
        rows.append(protocol::Object()
                        .PutLong(Flag::FLAG_USER_MIDX, midx)
                        .PutInt(Flag::FLAG_USER_ADMIN_TYPE, adminType)
                        .PutInt(Flag::FLAG_TYPE, changeType));
    ServerInstance::Instance()->ExtensionSend(
        Packet::PACKET_ADMIN_UPDATE,
        protocol::Object().PutText(Flag::FLAG_STAR_NAME, StarOfRoom()).PutObjectArray(Flag::FLAG_USER_LIST, rows));
}

void Send_PACKET_CHAT_PERMISSION(qint64 modifierID, qint64 targetMidx, int permission) {
    ServerInstance::Instance()->ExtensionSend(Packet::PACKET_CHAT_PERMISSION,
                                              protocol::Object()
                                                  .PutLong(Flag::FLAG_USER_TO_MIDX, modifierID)
                                                  .PutLong(Flag::FLAG_USER_FROM_MIDX, targetMidx)
                                                  .PutInt(Flag::FLAG_CHAT_USER_PERMISSION, permission));
}

void DoInitListener_ChatRoomAdmins(ResponseListenerContainer& listeners) {
    listeners.Add(Packet::PACKET_ADMIN_INFO, RECIEVE_PACKET_ADMIN_INFO);
    // An update is answered with the full list too, so it shares the handler of the info request.
    listeners.Add(Packet::PACKET_ADMIN_UPDATE, RECIEVE_PACKET_ADMIN_INFO);
    listeners.Add(Packet::PACKET_CHAT_PERMISSION, RECIEVE_PACKET_CHAT_PERMISSION);
}

}  // namespace chatroom
