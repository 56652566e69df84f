/*
 * Checks how the party room's streaming list takes answers, refusals, silence and a lost
 * connection. Each ReplyCase holds a name, a step that acts and a step that checks. The pausing
 * cases set up a playing party, hold its row to open the options and press the right button, then
 * compare the list's row with the room's screen, which must agree. A pause shows in them only once
 * its answer has come.
 */
#include "app/GameInstance.h"
#include "app/signin/MemberProtocol.h"
#include "party/PartyroomManager.h"
#include "party/video/StreamingPopups.h"
#include "party/video/UIStreamingListPopup.h"
#include "unit/RoundTrip.h"
#include "world/rooms/PartyMaister.h"
#include "world/rooms/RoomTransitionManager.h"

namespace {

using namespace Packet;

// The backend refuses the streaming commands without an answer, the pause alone excepted; a server that answers one
// with a refusal anyway, or a pause's refusal that no list waits for, is pushed from outside.
ReplyCase PushedRefusal(const QString& command) {
    // Test names may hold no spaces or dashes and must differ, so the command becomes part of the
    // name: PACKET_STREAMING_PLAY as text adds StreamingPlay, its first word being dropped.
    QString name = "ARefusedOneIsSkipped";
    for (const QString& word : command.split('_').mid(1)) name += word.left(1) + word.mid(1).toLower();
    return {
        name.toStdString(),
        [command](RoundTrip& app) {
            // The command is captured by value because the case is run long after this call. The
            // empty second step means that getting through the push is the whole test.
            app.Admin({"push", app.MyName(), command, "FLAG_ERROR_CODE=text:E798", "FLAG_ERROR_MESSAGE=text:not now"});
            app.Await(command);
        },
        [](RoundTrip&) {}};
}

INSTANTIATE_TEST_SUITE_P(Watching, Replies,
                         testing::Values(PushedRefusal(PACKET_STREAMING_PLAY), PushedRefusal(PACKET_STREAMING_PAUSE),
                                         PushedRefusal(PACKET_STREAMING_RESTART), PushedRefusal(PACKET_STREAMING_LIST),
                                         PushedRefusal(PACKET_STREAMING_SCREEN_CHAT)),
                         ReplyCaseName);

// Null while the list is closed. The helpers below use it unchecked, so they need
// OpenTheListOfAParty to have run first.
UIStreamingListPopup* List() { return UIInstance::Instance()->GetPopup<UIStreamingListPopup>(); }
QString Star() { return GameInstance::Instance()->StarNameOfUserType; }
// The playing entry as the list holds it, which its options read, and as its row shows it.
bool ListedAsPaused() { return List()->streamingContentData.value(0).isPaused; }
bool RowShowsPaused() { return List()->rows->At<StreamingContentRow>(0).isPaused; }
bool ScreenIsPaused() { return PartyMaister::Partyroom().Party->currentStreamingContentData.isPaused; }

// The member, its star's ambassador, in the star's party room while a party plays its one video, with the list open
// and Otherfan in the room.
void OpenTheListOfAParty(RoundTrip& app) {
    app.Admin({"role", app.MyName(), "ambassador"});
    member::Send_PACKET_USER_ADMIN_INFO();
    app.Await(PACKET_USER_ADMIN_INFO);
    app.Admin({"streaming-add", Star(), "qvNeonTide2"});
    app.Peer().Enter(Star());
    // A failed ASSERT leaves only this helper, not the case that called it.
    ASSERT_TRUE(Rooms().TryJoinRoom(eQuovaraStates::Partyroom, Star()));
    // The Party is used right below and by ScreenIsPaused, so joining counts as done only when it
    // exists and the transition has ended.
    ASSERT_TRUE(app.RunUntil([] {
        return GameInstance::Instance()->GetCurrentState() == eQuovaraStates::Partyroom &&
               !Rooms().isTransitioningRoom && PartyMaister::Partyroom().Party;
    })) << "the party room";
    app.Settle();
    app.Request(PACKET_STREAMING_PLAY, protocol::Object().PutInt(Flag::FLAG_INDEX, 1));
    ASSERT_TRUE(PartyMaister::Partyroom().IsStreamingPartyOn());
    UIInstance::Instance()->ShowPopupUI<UIStreamingListPopup>(ePopupType::UIStreamingListPopup);
    app.Await(PACKET_STREAMING_LIST);
    app.Frames(2);
    ASSERT_TRUE(List() && List()->rows->Count() == 1) << "the list";
    // Drops what Otherfan was told during the setup, so a pause awaited from his inbox later comes
    // from the test's own tap.
    app.Peer().inbox.clear();
}

// Holds the playing row until its options open.
UIStreamingContentOptionPopup* HoldThePlayingRow(RoundTrip& app) {
    List()->OnPressRow(0);
    app.Pass(1.1);
    return UIInstance::Instance()->GetPopup<UIStreamingContentOptionPopup>();
}

void TapPause(RoundTrip& app) {
    UIStreamingContentOptionPopup* options = HoldThePlayingRow(app);
    ASSERT_TRUE(options);
    // The label is expected from the row's state before the tap, so one helper serves both pausing
    // and unpausing.
    EXPECT_EQ(options->RightBtnText.value(), RowShowsPaused() ? "Unpause" : "Pause");
    options->OnClick_Right();
}

// What the playing row's options offer now: "Pause" while it plays.
QString Offered(RoundTrip& app) {
    UIStreamingContentOptionPopup* options = HoldThePlayingRow(app);
    if (!options) return "no options";
    const QString offered = options->RightBtnText.value();
    // Leaves without choosing, so that reading the label changes nothing.
    options->ExitPopup();
    return offered;
}

const ReplyCase pausing[] = {
    {"APauseShowsOnceTheRoomIsToldAndUnpauseUndoesIt",
     [](RoundTrip& app) {
         OpenTheListOfAParty(app);
         TapPause(app);
         EXPECT_FALSE(ListedAsPaused()) << "not before the answer";
         app.Await(PACKET_STREAMING_PAUSE);
         EXPECT_TRUE(RowShowsPaused());
         EXPECT_EQ(Offered(app), "Unpause");
         EXPECT_TRUE(ScreenIsPaused());
         EXPECT_EQ(app.Peer().Await(PACKET_STREAMING_PAUSE).GetInt(Flag::FLAG_INDEX), 1) << "the room is told";
         TapPause(app);
         app.Await(PACKET_STREAMING_PAUSE);
     },
     [](RoundTrip& app) {
         EXPECT_FALSE(RowShowsPaused());
         EXPECT_FALSE(ScreenIsPaused());
         const QString party = app.Admin({"streaming", Star()}).section('\n', 0, 0);
         EXPECT_TRUE(party.startsWith("playing 1") && !party.contains("paused")) << party.toStdString();
         EXPECT_EQ(app.Error(), "");
     }},
    // The role is taken away while the options are open.
    {"ARefusedPauseKeepsTheRowAndSaysWhy",
     [](RoundTrip& app) {
         OpenTheListOfAParty(app);
         UIStreamingContentOptionPopup* options = HoldThePlayingRow(app);
         ASSERT_TRUE(options);
         // The options were opened while the role still held; Settle lets its loss take effect
         // before the tap, so the refusal is the server's.
         app.Admin({"role", app.MyName(), "none"});
         app.Settle();
         options->OnClick_Right();
         app.Await(PACKET_STREAMING_PAUSE);
     },
     [](RoundTrip& app) {
         EXPECT_EQ(app.Toast(), "only the ambassador or a co-creator may");
         EXPECT_EQ(app.Error(), "");
         EXPECT_FALSE(ListedAsPaused());
         EXPECT_FALSE(RowShowsPaused());
         EXPECT_FALSE(ScreenIsPaused());
     }},
    {"AnUnansweredPauseKeepsTheRowAndSaysSo",
     [](RoundTrip& app) {
         OpenTheListOfAParty(app);
         app.Admin({"fault", PACKET_STREAMING_PAUSE, "ignore"});
         TapPause(app);
         // The command has to be out before the clock passes the reply timeout.
         app.Settle();
         app.PassReplyTimeout();
     },
     [](RoundTrip& app) {
         EXPECT_EQ(app.Error(), "The server did not answer. Please try again.");
         EXPECT_FALSE(RowShowsPaused());
         EXPECT_FALSE(ScreenIsPaused());
         EXPECT_EQ(Offered(app), "Pause");
     }},
};

INSTANTIATE_TEST_SUITE_P(Pausing, Replies, testing::ValuesIn(pausing), ReplyCaseName);

using Pausing = RoundTrip;

TEST_F(Pausing, APauseWithoutAConnectionSendsNothingAndSaysTheConnectionWasLost) {
    OpenTheListOfAParty(*this);
    UIStreamingContentOptionPopup* options = HoldThePlayingRow(*this);
    ASSERT_TRUE(options);
    Server().DropClient();
    // The tap meets a dropped connection, so the loss is told at once, with no timeout to pass.
    // Admin still reaches the server afterwards and shows that the party itself was not paused.
    options->OnClick_Right();
    EXPECT_TRUE(Error().startsWith("Connection was lost")) << Error().toStdString();
    EXPECT_FALSE(RowShowsPaused());
    EXPECT_FALSE(ScreenIsPaused());
    EXPECT_EQ(Offered(*this), "Pause");
    EXPECT_FALSE(Admin({"streaming", Star()}).section('\n', 0, 0).contains("paused"));
}

}  // namespace
