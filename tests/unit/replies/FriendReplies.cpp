#include "social/FriendManager.h"
#include "social/friends/FriendProtocol.h"
#include "unit/RoundTrip.h"

namespace {

using namespace Flag;
using namespace Packet;
using protocol::Object;

QList<qint64> FriendsOf(support::Bot& member) {
    QList<qint64> midxs;
    for (const Object& row :
         member.Request(PACKET_FRIEND_LIST, Object().PutInt(FLAG_PAGE, 1)).GetObjectArray(FLAG_USER_LIST))
        midxs.append(row.GetLong(FLAG_USER_MIDX));
    return midxs;
}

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
     [](RoundTrip& app) { EXPECT_EQ(FriendsOf(app.Peer()), QList<qint64>{app.MyMidx()}); }},
};

INSTANTIATE_TEST_SUITE_P(Friends, Replies, testing::ValuesIn(cases), ReplyCaseName);

}  // namespace
