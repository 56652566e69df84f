#include "app/GameInstance.h"
#include "app/signin/AuthInstance.h"
#include "platform/AccountProvider.h"
#include "platform/Settings.h"
#include "ui/popups/UIErrorPopup.h"
#include "unit/RoundTrip.h"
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
    // never entered a room: the backend knows no place of that member.
    qint64 StoreAnAccountOfAMemberWhoWasNowhere() {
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

        const Object looks = support::Bot(backend, "Template").character;
        support::Bot member(backend,
                            support::MemberKey{.accessKey = Admin({"key", QString::number(midx)}).section(' ', 1)});
        member.Request(PACKET_MEMBER_BIRTH, Object().PutText(FLAG_BIRTH, "20000101"));
        member.Request(PACKET_MEMBER_TAG, looks);
        member.Send(PACKET_CREATE_CHARACTER, Object(looks).PutText(FLAG_USER_NAME, "Nowherefan"));
        member.Await(PACKET_CHARACTER);
        return midx;
    }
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

}  // namespace
