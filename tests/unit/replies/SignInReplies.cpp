#include "app/GameInstance.h"
#include "app/signin/AccountChooser.h"
#include "app/signin/AuthInstance.h"
#include "app/signin/UIAccessPopup.h"
#include "platform/AccountProvider.h"
#include "ui/popups/UIErrorPopup.h"
#include "unit/RoundTrip.h"
#include "world/rooms/RoomTransitionManager.h"

namespace {

using namespace Packet;

// The sign-in from the access popup, against a backend that takes the connection and the zone login but leaves one
// later step unanswered: the wait ends in the popup whose OK signs in afresh, and the next attempt gets through.
class SigningIn : public RoundTrip, public testing::WithParamInterface<QString> {
protected:
    bool SignsInItself() const override { return true; }

    void ConfirmTheKey() const {
        ASSERT_TRUE(RunUntil([] { return Ui().GetPopup<UIAccessPopup>() && Server().IsLoggedIn(); }))
            << "the access popup, the zone logged in";
        UIAccessPopup& popup = *Ui().GetPopup<UIAccessPopup>();
        popup.OnValueChange(MyAccessKey());
        popup.OnClick_Confirm();
    }
    static eQuovaraStates State() { return GameInstance::Instance()->GetCurrentState(); }
};

TEST_P(SigningIn, AStepLeftUnansweredEndsInThePopupWhoseOkSignsInAgain) {
    Admin({"fault", GetParam(), "ignore"});
    ConfirmTheKey();
    Settle();
    const eQuovaraStates waitingIn = State();
    EXPECT_EQ(waitingIn, GetParam() == PACKET_CHARACTER ? eQuovaraStates::CharacterCheck : eQuovaraStates::Login);

    PassReplyTimeout();
    EXPECT_EQ(Error(), "The server did not answer. Tap OK to try again.");
    EXPECT_EQ(Notice(), "") << "not the notice that quits";
    EXPECT_FALSE(IsWaiting());
    EXPECT_FALSE(Server().IsConnected) << "the attempt's connection is dropped";
    EXPECT_EQ(State(), waitingIn);

    Admin({"fault", GetParam(), "off"});
    Ui().GetPopup<UIErrorPopup>()->OnClick_OkBtn();
    ConfirmTheKey();
    ASSERT_TRUE(RunUntil([] { return State() == eQuovaraStates::Lobby && !Rooms().isTransitioningRoom; }))
        << "the second attempt; state " << static_cast<int>(State());
    EXPECT_EQ(Error(), "");
}

INSTANTIATE_TEST_SUITE_P(Replies, SigningIn,
                         testing::Values(QString(PACKET_LOGIN_ACCESSKEY), QString(PACKET_CHARACTER)),
                         [](const testing::TestParamInfo<QString>& info) { return info.param.mid(7).toStdString(); });

// The silent sign-in with the account stored on the device, on a sign-in again: its answer does not come either.
TEST_F(SigningIn, AnUnansweredAccountSignInEndsInThePopupWhoseOkSignsInAgain) {
    AuthInstance::DoSaveAccountUID(platform::AccountProvider::AddAccount().id);
    const engine::Future<bool> stored = AuthInstance::Instance()->LoadLoginInfo();
    ASSERT_TRUE(RunUntil([&] { return stored.IsReady(); }) && stored.Value()) << "the stored sign-in";
    Admin({"fault", PACKET_GOOGLE_LOGIN, "ignore"});
    ASSERT_TRUE(RunUntil([] { return Server().IsLoggedIn(); }));
    const ConsoleCapture console;
    Server().SignInAgain();
    ASSERT_TRUE(RunUntil([] { return Server().IsLoggedIn() && !Ui().GetPopup<UIAccessPopup>(); }));
    // The account's token comes from its provider in real time, and then the sign-in goes out.
    ASSERT_TRUE(RunUntil([&] { return console.Text().find("SendUserLogin GooglePlay") != std::string::npos; }))
        << "the account sign-in sent";
    PassReplyTimeout();
    EXPECT_EQ(Error(), "The server did not answer. Tap OK to try again.")
        << "access popup " << (Ui().GetPopup<UIAccessPopup>() != nullptr) << " notice " << Notice().toStdString();
    EXPECT_EQ(State(), eQuovaraStates::Login);
    EXPECT_FALSE(Server().IsConnected);

    Admin({"fault", PACKET_GOOGLE_LOGIN, "off"});
    Ui().GetPopup<UIErrorPopup>()->OnClick_OkBtn();
    ASSERT_TRUE(RunUntil([] { return State() == eQuovaraStates::EnterBirthday; }))
        << "a new account's member begins its sign-up; state " << static_cast<int>(State());
    EXPECT_EQ(Error(), "");
}

// An account chosen after the access popup's account button: the provider gives its token, and the server leaves the
// sign-in with it unanswered.
TEST_F(SigningIn, AnUnansweredSignInWithAChosenAccountEndsInThePopupWhoseOkSignsInAgain) {
    ASSERT_TRUE(RunUntil([] { return Ui().GetPopup<UIAccessPopup>() && Server().IsLoggedIn(); }));
    Admin({"fault", PACKET_GOOGLE_LOGIN, "ignore"});
    const ConsoleCapture console;
    Ui().GetPopup<UIAccessPopup>()->OnClick_SocialLogin();
    auto* chooser = Ui().findChild<AccountChooser*>();
    ASSERT_TRUE(chooser) << "the provider's window";
    chooser->OnClick_NewAccount();
    ASSERT_TRUE(RunUntil([&] { return console.Text().find("SendUserLogin GooglePlay") != std::string::npos; }))
        << "the account sign-in sent";
    EXPECT_TRUE(Ui().GetPopup<UIAccessPopup>()->accountSigningIn.value());
    PassReplyTimeout();
    ASSERT_EQ(Error(), "The server did not answer. Tap OK to try again.");
    EXPECT_EQ(State(), eQuovaraStates::Login);
    EXPECT_FALSE(Server().IsConnected) << "the attempt's connection is dropped";

    Admin({"fault", PACKET_GOOGLE_LOGIN, "off"});
    Ui().GetPopup<UIErrorPopup>()->OnClick_OkBtn();
    ASSERT_TRUE(RunUntil([] { return State() == eQuovaraStates::EnterBirthday; }))
        << "the chosen account's new member begins its sign-up; state " << static_cast<int>(State());
    EXPECT_EQ(Error(), "");
}

}  // namespace
