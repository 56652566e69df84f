/*
 * Runs three exchanges with the backend, for a star's figures, the administrator search and
 * private chat, and checks what the app shows or holds afterwards. Each case gives the Replies
 * suite a name, a step that acts and a step that checks.
 */
#include "chatroom/admin/AdminManager.h"
#include "chatroom/info/UISmartInfoBoard.h"
#include "social/PrivateChatManager.h"
#include "social/dm/PrivateChatScreens.h"
#include "unit/RoundTrip.h"
#include "world/rooms/PartyMaister.h"

namespace {

using namespace Flag;
using namespace Packet;
using protocol::Object;

const ReplyCase cases[]{
    {"TheFiguresOfNoPartyRoomAreRefusedAndOpenNothing",
     [](RoundTrip& app) {
         const Object reply = app.Request(PACKET_SMART_INFO, Object().PutInt(FLAG_TYPE, 1));
         EXPECT_FALSE(reply.GetText(FLAG_ERROR_CODE).isEmpty()) << "the lobby has no star";
     },
     [](RoundTrip& app) { EXPECT_FALSE(app.Ui().GetPopup<UISmartInfoBoard>()); }},
    {"ASearchTooLongForTheServerEndsThePickersWait",
     [](RoundTrip& app) {
         app.Admin({"role", app.MyName(), "ambassador"});
         AdminManager& admins = chatroom::Admins();
         admins.addAdminType = 2;
         admins.FirstSearchPage(QString(55, 'x'));
         // Seen true here, so that the false in the check means that the wait has ended, not that
         // the search never began.
         EXPECT_TRUE(admins.isWaiting);
     },
     [](RoundTrip&) { EXPECT_FALSE(chatroom::Admins().isWaiting); }},
    {"AConversationWithAFriendWhoHasNoRowOpensFromTheMembersData",
     [](RoundTrip& app) {
         const qint64 peer = app.Peer().midx;
         app.Admin({"friend", app.MyName(), "Otherfan"});
         PartyMaister::PrivateChat().TryOpenPrivateChat(peer);
     },
     [](RoundTrip& app) {
         const auto* screen = app.Ui().GetPopup<UIPrivateChatPopup>();
         ASSERT_TRUE(screen);
         EXPECT_EQ(screen->PeerMidx(), app.Peer().midx);
         // A screen on show is not enough: the manager must also have left its opening state.
         EXPECT_FALSE(PartyMaister::PrivateChat().IsOpening());
     }},
};

INSTANTIATE_TEST_SUITE_P(Administration, Replies, testing::ValuesIn(cases), ReplyCaseName);

}  // namespace
