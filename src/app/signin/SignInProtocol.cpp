/*
 * Sends the sign-in requests and takes the server's answers to them. A request is built from the
 * app's UUID and one secret, and login requests also get the language and the platform before they
 * go out. On success TakeMember stores who the member is, and only then does the handler ask for
 * the character itself, during a reconnection, or hand on to the state machine. A refusal forgets
 * the stored account and brings the access popup back.
 */
#include "app/signin/SignInProtocol.h"

#include "app/Core.h"
#include "app/GameInstance.h"
#include "app/ResInstance.h"
#include "app/analytics/Analytics.h"
#include "app/log/LogManager.h"
#include "app/signin/AuthInstance.h"
#include "app/signin/MemberProtocol.h"
#include "app/signin/UIAccessPopup.h"
#include "app/util/DeviceHelpers.h"
#include "net/ResponseListener.h"
#include "net/ServerInstance.h"
#include "platform/ObjectStore.h"
#include "ui/UIInstance.h"

using protocol::Object;

namespace signin {
namespace {

// Takes the credentials by value, since it adds two fields and then moves the whole object into
// the send.
void SendLoginRequest(const QString& cmd, Object credentials) {
    credentials.PutText(Flag::FLAG_USER_LANGUAGE, LanguageHelper::GetLanguage())
        .PutText(Flag::FLAG_USER_OS, OSHelper::GetPlatform());
    ServerInstance::Instance()->ExtensionSend(cmd, std::move(credentials));
}

Object Credentials(const QString& secretKey, const QString& secret) {
    return Object().PutText(Flag::FLAG_APP_UUID, GameInstance::Instance()->appUUID).PutText(secretKey, secret);
}

// MIDX has to be in GameInstance before either success handler goes on, because SendCharacterCheck
// reads it from there to name the member.
void TakeMember(const Object& packet) {
    GameInstance& game = *GameInstance::Instance();
    game.MIDX = packet.GetLong(Flag::FLAG_USER_MIDX);
    AuthInstance::SaveMIDX(game.MIDX);
    platform::ObjectStore::UseSessionKeys(packet.GetText(Flag::FLAG_STORE_ACCESS_KEY),
                                          packet.GetText(Flag::FLAG_STORE_SECRET_KEY));
    game.defaultTexture =
        ResInstance::Instance()->GetObject("Images/LeaderBoardImages/UI_img_ProfileDefault_001").Image();
    ProductAnalyticsManager::IdentifyMember();
}

void LOGIN_SUCCESS(const Object& packet) {
    TakeMember(packet);
    // A reconnection stays in its state and asks for the character from here; otherwise
    // CharacterCheckState sends the same request when it begins, under its time limit.
    if (GameInstance::Instance()->GetCurrentState() == eQuovaraStates::Reconnection)
        return member::SendCharacterCheck();
    GameInstance::Instance()->Next(eQuovaraStates::CharacterCheck);
}

void LOGIN_GOOGLE_SUCCESS(const Object& packet) {
    TakeMember(packet);
    GameInstance& game = *GameInstance::Instance();
    switch (game.GetCurrentState()) {
    case eQuovaraStates::Reconnection: return member::SendCharacterCheck();
    case eQuovaraStates::CharacterCheck: return game.Next(eQuovaraStates::Intro);
    default: game.Next(eQuovaraStates::CharacterCheck); SendAttributionEvent("Android_Signedup");
    }
}

void DoOnSocialLoginFail(const Object&) {
    Logger::Log("The server refused the account sign-in.", LogLevel::DEBUG);
    AuthInstance::Instance()->ClearLoginInfo();
    // A reconnection waits behind the indicator, and now needs the user.
    if (ServerInstance::Instance()->isReconnecting) UIInstance::Instance()->CloseUIWaitingForReceiveData();
    // accountFailed is set after OpenOrReset has made the popup ready, and stays set until
    // BeginAttempt clears it for the next try.
    if (UIAccessPopup* popup = UIAccessPopup::OpenOrReset()) popup->accountFailed = true;
}

}  // namespace

void SendLoginWithGoogle(const QString& idToken, const QString& accountUID) {
    // The account's UID goes to the log only; the server is sent the token.
    Core::System().LogManager->SendUserLogin(LogStep::ActionLogin, LoginType::GooglePlay, accountUID);
    SendLoginRequest(Packet::PACKET_GOOGLE_LOGIN, Credentials(Flag::FLAG_TOKEN, idToken));
    SendAttributionEvent("GoogleLogined");
}

void SendLoginAccessKey(const QString& key) {
    Core::System().LogManager->SendUserLogin(LogStep::ActionLogin, LoginType::AccessKeyLogin, {});
    SendLoginRequest(Packet::PACKET_LOGIN_ACCESSKEY, Credentials(Flag::FLAG_ACCESS_KEY, key));
}

void Send_PACKET_APPLE_LOGIN(const QString& idToken, const QString& appleUserId) {
    SendLoginRequest(Packet::PACKET_APPLE_LOGIN,
                     Credentials(Flag::FLAG_TOKEN, idToken).PutText(Flag::FLAG_LOGIN_APPLE_USER_ID, appleUserId));
}

void Send_PACKET_CHECK_TOKEN(const QString& token) {
    // Goes straight to ExtensionSend and not through SendLoginRequest, so no language or platform
    // is added.
    ServerInstance::Instance()->ExtensionSend(Packet::PACKET_CHECK_TOKEN, Credentials(Flag::FLAG_TOKEN, token));
}

void DoInitListener_SignIn(ResponseListenerContainer& container) {
    container.Add(Packet::PACKET_LOGIN_SUCCESS, LOGIN_SUCCESS);
    container.Add(Packet::PACKET_GOOGLE_LOGIN, LOGIN_GOOGLE_SUCCESS);
    container.Add(Packet::PACKET_SOCIAL_LOGIN_FAIL, DoOnSocialLoginFail);
}

}  // namespace signin
