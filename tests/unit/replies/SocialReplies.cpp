/*
 * Runs friend requests, notices and unfriending against a server, with bots playing the other
 * members. A test acts through the app's own managers and windows or through a bot, awaits the
 * packet that answers, and only then reads the popup or alert that the packet should have changed.
 * Where the friendship itself matters, FriendsOf checks it from the bot's side as well.
 */
#include "app/signin/MemberProtocol.h"
#include "social/FriendManager.h"
#include "social/friends/FriendDialogs.h"
#include "social/friends/FriendProtocol.h"
#include "social/friends/UIFriendSystem.h"
#include "social/friends/UINotification.h"
#include "ui/hud/UIMainHUD.h"
#include "ui/hud/UIMenuList.h"
#include "ui/popups/L_NoticePopup.h"
#include "unit/RoundTrip.h"

namespace {

using namespace Flag;
using namespace Packet;
using protocol::Object;

class SocialReplies : public RoundTrip {
protected:
    UIMenuList& Menu() { return *Ui().MainHUD->menuList; }
    // The request goes out from the bot, so the app's member is its target and gets it as an
    // incoming one.
    void AskMe(support::Bot& member) {
        member.Request(PACKET_REQUEST_FRIEND, Object().PutLong(FLAG_USER_TO_MIDX, MyMidx()));
    }
};

TEST_F(SocialReplies, AcceptAllAnswersTheRequestsStillWaitingAfterABlockTookOneAway) {
    const std::unique_ptr<support::Bot> blocker = Member("Blockerfan");
    AskMe(Peer());
    AskMe(*blocker);
    friends::SendRequestFriendList();
    Await(PACKET_LIST_REQUEST_FRIEND);
    UINotification* inbox = Ui().GetPopup<UINotification>();
    ASSERT_TRUE(inbox);
    ASSERT_EQ(inbox->reqFriendContents->Count(), 2);

    // The block cancels the request that the blocker had sent. The app learns it from the cancel
    // packet and takes out that one row, 2 to 1, without the test asking for the list again.
    blocker->Request(PACKET_FRIEND_BLOCK_ADD, Object().PutLong(FLAG_USER_MIDX, MyMidx()));
    Await(PACKET_FRIEND_RQUEST_CANCEL);
    ASSERT_EQ(inbox->reqFriendContents->Count(), 1) << "the blocker's row goes";
    EXPECT_EQ(inbox->reqFriendContents->At<UINotification::FriendRequest>(0).midx, Peer().midx);

    inbox->OnClick_InteractivetAll(true);
    EXPECT_TRUE(Await(PACKET_CS_FRIEND_REQUEST_ALL_ACCEPT).GetText(FLAG_ERROR_CODE).isEmpty());
    EXPECT_EQ(FriendsOf(Peer()), QList{MyMidx()});
    EXPECT_EQ(Peer().Await(PACKET_NOTI_MESSAGE).GetText(FLAG_NOTI_MESSAGE), MyName() + " accepted your friend request");
}

TEST_F(SocialReplies, TheAskerHearsOfTheAcceptanceAndRequestsThatWaitLightTheAlerts) {
    FriendManager::Instance()->friendAddProcessor.Send(Peer().midx);
    Await(PACKET_REQUEST_FRIEND);
    Peer().Request(PACKET_ADD_FRIEND, Object().PutLong(FLAG_USER_MIDX, MyMidx()).PutBool(FLAG_FLAG, true));
    Await(PACKET_NOTI_MESSAGE);
    EXPECT_TRUE(Menu().friendListAlert.value());
    L_NoticePopup* toast = Ui().GetPopup<L_NoticePopup>();
    ASSERT_TRUE(toast);
    EXPECT_EQ(toast->descText.value(), "Otherfan accepted your friend request");

    // Requests that came while the alert was seen to are told again at the lobby's first entry.
    const std::unique_ptr<support::Bot> asker = Member("Askerfan");
    AskMe(*asker);
    Await(PACKET_NOTI_MESSAGE);
    // Put out by hand first, so that the lit alert at the end can only come from the notice told
    // again.
    Menu().TurnOffAlert(UIMenuList::eAlertList::notice);
    member::Send_PACKET_QUOVARA_NOTICE();
    EXPECT_EQ(Await(PACKET_NOTI_MESSAGE).GetText(FLAG_NOTI_MESSAGE), "A friend request is waiting");
    EXPECT_TRUE(Menu().noticeAlert.value());
}

TEST_F(SocialReplies, AFriendFoundOnlyBySearchIsUnfriendedFromTheWindow) {
    QStringList friendship{"friend", MyName(), "Otherfan"};
    // Aafan00 to Aafan20 come before Otherfan and fill the first page of 20, which leaves him
    // unloaded; with him they make 22 friends.
    for (int i = 0; i < 21; ++i) {
        friendship.append(QString("Aafan%1").arg(i, 2, 10, QChar('0')));
        Admin({"add-member", friendship.last()});
    }
    Peer();
    Admin(friendship);
    friends::OpenFriendSystem();
    Await(PACKET_FRIEND_LIST);
    UIFriendSystem* window = Ui().GetPopup<UIFriendSystem>();
    ASSERT_TRUE(window);
    ASSERT_EQ(window->tmp_friendContentData->Count(), 20) << "Otherfan is on page 2";
    EXPECT_EQ(window->friendCountText.value(), "22");

    // Search hits have a list of their own, so index 0 is Otherfan here and not the first row of
    // the page.
    window->OnValueChange("Other");
    Await(PACKET_FRIEND_LIST_SEARCH);
    ASSERT_EQ(window->search_FriendContentData->Count(), 1);
    window->OnClick_Profile(0);
    window->OnClick_DeleteFriend();
    UIUnfriendUserPopup* confirmation = Ui().GetPopup<UIUnfriendUserPopup>();
    ASSERT_TRUE(confirmation);
    confirmation->OnClick_Confirm();
    Await(PACKET_FRIEND_DELETE);
    EXPECT_EQ(window->search_FriendContentData->Count(), 0);
    EXPECT_EQ(window->friendCountText.value(), "21");
    EXPECT_TRUE(FriendsOf(Peer()).isEmpty());
}

}  // namespace
