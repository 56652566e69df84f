#include "protocol/Limits.h"
#include "social/FriendManager.h"
#include "social/friends/FriendProtocol.h"
#include "social/friends/UIFriendSystem.h"
#include "social/friends/UINotification.h"
#include "unit/RoundTrip.h"

namespace {

using namespace Flag;
using namespace Packet;
using protocol::Object;

const ReplyCase cases[]{
    {"ARequestReachesTheOtherMember",
     [](RoundTrip& app) {
         FriendManager::Instance()->friendAddProcessor.Send(app.Peer().midx);
         EXPECT_EQ(app.Await(PACKET_REQUEST_FRIEND).GetLong(FLAG_USER_TO_MIDX), app.Peer().midx);
     },
     [](RoundTrip& app) {
         const QList<Object> asked = app.Peer().Await(PACKET_LIST_REQUEST_FRIEND).GetObjectArray(FLAG_FRIEND_LIST);
         ASSERT_EQ(asked.size(), 1);
         EXPECT_EQ(asked[0].GetLong(FLAG_USER_MIDX), app.MyMidx());
         EXPECT_EQ(asked[0].GetText(FLAG_USER_NAME), app.MyName());
     }},
    {"AnAcceptedRequestMakesFriendsOfBoth",
     [](RoundTrip& app) {
         app.Peer().Request(PACKET_REQUEST_FRIEND, Object().PutLong(FLAG_USER_TO_MIDX, app.MyMidx()));
         friends::SendAddFriend(app.Peer().midx, true);
         EXPECT_TRUE(app.Await(PACKET_ADD_FRIEND).GetBool(FLAG_FLAG));
     },
     [](RoundTrip& app) { EXPECT_EQ(RoundTrip::FriendsOf(app.Peer()), QList<qint64>{app.MyMidx()}); }},
    {"ASearchAsLongAsTheFieldTakesIsAnswered",
     [](RoundTrip& app) {
         app.Friends(1, QString(13, u'a'));
         UIFriendSystem::Open();
         app.Settle();
         auto* field = app.Ui().GetPopup<UIFriendSystem>()->View()->findChild<QQuickItem*>("inputField");
         ASSERT_TRUE(field);
         field->setProperty("text", QString(Limit::searchWord + 9, u'a'));
         EXPECT_EQ(field->property("text").toString().size(), Limit::searchWord);
         app.Await(PACKET_FRIEND_LIST_SEARCH);
     },
     [](RoundTrip& app) {
         EXPECT_FALSE(app.Ui().GetPopup<UIFriendSystem>()->isMoreLoading.value());
         EXPECT_EQ(app.Toast(), "");
     }},
    {"AnUnansweredSearchEndsItsLoadingDotsInTime",
     [](RoundTrip& app) {
         app.Admin({"fault", PACKET_FRIEND_LIST_SEARCH, "ignore"});
         UIFriendSystem::Open();
         app.Settle();
         app.Ui().GetPopup<UIFriendSystem>()->OnValueChange("pal");
         app.Settle();
         EXPECT_TRUE(app.Ui().GetPopup<UIFriendSystem>()->isMoreLoading.value());
         app.PassReplyTimeout();
     },
     [](RoundTrip& app) {
         EXPECT_FALSE(app.Ui().GetPopup<UIFriendSystem>()->isMoreLoading.value());
         EXPECT_EQ(app.Error(), "The server did not answer. Please try again.");
     }},
    {"AnUnansweredBlockListEndsItsLoadingDotsInTime",
     [](RoundTrip& app) {
         app.Admin({"fault", PACKET_FRIEND_BLOCK_LIST, "ignore"});
         UIFriendSystem::Open();
         app.Settle();
         app.Ui().GetPopup<UIFriendSystem>()->OnClick_BlockUserList();
         EXPECT_FALSE(app.Ui().GetPopup<UIFriendSystem>()->isBlockListLoaded.value());
         app.PassReplyTimeout();
     },
     [](RoundTrip& app) {
         EXPECT_TRUE(app.Ui().GetPopup<UIFriendSystem>()->isBlockListLoaded.value());
         EXPECT_EQ(app.Error(), "The server did not answer. Please try again.");
     }},
    {"AnUnansweredListOfInvitationsEndsItsLoadingDotsInTime",
     [](RoundTrip& app) {
         app.Admin({"fault", PACKET_CHATROOM_NOTI_LIST, "ignore"});
         friends::SendRequestFriendList();  // the HUD's inbox button
         app.Await(PACKET_LIST_REQUEST_FRIEND);
         ASSERT_TRUE(app.Ui().GetPopup<UINotification>());
         app.PassReplyTimeout();
     },
     [](RoundTrip& app) {
         EXPECT_TRUE(app.Ui().GetPopup<UINotification>()->isInviteListLoaded.value());
         EXPECT_EQ(app.Error(), "The server did not answer. Please try again.");
     }},
    {"ARefusedSearchEndsItsLoadingDotsAndSaysSo",
     [](RoundTrip& app) {
         app.Friends(1);
         UIFriendSystem::Open();
         app.Settle();
         app.Ui().GetPopup<UIFriendSystem>()->OnValueChange(QString(51, u'x'));
         app.Await(PACKET_FRIEND_LIST_SEARCH);
     },
     [](RoundTrip& app) {
         EXPECT_FALSE(app.Ui().GetPopup<UIFriendSystem>()->isMoreLoading.value());
         EXPECT_EQ(app.Toast(), "Friends could not be loaded. Please try again.");
     }},
};

INSTANTIATE_TEST_SUITE_P(Friends, Replies, testing::ValuesIn(cases), ReplyCaseName);

}  // namespace
