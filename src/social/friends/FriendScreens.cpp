/*
 * Applies friend news from the server to whichever screens are open: the friends window, the
 * profile popups and the request cells. Each function looks its screen up at the moment of the
 * call and changes nothing there if it is closed. Answers to friend requests are offered to the
 * possible askers in turn, and TakeRequestAnswer holds the shared rule for whether an answer
 * belongs to one of them.
 */
#include "social/friends/FriendScreens.h"

#include "net/ExtensionRequestManager.h"
#include "protocol/Refusal.h"
#include "social/FriendManager.h"
#include "social/friends/FriendCells.h"
#include "social/friends/FriendProtocol.h"
#include "social/friends/UIFriendSystem.h"
#include "social/profile/ProfilePopups.h"
#include "ui/UIInstance.h"

namespace friends {

QList<FriendInfo> ReadFriends(const QList<protocol::Object>& array) {
    QList<FriendInfo> rows;
    for (const protocol::Object& element : array) {
        // A row that throws is dropped alone, and the others keep their order, so the result can
        // be shorter than the array.
        try {
            rows.append(FriendInfo(element));
        } catch (const protocol::TypeError& error) {
            Logger::Log(QString("A friend row is skipped: ") + error.what(), LogLevel::WARN);
        }
    }
    return rows;
}

void ShowFriendPage(const protocol::Object& packet) {
    UIFriendSystem* window = UIInstance::Instance()->GetPopup<UIFriendSystem>();
    if (!window) return;
    window->SetFriendCount(packet.GetLong(Flag::FLAG_COUNT), packet.GetLong(Flag::FLAG_FRIEND_ONLINE_COUNT));
    window->AddPage(ReadFriends(packet.GetObjectArray(Flag::FLAG_USER_LIST)));
}

void RemoveFriend(qint64 midx) {
    if (UIFriendSystem* window = UIInstance::Instance()->GetPopup<UIFriendSystem>()) window->DeleteFriend(midx);
}

void SetBlocked(qint64 midx, bool blocked) {
    if (UIFriendSystem* window = UIInstance::Instance()->GetPopup<UIFriendSystem>()) window->SetBlocked(midx, blocked);
}

void SetCardRelation(qint64 midx, eFLAG_USER_RELATION relation) {
    UILobbyUserProfilePopup* card = UIInstance::Instance()->GetPopup<UILobbyUserProfilePopup>();
    // The card may have moved on to another member since the request, so its button changes only
    // if it still shows `midx`.
    if (card && card->Midx() == midx) card->SetButton(static_cast<int>(relation));
}

void FriendRequestAnswered(const protocol::Object& reply) {
    UIInstance& ui = *UIInstance::Instance();
    auto* card = ui.GetPopup<UILobbyUserProfilePopup>();
    auto* profile = ui.GetPopup<UIUserProfilePopup>();
    // One answer for one request: the first screen that waits for it takes it.
    const bool isTaken = (card && card->FriendRequestAnswered(reply)) ||
                         (profile && profile->FriendRequestAnswered(reply)) ||
                         RequestFriendContent::FriendRequestAnswered(reply) ||
                         FriendManager::Instance()->MenuAnswered(Packet::PACKET_REQUEST_FRIEND, reply);
    // Only a refusal nobody took is shown here, since TakeRequestAnswer has already shown the one
    // it took. An acceptance nobody took passes silently.
    if (!isTaken && protocol::IsRefusal(reply)) ShowRequestRefused(reply);
}

void ShowRequestRefused(const protocol::Object& reply) { AwaitedAnswer::ShowRefusal(reply); }

RequestAnswer TakeRequestAnswer(AwaitedAnswer& request, qint64 midx, const protocol::Object& reply,
                                const QString& key) {
    const bool isRefused = protocol::IsRefusal(reply);
    // The member is compared before End() is called, so an acceptance meant for another leaves
    // this wait running. With a request to member 7 waiting, an acceptance naming 9 gives NotMine
    // and one naming 7 gives Taken. A refusal skips the comparison and goes to any asker that is
    // still waiting.
    if ((!isRefused && reply.GetLong(key) != midx) || !request.End()) return RequestAnswer::NotMine;
    if (!isRefused) return RequestAnswer::Taken;
    ShowRequestRefused(reply);
    return RequestAnswer::Refused;
}

void RefreshBlockList() {
    // Asks the server only while the friends window is open, as the reply handler has no other
    // place to put the list.
    if (UIInstance::Instance()->GetPopup<UIFriendSystem>()) Send_PACKET_FRIEND_BLOCK_LIST();
}

}  // namespace friends
