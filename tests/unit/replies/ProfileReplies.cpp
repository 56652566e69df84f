#include "social/FriendManager.h"
#include "social/profile/ProfilePopups.h"
#include "social/profile/ProfileProtocol.h"
#include "unit/RoundTrip.h"

namespace {

using namespace Flag;
using namespace Packet;
using protocol::Object;

const UILobbyUserProfilePopup* Card() { return UIInstance::Instance()->GetPopup<UILobbyUserProfilePopup>(); }

void OpenCard(RoundTrip& app) {
    profile::SendQuoviteInfo(app.Peer().midx);
    app.Await(PACKET_QUOVITE_INFO);
}

const ReplyCase cases[]{
    {"TheCardShowsTheEventStarOfAFanWhoChoseOne",
     [](RoundTrip& app) {
         app.Admin({"event", "1"});
         app.Await(PACKET_EVENT_STATUS);
         app.Admin({"event-star", QString::number(app.Peer().midx), "1"});
         OpenCard(app);
     },
     [](RoundTrip&) {
         ASSERT_TRUE(Card());
         EXPECT_TRUE(Card()->eventStarLayout.value());
         EXPECT_FALSE(Card()->eventStarText.value().isEmpty());
     }},
    {"TheCardOfAFanWithoutAnEventStarShowsNone",
     [](RoundTrip& app) {
         app.Admin({"event", "1"});
         app.Await(PACKET_EVENT_STATUS);
         OpenCard(app);
     },
     [](RoundTrip&) {
         ASSERT_TRUE(Card());
         EXPECT_FALSE(Card()->eventStarLayout.value());
     }},
    {"AFriendUnblockedFromTheCardIsStillAFriend",
     [](RoundTrip& app) {
         app.Admin({"friend", app.MyName(), QString::number(app.Peer().midx)});
         OpenCard(app);
         FriendManager::Instance()->friendBlockAddProcessor.Send(app.Peer().midx);
         app.Await(PACKET_FRIEND_BLOCK_ADD);
         EXPECT_TRUE(Card()->unblockButton.value());
         FriendManager::Instance()->friendBlockDeleteProcessor.Send(app.Peer().midx);
         app.Await(PACKET_FRIEND_BLOCK_DELETE);
     },
     [](RoundTrip&) {
         ASSERT_TRUE(Card());
         EXPECT_TRUE(Card()->sendMessageButton.value());
         EXPECT_FALSE(Card()->requestButton.value()) << "no friend request is offered to a friend";
         EXPECT_TRUE(Card()->blockButton.value());
     }},
    {"AStrangerUnblockedFromTheCardCanBeAskedAgain",
     [](RoundTrip& app) {
         OpenCard(app);
         FriendManager::Instance()->friendBlockAddProcessor.Send(app.Peer().midx);
         app.Await(PACKET_FRIEND_BLOCK_ADD);
         FriendManager::Instance()->friendBlockDeleteProcessor.Send(app.Peer().midx);
         app.Await(PACKET_FRIEND_BLOCK_DELETE);
     },
     [](RoundTrip&) {
         ASSERT_TRUE(Card());
         EXPECT_TRUE(Card()->requestButton.value());
         EXPECT_FALSE(Card()->sendMessageButton.value());
     }},
};

INSTANTIATE_TEST_SUITE_P(Profiles, Replies, testing::ValuesIn(cases), ReplyCaseName);

}  // namespace
