#include "chatroom/admin/AdminManager.h"
#include "chatroom/admin/AdminPopups.h"
#include "chatroom/invite/InviteFriendManager.h"
#include "chatroom/invite/InvitePopups.h"
#include "unit/RoundTrip.h"

namespace {

using namespace Packet;

InviteFriendManager& Picker() { return chatroom::Invitations(); }
const UIChatInviteFriendPopup* Popup() { return UIInstance::Instance()->GetPopup<UIChatInviteFriendPopup>(); }

const ReplyCase cases[]{
    {"ThePickerPagesPastItsFirstPage",
     [](RoundTrip& app) {
         app.Friends(21);
         Picker().Open();
         app.Await(PACKET_SUGGEST_FRIEND);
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
         Picker().NextPage();
         app.Await(PACKET_SUGGEST_FRIEND_SEARCH);
     },
     [](RoundTrip&) {
         EXPECT_EQ(Picker().friendCount(), 22);
         EXPECT_FALSE(Popup()->isWaiting.value());
     }},
    {"ARefusedSearchEndsItsLoadingDotsAndSaysSo",
     [](RoundTrip& app) {
         app.Friends(1);
         Picker().Open();
         app.Await(PACKET_SUGGEST_FRIEND);
         Picker().FirstSearchPage(QString(51, u'x'));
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
