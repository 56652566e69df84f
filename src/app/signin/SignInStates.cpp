/*
 * Runs the start from the intro to the request for the member's character. Intro hands over to
 * Login after a tenth of a second, Login waits for the server connection and tries the stored
 * account, and CharacterCheck sends the character request. The waits for the server are bounded by
 * ReplyTimeout, and an accepted move out of Login or CharacterCheck stops its timer, so that it
 * reports no failure after the state has been left.
 */
#include "app/signin/SignInStates.h"

#include "app/Core.h"
#include "app/Defines.h"
#include "app/GameInstance.h"
#include "app/analytics/Analytics.h"
#include "app/log/LogManager.h"
#include "app/signin/AuthInstance.h"
#include "app/signin/MemberProtocol.h"
#include "app/signin/UIAccessPopup.h"
#include "engine/Clock.h"
#include "engine/Preferences.h"
#include "net/ExtensionRequestManager.h"
#include "net/ServerInstance.h"
#include "ui/UIInstance.h"

using engine::Preferences;

void IntroState::OnBegin() {
    engine::After(this, 0.1, [] {
        Core::System().LogManager->SendUserStep(LogStep::ReadyLogin);
        GameInstance::Instance()->Next(eQuovaraStates::Login);
    });
}

void LoginState::OnBegin() {
    TrackEvent("Login_Total");
    TrackEvent("Login_Android");
    AuthInstance::Instance()->Init();
    Preferences::Get().Remove(StringsKeyDefine::KAccessKey);
    Preferences::Get().Remove(StringsKeyDefine::KAccessToken);
    Preferences::Get().Save();
    signingIn = engine::StartRoutine(this, SignIn());
}

engine::Routine LoginState::SignIn() {
    ServerInstance& server = *ServerInstance::Instance();
    // A server that takes the connection and never answers the zone login is given as long as any reply.
    for (double waited = 0; server.IsConnecting() && waited < ExtensionRequestManager::ReplyTimeout;
         waited += engine::Clock::Get().DeltaTime())
        co_await engine::NextFrame();
    // Reached when the connection attempt has ended or the wait has run out, so IsConnecting still
    // being true here marks the timeout.
    if (!server.IsLoggedIn()) {
        if (server.IsConnecting()) Logger::Log("The zone login was not answered.", LogLevel::ERROR);
        co_return ServerInstance::ShowSignInFailed();
    }

    AuthInstance& auth = *AuthInstance::Instance();
    if (auth.IsLoginInfo()) {
        const auto silentSignIn = auth.LoadLoginInfo();
        if (co_await silentSignIn) {
            auth.SendLogin();
            // Its answer leads on to the character check, which ends this wait, or, refused, to the access popup.
            accountAnswerDue = engine::After(this, ExtensionRequestManager::ReplyTimeout, [] {
                // A refusal opens the access popup without stopping this timer, so an open popup
                // means that the answer has come.
                if (!UIInstance::Instance()->GetPopup<UIAccessPopup>()) ServerInstance::ShowSignInUnanswered();
            });
            co_return;
        }
    }
    auth.ClearLoginInfo();
    UIAccessPopup::OpenOrReset();
}

bool LoginState::OnEnd(const State& newState) {
    using enum eQuovaraStates;
    // Login accepts itself, which starts the sign-in over. The routines are stopped only for an
    // accepted move, since after a refused one this state goes on and still needs them.
    const bool allowed = newState.Id == Intro || newState.Id == Login || newState.Id == CharacterCheck;
    if (allowed) {
        signingIn.Stop();
        accountAnswerDue.Stop();
    }
    return allowed;
}

void CharacterCheckState::OnBegin() {
    member::SendCharacterCheck();
    // Only this state arms the limit: during a reconnection the login handlers call
    // SendCharacterCheck directly.
    answerDue = engine::After(this, ExtensionRequestManager::ReplyTimeout, ServerInstance::ShowSignInUnanswered);
}

void CharacterCheckState::Answered() { answerDue.Stop(); }

bool CharacterCheckState::OnEnd(const State& newState) {
    using enum eQuovaraStates;
    const bool allowed = newState.Id == EnterBirthday || newState.Id == Lobby || newState.Id == Login;
    if (allowed) answerDue.Stop();
    return allowed;
}
