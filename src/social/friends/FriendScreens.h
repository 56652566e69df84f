#pragma once

#include "protocol/Keys.h"
#include "protocol/Object.h"

enum class eFLAG_USER_RELATION;
struct FriendInfo;
class AwaitedAnswer;

// What the friend replies change on the screens that are open: each does nothing when its screen is closed.
namespace friends {

// Rows of a friend list; a row with a key of the wrong type is skipped and logged.
QList<FriendInfo> ReadFriends(const QList<protocol::Object>& array);
// A page of the friends window.
void ShowFriendPage(const protocol::Object& packet);
// A friend removed from the friends window.
void RemoveFriend(qint64 midx);
// A member blocked or unblocked, for the friends window's paging.
void SetBlocked(qint64 midx, bool blocked);
// The buttons of the lobby user card, when it shows that member.
void SetCardRelation(qint64 midx, eFLAG_USER_RELATION relation);
// Asks the friends window's blocked users again.
void RefreshBlockList();
// The answer to a friend request, for the open window that sent it; a refusal that none takes is told all the same.
void FriendRequestAnswered(const protocol::Object& reply);
// Tells the user that a friend request or an answer to one was refused, with the server's reason.
void ShowRequestRefused(const protocol::Object& reply);

// What a reply is to a screen that waits for the answer to its request about `midx`.
enum class RequestAnswer { NotMine, Refused, Taken };
// A taken answer names the member under `key`; a refusal names none, and so is the first waiting screen's. Either ends
// the wait, and a refusal is told.
RequestAnswer TakeRequestAnswer(AwaitedAnswer& request, qint64 midx, const protocol::Object& reply,
                                const QString& key = Flag::FLAG_USER_TO_MIDX);

}  // namespace friends
