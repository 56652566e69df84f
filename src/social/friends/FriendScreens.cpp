#include "social/friends/FriendScreens.h"

#include "social/FriendManager.h"

namespace friends {

// The friends window and the lobby user card are not there yet; these become theirs.
void ShowFriendPage(const protocol::Object&) {}
void RemoveFriend(qint64) {}
void SetCardRelation(qint64, eFLAG_USER_RELATION) {}
void RefreshBlockList() {}

}  // namespace friends
