/*
 * Checks friend requests, searches, block lists and the inbox against the backend, with the second
 * member acting from a connection of its own. The helpers set up an inbox, a suggestion cell or an
 * options menu; a case then sends, and waits for the answer or for the reply time to pass. Rows
 * and selections must not change before the server has agreed. Where a screen is still open, a
 * missing answer shows in the error popup; where the menu that sent has closed, a toast tells it.
 * Several cases also ask the other member's side, to prove what the server holds.
 */
#include "chatparty/options/ChatOptionPopups.h"
#include "chatroom/invite/InvitePopups.h"
#include "protocol/Limits.h"
#include "social/FriendManager.h"
#include "social/dm/PrivateChatScreens.h"
#include "social/friends/FriendCells.h"
#include "social/friends/FriendProtocol.h"
#include "social/friends/UIFriendSystem.h"
#include "social/friends/UINotification.h"
#include "unit/RoundTrip.h"

namespace {

using namespace Flag;
using namespace Packet;
using protocol::Object;

// Opens the inbox with the second member's friend request in it.
UINotification& InboxAskedByThePeer(RoundTrip& app) {
    // Request returns once the reply is in, so the server already holds this request when the app
    // asks for its list.
    app.Peer().Request(PACKET_REQUEST_FRIEND, Object().PutLong(FLAG_USER_TO_MIDX, app.MyMidx()));
    // The inbox is not opened directly: it comes up with the answer to this list, which is why the
    // popup is fetched only after the Await.
    friends::SendRequestFriendList();
    app.Await(PACKET_LIST_REQUEST_FRIEND);
    app.Settle();
    UINotification& inbox = *app.Ui().GetPopup<UINotification>();
    // The starting point of the inbox cases, which later expect either this 1 or 0.
    EXPECT_EQ(inbox.reqFriendContents->Count(), 1);
    // The reference is good while the popup lives. The checks look the popup up again and do not
    // keep it.
    return inbox;
}

// A cell of the chat party's fans to befriend, open with the second member among them.
RequestFriendContent* CellOfThePeer(RoundTrip& app) {
    UIChatJoinRequestFriendPopup::Ininfo info;
    info.userInfos.append({"Otherfan", app.Peer().midx, false});
    auto* grid = app.Ui().ShowPopupUI<UIChatJoinRequestFriendPopup>(ePopupType::ChatJoinRequestFriend, info);
    // The grid is the cell's Qt parent, so it deletes the cell, and IsSelected can find the cell
    // among its children.
    auto* cell = new RequestFriendContent(grid);
    // The cell takes its midx as a double, which holds whole numbers exactly up to 2 to the power
    // of 53.
    cell->SetMidx(double(app.Peer().midx));
    return cell;
}

// The chat party's options for the second member, who stands in that relation to the user, with one slot tapped: the
// menu closes as it sends.
void TapInTheUserOptions(RoundTrip& app, int relation, UIChatPartyUserOptionPopup::Slot slot) {
    // The relation has to fit the slot: the cases use 0 with AddFriend, and 1 with Accept once the
    // peer has sent its request.
    UIChatPartyUserOptionPopup::Ininfo info;
    info.userMidx = app.Peer().midx;
    info.userName = "Otherfan";
    info.relation = relation;
    app.Ui().ShowPopupUI<UIChatPartyUserOptionPopup>(ePopupType::UIChatPartyUserOptionPopup, info)->OnClick_Slot(slot);
    // With the menu gone, no screen is left to take the answer. That is the situation these cases
    // are about.
    EXPECT_FALSE(app.Ui().GetPopup<UIChatPartyUserOptionPopup>());
}

// Expects the popup to be open with a cell in it, as CellOfThePeer leaves it. findChild gives one
// match, so a case with two cells has to read them through its own pointers.
bool IsSelected() {
    return UIInstance::Instance()
        ->GetPopup<UIChatJoinRequestFriendPopup>()
        ->findChild<RequestFriendContent*>()
        ->property("isSelect")
        .toBool();
}

const ReplyCase cases[]{
    {"ARequestReachesTheOtherMember",
     [](RoundTrip& app) {
         FriendManager::Instance()->friendAddProcessor.Send(app.Peer().midx);
         // The answer repeats the midx asked for, which ties it to this request.
         EXPECT_EQ(app.Await(PACKET_REQUEST_FRIEND).GetLong(FLAG_USER_TO_MIDX), app.Peer().midx);
     },
     [](RoundTrip& app) {
         // The peer asks for nothing here: it waits for the list that the server sends it when a
         // request arrives.
         const QList<Object> asked = app.Peer().Await(PACKET_LIST_REQUEST_FRIEND).GetObjectArray(FLAG_FRIEND_LIST);
         ASSERT_EQ(asked.size(), 1);
         EXPECT_EQ(asked[0].GetLong(FLAG_USER_MIDX), app.MyMidx());
         EXPECT_EQ(asked[0].GetText(FLAG_USER_NAME), app.MyName());
     }},
    {"AnAcceptedRequestMakesFriendsOfBoth",
     [](RoundTrip& app) {
         // There must be a request to accept, so the peer's comes first.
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
         // Nine characters too many are put in, and the field must cut them to Limit::searchWord.
         // The search then starts from the change of text, with no call from the test.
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
         // Confirms that the dots were showing, so that the check sees them end and not merely be
         // absent.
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
         // This flag runs the other way from isMoreLoading: false means that the dots still show.
         EXPECT_FALSE(app.Ui().GetPopup<UIFriendSystem>()->isBlockListLoaded.value());
         app.PassReplyTimeout();
     },
     [](RoundTrip& app) {
         // Becomes true although no list came. The flag says that the waiting is over, not that
         // there is something to show.
         EXPECT_TRUE(app.Ui().GetPopup<UIFriendSystem>()->isBlockListLoaded.value());
         EXPECT_EQ(app.Error(), "The server did not answer. Please try again.");
     }},
    {"AnUnansweredListOfInvitationsEndsItsLoadingDotsInTime",
     [](RoundTrip& app) {
         // Just the invitations are held back. The friend requests are still answered, and their
         // answer opens the inbox whose other list then waits in vain.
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
         // Given straight to the handler, past the input field and its limit, so that the server
         // has to refuse the search.
         app.Ui().GetPopup<UIFriendSystem>()->OnValueChange(QString(51, u'x'));
         app.Await(PACKET_FRIEND_LIST_SEARCH);
     },
     [](RoundTrip& app) {
         EXPECT_FALSE(app.Ui().GetPopup<UIFriendSystem>()->isMoreLoading.value());
         EXPECT_EQ(app.Toast(), "Friends could not be loaded. Please try again.");
     }},
    {"AnAcceptedRequestLeavesTheInboxOnceTheServerHasTakenIt",
     [](RoundTrip& app) {
         UINotification& inbox = InboxAskedByThePeer(app);
         inbox.OnClick_Accept(0);
         // The row must not go on the click: if the server refused, the request would be lost from
         // view while still open.
         EXPECT_EQ(inbox.reqFriendContents->Count(), 1) << "before the answer";
         app.Await(PACKET_ADD_FRIEND);
     },
     [](RoundTrip& app) {
         EXPECT_EQ(app.Ui().GetPopup<UINotification>()->reqFriendContents->Count(), 0);
         EXPECT_EQ(RoundTrip::FriendsOf(app.Peer()), QList<qint64>{app.MyMidx()});
     }},
    // The two became friends by another way meanwhile, and the request is gone.
    {"ARefusedAnswerKeepsTheRequestInTheInboxAndSaysWhy",
     [](RoundTrip& app) {
         UINotification& inbox = InboxAskedByThePeer(app);
         // Makes the peer's pending request disappear on the server while the inbox still shows
         // its row.
         app.Admin({"friend", app.MyName(), QString::number(app.Peer().midx)});
         // Ignoring is answered under the same command as accepting, hence the Await for
         // PACKET_ADD_FRIEND.
         inbox.OnClick_Ignore(0);
         app.Await(PACKET_ADD_FRIEND);
     },
     [](RoundTrip& app) {
         EXPECT_EQ(app.Ui().GetPopup<UINotification>()->reqFriendContents->Count(), 1);
         EXPECT_EQ(app.Toast(), "no such request");
     }},
    {"AnUnansweredAnswerKeepsTheRequestInTheInboxAndSaysSo",
     [](RoundTrip& app) {
         UINotification& inbox = InboxAskedByThePeer(app);
         // Set after the inbox has been filled, and for this command alone, so that the setup is
         // answered as usual.
         app.Admin({"fault", PACKET_ADD_FRIEND, "ignore"});
         inbox.OnClick_Accept(0);
         app.Settle();
         app.PassReplyTimeout();
     },
     [](RoundTrip& app) {
         EXPECT_EQ(app.Ui().GetPopup<UINotification>()->reqFriendContents->Count(), 1);
         EXPECT_EQ(app.Error(), "The server did not answer. Please try again.");
     }},
    {"AllRequestsAcceptedLeaveTheInboxOnceTheServerHasTakenThem",
     [](RoundTrip& app) {
         UINotification& inbox = InboxAskedByThePeer(app);
         inbox.OnClick_InteractivetAll(true);
         EXPECT_EQ(inbox.reqFriendContents->Count(), 1) << "before the answer";
         app.Await(PACKET_CS_FRIEND_REQUEST_ALL_ACCEPT);
     },
     [](RoundTrip& app) {
         EXPECT_EQ(app.Ui().GetPopup<UINotification>()->reqFriendContents->Count(), 0);
         // With no requests left there is nothing to answer, so the buttons for all of them go
         // too.
         EXPECT_FALSE(app.Ui().GetPopup<UINotification>()->allRequestsInteractiveButtons.value());
         EXPECT_EQ(RoundTrip::FriendsOf(app.Peer()), QList<qint64>{app.MyMidx()});
     }},
    {"UnansweredAnswersToAllKeepTheRequestsAndSaySo",
     [](RoundTrip& app) {
         UINotification& inbox = InboxAskedByThePeer(app);
         app.Admin({"fault", PACKET_CS_FRIEND_REQUEST_ALL_ACCEPT, "ignore"});
         // False here and true in the case before go out under one command, so this fault covers
         // both answers.
         inbox.OnClick_InteractivetAll(false);
         app.Settle();
         app.PassReplyTimeout();
     },
     [](RoundTrip& app) {
         EXPECT_EQ(app.Ui().GetPopup<UINotification>()->reqFriendContents->Count(), 1);
         // The buttons have to stay, or the user could not try again.
         EXPECT_TRUE(app.Ui().GetPopup<UINotification>()->allRequestsInteractiveButtons.value());
         EXPECT_EQ(app.Error(), "The server did not answer. Please try again.");
     }},
    {"ATappedSuggestionIsSelectedOnceTheServerHasTakenItsRequest",
     [](RoundTrip& app) {
         CellOfThePeer(app)->OnClick_Content();
         // A cell that marked itself on the tap would show a request that the server might still
         // refuse.
         EXPECT_FALSE(IsSelected()) << "before the answer";
         app.Await(PACKET_REQUEST_FRIEND);
     },
     [](RoundTrip&) { EXPECT_TRUE(IsSelected()); }},
    {"ARefusedSuggestionStaysUnselectedAndSaysWhy",
     [](RoundTrip& app) {
         // The peer blocks the user beforehand, which makes the server refuse the request that
         // follows.
         app.Peer().Request(PACKET_FRIEND_BLOCK_ADD, Object().PutLong(FLAG_USER_MIDX, app.MyMidx()));
         CellOfThePeer(app)->OnClick_Content();
         app.Await(PACKET_REQUEST_FRIEND);
     },
     [](RoundTrip& app) {
         EXPECT_FALSE(IsSelected());
         EXPECT_EQ(app.Toast(), "a block stands between");
     }},
    // The second member refuses (a block), a third takes the request that was sent after: each cell gets its own
    // answer.
    {"TwoTappedSuggestionsTakeEachItsOwnAnswer",
     [](RoundTrip& app) {
         app.Peer().Request(PACKET_FRIEND_BLOCK_ADD, Object().PutLong(FLAG_USER_MIDX, app.MyMidx()));
         const std::unique_ptr<support::Bot> third = app.Member("Thirdfan");
         RequestFriendContent* refused = CellOfThePeer(app);
         // Shares the first cell's parent, so both stand in the same grid and both wait at the
         // same time.
         auto* taken = new RequestFriendContent(refused->parent());
         taken->SetMidx(double(third->midx));
         refused->OnClick_Content();
         taken->OnClick_Content();
         // One Await for each of the two answers; looking after the first would leave the other
         // cell undecided.
         app.Await(PACKET_REQUEST_FRIEND);
         app.Await(PACKET_REQUEST_FRIEND);
         // Checked here through the pointers, as IsSelected would look at one cell only.
         EXPECT_FALSE(refused->property("isSelect").toBool());
         EXPECT_TRUE(taken->property("isSelect").toBool());
     },
     [](RoundTrip& app) { EXPECT_EQ(app.Toast(), "a block stands between"); }},
    {"ARefusedRequestFromAMenuThatHasClosedIsToldAllTheSame",
     [](RoundTrip& app) {
         app.Peer().Request(PACKET_FRIEND_BLOCK_ADD, Object().PutLong(FLAG_USER_MIDX, app.MyMidx()));
         UIPrivateChatUserOptionPopup::Ininfo info;
         info.userMidx = app.Peer().midx;
         app.Ui()
             .ShowPopupUI<UIPrivateChatUserOptionPopup>(ePopupType::UIPrivateChatUserOptionPopup, info)
             ->OnClick_addFriend();
         app.Await(PACKET_REQUEST_FRIEND);
     },
     [](RoundTrip& app) { EXPECT_EQ(app.Toast(), "a block stands between"); }},
    {"AnUnansweredRequestFromAMenuThatHasClosedIsToldByAToast",
     [](RoundTrip& app) {
         app.Admin({"fault", PACKET_REQUEST_FRIEND, "ignore"});
         TapInTheUserOptions(app, 0, UIChatPartyUserOptionPopup::AddFriend);
         app.Settle();
         // Nothing may be told while an answer could still come.
         EXPECT_EQ(app.Toast(), "") << "before the time limit";
         app.PassReplyTimeout();
     },
     [](RoundTrip& app) {
         EXPECT_EQ(app.Toast(), "The server did not answer. Please try again.");
         // The error popup stays out of it: this timeout is told once, by the toast.
         EXPECT_EQ(app.Error(), "");
     }},
    {"AnUnansweredAcceptanceFromAMenuThatHasClosedIsToldByAToast",
     [](RoundTrip& app) {
         // Sent for real, so that the silence comes from the fault on the acceptance and not from
         // a missing request.
         app.Peer().Request(PACKET_REQUEST_FRIEND, Object().PutLong(FLAG_USER_TO_MIDX, app.MyMidx()));
         app.Admin({"fault", PACKET_ADD_FRIEND, "ignore"});
         TapInTheUserOptions(app, 1, UIChatPartyUserOptionPopup::Accept);
         app.Settle();
         app.PassReplyTimeout();
     },
     [](RoundTrip& app) {
         EXPECT_EQ(app.Toast(), "The server did not answer. Please try again.");
         EXPECT_EQ(app.Error(), "");
     }},
    // The answers come: nothing is told late, and the acceptance is the server's.
    {"AnsweredRequestsFromMenusTellNothingLater",
     [](RoundTrip& app) {
         TapInTheUserOptions(app, 0, UIChatPartyUserOptionPopup::AddFriend);
         app.Await(PACKET_REQUEST_FRIEND);
         const std::unique_ptr<support::Bot> third = app.Member("Thirdfan");
         third->Request(PACKET_REQUEST_FRIEND, Object().PutLong(FLAG_USER_TO_MIDX, app.MyMidx()));
         FriendManager::Instance()->AcceptFromMenu(third->midx);
         app.Await(PACKET_ADD_FRIEND);
         EXPECT_EQ(RoundTrip::FriendsOf(*third), QList<qint64>{app.MyMidx()});
         // Lets the reply time run out after both answers have come. A wait that its answer had
         // not ended would now raise the timeout message.
         app.PassReplyTimeout();
     },
     [](RoundTrip& app) {
         // Other toasts are allowed here, so the text is compared with the timeout message and not
         // with an empty string.
         EXPECT_NE(app.Toast(), "The server did not answer. Please try again.");
         EXPECT_EQ(app.Error(), "");
     }},
};

INSTANTIATE_TEST_SUITE_P(Friends, Replies, testing::ValuesIn(cases), ReplyCaseName);

using FriendMenus = RoundTrip;

TEST_F(FriendMenus, ARequestFromAMenuWithoutAConnectionSendsNothingAndSaysTheConnectionWasLost) {
    // Taken while the app is still connected. The peer has its own connection and can question the
    // server after the app's is cut.
    support::Bot& peer = Peer();
    Server().DropClient();
    TapInTheUserOptions(*this, 0, UIChatPartyUserOptionPopup::AddFriend);
    EXPECT_TRUE(Error().startsWith("Connection was lost")) << Error().toStdString();
    // The peer's empty list proves that no request reached the server; the message alone would not
    // show that.
    EXPECT_TRUE(peer.Request(PACKET_LIST_REQUEST_FRIEND).GetObjectArray(FLAG_FRIEND_LIST).isEmpty());
}

}  // namespace
