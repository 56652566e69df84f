/*
 * Journeys through friend requests, the inbox, blocking, party invitations and the profile
 * windows, played by whole apps against one shared backend. A test signs its members in, acts in
 * one app and then waits for the result there or in another app, so the steps are an order of
 * cause and effect and cannot be shuffled. Members who need no window are plain accounts or a Bot,
 * and Admin commands set up what no window is used for. The waits matter because a change made in
 * one app reaches the others only some time later.
 */
#include "journeys/Journey.h"
#include "support/Bot.h"

namespace {

class Befriending : public Journey {
protected:
    // Both in the lobby, `asker` a few steps from `other` and tapping that avatar.
    static void OpenCard(App& asker, App& other, const QString& otherName) {
        // Both stand at the same x and four apart in z (6 and 2), with headings half a turn apart.
        // The other avatar is placed first, so that it is already there when the asker taps it.
        other.Do({"stand", "0", "6", "180"});
        asker.Do({"stand", "0", "2", "0"});
        asker.Do({"tapthing", otherName});
        // Waiting for the name, not just for the popup, proves that the card is the right member's
        // before a caller presses its buttons.
        asker.WaitFor("UILobbyUserProfilePopup/=" + otherName);
    }
};

// Mina's card stays open from the first request to the acceptance, so its button has to change
// live: request, requested, request again, and at last send message. Jun's inbox likewise stays
// open while the request goes and comes back.
TEST_F(Befriending, ARequestIsWithdrawnAskedAgainAndAccepted) {
    App& mina = SignedIn("Minaflower");
    App& jun = SignedIn("Junseokie");
    OpenCard(mina, jun, "Junseokie");
    mina.Shot("friends-card-stranger");
    mina.Tap("UILobbyUserProfilePopup/requestButton");
    mina.WaitFor("UILobbyUserProfilePopup/requestedButton");

    jun.WaitFor("noticeAlertImage");
    jun.Tap("noticeBtn");
    jun.WaitFor("UINotificationPopup/requestRow0/=Minaflower");
    jun.Shot("friends-inbox-request");

    // The button that shows a pending request also withdraws it. Jun's row has to vanish without
    // the inbox being reopened, and as it was the only one, the empty state takes its place.
    mina.Tap("UILobbyUserProfilePopup/requestedButton");
    mina.WaitFor("UILobbyUserProfilePopup/requestButton");
    jun.WaitGone("UINotificationPopup/requestRow0");
    jun.WaitFor("UINotificationPopup/emptyState");

    mina.Tap("UILobbyUserProfilePopup/requestButton");
    jun.WaitFor("UINotificationPopup/requestRow0/=Minaflower");
    jun.Tap("UINotificationPopup/requestRow0/acceptButton");
    jun.WaitGone("UINotificationPopup/requestRow0");
    jun.Tap("UINotificationPopup/backButton");
    mina.WaitFor("=Junseokie accepted your friend request");
    mina.WaitFor("friendListAlertImage");
    mina.WaitFor("UILobbyUserProfilePopup/sendMessageButton");
    mina.Shot("friends-request-accepted");

    // Closing and reopening the card checks that a freshly opened one knows of the friendship too,
    // not only the one that saw it happen.
    mina.Tap("UILobbyUserProfilePopup/exitButton");
    mina.WaitGone("UILobbyUserProfilePopup");
    mina.Do({"tapthing", "Junseokie"});
    mina.WaitFor("UILobbyUserProfilePopup/sendMessageButton");
    mina.Shot("friends-card-friend");
    mina.Tap("UILobbyUserProfilePopup/exitButton");

    // Both pairs deduce to App* and const char*, which the braced list needs, since its elements
    // must share one type. The names are crossed: each app looks for the other member in its first
    // row.
    for (auto [app, other] : {std::pair{&mina, "Junseokie"}, std::pair{&jun, "Minaflower"}}) {
        app->Tap("friendBtn");
        app->WaitFor(QString("UIFriendSystemPopup/friendRow0/=") + other);
    }
    mina.Shot("friends-window");
}

TEST_F(Befriending, ARequestMadeWhileAwayLightsTheAlerts) {
    // The account is made before its app starts, because the bot needs its midx to address the
    // request. Signing in later with the same key makes the app that very member, so the alert
    // must come from a request that was already waiting.
    const support::MemberKey key = backend.AddMember("Minaflower");
    support::Bot cho(backend, "Choirboy77");
    cho.Request(Packet::PACKET_REQUEST_FRIEND, protocol::Object().PutLong(Flag::FLAG_USER_TO_MIDX, key.midx));
    App& mina = SignedIn("Minaflower", key);
    mina.WaitFor("noticeAlertImage");
    mina.Shot("friends-alert-waiting");
    mina.Tap("noticeBtn");
    mina.WaitFor("UINotificationPopup/requestRow0/=Choirboy77");
}

TEST_F(Befriending, FortyFiveFriendsPageSearchAndLoseOne) {
    App& mina = SignedIn("Minaflower");
    // The command is built as one list: the verb, the member, then the 45 friends to give her.
    QStringList words{"friend", "Minaflower"};
    for (int i = 0; i < 45; ++i) {
        // The number is padded to two digits, so 7 gives Palfriend07. Sorted as text the names
        // then keep their numeric order, and Palfriend00 is the one expected in the first row.
        words.append(QString("Palfriend%1").arg(i, 2, 10, QChar('0')));
        backend.AddMember(words.last());
    }
    // This comes after the loop because the command names accounts that have to exist by then.
    backend.Admin(words);

    mina.Tap("friendBtn");
    mina.WaitFor("UIFriendSystemPopup/friendRow0/=Palfriend00");
    mina.Shot("friends-window-many");
    // A drag that ends at the bottom asks the next page. A list at its end does not move, so each drag waits until the
    // last one has come to rest and the page that it asked has come.
    const auto isOff = [](const QJsonValue& flag) { return !flag.toBool(); };
    // The limit of 20 keeps a list that never gets to its end from looping forever. Running out of
    // drags is not a failure here; the WaitFor after the loop reports it.
    for (int drags = 0; drags < 20 && !mina.Has("UIFriendSystemPopup/=Palfriend44"); ++drags) {
        mina.Do({"drag", "UIFriendSystemPopup/friendList", "0", "-700"});
        mina.Until({"read", "UIFriendSystemPopup/friendList", "moving"}, isOff);
        mina.Until({"read", "UIFriendSystemPopup/friendList", "loading"}, isOff);
    }
    mina.WaitFor("UIFriendSystemPopup/=Palfriend44");
    mina.Shot("friends-window-end");
    // Dragging the other way leads back up, away from the bottom where pages are asked, so this
    // loop does without the two waits.
    for (int drags = 0; drags < 20 && !mina.Has("UIFriendSystemPopup/=Palfriend03"); ++drags)
        mina.Do({"drag", "UIFriendSystemPopup/friendList", "0", "700"});

    mina.Tap("UIFriendSystemPopup/=Palfriend03");
    mina.Tap("UIFriendSystemPopup/unfriendButton");
    mina.WaitFor("UIUnfriendUserPopup/=UNFRIEND Palfriend03");
    mina.Shot("friends-unfriend");
    mina.Tap("UIUnfriendUserPopup/okButton");
    mina.WaitGone("UIFriendSystemPopup/=Palfriend03");
    // One of the 45 is gone, which leaves 44, and none is online because these accounts were only
    // added and never signed in.
    mina.WaitFor("UIFriendSystemPopup/=44 friends  ·  0 online");

    // Typed in capitals to show that the search ignores case. The text fits Palfriend40 to
    // Palfriend44 but not Palfriend04, where a 0 follows the word.
    mina.Type("UIFriendSystemPopup/inputField", "PALFRIEND4");
    mina.WaitFor("UIFriendSystemPopup/searchList/=Palfriend40");
    // Count is read after a match has appeared, so that zero means filtered out and not simply
    // that the results have yet to come.
    EXPECT_EQ(mina.Count("UIFriendSystemPopup/searchList/~Palfriend0"), 0);
    mina.Shot("friends-search");
    mina.Tap("UIFriendSystemPopup/clearButton");
    mina.WaitFor("UIFriendSystemPopup/friendList/=Palfriend00");
}

TEST_F(Befriending, ABlockedMemberIsReportedAndUnblocked) {
    App& mina = SignedIn("Minaflower");
    App& cho = SignedIn("Choirboy77");
    OpenCard(mina, cho, "Choirboy77");
    // Her request, open in his inbox, goes with her block.
    mina.Tap("UILobbyUserProfilePopup/requestButton");
    // His inbox is opened before she blocks him, so the row is seen to leave an open window.
    cho.Tap("noticeBtn");
    cho.WaitFor("UINotificationPopup/requestRow0/=Minaflower");
    mina.Tap("UILobbyUserProfilePopup/blockButton");
    mina.WaitFor("UILobbyUserProfilePopup/unblockButton");
    cho.WaitGone("UINotificationPopup/requestRow0");
    cho.Tap("UINotificationPopup/backButton");

    // This moves both avatars, Mina's as well, but her card of Choirboy77 stays open behind it.
    // The report below is sent from that card without opening it again.
    OpenCard(cho, mina, "Minaflower");
    cho.Tap("UILobbyUserProfilePopup/requestButton");
    cho.Tap("UILobbyUserProfilePopup/exitButton");

    mina.Tap("UILobbyUserProfilePopup/reportButton");
    mina.Tap("UIReportPopup/reasonButton3");
    mina.Type("UIReportPopup/comment", "욕설을 했어요");
    // The comment has six Korean syllables and a space, so the counter shows 7 of 200: it counts
    // characters, not the 19 bytes they take in UTF-8.
    mina.WaitFor("UIReportPopup/=(7/200)");
    mina.Shot("friends-report");
    mina.Tap("UIReportPopup/sendButton");
    mina.WaitFor("UIReportCompletePopup");
    mina.Shot("friends-report-complete");
    mina.Tap("UIReportCompletePopup/okButton");
    // Something that never comes cannot be waited for. The check therefore stands after the whole
    // report, which gives a request that did get through time to light the alert.
    EXPECT_FALSE(mina.Has("noticeAlertImage")) << "a blocked member's request never arrives";
    EXPECT_TRUE(backend.Admin({"reports"}).contains("욕설을 했어요"));

    mina.Tap("UILobbyUserProfilePopup/exitButton");
    mina.Tap("friendBtn");
    mina.Tap("UIFriendSystemPopup/tabs/tab1");
    mina.WaitFor("UIFriendSystemPopup/blockRow0/=Choirboy77");
    mina.Shot("friends-blocked");
    mina.Tap("UIFriendSystemPopup/blockRow0/unblockButton");
    mina.WaitGone("UIFriendSystemPopup/blockRow0");
}

TEST_F(Befriending, AnInvitationIsAcceptedAndAnIgnoredOneIsGone) {
    App& mina = SignedIn("Minaflower");
    backend.AddMember("Choirboy77");
    // Two rooms and two roles from the same sender make two rows in the order of sending: the
    // talker's is row 0 and the moderator's row 1, whose text speaks of an admin.
    backend.Admin({"invite", "Choirboy77", "Minaflower", "chat-1", "talker"});
    backend.Admin({"invite", "Choirboy77", "Minaflower", "chat-2", "moderator"});
    mina.Tap("noticeBtn");
    mina.Tap("UINotificationPopup/tabs/tab1");
    mina.WaitFor("UINotificationPopup/inviteRow1/=You have been invited to this party room as an admin!");
    mina.Shot("friends-inbox-invitations");
    // The later row is the one ignored, so the remaining invitation keeps its place as row 0.
    mina.Tap("UINotificationPopup/inviteRow1/ignoreButton");
    mina.WaitGone("UINotificationPopup/inviteRow1");
    mina.Tap("UINotificationPopup/backButton");
    mina.Tap("noticeBtn");
    mina.Tap("UINotificationPopup/tabs/tab1");
    // Row 0 shows that the reopened list is filled. Without this wait the count of zero below
    // would also pass on a list that is still empty.
    mina.WaitFor("UINotificationPopup/inviteRow0");
    EXPECT_EQ(mina.Count("UINotificationPopup/inviteRow1"), 0);
    mina.Tap("UINotificationPopup/inviteRow0/acceptButton");
    mina.WaitGone("UINotificationPopup");
}

TEST_F(Befriending, TheOwnProfileShowsTheStarAndCopiesItsLink) {
    App& mina = SignedIn("Minaflower");
    mina.Tap("profileBtn");
    mina.WaitFor("UIMyProfilePopup/=Minaflower");
    mina.Shot("profile-own", 1);
    mina.Do({"drag", "UIMyProfilePopup/touchPanel", "200", "0"});
    mina.Tap("UIMyProfilePopup/copyLinkButton");
    mina.WaitFor("=The link has been copied!");
    // Outside an event the event star's card says so, and its info button tells what comes.
    mina.WaitGone("=The link has been copied!");
    mina.WaitFor("UIMyProfilePopup/=No event right now");
    mina.Tap("UIMyProfilePopup/eventStarInfoBtn");
    mina.WaitFor("=Event coming soon!");
    mina.Tap("UIMyProfilePopup/profileEditButton");
    mina.WaitFor("UICharacterProfileImageSettingPopup/poseButton1");
    mina.Tap("UICharacterProfileImageSettingPopup/poseButton1");
    mina.Shot("profile-picture-maker", 1);
    mina.Tap("UICharacterProfileImageSettingPopup/captureButton");
    mina.WaitFor("UIProfileImageConfirmPopup/confirmButton");
    mina.Shot("profile-picture-confirm");
    mina.Tap("UIProfileImageConfirmPopup/confirmButton");
    // Confirming closes the picture maker along with the confirmation and leads back to the
    // profile window it was opened from.
    mina.WaitGone("UICharacterProfileImageSettingPopup");
    mina.WaitFor("UIMyProfilePopup");
}

TEST_F(Befriending, DuringAnEventTheOwnProfileFollowsTheScoreAndAFriendsProfileOpensFromTheList) {
    backend.Admin({"event", "1"});
    AMinutePastTheHalfHour();
    support::Bot jun(backend, "Junseokie");
    // The bot's room name is what the friend row must show later, and the room in which Mina must
    // end up after joining.
    jun.Enter("Lunavelle");
    App& mina = SignedIn("Minaflower");
    backend.Admin({"friend", "Minaflower", "Junseokie"});
    // Arcoira becomes the star that Mina's profile follows, so the vita commands below change the
    // score shown in her window.
    backend.Admin({"event-star", "Minaflower", "Arcoira"});

    mina.Tap("profileBtn");
    mina.WaitFor("UIMyProfilePopup/=Minaflower");
    mina.Do({"drag", "UIMyProfilePopup/touchPanel", "200", "0"});
    mina.Tap("UIMyProfilePopup/copyLinkButton");
    mina.WaitFor("=The link has been copied!");
    // The score is asked every second while the window is open.
    backend.Admin({"vita", "Arcoira", "12345"});
    // Nothing is tapped between the command and the wait, so the new score has to arrive by
    // itself. It is shown with a thousands separator: 12345 becomes 12,345 points.
    mina.WaitFor("UIMyProfilePopup/=12,345 points");
    backend.Admin({"vita", "Arcoira", "23456"});
    mina.WaitFor("UIMyProfilePopup/=23,456 points");
    mina.WaitFor("UIMyProfilePopup/=#1");  // the first of its chart
    mina.Shot("profile-own-event", 1);

    mina.Tap("UIMyProfilePopup/customizeButton");
    mina.WaitFor("UICreateCharacter/backButton");
    mina.Tap("UICreateCharacter/backButton");
    mina.WaitGone("UICreateCharacter");
    mina.WaitFor("UIMyProfilePopup/=Minaflower");
    // A third score, set after the visit to the character window, proves that the profile goes on
    // asking once it is back.
    backend.Admin({"vita", "Arcoira", "34567"});
    mina.WaitFor("UIMyProfilePopup/=34,567 points");
    mina.Tap("UIMyProfilePopup/backButton");
    mina.WaitGone("UIMyProfilePopup");

    // A friend in a party room is green there, and may be looked at or joined.
    mina.Tap("friendBtn");
    mina.WaitFor("UIFriendSystemPopup/friendRow0/=Junseokie");
    EXPECT_EQ(mina.Read("UIFriendSystemPopup/friendRow0/stateText"), "Lunavelle party room");
    EXPECT_EQ(mina.Do({"read", "UIFriendSystemPopup/friendRow0/stateText", "color"}).toString(), "#62d61c");
    mina.Shot("friends-window-online");
    mina.Tap("UIFriendSystemPopup/friendRow0");
    mina.Tap("UIFriendSystemPopup/profileButton");
    mina.WaitFor("UIUserProfilePopup/=Junseokie");
    mina.WaitFor("UIUserProfilePopup/sendMessageButton");
    mina.Shot("profile-friend", 1);
    mina.Tap("UIUserProfilePopup/backButton");
    mina.WaitGone("UIUserProfilePopup");
    mina.Tap("friendBtn");
    mina.Tap("UIFriendSystemPopup/friendRow0");
    mina.Tap("UIFriendSystemPopup/joinPartyRoomButton");
    mina.Until({"room"}, [](const QJsonValue& room) { return room == "Lunavelle"; });
}

TEST_F(Befriending, AMadePictureWaitsOutTheStoreAndReachesAnotherAfterARestart) {
    App& mina = SignedIn("Minaflower");
    // The key is kept because Junseokie signs in twice with it: once before the picture exists and
    // again as a restarted app.
    const support::MemberKey junseokie = backend.AddMember("Junseokie");
    App& before = SignedIn("junseokie", junseokie);
    OpenCard(before, mina, "Minaflower");
    // This is the starting point: the first app sees the card without a picture. The restarted one
    // must not be stuck with that.
    EXPECT_FALSE(before.Do({"read", "UILobbyUserProfilePopup/userProfile", "isLoaded"}).toBool());
    before.Quit();
    mina.Tap("profileBtn");
    mina.WaitFor("UIMyProfilePopup/=Minaflower");
    EXPECT_FALSE(mina.Do({"read", "UIMyProfilePopup/profileImage", "isLoaded"}).toBool());
    mina.Tap("UIMyProfilePopup/profileEditButton");
    mina.Tap("UICharacterProfileImageSettingPopup/poseButton3");
    // Far beyond the limits: the avatar turns and the camera tilts only so far.
    for (const char* dx : {"3000", "-6000"})
        mina.Do({"drag", "UICharacterProfileImageSettingPopup/touchPanel", dx, "0"});
    // The sideways drags went 3000 one way and 6000 back, which ends 3000 beyond the start on the
    // other side, so both ends of the turn are tried. This one is purely vertical, for the tilt.
    mina.Do({"drag", "UICharacterProfileImageSettingPopup/touchPanel", "0", "3000"});
    mina.Shot("profile-picture-maker-limits", 1);

    backend.Admin({"service", "store", "down"});
    mina.Tap("UICharacterProfileImageSettingPopup/captureButton");
    mina.Tap("UIProfileImageConfirmPopup/confirmButton");
    // The waiting window closes when the upload has been answered, so the check below sees the
    // state after the refusal.
    mina.WaitGone("UIWaitingForReceiveData");
    EXPECT_TRUE(mina.Has("UIProfileImageConfirmPopup/confirmButton")) << "a refused upload leaves the confirmation";
    backend.Admin({"service", "store", "up"});
    // The same capture is confirmed again, with no new picture taken, so the refusal must not have
    // lost it.
    mina.Tap("UIProfileImageConfirmPopup/confirmButton");
    mina.WaitGone("UICharacterProfileImageSettingPopup");
    mina.Until({"read", "UIMyProfilePopup/profileImage", "isLoaded"},
               [](const QJsonValue& isLoaded) { return isLoaded == true; });
    mina.Tap("UIMyProfilePopup/backButton");
    mina.WaitGone("UIMyProfilePopup");

    App& jun = SignedIn("junseokie", junseokie);
    OpenCard(jun, mina, "Minaflower");
    jun.Until({"read", "UILobbyUserProfilePopup/userProfile", "isLoaded"},
              [](const QJsonValue& isLoaded) { return isLoaded == true; });
    jun.Shot("friends-card-with-picture");
}

}  // namespace
