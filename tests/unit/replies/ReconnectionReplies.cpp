#include "app/GameInstance.h"
#include "app/signin/AuthInstance.h"
#include "app/signin/CharacterReply.h"
#include "chatparty/ChatPartyPopups.h"
#include "chatparty/ChatPartyProtocol.h"
#include "engine/Loop.h"
#include "platform/AccountProvider.h"
#include "platform/Settings.h"
#include "ui/popups/UIErrorPopup.h"
#include "unit/RoundTrip.h"
#include "world/rooms/PartyMaister.h"
#include "world/rooms/RoomTransitionManager.h"

namespace {

using namespace Flag;
using namespace Packet;
using protocol::Object;
namespace Provider = platform::AccountProvider;

// The app comes back through the popup of a lost connection, as a user does, signed in with the stored account.
class Reconnecting : public RoundTrip {
protected:
    // Stores an account of this device as the one to sign in with again, and makes it a member past sign-up who has
    // never entered a room: the backend knows no place of that member. Without a character, it is a newcomer's.
    qint64 StoreAnAccountOfAMemberWhoWasNowhere(bool withCharacter = true) {
        const Provider::Account account = Provider::AddAccount();
        AuthInstance::DoSaveAccountUID(account.id);
        const engine::Future<bool> stored = AuthInstance::Instance()->LoadLoginInfo();
        EXPECT_TRUE(RunUntil([&] { return stored.IsReady(); }) && stored.Value()) << "the stored sign-in";

        const engine::Future<Provider::SignInResult> identity =
            Provider::SignIn(platform::Settings::Get().Text("account/webClientId"), account.id);
        EXPECT_TRUE(RunUntil([&] { return identity.IsReady(); }) && identity.Value()) << "a second token";
        const std::unique_ptr<support::Bot> device = support::Bot::Guest(backend);
        const qint64 midx =
            device->Request(PACKET_GOOGLE_LOGIN, Object().PutText(FLAG_TOKEN, identity.Value()->idToken))
                .GetLong(FLAG_USER_MIDX);
        if (!withCharacter) return midx;

        const Object looks = support::Bot(backend, "Template").character;
        support::Bot member(backend,
                            support::MemberKey{.accessKey = Admin({"key", QString::number(midx)}).section(' ', 1)});
        member.Request(PACKET_MEMBER_BIRTH, Object().PutText(FLAG_BIRTH, "20000101"));
        member.Request(PACKET_MEMBER_TAG, looks);
        member.Send(PACKET_CREATE_CHARACTER, Object(looks).PutText(FLAG_USER_NAME, "Nowherefan"));
        member.Await(PACKET_CHARACTER);
        return midx;
    }

    static bool InReconnection() { return GameInstance::Instance()->GetCurrentState() == eQuovaraStates::Reconnection; }
    static bool InTheLobby() {
        return GameInstance::Instance()->GetCurrentState() == eQuovaraStates::Lobby && !Rooms().isTransitioningRoom;
    }
    static void TapOkOnTheLoss() {
        ASSERT_TRUE(RunUntil([] { return Error().startsWith("Connection was lost"); })) << Error().toStdString();
        Ui().GetPopup<UIErrorPopup>()->OnClick_OkBtn();
    }
    static constexpr auto retry = "Could not connect to the server. Tap OK to try again.";
};

TEST_F(Reconnecting, AMemberOfWhomTheStartedAgainBackendKnowsNoPlaceLandsInTheLobby) {
    OpenChatParty();
    const qint64 nowhere = StoreAnAccountOfAMemberWhoWasNowhere();

    backend.Restart();
    ASSERT_TRUE(RunUntil([] { return Error().startsWith("Connection was lost"); })) << Error().toStdString();
    Ui().GetPopup<UIErrorPopup>()->OnClick_OkBtn();

    // The backend answers that it knows no place: the lobby, not the Reconnection state for ever.
    ASSERT_TRUE(RunUntil([] {
        return GameInstance::Instance()->GetCurrentState() == eQuovaraStates::Lobby &&
               Rooms().CurrentRoomType() == RoomType::Lobby && !Rooms().isTransitioningRoom;
    })) << "state "
        << static_cast<int>(GameInstance::Instance()->GetCurrentState());
    EXPECT_EQ(GameInstance::Instance()->MIDX, nowhere);
    const QStringList members = Admin({"members"}).split('\n');
    const auto row = std::ranges::find(members, QString::number(nowhere),
                                       [](const QString& line) { return line.section('\t', 0, 0); });
    ASSERT_NE(row, members.end());
    EXPECT_EQ(row->section('\t', 3, 3), "Lobby") << "where the backend has the member";
    EXPECT_FALSE(IsWaiting());
    EXPECT_EQ(Error(), "");
}

TEST_F(Reconnecting, AnAttemptThatTheServerLeavesUnansweredEndsAndCanBeTriedAgain) {
    StoreAnAccountOfAMemberWhoWasNowhere();
    backend.Restart();
    Admin({"fault", "Login", "ignore"});
    ASSERT_TRUE(RunUntil([] { return Error().startsWith("Connection was lost"); })) << Error().toStdString();
    Ui().GetPopup<UIErrorPopup>()->OnClick_OkBtn();
    ASSERT_TRUE(RunUntil([] { return Server().IsConnected; })) << "connected, the zone login unanswered";
    EXPECT_TRUE(IsWaiting());

    PassReplyTimeout();
    EXPECT_EQ(Error(), "Could not connect to the server. Tap OK to try again.");
    EXPECT_FALSE(IsWaiting());
    Admin({"fault", "Login", "off"});
    Ui().GetPopup<UIErrorPopup>()->OnClick_OkBtn();
    ASSERT_TRUE(RunUntil([] {
        return GameInstance::Instance()->GetCurrentState() == eQuovaraStates::Lobby && !Rooms().isTransitioningRoom;
    })) << "the second attempt, answered";
    EXPECT_EQ(Error(), "");
}

// The account's member has no character (signed up no further than the account): the reconnection cannot go on, nor
// can it begin a sign-up. It ends in the popup that tries again, not in no state at all.
TEST_F(Reconnecting, AMemberWithoutACharacterEndsTheAttemptInThePopupThatTriesAgain) {
    StoreAnAccountOfAMemberWhoWasNowhere(false);
    backend.Restart();
    TapOkOnTheLoss();
    ASSERT_TRUE(RunUntil([] { return Error() == retry; })) << Error().toStdString();
    EXPECT_TRUE(InReconnection());
    EXPECT_FALSE(IsWaiting());
    EXPECT_FALSE(Server().IsConnected) << "the attempt's connection is dropped";
}

// The backend refuses a character check only to a connection that has not signed in, which the app never sends: the
// refusal is hand-made. It must not open the popup that quits over the waiting indicator.
TEST_F(Reconnecting, AForgedRefusalOfTheCharacterEndsTheAttemptInThePopupThatTriesAgain) {
    StoreAnAccountOfAMemberWhoWasNowhere();
    backend.Restart();
    Admin({"fault", "Login", "ignore"});
    TapOkOnTheLoss();
    ASSERT_TRUE(RunUntil([] { return InReconnection() && Server().IsConnected; })) << "the attempt under way";

    member::DoOnReceivedCharacter(Object().PutInt(FLAG_COUNT, 0).PutText(FLAG_ERROR_CODE, "not signed in"));
    ASSERT_TRUE(RunUntil([] { return Error() == retry; })) << Error().toStdString();
    EXPECT_EQ(Notice(), "");
    EXPECT_FALSE(IsWaiting());
    Admin({"fault", "Login", "off"});
    Ui().GetPopup<UIErrorPopup>()->OnClick_OkBtn();
    ASSERT_TRUE(RunUntil(InTheLobby)) << "the second attempt";
    EXPECT_EQ(Error(), "");
}

// A loss is told on the app's return to the front as soon as the socket is closed, while a scene load may still hold
// the event back. OK then must start afresh, not take the old client for a live one.
TEST_F(Reconnecting, OkOnALossNotYetDeliveredStillReconnects) {
    StoreAnAccountOfAMemberWhoWasNowhere();
    GameInstance& game = *GameInstance::Instance();
    game.IsSceneLoading = true;
    backend.Restart();
    ASSERT_TRUE(RunUntil([] { return !Server().sfxInstance->IsConnected(); })) << "the socket closed";
    engine::Loop::Get().SetPaused(true);
    engine::Loop::Get().SetPaused(false);
    TapOkOnTheLoss();
    ASSERT_TRUE(RunUntil(InReconnection));
    game.IsSceneLoading = false;
    ASSERT_TRUE(RunUntil(InTheLobby)) << "state " << static_cast<int>(game.GetCurrentState());
    EXPECT_EQ(Error(), "");
}

// The user leaves the chat party and the connection goes before the leave is sent: the backend, which never heard of
// it, names the party, still open with its host, on the reconnection; the app goes to the party room that it was on
// the way to.
TEST_F(Reconnecting, AUserWhoWasLeavingTheChatPartyIsNotTakenBackIntoIt) {
    // Without a scene the app here enters no room: after the sign-in it stays in the lobby, with no party room nor
    // chat party, whatever it asks to join. Until rooms can be entered here, this stands only as the walk to take.
    GTEST_SKIP() << "rooms are not entered without a scene";
    StoreAnAccountOfAMemberWhoWasNowhere();
    backend.Restart();
    TapOkOnTheLoss();
    ASSERT_TRUE(RunUntil(InTheLobby)) << "signed in again with the stored account";
    support::Bot host(backend, "Hostfan");  // a fan of the same star
    Admin({"role", "Hostfan", "ambassador"});
    host.Enter(host.character.GetText(FLAG_STAR_NAME));
    const QString party =
        host.Request(PACKET_STAR_CHAT_CREATE, Object().PutText(FLAG_CHAT_TITLE, "Leaving early")).GetText(FLAG_UID);
    ASSERT_TRUE(host.Join(party));
    chatparty::SendEnterStarChat(party);
    ASSERT_TRUE(RunUntil([] {
        return Rooms().CurrentRoomType() == RoomType::StarChat && !Rooms().isTransitioningRoom &&
               PartyMaister::ChatParty().Screen();
    })) << "in the chat party";

    Ui().ShowPopupUI<UIChatCheckExitPopup>(ePopupType::ChatExitPopup)->OnClick_OK();
    Admin({"drop", "Nowherefan"});
    TapOkOnTheLoss();
    ASSERT_TRUE(RunUntil([] {
        return GameInstance::Instance()->GetCurrentState() == eQuovaraStates::Partyroom &&
               Rooms().CurrentRoomType() == RoomType::PartyRoom && !Rooms().isTransitioningRoom;
    })) << "state "
        << static_cast<int>(GameInstance::Instance()->GetCurrentState());
    EXPECT_EQ(Rooms().GetCurrentRoomInfo().myRoomName, host.character.GetText(FLAG_STAR_NAME));
    EXPECT_EQ(Error(), "");
}

}  // namespace
