/*
 * Checks the friend window, the inbox, the profile card and the profile windows against replies
 * made by hand. Arrive() plays the server: the managers and open popups take the reply, and the
 * tests then read the popups' models, texts and flags, and the requests they sent in return. Much
 * of it concerns replies that come late, belong to another member or word, or are refused, since
 * these must not disturb what is on screen. The paging tests rely on pages of 20 friends and on
 * the client working out the next page from the rows it holds.
 */
#include "app/GameInstance.h"
#include "app/QuovaraEventManager.h"
#include "net/ResponseListener.h"
#include "social/FriendManager.h"
#include "social/friends/FriendProtocol.h"
#include "social/friends/UIFriendSystem.h"
#include "social/friends/UINotification.h"
#include "social/profile/ProfilePopups.h"
#include "ui/hud/UIMainHUD.h"
#include "ui/hud/UIMenuList.h"
#include "unit/net/ConnectedApp.h"
#include "world/signup/preview/SignupCharacter.h"

namespace {

using namespace Flag;
using namespace Packet;
using protocol::Object;

// Supplies numbered friends, page replies and an opened friend window, so that tests can reason
// about pages by index.
class FriendScreens : public ConnectedApp {
protected:
    // The manager is made at set-up, as the app's state machine makes it.
    void SetUp() override {
        ConnectedApp::SetUp();
        FriendManager::Instance();
    }
    // Friend i has member id 100 + i, the name "Pal" plus i, and the state i % 4. Rows(42, 1) is
    // thus member 142, Pal42, in state 2.
    static QList<Object> Rows(int first, int count) {
        QList<Object> rows;
        for (int i = first; i < first + count; ++i)
            rows.append(Object()
                            .PutLong(FLAG_USER_MIDX, 100 + i)
                            .PutText(FLAG_USER_NAME, QString("Pal%1").arg(i))
                            .PutInt(FLAG_USER_ONLINE, i % 4)
                            .PutText(FLAG_USER_LOCATION, "Lobby"));
        return rows;
    }
    // Plays one page of the friend list. Every page repeats the same total and an online count of
    // 3, whatever its rows say, so a count lowered by an unfriend has to be checked before the
    // next page arrives.
    static void Page(int first, int count, qint64 total = 45) {
        Arrive(PACKET_FRIEND_LIST, Object()
                                       .PutObjectArray(FLAG_USER_LIST, Rows(first, count))
                                       .PutLong(FLAG_COUNT, total)
                                       .PutLong(FLAG_FRIEND_ONLINE_COUNT, 3));
    }
    UIFriendSystem& OpenWindow() {
        // Left empty until the signal comes, so that no signal at all can be told from a signal
        // that forbids walking.
        std::optional<bool> mayMove;
        // The connection ends with this local object. It is declared after mayMove and so
        // destroyed first, which keeps the lambda from writing to a variable that is gone.
        QObject listener;
        QObject::connect(&UIInstance::Instance()->events, &UIEvents::MoveAllowed, &listener,
                         [&](bool allowed) { mayMove = allowed; });
        friends::OpenFriendSystem();
        EXPECT_EQ(mayMove, true) << "the avatar may walk while the window is open";
        // Opening asks for page 1 by itself. Reading it here also uses it up, so the tests' own
        // Pages() calls start from an empty record.
        EXPECT_EQ(Pages(), QList<qint32>{1});
        return *UIInstance::Instance()->GetPopup<UIFriendSystem>();
    }
    // The friend-list pages asked since the last call.
    QList<qint32> Pages() {
        QList<qint32> pages;
        for (const Object& request : Requests(PACKET_FRIEND_LIST)) pages.append(request.GetInt(FLAG_PAGE));
        return pages;
    }
    // Gives the member ids in row order, which lets tests check order and gaps as well as
    // presence. The block list is read with it too, as its rows have the same type.
    static QList<qint64> Shown(const RowModel& list) {
        QList<qint64> midxs;
        for (int row = 0; row < list.Count(); ++row) midxs.append(list.At<FriendContentData>(row).midx);
        return midxs;
    }
};

// An unfriend shifts the server's later friends up by one place, so asking simply for the next
// page would skip one. The next page has to follow from the number of rows still listed.
TEST_F(FriendScreens, AfterAnUnfriendThePageOfTheNextFriendIsAskedAgain) {
    UIFriendSystem& window = OpenWindow();
    window.OnDragAction();
    EXPECT_TRUE(Pages().isEmpty()) << "page 1 is on its way";
    Page(0, 20);
    window.OnDragAction();
    EXPECT_EQ(Pages(), QList<qint32>{2});
    Page(20, 20);
    EXPECT_EQ(window.friendCountText.value(), "45");

    // Friend 5 has state 5 % 4 = 1, which counts as online, so both numbers fall: 45 to 44 and 3
    // to 2.
    Arrive(PACKET_FRIEND_DELETE, Object().PutLong(FLAG_USER_MIDX, 105));
    EXPECT_EQ(window.friendCountText.value(), "44");
    EXPECT_EQ(window.OnlineCountText.value(), "2") << "Pal5 was in a lobby";
    // 40 rows less one leave 39, which fill one whole page of 20, so the page to ask is 2 again
    // and not 3.
    window.OnDragAction();
    EXPECT_EQ(Pages(), QList<qint32>{2}) << "39 rows listed: the 40th friend is on page 2 now";
    // The page holds Pal21 to Pal40. Nineteen of them are listed already and only Pal40 is new: 39
    // + 1 = 40.
    Page(21, 20);  // the server's friends have moved up a place
    EXPECT_EQ(window.tmp_friendContentData->Count(), 40) << "rows listed already are dropped";
    window.OnDragAction();
    EXPECT_EQ(Pages(), QList<qint32>{3});
    // Pal41 to Pal44 complete the 44 friends left. Fewer than 20 rows mark the end, so the drag
    // below must ask nothing.
    Page(41, 4);
    window.OnDragAction();
    EXPECT_TRUE(Pages().isEmpty()) << "a page of 4 is the last";
    EXPECT_FALSE(Shown(*window.tmp_friendContentData).contains(105));
}

// Two cases in which the rows on screen and the server's pages differ: a friend known only from a
// search, and a blocked friend whose row stays.
TEST_F(FriendScreens, AFriendFoundBySearchIsUnfriendedAndABlockedRowKeepsThePagesInStep) {
    UIFriendSystem& window = OpenWindow();
    Page(0, 20);
    window.OnValueChange("Pal42");
    Arrive(PACKET_FRIEND_LIST_SEARCH,
           Object().PutText(FLAG_SEARCH_WORD, "Pal42").PutObjectArray(FLAG_USER_LIST, Rows(42, 1)));
    // Pal42 is not among the 20 rows loaded so far, so the full list keeps its 20, yet the totals
    // must still fall.
    Arrive(PACKET_FRIEND_DELETE, Object().PutLong(FLAG_USER_MIDX, 142));
    EXPECT_EQ(window.search_FriendContentData->Count(), 0) << "the row shown goes";
    EXPECT_EQ(window.friendCountText.value(), "44");
    EXPECT_EQ(window.OnlineCountText.value(), "2") << "Pal42 was in a chat party";
    EXPECT_EQ(window.tmp_friendContentData->Count(), 20);
    // Leaves the search, so that the drags below page through the full list again.
    window.OnValueChange("");

    // A block from the panel keeps the row, and the server's pages leave it out; an unblock takes it back.
    Arrive(PACKET_FRIEND_BLOCK_ADD, Object().PutLong(FLAG_USER_MIDX, 103));
    Arrive(PACKET_FRIEND_BLOCK_DELETE, Object().PutLong(FLAG_USER_MIDX, 103));
    // The unblocked friend counts again: 20 rows fill one page, and the next is 2.
    window.OnDragAction();
    EXPECT_EQ(Pages(), QList<qint32>{2});
    Page(20, 20);
    Arrive(PACKET_FRIEND_BLOCK_ADD, Object().PutLong(FLAG_USER_MIDX, 105));
    // 40 rows are listed, but the blocked one is not in the server's pages. The other 39 fill one
    // page, so page 2 is asked again.
    window.OnDragAction();
    EXPECT_EQ(Pages(), QList<qint32>{2}) << "39 of the rows are on the server's first two pages";
    Page(21, 20);  // the server's page 2 without Pal5
    EXPECT_EQ(Shown(*window.tmp_friendContentData).last(), 140) << "no friend skipped";
    // Pal21 to Pal40 bring one new row, Pal40, to the 40 listed, and the blocked Pal5 is still
    // among the 41.
    EXPECT_EQ(window.tmp_friendContentData->Count(), 41) << "the blocked row stays";
}

// Each change of the word sends a search at once, so answers to older words can still come in. The
// word repeated in the reply decides whether its rows are taken.
TEST_F(FriendScreens, SearchRowsOfAnOlderWordAreDropped) {
    UIFriendSystem& window = OpenWindow();
    Page(0, 20);
    window.OnValueChange("p");
    window.OnValueChange("pa");
    QList<QPair<int, QString>> asked;
    for (const Object& request : Requests(PACKET_FRIEND_LIST_SEARCH))
        asked.append({request.GetInt(FLAG_PAGE), request.GetText(FLAG_SEARCH_WORD)});
    // Search pages count from 0, while the friend list counts from 1.
    EXPECT_EQ(asked, (QList<QPair<int, QString>>{{0, "p"}, {0, "pa"}}));
    // Makes an answer with one row for the given word, so the member id shown tells which answer
    // was taken.
    const auto found = [](const QString& word, int first) {
        Arrive(PACKET_FRIEND_LIST_SEARCH,
               Object().PutObjectArray(FLAG_USER_LIST, Rows(first, 1)).PutText(FLAG_SEARCH_WORD, word));
    };
    found("p", 7);
    found("pa", 8);
    EXPECT_EQ(Shown(*window.search_FriendContentData), QList<qint64>{108});
    window.OnValueChange("");
    // This answer matches the last word searched, but the search box is empty by now; it must
    // neither reopen the search nor touch the full list.
    found("pa", 9);
    EXPECT_FALSE(window.isSearch.value());
    EXPECT_EQ(window.tmp_friendContentData->Count(), 20) << "the full list is back as it was";
    EXPECT_TRUE(window.search_FriendContentData->Count() == 0);

    // A word the server will not search for (it takes up to 50 characters) ends the wait; the page may be asked again.
    window.OnValueChange(QString(55, 'p'));
    EXPECT_TRUE(window.isMoreLoading.value());
    // The refusal does not repeat the search word, so ending the wait cannot depend on matching
    // it.
    Arrive(PACKET_FRIEND_LIST_SEARCH, Object().PutText(FLAG_ERROR_CODE, "E798").PutText(FLAG_ERROR_MESSAGE, "long"));
    EXPECT_FALSE(window.isMoreLoading.value()) << "no loading dots for ever";
    window.OnDragAction();
    EXPECT_EQ(Requests(PACKET_FRIEND_LIST_SEARCH).last().GetInt(FLAG_PAGE), 0);
}

// One bad row must not cost the reader the rest of the list. What makes a row bad is an unusable
// member id; an odd name or state is tolerated.
TEST_F(FriendScreens, BadRowsAreSkippedAndTheRestShown) {
    UIFriendSystem& window = OpenWindow();
    QList<Object> rows = Rows(0, 2);
    // The member id comes as text instead of a number, so this row is dropped.
    rows.append(Object().PutText(FLAG_USER_MIDX, "7").PutText(FLAG_USER_NAME, "Typo"));
    // This row has a proper id and stays, despite a name of over 5000 characters and a state
    // outside the known ones.
    rows.append(Object()
                    .PutLong(FLAG_USER_MIDX, 9)
                    .PutText(FLAG_USER_NAME, "<img src=x>" + QString(5000, 'a'))
                    .PutInt(FLAG_USER_ONLINE, 99));
    Arrive(PACKET_FRIEND_LIST, Object().PutObjectArray(FLAG_USER_LIST, rows).PutLong(FLAG_COUNT, 4));
    EXPECT_EQ(Shown(*window.tmp_friendContentData), (QList<qint64>{100, 101, 9}));
    const FriendContentData odd = window.tmp_friendContentData->At<FriendContentData>(2);
    EXPECT_EQ(odd.StateText(), "OFFLINE") << "an unknown state is offline";
    EXPECT_TRUE(odd.cName.startsWith("<img")) << "shown as plain text";

    // The block list comes as one object with an entry per member, not as an array. Entry 6 is no
    // object and entry 7 has its id as text, which leaves member 5.
    Arrive(PACKET_FRIEND_BLOCK_LIST,
           Object()
               .PutObject("5", Object().PutLong(FLAG_USER_MIDX, 5).PutText(FLAG_USER_NAME, "Cho"))
               .PutText("6", "not an object")
               .PutObject("7", Object().PutText(FLAG_USER_MIDX, "7")));
    EXPECT_EQ(Shown(*window.blockContentData), QList<qint64>{5});
    // The click sends the unblock, and its reply makes the client ask for the block list afresh,
    // which accounts for the two requests below.
    window.OnClick_UnBlock(0);
    Arrive(PACKET_FRIEND_BLOCK_DELETE, Object().PutLong(FLAG_USER_MIDX, 5));
    const QList<Object> sent = Requests();
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent[0].GetText(FLAG_COMMAND), PACKET_FRIEND_BLOCK_DELETE);
    EXPECT_EQ(sent[1].GetText(FLAG_COMMAND), PACKET_FRIEND_BLOCK_LIST) << "one new block list";
}

// Follows one inbox from opening to empty. Type 0 is the list that opens it, and type 1 is a push
// that adds to an inbox already open.
TEST_F(FriendScreens, TheInboxAnswersRequestsAndDropsWithdrawnOnes) {
    const auto request = [](qint64 midx) {
        return Object().PutLong(FLAG_USER_MIDX, midx).PutText(FLAG_USER_NAME, QString("Fan%1").arg(midx));
    };
    Arrive(PACKET_LIST_REQUEST_FRIEND, Object().PutObjectArray(FLAG_FRIEND_LIST, {request(1)}).PutInt(FLAG_TYPE, 1));
    EXPECT_FALSE(IsOpen(ePopupType::Notification)) << "a push opens nothing";
    // Member 1 is sent twice here and was pushed before, but gets a single row: members 1 and 2
    // make the count of 2.
    Arrive(PACKET_LIST_REQUEST_FRIEND,
           Object().PutObjectArray(FLAG_FRIEND_LIST, {request(1), request(1), request(2)}).PutInt(FLAG_TYPE, 0));
    auto* inbox = UIInstance::Instance()->GetPopup<UINotification>();
    ASSERT_TRUE(inbox);
    EXPECT_EQ(inbox->reqFriendContents->Count(), 2);
    // Opening the inbox also asks for the chat party invitations, once.
    EXPECT_EQ(Requests(PACKET_CHATROOM_NOTI_LIST).size(), 1);
    // The push adds member 3, so the rows are now 1, 2 and 3.
    Arrive(PACKET_LIST_REQUEST_FRIEND, Object().PutObjectArray(FLAG_FRIEND_LIST, {request(3)}).PutInt(FLAG_TYPE, 1));
    // A withdrawal with flag 0 removes the sender's row. The next one, with flag 2, must leave
    // member 2 where it is, so rows 2 and 3 remain.
    Arrive(PACKET_FRIEND_RQUEST_CANCEL,
           Object().PutInt(FLAG_FLAG, 0).PutLong(FLAG_USER_FROM_MIDX, 1).PutLong(FLAG_USER_TO_MIDX, 9));
    Arrive(PACKET_FRIEND_RQUEST_CANCEL,
           Object().PutInt(FLAG_FLAG, 2).PutLong(FLAG_USER_FROM_MIDX, 2).PutLong(FLAG_USER_TO_MIDX, 9));
    EXPECT_EQ(inbox->reqFriendContents->At<FriendRequestRow>(0).midx, 2);
    EXPECT_EQ(inbox->reqFriendContents->Count(), 2);

    // The buttons that answer all requests belong to tab 0: they go off on the other tab and come
    // back while there are still rows to answer.
    inbox->OnClick_Menu(1);
    EXPECT_FALSE(inbox->allRequestsInteractiveButtons.value());
    inbox->OnClick_Menu(0);
    EXPECT_TRUE(inbox->allRequestsInteractiveButtons.value());
    inbox->OnClick_Accept(0);
    // Ignored, because the accept just above still waits for its reply. The two requests counted
    // at the end confirm that this press sent nothing.
    inbox->OnClick_InteractivetAll(false);
    EXPECT_EQ(inbox->reqFriendContents->Count(), 2) << "one answer at a time, and the rows stay until it comes";
    Arrive(PACKET_ADD_FRIEND, Object().PutLong(FLAG_USER_MIDX, 2).PutBool(FLAG_FLAG, true));
    EXPECT_EQ(inbox->reqFriendContents->Count(), 1);
    // Member 2 has been answered and its row is gone, so the bulk answer names only member 3.
    inbox->OnClick_InteractivetAll(false);
    // The reply has no content; it clears the remaining rows, and with nothing left to answer the
    // buttons go off.
    Arrive(PACKET_CS_FRIEND_REQUEST_ALL_ACCEPT);
    EXPECT_FALSE(inbox->allRequestsInteractiveButtons.value());
    const QList<Object> sent = Requests();
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent[0].GetLong(FLAG_USER_MIDX), 2);
    EXPECT_EQ(sent[1].GetLongArray(FLAG_USER_LIST), QList<qint64>{3});
    EXPECT_EQ(sent[1].GetInt(FLAG_TYPE), 1);

    const QList<Object> invitations{Object()
                                        .PutLong(FLAG_USER_MIDX, 4)
                                        .PutText(FLAG_UID, "c1")
                                        .PutInt(FLAG_NOTI_TYPE, 1)
                                        .PutText(FLAG_CHAT_TITLE, "A title of twenty chars")};
    Arrive(PACKET_CHATROOM_NOTI_LIST, Object().PutObjectArray(FLAG_LIST, invitations));
    // The same list again adds a second row, where a repeated friend request above was merged into
    // one.
    Arrive(PACKET_CHATROOM_NOTI_LIST, Object().PutObjectArray(FLAG_LIST, invitations));
    EXPECT_EQ(inbox->inviteContents->Count(), 2) << "invitations repeat";
    const ChatroomInviteContent invite = inbox->inviteContents->At<ChatroomInviteContent>(0);
    // A long title keeps its first 14 characters, "A title of twe", followed by three dots, and
    // the quotes are put around the shortened text.
    EXPECT_EQ(invite.Title(), "\"A title of twe...\"");
    EXPECT_EQ(invite.InviteText(), "You have been invited to this party room as an admin!");
}

// First pins which buttons each relation shows, then checks that replies change the card only when
// they concern member 7, whose card it is.
TEST_F(FriendScreens, TheCardFollowsTheRelationAndRepliesAboutItsMemberOnly) {
    UILobbyUserProfilePopup::InInfo info;
    info.midx = 7;
    info.userName = "Mina";
    UIInstance::Instance()->ShowPopupUI<UILobbyUserProfilePopup>(ePopupType::LobbyUserProfile, info);
    auto& card = *UIInstance::Instance()->GetPopup<UILobbyUserProfilePopup>();
    // Joins the names of the visible buttons in this fixed order, so the expected texts in the
    // table have to keep the same order.
    const auto shown = [&] {
        QStringList names;
        for (const auto& [name, on] :
             std::initializer_list<std::pair<const char*, bool>>{{"request", card.requestButton},
                                                                 {"requested", card.requestedButton},
                                                                 {"accept", card.acceptButton},
                                                                 {"message", card.sendMessageButton},
                                                                 {"unblock", card.unblockButton},
                                                                 {"block", card.blockButton}})
            if (on) names.append(name);
        return names.join(' ');
    };
    // 5 shows the same buttons as 3, 6 the same as 0, and 7 the same as 1. A relation without
    // buttons of its own, such as 99, still offers the block.
    const std::pair<int, const char*> table[]{
        {0, "request block"}, {1, "requested block"}, {2, "accept block"},    {3, "message block"}, {4, "unblock"},
        {5, "message block"}, {6, "request block"},   {7, "requested block"}, {8, "block"},         {99, "block"}};
    for (const auto& [relation, buttons] : table) {
        card.SetButton(relation);
        EXPECT_EQ(shown(), buttons) << relation;
    }
    card.SetButton(0);
    Arrive(PACKET_ADD_FRIEND, Object().PutLong(FLAG_USER_MIDX, 8).PutBool(FLAG_FLAG, true));
    EXPECT_EQ(shown(), "request block") << "another member";
    Arrive(PACKET_ADD_FRIEND, Object().PutLong(FLAG_USER_MIDX, 7).PutBool(FLAG_FLAG, false));
    EXPECT_EQ(shown(), "request block") << "an ignore makes no friend";
    // A block replaces everything else: unblock is then the one button left.
    Arrive(PACKET_FRIEND_BLOCK_ADD, Object().PutLong(FLAG_USER_MIDX, 7));
    EXPECT_EQ(shown(), "unblock");
    // Back to a request sent by the player, so that there is something for the cancel replies to
    // withdraw.
    card.SetButton(1);
    Arrive(PACKET_FRIEND_RQUEST_CANCEL,
           Object().PutInt(FLAG_FLAG, 1).PutLong(FLAG_USER_FROM_MIDX, 1).PutLong(FLAG_USER_TO_MIDX, 8));
    EXPECT_EQ(shown(), "requested block") << "a cancel to another member";
    // The receiver of the withdrawn request is now the card's member, so the card returns to
    // offering a request.
    Arrive(PACKET_FRIEND_RQUEST_CANCEL,
           Object().PutInt(FLAG_FLAG, 1).PutLong(FLAG_USER_FROM_MIDX, 1).PutLong(FLAG_USER_TO_MIDX, 7));
    EXPECT_EQ(shown(), "request block");
}

TEST_F(FriendScreens, RefusedProfilesOpenNothingAndGiveTheButtonBack) {
    // The menu is part of the main HUD, so the HUD must exist before menuList can be reached.
    UIInstance::Instance()->CreateMainHUD();
    UIMenuList& menu = *UIInstance::Instance()->MainHUD->menuList;
    // Both commands can lead to a profile window, so a refusal of either must show the notice and
    // open none of the three.
    for (const protocol::Name command : {PACKET_QUOVITE_INFO, PACKET_QUOVITE_PROFILE}) {
        Arrive(command, Object().PutText(FLAG_ERROR_CODE, "E798").PutText(FLAG_ERROR_MESSAGE, "there is no member 9"));
        EXPECT_FALSE(IsOpen(ePopupType::LobbyUserProfile) || IsOpen(ePopupType::UserProfile) ||
                     IsOpen(ePopupType::MyProfile));
        EXPECT_TRUE(IsOpen(ePopupType::L_Notice));
    }
    // The click turns the button off until the reply comes. A refusal is a reply as well and must
    // turn it on again, or the profile could not be opened any more.
    menu.OnClick_EnterProfile();
    EXPECT_FALSE(menu.profileBtnEnabled.value());
    Arrive(PACKET_QUOVITE_PROFILE, Object().PutText(FLAG_ERROR_CODE, "E798").PutText(FLAG_ERROR_MESSAGE, "no"));
    EXPECT_TRUE(menu.profileBtnEnabled.value()) << "the profile button works again";
}

TEST_F(FriendScreens, TheOwnProfileClosesTheOtherThenTakesTheScoresAndShowsTheCharacterRecordsLooks) {
    QuovaraEventManager::Instance()->SetEventStatus(eEventStatus::InProgress);
    GameInstance& game = *GameInstance::Instance();
    // Hair, face, costume and eyes get four different numbers, so looks put in the wrong place
    // would show in the last check.
    game.myCharacterInfo = {.midx = game.MIDX, .gender = "Male", .hairID = 2, .faceID = 3, .customeID = 4, .eyeID = 5};
    game.remotePlayerGender = "Female";  // the looks of the member last looked at
    UIInstance& ui = *UIInstance::Instance();
    UIUserProfilePopup::InInfo other;
    other.midx = 7;
    other.userName = "Jun";
    other.eventStarName = "Lunavelle";
    // Opened first so that opening the own profile has a window to close, and so that the score
    // has a wrong window it could go to.
    ui.ShowPopupUI<UIUserProfilePopup>(ePopupType::UserProfile, other);
    UIMyProfilePopup::MyProfileInfo mine;
    mine.eventStarName = "Arcoira";
    ui.ShowPopupUI<UIMyProfilePopup>(ePopupType::MyProfile, mine);
    EXPECT_FALSE(IsOpen(ePopupType::UserProfile));
    auto* own = ui.GetPopup<UIMyProfilePopup>();
    ASSERT_TRUE(own);
    Arrive(PACKET_STAR_SCORE, Object().PutDouble(FLAG_STAR_SCORE, 12345).PutLong(FLAG_STAR_RANK, 2));
    EXPECT_EQ(own->eventstarScore.value(), "12,345") << "the score goes to the window that asks now";
    EXPECT_EQ(own->eventstarRank.value(), "2");
    // An error reply has no score in it; reading one anyway would overwrite the 12,345 already
    // shown.
    Arrive(PACKET_STAR_SCORE, Object().PutText(FLAG_ERROR_CODE, "E798").PutText(FLAG_ERROR_MESSAGE, "no such star"));
    EXPECT_EQ(own->eventstarScore.value(), "12,345") << "a refusal is no score of 0";
    // Sets the star to be kept: the refusal below must leave both this name and the text in the
    // window as they are.
    game.myStarName = "Lunavelle";
    own->UpdateStarInfo(1, "Lunavelle", "Moonpetals", "", "");
    Arrive(PACKET_MEMBER_TAG, Object().PutText(FLAG_ERROR_CODE, "E798").PutText(FLAG_ERROR_MESSAGE, "no"));
    EXPECT_EQ(game.myStarName, "Lunavelle") << "a refused change of star keeps the star";
    EXPECT_EQ(own->ultimateStarText.value(), "Lunavelle");
    own->UpdateEventStarInfo(3, "Kitewright", "Kites", "", 4, 1234567, "");
    // A score passed in directly is shown as plain digits, while one from a server reply is
    // grouped with commas, as in 12,345 above.
    EXPECT_EQ(own->eventstarScore.value(), "1234567");

    const auto* avatar = own->View()->findChild<SignupCharacter*>();
    ASSERT_TRUE(avatar);
    const SelectedCharacterData looks = avatar->Looks();
    EXPECT_EQ(looks.in_gender, "Male");
    // The body takes the costume number, 4. The gender checked above is the record's own "Male",
    // not the "Female" left over from another member.
    EXPECT_EQ(QList({looks.HairID, looks.FaceID, looks.BodyID, looks.EyeID}), QList({2, 3, 4, 5}));
}

TEST_F(FriendScreens, AProfileShowsOnlyTheLookOfItsOwnMember) {
    // A complete look that differs only in its member id, so the id alone decides whether the
    // window takes it.
    const auto looks = [](qint64 midx) {
        return Object()
            .PutLong(FLAG_USER_MIDX, midx)
            .PutText(FLAG_USER_GENDER, "Female")
            .PutInt(FLAG_USER_HAIR, 1)
            .PutInt(FLAG_USER_FACE, 1)
            .PutInt(FLAG_USER_COSTUME, 1)
            .PutInt(FLAG_USER_EYE, 1);
    };
    // Gives null both when no window is open and when the window has no character yet, so the test
    // makes sure the window is open before it relies on a null.
    const auto avatar = [] {
        const auto* window = UIInstance::Instance()->GetPopup<UIUserProfilePopup>();
        return window ? window->View()->findChild<SignupCharacter*>() : nullptr;
    };
    // The look of the member whose window was open before, and a refusal for this one.
    Arrive(PACKET_CHARACTER_PROFILE, looks(5));
    Arrive(PACKET_QUOVITE_PROFILE, Object().PutLong(FLAG_USER_MIDX, 7).PutText(FLAG_USER_NAME, "Mina"));
    Arrive(PACKET_CHARACTER_PROFILE, Object().PutText(FLAG_ERROR_CODE, "E798").PutText(FLAG_ERROR_MESSAGE, "none"));
    ASSERT_TRUE(IsOpen(ePopupType::UserProfile));
    // A few frames give a wrongly accepted look the time to appear; checking at once could pass
    // too early.
    Frames(5);
    EXPECT_EQ(avatar(), nullptr);

    Arrive(PACKET_CHARACTER_PROFILE, looks(7));
    // The character may need some frames to be built after its look arrives, so the test waits for
    // it instead of checking once.
    EXPECT_TRUE(RunUntil([&] { return avatar() != nullptr; }));
}

}  // namespace
