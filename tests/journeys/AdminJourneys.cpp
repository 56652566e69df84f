/*
 * Plays out how a star's ambassador, moderators and fans deal with one another: places on the info
 * board, invitations, role offers and blocked words. The helpers take the app they act on, so a
 * test can hand the story from one member's app to another's. What the apps share is the backend,
 * where tests add members, friendships and roles directly before opening the screens that list
 * them. A change made in one app reaches another after a delay, so a test waits on the receiving
 * app before it reads or taps there.
 */
#include "journeys/Journey.h"
#include "support/Bot.h"

namespace {

class Administration : public Journey {
protected:
    // Has to agree with the star InPartyRoom takes when no option names one, because members who
    // leave a chat party are awaited in this star's room.
    static constexpr char star[] = "VOLTHERRA";

    static void Open(App& app, const QString& title) { OpenChatParty(app, title); }

    // True is for a test that goes on to use the friend suggestions itself, as the invitation test
    // does with UIChatJoinRequestFriend.
    static void ArriveInParty(App& app, bool keepSuggestions = false) { ArriveInChatParty(app, keepSuggestions); }

    // Walks up to the info board, which lights, and opens it on the roster.
    static void OpenRoster(App& app) {
        // Two waits keep the tap from depending on timing: one for the membership to be known, one
        // for the light. On a second visit a membership is already there, so this wait passes at
        // once and does not prove that a changed role has arrived.
        app.Until({"info-board"}, [](const QJsonValue& board) { return !board["membership"].toString().isEmpty(); });
        app.Do({"walk", "SmartInfoBoard"});
        app.Until({"info-board"}, [](const QJsonValue& board) { return board["lit"].toBool(); });
        app.Do({"tapthing", "InfoBoardFace"});
        app.WaitFor("UISmartInfoBoard");
        // The numbers of tab and page differ: tab2 brings up page3.
        app.Tap("tab2");
        app.WaitFor("page3");
    }
};

// Amber and Bobby have apps, while Bonnie and Clement exist on the backend alone, as candidates to
// search among. The role is checked from both sides: on Amber's board by who fills the place, and
// on Bobby's by whether the button for posting is there.
TEST_F(Administration, TheAmbassadorAppointsAFriendModeratorOnTheInfoBoardAndRemovesThem) {
    App& amber = InPartyRoom("Annabel", "ambassador");
    App& bobby = InPartyRoom("Bobby");
    backend.AddMember("Bonnie", {"--star", "3"});
    backend.AddMember("Clement", {"--star", "3"});
    backend.Admin({"friend", "Annabel", "Bobby", "Bonnie", "Clement"});

    amber.Do({"walk", "SmartInfoBoard"});
    amber.Shot("info-board-lit");
    amber.Do({"tapthing", "InfoBoardFace"});
    amber.WaitFor("UISmartInfoBoard");
    amber.WaitFor("starPhotoButton");
    amber.Shot("info-board-star");
    amber.Tap("starPhotoButton");
    amber.WaitFor("P_UISmartInfoImageSubmitPopup");
    // The popup is cancelled and its going awaited, so that the tap on the tab meets the board.
    amber.Tap("P_UISmartInfoImageSubmitPopup/cancelButton");
    amber.WaitGone("P_UISmartInfoImageSubmitPopup");
    amber.Tap("tab2");
    amber.WaitFor("creatorContent/userInfoObj");
    EXPECT_EQ(amber.Read("creatorContent/text"), "Annabel");
    amber.Shot("info-board-roster");

    // A place tells its state by the child it shows: addContentObj is an open place the ambassador
    // can fill, userInfoObj a taken one, defaultObj an open one as a plain member sees it.
    amber.Tap("modContent0/addContentObj");
    // Clement is awaited in the unfiltered list first. Without that, his absence after the search
    // could also mean that the list had not come yet. "bo" then keeps Bobby and Bonnie, in spite
    // of their capital letters, and drops Clement.
    amber.WaitFor("candidate_Clement");
    EXPECT_EQ(amber.Read("countText"), "0/7");
    amber.Type("searchField", "bo");
    amber.WaitFor("candidate_Bonnie");
    EXPECT_EQ(amber.Count("candidate_Bobby"), 1) << "a late answer adds no rows twice";
    EXPECT_FALSE(amber.Has("candidate_Clement"));
    EXPECT_EQ(amber.Read("searchField"), "bo") << "the keys typed while waiting stay in the field";
    amber.Tap("candidate_Bobby");
    EXPECT_EQ(amber.Read("countText"), "1/7");
    amber.Shot("admin-picker");
    amber.Tap("continueButton");
    // The filled place is the sign that the appointment went through, so Bobby opens his board
    // after it and can expect the new role there.
    amber.WaitFor("modContent0/userInfoObj");
    EXPECT_EQ(amber.Read("modContent0/text"), "Bobby");

    OpenRoster(bobby);
    EXPECT_EQ(bobby.Read("modContent0/text"), "Bobby");
    EXPECT_FALSE(bobby.Has("modContent0/deleteButton")) << "only the ambassador removes";
    bobby.Tap("tab1");
    bobby.WaitFor("addNoticeBtn");  // a moderator posts
    bobby.Shot("info-board-board");
    // Closed here, so that the second OpenRoster opens the board anew and shows the roster as it
    // is after the removal.
    bobby.Tap("UISmartInfoBoard/backButton");

    amber.Tap("modContent0/deleteButton");
    amber.WaitFor("UIChatAdminRemovePopup");
    EXPECT_EQ(amber.Read("UIChatAdminRemovePopup/desc"), "Do you really want to exclude\nBobby from Mod?");
    amber.Tap("UIChatAdminRemovePopup/okButton");
    // The place opening again on Amber's board shows that the removal is done. Bobby looking
    // sooner might still find himself listed.
    amber.WaitFor("modContent0/addContentObj");
    OpenRoster(bobby);
    EXPECT_TRUE(bobby.Has("modContent0/defaultObj")) << "a member sees the open place";
    bobby.Tap("tab1");
    bobby.WaitFor("boardSlot");
    // A missing button proves something only once the page has had time to show it, hence the wait
    // for the slot and another half second.
    bobby.Do({"pass", "0.5"});
    EXPECT_FALSE(bobby.Has("addNoticeBtn")) << "and posts no more";
}

// Plays a race for the last co-creator place: the picker is opened while one is free, the backend
// gives that place away, and the choice made in the picker then has to be answered with the popup.
TEST_F(Administration, AKindOfPlaceThatFillsMeanwhileIsToldFull) {
    App& amber = InPartyRoom("Annabel", "ambassador");
    QStringList friends = {"friend", "Annabel", "Latecomer"};
    backend.AddMember("Latecomer", {"--star", "3"});
    for (int i = 0; i < 4; ++i) {
        const QString name = QString("Cohost%1").arg(i);
        backend.AddMember(name, {"--star", "3"});
        friends << name;
        // Cohost0 to Cohost2 get their places now. Cohost3 is held back to take the last one while
        // the picker is open.
        if (i < 3) backend.Admin({"role", name, "co-creator"});
    }
    backend.Admin(friends);
    amber.Do({"tapthing", "InfoBoardFace"});
    amber.Tap("tab2");
    // Places count from 0, so cocreContent2 is the third and last one taken, and cocreContent3 is
    // the one still open.
    amber.WaitFor("cocreContent2/userInfoObj");
    amber.Tap("cocreContent3/addContentObj");
    amber.WaitFor("candidate_Latecomer");
    // With three co-creators in place, one more can be chosen.
    EXPECT_EQ(amber.Read("countText"), "0/1");
    // Has to come after the picker has opened with its count of one. Given earlier, the role would
    // leave no open place to tap.
    backend.Admin({"role", "Cohost3", "co-creator"});
    amber.Tap("candidate_Latecomer");
    amber.Tap("continueButton");
    amber.WaitFor("UIAdminFullPopup");
    amber.Shot("admin-places-full");
    amber.Tap("UIAdminFullPopup/okButton");
}

// One invitation reaches two friends by different ways: Coraline takes the banner inside another
// star's chat party, Bobby the row in his inbox. Later Bobby is invited again and takes a banner
// in the party room. Cosmo has no app and serves to show that a choice can be undone.
TEST_F(Administration, FriendsAreInvitedIntoAChatPartyByTheInboxAndByBanners) {
    App& amber = InPartyRoom("Annabel", "ambassador");
    // The key is kept because SignedIn needs it. Cosmo's is dropped, as no app signs in for him.
    const support::MemberKey bobbyKey = backend.AddMember("Bobby", {"--star", "3"});
    backend.AddMember("Cosmo", {"--star", "3"});
    App& bobby = SignedIn("Bobby", bobbyKey);
    // Coraline is a guest in another star's chat party.
    App& luna = InPartyRoom("Lunamaria", "ambassador", {.star = "Lunavelle", .starIndex = "2"});
    App& cora = InPartyRoom("Coraline", {}, {.star = "Lunavelle"});
    backend.Admin({"friend", "Annabel", "Bobby", "Coraline", "Cosmo"});

    OpenChatParty(amber, "Night owls");
    OpenChatParty(luna, "Moon watch");
    WalkIn(cora);

    amber.Tap("userListButton");
    amber.Tap("inviteButton");
    amber.WaitFor("friend_Cosmo");
    // "co" matches Coraline and Cosmo but not Bobby, so selecting the whole list below takes just
    // those two.
    amber.Type("UIChatInviteFriendPopup/searchField", "co");
    amber.WaitFor("friend_Coraline");
    EXPECT_FALSE(amber.Has("friend_Bobby"));
    amber.Tap("selectAllButton");
    amber.WaitFor("chip_Coraline");
    amber.WaitFor("chip_Cosmo");
    amber.Tap("chip_Cosmo/removeButton");
    amber.WaitGone("chip_Cosmo");
    // An empty search brings the whole list back. Coraline is still chosen and Cosmo is not, so
    // tapping Bobby makes the count 2.
    amber.Type("UIChatInviteFriendPopup/searchField", "");
    amber.WaitFor("friend_Bobby");
    EXPECT_TRUE(amber.Has("friend_Coraline/selectedMark")) << "the choice holds across the lists";
    amber.Tap("friend_Bobby");
    EXPECT_EQ(amber.Read("countText"), "2");
    amber.Shot("invite-friends");
    amber.Tap("UIChatInviteFriendPopup/okButton");
    amber.WaitGone("UIChatInviteFriendPopup");
    EXPECT_TRUE(amber.Has("UIChatPartyPopup")) << "only the picker closes";

    // Inside another chat party the banner comes in portrait; dragged a little, it slides back.
    cora.WaitFor("P_InviteChatNoti/acceptButton");
    EXPECT_EQ(cora.Read("P_InviteChatNoti/chatRoomName"), "\"Night owls\"");
    cora.Shot("invite-banner");
    cora.Do({"drag", "P_InviteChatNoti/backGroundRect", "0", "-100"});
    // A second passes so that the check sees where the banner came to rest, not one still on its
    // way out.
    cora.Do({"pass", "1"});
    EXPECT_TRUE(cora.Has("P_InviteChatNoti/acceptButton")) << "a short drag lets the banner slide back";
    cora.Tap("P_InviteChatNoti/acceptButton");
    amber.WaitFor("=Coraline Joined chat!");
    // The title is shown with a leading space, which the comparison has to include. Waiting for it
    // tells the new party from the one she was in, whose screen has the same parts.
    cora.Until({"read", "titleText"}, [](const QJsonValue& title) { return title == " Night owls"; });
    ArriveInParty(cora);

    bobby.Tap("noticeBtn");
    bobby.Tap("UINotificationPopup/tabs/tab1");
    bobby.WaitFor("UINotificationPopup/inviteRow0");
    bobby.Tap("UINotificationPopup/inviteRow0/acceptButton");
    ArriveInParty(bobby, true);
    amber.WaitFor("=Bobby Joined chat!");
    // Fans of the star who are there and no friends yet are suggested once a visit.
    bobby.WaitFor("UIChatJoinRequestFriend/requestFriendContent");
    // The suggestions can be there while the cover of the move still lies over the screen, so the
    // shot waits for it to go.
    bobby.WaitGone("Transition");
    bobby.Shot("chat-join-request-friends");
    bobby.Tap("UIChatJoinRequestFriend/requestFriendContent");
    bobby.WaitFor("UIChatJoinRequestFriend/checkImage");
    bobby.Tap("UIChatJoinRequestFriend/skipButton");

    bobby.Tap("exitButton");
    bobby.Tap("UIChatCheckExitPopup/okButton");
    ArriveIn(bobby, star);
    bobby.Tap("profileBtn");
    bobby.WaitFor("UIMyProfilePopup");
    amber.Tap("inviteButton");  // the participants stay open beneath the picker
    amber.Tap("friend_Bobby");
    amber.Tap("UIChatInviteFriendPopup/okButton");
    // In the party room the banner is the L_ one, where Coraline's inside a chat party was the P_
    // one. It has to come up and take the tap although the profile popup is open.
    bobby.WaitFor("L_InviteChatNoti/acceptButton");
    bobby.Tap("L_InviteChatNoti/acceptButton");
    ArriveInParty(bobby);
}

// Three cases in a row, with the members left where the previous one put them: a damaged
// invitation, a role offered to someone already in the party, and an invitation whose party is
// gone by the time it is accepted.
TEST_F(Administration, ARoleOfferInsideThePartyIsTakenThereAndAVanishedPartyKeepsTheScreen) {
    App& amber = InPartyRoom("Annabel", "ambassador");
    App& bobby = InPartyRoom("Bobby");
    App& luna = InPartyRoom("Lunamaria", "ambassador", {.star = "Lunavelle", .starIndex = "2"});
    App& cora = InPartyRoom("Coraline", {}, {.star = "Lunavelle", .starIndex = "2"});
    backend.Admin({"friend", "Annabel", "Coraline"});
    Open(amber, "Night owls");
    WalkIn(bobby);
    Open(luna, "Moon watch");
    WalkIn(cora);

    // A banner from a damaged push: a title of 10,000 characters is cut, markup stays text, and no party is no entry.
    backend.Admin({"push", "Bobby", "PACKET_NOTI_INVITE_FRIEND", "FLAG_UID=text:",
                   "FLAG_CHAT_ROOM_TITLE=text:" + QString(10'000, 'x'), "FLAG_USER_NAME=text:<b>Eve</b>"});
    bobby.WaitFor("P_InviteChatNoti/acceptButton");
    // Of the 10,000 characters 24 are kept and three dots follow, inside the quotation marks that
    // the banner puts around a title.
    EXPECT_EQ(bobby.Read("P_InviteChatNoti/chatRoomName"), "\"" + std::string(24, 'x') + "...\"");
    EXPECT_EQ(bobby.Read("P_InviteChatNoti/userName"), "<b>Eve</b>");
    bobby.Tap("P_InviteChatNoti/acceptButton");
    bobby.WaitGone("P_InviteChatNoti");
    // Nothing new appears on the screen to wait for, so the log line shows that the tap was
    // handled, and the state that Bobby is still in his party.
    EXPECT_TRUE(bobby.Log().contains("CHATID is NULL!!"));
    EXPECT_EQ(bobby.Do({"state"}), "Chatting");

    // Bobby has to say something first: Amber reaches his options by tapping the name beside his
    // line.
    bobby.Type("ChatInputField", "hello there");
    bobby.Tap("sendButton");
    amber.Tap("=Bobby");
    amber.Tap("slot1");
    bobby.WaitFor("P_InviteChatNoti/acceptButton");
    // The role offer comes in the same banner as an invitation to a party, and this text tells the
    // two apart.
    EXPECT_EQ(bobby.Read("P_InviteChatNoti/descText"), "invites you to be a Moderator of");
    bobby.Shot("role-offer-banner");
    bobby.Tap("P_InviteChatNoti/acceptButton");
    amber.Tap("userListButton");
    amber.WaitFor("user_Bobby/ModeratorImage");
    EXPECT_EQ(bobby.Do({"state"}), "Chatting") << "the role is taken where the member is";
    amber.Tap("UIChatPartyUserListPopup/closeButton");

    // The party goes while its invitation waits: accepting keeps the other party's screen, with a notice.
    amber.Tap("userListButton");
    amber.Tap("inviteButton");
    amber.Tap("friend_Coraline");
    // At a fiftieth of the speed, the banner is still up for Coraline when the others have left.
    // Her app gets its normal speed back after the tap, so that the answer shows in time.
    cora.Do({"speed", "0.02"});
    amber.Tap("UIChatInviteFriendPopup/okButton");
    cora.WaitFor("P_InviteChatNoti/acceptButton");
    bobby.Tap("exitButton");
    bobby.Tap("UIChatCheckExitPopup/okButton");
    amber.Tap("exitButton");
    amber.Tap("UIChatCheckExitPopup/okButton");
    // Amber has to be out before Coraline accepts. Any sooner, and the party could still be there
    // to enter.
    ArriveIn(amber, star);
    cora.Tap("P_InviteChatNoti/acceptButton");
    cora.Do({"speed", "1"});
    cora.WaitFor("P_UINoticePopup/~The Chat Party has already disappeared.");
    EXPECT_TRUE(cora.Has("UIChatPartyPopup"));
    cora.Tap("P_UINoticePopup/okButton");
    EXPECT_EQ(cora.Do({"state"}), "Chatting");
}

// Blocked words tell capitals apart: "spoiler" and "Spoiler" are two entries, and with the second
// removed a line is masked in one spelling and left alone in the other. The test goes through the
// rules for adding, then reads masked lines in the lobby and in a party, before and after a
// restart.
TEST_F(Administration, AFanBlocksAWordAndReadsItMaskedInTheLobbyAndAChatPartyAlsoAfterARestart) {
    App& amber = InPartyRoom("Annabel", "ambassador");
    Open(amber, "Spoiler talk");
    const support::MemberKey key = backend.AddMember("Bellamy", {"--star", "3"});
    App& bella = SignedIn("Bellamy", key);
    bella.Tap("profileBtn");
    bella.Tap("UIMyProfilePopup/settingButton");
    bella.WaitFor("UIBlockPhrasePopup");
    // Leaves the outcome open, so the caller follows with a wait for the new word or with
    // refused().
    const auto add = [&](const QString& word) {
        bella.Type("UIBlockPhrasePopup/inputField", word);
        bella.Tap("UIBlockPhrasePopup/addButton");
    };
    // Closes the notice as well, since the next word is typed into the field beneath it.
    const auto refused = [&](const QString& notice) {
        bella.WaitFor("P_UINoticePopup/=" + notice);
        bella.Tap("P_UINoticePopup/okButton");
    };
    // Without its space the word is "ab", two characters, and so one short of the three required.
    add("a b");
    EXPECT_EQ(bella.Read("UIBlockPhrasePopup/inputField"), "ab") << "spaces are taken out as one types";
    refused("Must have 3 or more characters");
    add("spoiler");
    bella.WaitFor("word_spoiler");
    add("spoiler");
    refused("it's a word you already have");
    add("Spoiler");
    bella.WaitFor("word_Spoiler");
    // This word has 20 letters, five more than are allowed.
    add("antidisestablishment");
    refused("Words must be 15 characters or less");
    bella.Shot("blocked-words");
    // The row is dragged aside to uncover its delete action.
    bella.Do({"drag", "word_Spoiler/slideFace", "-300", "0"});
    bella.Tap("word_Spoiler/slideAction");
    bella.WaitGone("word_Spoiler");
    bella.Tap("UIBlockPhrasePopup/exitButton");
    bella.Tap("UIMyProfilePopup/backButton");

    // The speaker needs no screen, so a bot in the Lobby stands in for another app.
    support::Bot fan(backend, "Sorano");
    fan.Enter("Lobby");
    fan.Say("spoiler alert, Spoiler!");
    bella.Tap("chatBtn");
    // Seven letters become seven asterisks. The capitalised word stays readable because its entry
    // was deleted above.
    bella.WaitFor("=Sorano: ******* alert, Spoiler!");
    // Takes an app from the open lobby chat into Amber's party and has Amber write a line there.
    // Amber stays in the party throughout, so this works for the first app and again for the one
    // started after it.
    const auto inTheParty = [&](App& app, const QString& line, const QString& masked) {
        app.Tap("chatBackBtn");
        app.Do({"join", star});
        ArriveIn(app, star);
        WalkIn(app);
        amber.Type("ChatInputField", line);
        amber.Tap("sendButton");
        app.WaitFor("=" + masked);
        amber.WaitFor("=" + line);  // the writer reads it whole
    };
    inTheParty(bella, "spoiler alert", "******* alert");
    bella.Shot("chat-party-masked");
    bella.Quit();

    // The same member signs in again and adds no word, so the masking below has to come from what
    // was kept.
    App& again = SignedIn("Bellamy", key);
    fan.Say("no spoiler here");
    again.Tap("chatBtn");
    again.WaitFor("=Sorano: no ******* here");
    inTheParty(again, "one more spoiler", "one more *******");
}

}  // namespace
