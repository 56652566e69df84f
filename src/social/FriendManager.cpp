/*
 * Sends the friend commands and applies their replies to whichever screens are open. Initialized
 * registers a processor for each command, and a reply then reaches the static handler given to
 * that processor in the constructor. Handlers keep nothing themselves: they pass the result on to
 * the friends functions, which change lists, cards and block marks. The one state held here is
 * menuWaits, the answers still due to menus that have closed; SendFromMenu adds to it and
 * MenuAnswered takes from it.
 */
#include "social/FriendManager.h"

#include <algorithm>

#include "media/PictureAddress.h"
#include "net/ServerInstance.h"
#include "social/dm/PrivateChatScreens.h"
#include "social/friends/FriendProtocol.h"
#include "social/friends/FriendScreens.h"
#include "social/friends/UINotification.h"
#include "ui/UIInstance.h"
#include "world/rooms/PartyMaister.h"

using namespace Flag;

FriendInfo::FriendInfo(qint64 midx, QString name, QString photo, eUserOnlineType online, QString roomName)
    : MIDX(midx), name(std::move(name)), photo(std::move(photo)), online(online), RoomName(std::move(roomName)) {}

// The picture link is built from MIDX, so MIDX must stay declared before photo: members are
// initialized in the order of their declaration, not of this list.
FriendInfo::FriendInfo(const protocol::Object& packet)
    : MIDX(packet.GetLong(FLAG_USER_MIDX)),
      name(packet.GetText(FLAG_USER_NAME)),
      photo(PictureAddress::GetUserProfileImageLink(MIDX)),
      online(OnlineTypeOf(packet.GetInt(FLAG_USER_ONLINE))),
      RoomName(packet.GetText(FLAG_USER_LOCATION)) {}

// The range is checked before the cast, so 2 gives ChatRoom while 0, 4 or -1 give Offline.
eUserOnlineType OnlineTypeOf(qint32 value) {
    return value >= 1 && value <= 3 ? static_cast<eUserOnlineType>(value) : eUserOnlineType::Offline;
}

void FriendManager::Processor::Send(qint64 midx) { Send(protocol::Object().PutLong(midxKey, midx)); }

void FriendManager::FriendListProcesser::REQUEST_PACKET_FRIEND_LIST(qint32 page) {
    ServerInstance::Instance()->ExtensionSend(GetPacketName(), protocol::Object().PutInt(FLAG_PAGE, page));
}

// The friend request alone sends its member under FLAG_USER_TO_MIDX; the other processors keep the
// default, FLAG_USER_MIDX. MenuAnswered chooses its key by the same split.
FriendManager::FriendManager()
    : friendListProcesser(Packet::PACKET_FRIEND_LIST, ReceiveFriendList),
      friendNotifyProcessor(Packet::PACKET_NOTIFY_TO_FRIEND, RECIEVE_PACKET_NOTIFY_TO_FRIEND),
      friendAddProcessor(Packet::PACKET_REQUEST_FRIEND, Recieve_RequestFriend, FLAG_USER_TO_MIDX),
      friendDeleteProcessor(Packet::PACKET_FRIEND_DELETE, RecieveDelete),
      friendAdd_FriendProcessor(Packet::PACKET_ADD_FRIEND, Recieve_AddFriendProcessor),
      friendBlockDeleteProcessor(Packet::PACKET_FRIEND_BLOCK_DELETE, RECIEVE_PACKET_FRIEND_BLOCK_DELETE),
      friendBlockAddProcessor(Packet::PACKET_FRIEND_BLOCK_ADD, RECIEVE_PACKET_FRIEND_BLOCK_ADD) {}

void FriendManager::Initialized() {
    for (PacketProcessor* processor : std::initializer_list<PacketProcessor*>{
             &friendListProcesser, &friendNotifyProcessor, &friendAddProcessor, &friendDeleteProcessor,
             &friendAdd_FriendProcessor, &friendBlockDeleteProcessor, &friendBlockAddProcessor})
        processor->Register();
}

// SendFromMenu runs the lambda before it returns or not at all, so the captures need not outlive
// this call.
void FriendManager::RequestFromMenu(qint64 midx) {
    SendFromMenu(Packet::PACKET_REQUEST_FRIEND, midx, [this, midx] { friendAddProcessor.Send(midx); });
}

void FriendManager::AcceptFromMenu(qint64 midx) {
    SendFromMenu(Packet::PACKET_ADD_FRIEND, midx, [midx] { friends::SendAddFriend(midx, true); });
}

void FriendManager::SendFromMenu(const QString& command, qint64 midx, const std::function<void()>& send) {
    // Those answered, and those no longer waited for: a late answer is then told as any menu's.
    menuWaits.remove_if([](const MenuWait& wait) { return !wait.answer.IsWaiting(); });
    // Command and member must both match, so a request to a member and an acceptance of that
    // member can wait side by side, as can requests to two members.
    const bool isWaiting = std::ranges::any_of(
        menuWaits, [&](const MenuWait& wait) { return wait.command == command && wait.midx == midx; });
    if (isWaiting) return;
    // The entry is built in its place in the list, where it stays put while others come and go.
    // The wait begins before the command is sent. If Begin returns false nothing is sent, and the
    // entry is left for the sweep at the top of a later call.
    MenuWait& wait = menuWaits.emplace_back();
    wait.command = command;
    wait.midx = midx;
    if (wait.answer.Begin(this, {}, true)) send();
}

bool FriendManager::MenuAnswered(const QString& command, const protocol::Object& reply) {
    // An acceptance's reply names the requester as its push to a requester names the one who accepted.
    const QString key = command == Packet::PACKET_ADD_FRIEND ? Flag::FLAG_USER_MIDX : Flag::FLAG_USER_TO_MIDX;
    // Entries are tried oldest first, and the first one that does not call the reply NotMine takes
    // it. Erasing ends the loop at once because the iterator is no longer valid after it.
    for (auto wait = menuWaits.begin(); wait != menuWaits.end(); ++wait) {
        if (wait->command != command ||
            friends::TakeRequestAnswer(wait->answer, wait->midx, reply, key) == friends::RequestAnswer::NotMine)
            continue;
        menuWaits.erase(wait);
        return true;
    }
    return false;
}

void FriendManager::ReceiveFriendList(const protocol::Object& packet) { friends::ShowFriendPage(packet); }

void FriendManager::RECIEVE_PACKET_NOTIFY_TO_FRIEND(const protocol::Object& /*packet*/) {}

void FriendManager::Recieve_RequestFriend(const protocol::Object& packet) {
    // An error is logged but does not end the handler: the reply is passed on either way, so a
    // refusal reaches whoever waits for it.
    if (!packet.GetText(FLAG_ERROR_CODE).isEmpty()) Logger::Log("errorMessage : " + packet.GetText(FLAG_ERROR_MESSAGE));
    friends::FriendRequestAnswered(packet);
}

void FriendManager::RecieveDelete(const protocol::Object& packet) {
    // A refused deletion changes nothing: the friend stays in the lists and an open conversation
    // stays as it is.
    if (!packet.GetText(FLAG_ERROR_CODE).isEmpty())
        return Logger::Log("errorMessage : " + packet.GetText(FLAG_ERROR_MESSAGE));
    const qint64 midx = packet.GetLong(FLAG_USER_MIDX);
    friends::RemoveFriend(midx);
    // An open conversation with that member can no longer be written in.
    if (auto* chat = qobject_cast<UIPrivateChatPopup*>(PartyMaister::PrivateChat().CurrentChat.data()))
        if (chat->PeerMidx() == midx) chat->SetNotFriend();
}

void FriendManager::Recieve_AddFriendProcessor(const protocol::Object& packet) {
    auto* inbox = UIInstance::Instance()->GetPopup<UINotification>();
    // The open inbox is asked first, and the waiting menus only when there is no inbox or it does
    // not take the reply. One reply therefore settles one of them, not both. This comes before the
    // error check because a refusal also ends a wait.
    const bool isTaken =
        (inbox && inbox->RequestAnswered(packet)) || Instance()->MenuAnswered(Packet::PACKET_ADD_FRIEND, packet);
    if (!packet.GetText(FLAG_ERROR_CODE).isEmpty()) {
        // An accept from a menu that has closed: the refusal is told all the same.
        if (!isTaken) friends::ShowRequestRefused(packet);
        return Logger::Log("errorMessage : " + packet.GetText(FLAG_ERROR_MESSAGE));
    }
    // The reply repeats the answer: an accepted request makes a friend, an ignored one leaves no relation.
    const bool accepted = packet.GetBool(FLAG_FLAG);
    friends::SetCardRelation(packet.GetLong(FLAG_USER_MIDX),
                             accepted ? eFLAG_USER_RELATION::FRIEND : eFLAG_USER_RELATION::EMPTY);
}

void FriendManager::RECIEVE_PACKET_FRIEND_BLOCK_DELETE(const protocol::Object& packet) {
    const qint64 midx = packet.GetLong(FLAG_USER_MIDX);
    Logger::Log(Format("RECIEVE_PACKET_FRIEND_BLOCK_DELETE {0}", midx));
    if (!packet.GetText(FLAG_ERROR_CODE).isEmpty()) return;
    // From here on the block is known to be gone; a refused reply has returned above, leaving
    // list, mark and card as they were.
    friends::RefreshBlockList();
    friends::SetBlocked(midx, false);
    // A friendship outlives a block; the reply says what is left, where it does.
    const bool isTold = packet.Contains(FLAG_USER_RELATION);
    // A reply that carries 3 puts the card back to FRIEND; one without the key sets EMPTY.
    friends::SetCardRelation(midx, isTold ? static_cast<eFLAG_USER_RELATION>(packet.GetInt(FLAG_USER_RELATION))
                                          : eFLAG_USER_RELATION::EMPTY);
}

void FriendManager::RECIEVE_PACKET_FRIEND_BLOCK_ADD(const protocol::Object& packet) {
    const qint64 midx = packet.GetLong(FLAG_USER_MIDX);
    Logger::Log(Format("RECIEVE_PACKET_FRIEND_BLOCK_ADD {0}", midx));
    // The log line above is written for refusals too, but only an accepted block marks the member
    // and changes the card.
    if (!packet.GetText(FLAG_ERROR_CODE).isEmpty()) return;
    friends::SetBlocked(midx, true);
    friends::SetCardRelation(midx, eFLAG_USER_RELATION::BLOCK);
}
