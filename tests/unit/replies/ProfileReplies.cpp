/*
 * Checks the profile card of another fan, with its event star, block and friend request buttons,
 * and the editor in which the member changes outfit. The card's cases act in one function and
 * check in the next, both looking the card up through Card(). The editor's tests share a fixture
 * that opens the editor and picks an outfit not worn, then save it with the server accepting,
 * refusing, silent or disconnected. What the member wears is read from GameInstance, apart from
 * the choice held in the editor, so a choice that was not saved can be told from one that was.
 */
#include "app/GameInstance.h"
#include "social/FriendManager.h"
#include "social/profile/ProfilePopups.h"
#include "social/profile/ProfileProtocol.h"
#include "unit/RoundTrip.h"
#include "world/signup/editor/EditorButtons.h"
#include "world/signup/editor/UICreateCharacter.h"

namespace {

using namespace Flag;
using namespace Packet;
using protocol::Object;

const UILobbyUserProfilePopup* Card() { return UIInstance::Instance()->GetPopup<UILobbyUserProfilePopup>(); }

// Returns once the card's information has arrived, so callers can read its buttons straight away.
void OpenCard(RoundTrip& app) {
    profile::SendQuoviteInfo(app.Peer().midx);
    app.Await(PACKET_QUOVITE_INFO);
}

// The card's request and requested buttons.
std::pair<bool, bool> RequestButtons() { return {Card()->requestButton.value(), Card()->requestedButton.value()}; }

// Opens the card and taps its friend request; the card is as it was until the answer.
void AskFromTheCard(RoundTrip& app) {
    OpenCard(app);
    // The pair is (request, requested): (true, false) offers a request and (false, true) shows it
    // as sent. A failed ASSERT leaves only this helper, not the case that called it.
    ASSERT_EQ(RequestButtons(), std::pair(true, false));
    UIInstance::Instance()->GetPopup<UILobbyUserProfilePopup>()->OnClick_AddFriend();
    EXPECT_EQ(RequestButtons(), std::pair(true, false)) << "before the answer";
}

const ReplyCase cases[]{
    {"TheCardShowsTheEventStarOfAFanWhoChoseOne",
     [](RoundTrip& app) {
         app.Admin({"event", "1"});
         app.Await(PACKET_EVENT_STATUS);
         // The event has to be running, and the app has to know of it, before the peer's star is
         // chosen and the card opened.
         app.Admin({"event-star", QString::number(app.Peer().midx), "1"});
         OpenCard(app);
     },
     [](RoundTrip&) {
         ASSERT_TRUE(Card());
         EXPECT_TRUE(Card()->eventStarLayout.value());
         EXPECT_FALSE(Card()->eventStarText.value().isEmpty());
     }},
    {"TheCardOfAFanWithoutAnEventStarShowsNone",
     [](RoundTrip& app) {
         // The event runs here too, so the missing star comes from the peer having chosen none,
         // not from there being no event.
         app.Admin({"event", "1"});
         app.Await(PACKET_EVENT_STATUS);
         OpenCard(app);
     },
     [](RoundTrip&) {
         ASSERT_TRUE(Card());
         EXPECT_FALSE(Card()->eventStarLayout.value());
     }},
    {"AFriendUnblockedFromTheCardIsStillAFriend",
     [](RoundTrip& app) {
         app.Admin({"friend", app.MyName(), QString::number(app.Peer().midx)});
         OpenCard(app);
         FriendManager::Instance()->friendBlockAddProcessor.Send(app.Peer().midx);
         app.Await(PACKET_FRIEND_BLOCK_ADD);
         // Proves that the block reached the card before it is lifted; otherwise the buttons
         // checked at the end could simply be those from before the block.
         EXPECT_TRUE(Card()->unblockButton.value());
         FriendManager::Instance()->friendBlockDeleteProcessor.Send(app.Peer().midx);
         app.Await(PACKET_FRIEND_BLOCK_DELETE);
     },
     [](RoundTrip&) {
         ASSERT_TRUE(Card());
         EXPECT_TRUE(Card()->sendMessageButton.value());
         EXPECT_FALSE(Card()->requestButton.value()) << "no friend request is offered to a friend";
         EXPECT_TRUE(Card()->blockButton.value());
     }},
    {"AStrangerUnblockedFromTheCardCanBeAskedAgain",
     [](RoundTrip& app) {
         OpenCard(app);
         FriendManager::Instance()->friendBlockAddProcessor.Send(app.Peer().midx);
         app.Await(PACKET_FRIEND_BLOCK_ADD);
         FriendManager::Instance()->friendBlockDeleteProcessor.Send(app.Peer().midx);
         app.Await(PACKET_FRIEND_BLOCK_DELETE);
     },
     [](RoundTrip&) {
         ASSERT_TRUE(Card());
         EXPECT_TRUE(Card()->requestButton.value());
         EXPECT_FALSE(Card()->sendMessageButton.value());
     }},
    {"AFriendRequestFromTheCardShowsAsSentOnceTheServerHasTakenIt",
     [](RoundTrip& app) {
         AskFromTheCard(app);
         app.Await(PACKET_REQUEST_FRIEND);
     },
     [](RoundTrip& app) {
         EXPECT_EQ(RequestButtons(), std::pair(false, true));
         // The peer's side confirms it as well: one entry in its list of requests, so the request
         // was delivered and not just drawn on the card.
         EXPECT_EQ(app.Peer().Await(PACKET_LIST_REQUEST_FRIEND).GetObjectArray(FLAG_FRIEND_LIST).size(), 1);
     }},
    {"ARefusedFriendRequestKeepsTheCardAsItWasAndSaysWhy",
     [](RoundTrip& app) {
         // The peer's block is in place before the card opens, yet the card still offers the
         // request, as AskFromTheCard() asserts. The refusal therefore comes from the server's
         // answer.
         app.Peer().Request(PACKET_FRIEND_BLOCK_ADD, Object().PutLong(FLAG_USER_MIDX, app.MyMidx()));
         AskFromTheCard(app);
         app.Await(PACKET_REQUEST_FRIEND);
     },
     [](RoundTrip& app) {
         EXPECT_EQ(RequestButtons(), std::pair(true, false));
         EXPECT_EQ(app.Toast(), "a block stands between");
     }},
    {"AnUnansweredFriendRequestKeepsTheCardAsItWasAndSaysSo",
     [](RoundTrip& app) {
         app.Admin({"fault", PACKET_REQUEST_FRIEND, "ignore"});
         AskFromTheCard(app);
         app.Settle();
         app.PassReplyTimeout();
     },
     [](RoundTrip& app) {
         EXPECT_EQ(RequestButtons(), std::pair(true, false));
         EXPECT_EQ(app.Error(), "The server did not answer. Please try again.");
     }},
};

INSTANTIATE_TEST_SUITE_P(Profiles, Replies, testing::ValuesIn(cases), ReplyCaseName);

// The member's own looks changed in the editor that the profile opens.
class LooksEditor : public RoundTrip {
protected:
    // Opens the editor on the own looks and picks the first outfit that is not worn.
    UICreateCharacter& PickAnotherOutfit() {
        UICreateCharacter::OpenForChange();
        UICreateCharacter& editor = *Ui().createCharacter;
        editor.OnClickBody();
        for (int i = 0; i < editor.RightPartBtnList->Count(); ++i) {
            const auto button = editor.RightPartBtnList->At<UIPartsButton>(i);
            // The worn outfit is the one marked as chosen when the editor opens, so the first
            // button without the mark gives a different BodyID.
            if (button.isChosen) continue;
            button.OnClick_Self();
            break;
        }
        // EXPECT and not ASSERT, because a fatal assertion can't be used in a function that
        // returns a value.
        EXPECT_NE(editor.InSelectedCharacterData.BodyID, Worn()) << "another outfit";
        return editor;
    }
    static int Worn() { return GameInstance::Instance()->myCharacterInfo.customeID; }
};

TEST_F(LooksEditor, ASavedOutfitIsWornOnceTheServerHasItAndTheProfileTakesTheEditorsPlace) {
    UICreateCharacter& editor = PickAnotherOutfit();
    // Copied out before saving, since the editor is gone once the profile has taken its place.
    const int chosen = editor.InSelectedCharacterData.BodyID;
    editor.OnClick_UpdateCostume();
    EXPECT_TRUE(editor.isWaiting.value());
    // Two answers follow in order: the first makes the outfit the worn one, the second brings the
    // profile that replaces the editor.
    Await(PACKET_CHARACTER);
    EXPECT_EQ(Worn(), chosen);
    Await(PACKET_QUOVITE_PROFILE);
    EXPECT_FALSE(Ui().createCharacter);
    EXPECT_EQ(Error(), "");
}

// Parts that make no avatar: the backend keeps the old looks and says why.
TEST_F(LooksEditor, ARefusedOutfitKeepsTheEditorWithTheChoiceAndSaysWhy) {
    UICreateCharacter& editor = PickAnotherOutfit();
    const int worn = Worn();
    // Overwrites the valid choice from PickAnotherOutfit() with 999999, which the backend refuses.
    // The same number must still be in the editor afterwards, while Worn() keeps its earlier
    // value.
    editor.InSelectedCharacterData.BodyID = 999999;
    editor.OnClick_UpdateCostume();
    Await(PACKET_CHARACTER);
    Settle();
    // Compares addresses: the editor must be the same object, not a new one opened in its place.
    // It also guards the reads through the reference below.
    ASSERT_EQ(Ui().createCharacter.data(), &editor);
    EXPECT_FALSE(editor.isWaiting.value());
    EXPECT_EQ(editor.InSelectedCharacterData.BodyID, 999999);
    EXPECT_EQ(Worn(), worn);
    EXPECT_EQ(Toast(), "these parts do not make an avatar");
}

TEST_F(LooksEditor, AnUnansweredOutfitGivesTheButtonsBackWithTheChoiceAndSaysSo) {
    // The fault names the request, PACKET_UPDATE_CHARACTER, whereas the answer that the tests
    // above await is PACKET_CHARACTER.
    Admin({"fault", PACKET_UPDATE_CHARACTER, "ignore"});
    UICreateCharacter& editor = PickAnotherOutfit();
    const int chosen = editor.InSelectedCharacterData.BodyID;
    editor.OnClick_UpdateCostume();
    Settle();
    EXPECT_TRUE(editor.isWaiting.value());
    PassReplyTimeout();
    ASSERT_EQ(Ui().createCharacter.data(), &editor);
    EXPECT_FALSE(editor.isWaiting.value());
    EXPECT_EQ(editor.InSelectedCharacterData.BodyID, chosen);
    EXPECT_NE(Worn(), chosen);
    EXPECT_EQ(Error(), "The server did not answer. Please try again.");
}

TEST_F(LooksEditor, AnOutfitSavedWithoutAConnectionIsNotSentAndSaysTheConnectionWasLost) {
    UICreateCharacter& editor = PickAnotherOutfit();
    Server().DropClient();
    editor.OnClick_UpdateCostume();
    // Checked with no waiting in between: without a connection the save must not start a wait that
    // no answer would end.
    EXPECT_FALSE(editor.isWaiting.value());
    EXPECT_TRUE(Error().startsWith("Connection was lost")) << Error().toStdString();
}

}  // namespace
