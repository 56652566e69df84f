/*
 * Drives the friend picker's invitations, paging and search, and the picker of admin candidates,
 * against a backend and checks what the app shows after an answer, a refusal or silence. A case in
 * the table holds a name, a function that acts and a function that checks. The first sends
 * requests and waits for their packets or lets the reply time run out; the second reads toasts,
 * errors and popup state. Both reach the same picker through Picker() and Popup(), so the second
 * judges the state that the first left behind.
 */
#include "chatroom/admin/AdminManager.h"
#include "chatroom/admin/AdminPopups.h"
#include "chatroom/invite/InviteFriendManager.h"
#include "chatroom/invite/InvitePopups.h"
#include "chatroom/invite/UIInviteChatNoti.h"
#include "social/friends/FriendProtocol.h"
#include "social/profile/ProfilePopups.h"
#include "social/profile/ProfileProtocol.h"
#include "unit/RoundTrip.h"

namespace {

using namespace Flag;
using namespace Packet;
using protocol::Object;

InviteFriendManager& Picker() { return chatroom::Invitations(); }
// Looks the popup up afresh at each call, so null means that the picker is not open. The first
// case relies on that to see it closed.
UIChatInviteFriendPopup* Popup() { return UIInstance::Instance()->GetPopup<UIChatInviteFriendPopup>(); }

// In a chat party, with the second member chosen in the open picker.
void ChoosePeer(RoundTrip& app) {
    app.OpenChatParty();
    // The friendship has to exist before Open() asks for the suggestions, or the peer would not be
    // among them when Toggle() picks it.
    app.Admin({"friend", app.MyName(), QString::number(app.Peer().midx)});
    Picker().Open();
    app.Await(PACKET_SUGGEST_FRIEND);
    Picker().Toggle(app.Peer().midx);
}

const ReplyCase cases[]{
    {"AnInvitationReachesTheFriend",
     [](RoundTrip& app) {
         ChoosePeer(app);
         Picker().Invite();
         app.Await(PACKET_INVITE_FRIEND);
     },
     [](RoundTrip& app) {
         EXPECT_EQ(app.Toast(), "Your friend is invited!");
         EXPECT_FALSE(Popup());
         EXPECT_EQ(app.Peer().Await(PACKET_NOTI_INVITE_FRIEND).GetLong(FLAG_USER_MIDX), app.MyMidx());
     }},
    {"ARefusedInvitationKeepsThePickerAndItsChoiceWithOkOnAgain",
     [](RoundTrip& app) {
         ChoosePeer(app);
         // The peer blocks the user after having been chosen, so the choice stands in the picker
         // and it is the server that refuses the invitation.
         app.Peer().Request(PACKET_FRIEND_BLOCK_ADD, Object().PutLong(FLAG_USER_MIDX, app.MyMidx()));
         ASSERT_TRUE(Popup());
         Popup()->OnClick_Submit();
         // Read before the answer is awaited, since the refusal turns the button on again.
         EXPECT_FALSE(Popup()->okEnabled.value()) << "while the invitation waits";
         app.Await(PACKET_INVITE_FRIEND);
     },
     [](RoundTrip& app) {
         EXPECT_EQ(app.Toast(), "Your friends could not be invited.");
         ASSERT_TRUE(Popup());
         EXPECT_TRUE(Picker().IsSelected(app.Peer().midx));
         EXPECT_TRUE(Popup()->okEnabled.value());
     }},
    {"AnUnansweredInvitationTurnsOkOnAgainAndSaysSo",
     [](RoundTrip& app) {
         ChoosePeer(app);
         app.Admin({"fault", PACKET_INVITE_FRIEND, "ignore"});
         ASSERT_TRUE(Popup());
         Popup()->OnClick_Submit();
         app.Settle();
         // Still off although the app has settled: what gives the button back is the timeout, not
         // the click's own handling.
         EXPECT_FALSE(Popup()->okEnabled.value());
         app.PassReplyTimeout();
     },
     [](RoundTrip& app) {
         EXPECT_EQ(app.Error(), "The server did not answer. Please try again.");
         ASSERT_TRUE(Popup());
         EXPECT_TRUE(Popup()->okEnabled.value());
     }},
    {"ARefusedAnswerToAnInvitationShowsNoInvitation",
     [](RoundTrip& app) {
         profile::SendProfile(app.MyMidx());  // over the own profile a banner would show
         app.Await(PACKET_QUOVITE_PROFILE);
         ASSERT_TRUE(app.Ui().GetPopup<UIMyProfilePopup>());
         friends::Send_PACKET_NOTI_INVITE_FRIEND(1, "no such party");
         app.Await(PACKET_NOTI_INVITE_FRIEND);
     },
     [](RoundTrip& app) { EXPECT_THAT(app.Ui().findChildren<UIInviteChatNoti*>(), testing::IsEmpty()); }},
    {"ThePickerPagesPastItsFirstPage",
     [](RoundTrip& app) {
         app.Friends(21);
         Picker().Open();
         app.Await(PACKET_SUGGEST_FRIEND);
         // The first page must have arrived before the next is asked for. The check wants all 21
         // friends in the manager and in the popup's rows, so the second page has to be added to
         // the first, not replace it.
         Picker().NextPage();
         app.Await(PACKET_SUGGEST_FRIEND);
     },
     [](RoundTrip&) {
         EXPECT_EQ(Picker().friendCount(), 21);
         ASSERT_TRUE(Popup());
         EXPECT_EQ(Popup()->property("friends").value<RowModel*>()->Count(), 21);
         EXPECT_FALSE(Popup()->isWaiting.value());
     }},
    {"TheSearchPagesPastItsFirstPage",
     [](RoundTrip& app) {
         app.Friends(22, "Pal");
         Picker().Open();
         app.Await(PACKET_SUGGEST_FRIEND);
         Picker().FirstSearchPage("pal");
         app.Await(PACKET_SUGGEST_FRIEND_SEARCH);
         // The same NextPage() as in the plain list, but during a search it has to go on with the
         // search: the packet awaited next is the search's, not PACKET_SUGGEST_FRIEND.
         Picker().NextPage();
         app.Await(PACKET_SUGGEST_FRIEND_SEARCH);
     },
     [](RoundTrip&) {
         EXPECT_EQ(Picker().friendCount(), 22);
         EXPECT_FALSE(Popup()->isWaiting.value());
     }},
    {"AnUnansweredPageEndsItsWaitInTime",
     [](RoundTrip& app) {
         app.Friends(1);
         // Set before Open(), because opening the picker is what sends the request that has to
         // stay unanswered.
         app.Admin({"fault", PACKET_SUGGEST_FRIEND, "ignore"});
         Picker().Open();
         app.Settle();
         EXPECT_TRUE(app.IsWaiting());
         app.PassReplyTimeout();
     },
     [](RoundTrip& app) {
         EXPECT_FALSE(Picker().isWaiting);
         EXPECT_EQ(app.Error(), "The server did not answer. Please try again.");
     }},
    {"ARefusedSearchEndsItsLoadingDotsAndSaysSo",
     [](RoundTrip& app) {
         app.Friends(1);
         Picker().Open();
         app.Await(PACKET_SUGGEST_FRIEND);
         Picker().FirstSearchPage(QString(51, u'x'));
         // Shows that the search of 51 characters did start a wait; without this, the later check
         // that the wait has ended could pass on a search that never began.
         ASSERT_TRUE(Picker().isWaiting);
         app.Await(PACKET_SUGGEST_FRIEND_SEARCH);
     },
     [](RoundTrip& app) {
         EXPECT_FALSE(Picker().isWaiting);
         ASSERT_TRUE(Popup());
         EXPECT_FALSE(Popup()->isWaiting.value());
         EXPECT_EQ(app.Toast(), "Friends could not be loaded. Please try again.");
     }},
    {"ARefusedPageOfCandidatesOpensNoEmptyPickerAndSaysSo",
     [](RoundTrip& app) {
         app.Friends(1);
         chatroom::Admins().ShowAddAdminPopUp(1);  // in the lobby, which has no star to appoint for
         app.Await(PACKET_SUGGEST_ADMIN);
     },
     [](RoundTrip& app) {
         EXPECT_FALSE(UIInstance::Instance()->GetPopup<UIChatInviteAdminPopup>());
         EXPECT_FALSE(chatroom::Admins().isWaiting);
         EXPECT_EQ(app.Toast(), "Friends could not be loaded. Please try again.");
     }},
};

INSTANTIATE_TEST_SUITE_P(Invitations, Replies, testing::ValuesIn(cases), ReplyCaseName);

}  // namespace
