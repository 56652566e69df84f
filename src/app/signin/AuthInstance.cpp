/*
 * Keeps the sign-in in preferences and in memory and obtains it from the account provider, either
 * silently for the stored account or through the chooser. Both ways store the result with
 * Remember, and SendLogin passes the values in memory to the server. The interactive way sends the
 * login itself, while LoadLoginInfo only answers whether it worked. The push part registers the
 * device and tells the server when its id has changed.
 */
#include "app/signin/AuthInstance.h"

#include "app/Defines.h"
#include "app/GameInstance.h"
#include "app/analytics/Analytics.h"
#include "app/analytics/StartUpComponents.h"
#include "app/signin/AccountChooser.h"
#include "app/signin/MemberProtocol.h"
#include "app/signin/SignInProtocol.h"
#include "app/signin/UIAccessPopup.h"
#include "engine/Preferences.h"
#include "platform/Device.h"
#include "platform/PushClient.h"
#include "platform/Settings.h"
#include "ui/UIInstance.h"
#include "ui/popups/UIPushPopup.h"

using engine::Preferences;
using namespace StringsKeyDefine;
namespace Provider = platform::AccountProvider;

constexpr char GoogleIdentityTokenKey[] = "GoogleIdentityToken";

void AuthInstance::Initialized() {
    webClientId = platform::Settings::Get().Text("account/webClientId");
    platform::PushClient::Get().onTokenReceived = [this](const QString& playerId, const QString&) {
        OnPushNotificationTokenReceived(playerId);
    };
}

void AuthInstance::Init() { GoogleIdentifyToken = Preferences::Get().GetText(GoogleIdentityTokenKey); }

// Tells only that a token was stored, not that the provider still accepts it.
bool AuthInstance::IsLoginInfo() const { return Preferences::Get().Has(GoogleIdentityTokenKey); }

// Returns at once and resolves later. The identity is remembered before the future resolves, so
// whoever waits can call SendLogin straight away. A failure resolves to false and leaves the
// stored values as they were.
engine::Future<bool> AuthInstance::LoadLoginInfo() {
    const engine::Future<bool> signedIn;
    Provider::SignIn(webClientId, DoGetAccountUID())
        .Then(this, [this, signedIn](const Provider::SignInResult& identity) {
            if (identity) Remember(*identity);
            signedIn.Resolve(identity.has_value());
        });
    return signedIn;
}

engine::Routine AuthInstance::SignInInteractively() {
    // Looked up afresh at each use, since the popup may have closed while the routine was waiting.
    const auto accessPopup = [] { return UIInstance::Instance()->GetPopup<UIAccessPopup>(); };
    SendAttributionEvent("clickToGoogle");
    const auto choice = AccountChooser::Ask();
    const QString accountId = co_await choice;
    if (accountId.isEmpty()) co_return GameInstance::Instance()->Next(eQuovaraStates::Intro);

    if (accessPopup()) accessPopup()->accountSigningIn = true;
    const auto signIn = Provider::SignIn(webClientId, accountId);
    const Provider::SignInResult identity = co_await signIn;
    // A failed sign-in marks the popup and returns to Intro, and nothing is stored or sent.
    if (!identity) {
        if (accessPopup()) accessPopup()->accountFailed = true;
        co_return GameInstance::Instance()->Next(eQuovaraStates::Intro);
    }
    Remember(*identity);
    SendLogin();
    // The chooser waits on the user and the provider's token has a time limit of its own; this is the server's.
    if (accessPopup()) accessPopup()->AwaitAnswer();
}

void AuthInstance::Remember(const Provider::Identity& identity) {
    GoogleIdentifyToken = identity.idToken;
    accountUID = identity.userId;
    // Only set here; the Save inside DoSaveAccountUID writes the token and the account id
    // together.
    Preferences::Get().Set(GoogleIdentityTokenKey, GoogleIdentifyToken);
    DoSaveAccountUID(accountUID);
}

void AuthInstance::SendLogin() const { signin::SendLoginWithGoogle(GoogleIdentifyToken, accountUID); }

// The link keys are the ones to keep. The stored MIDX and the push setting go with the rest, so
// HaveMIDX is false afterwards. The copies in memory are cleared too, or SendLogin would still
// send the old account.
void AuthInstance::ClearLoginInfo() {
    Preferences::Get().Clear(LinkKey::All);
    Preferences::Get().Save();
    GoogleIdentifyToken.clear();
    accountUID.clear();
}

void AuthInstance::DoSaveAccountUID(const QString& id) {
    Preferences::Get().Set(KAccountUID, id);
    Preferences::Get().Save();
}

QString AuthInstance::DoGetAccountUID() { return Preferences::Get().GetText(KAccountUID); }

QString AuthInstance::GetAppUUID() { return platform::DeviceId(); }

bool AuthInstance::HaveMIDX() { return Preferences::Get().Has(kMIDX); }

QString AuthInstance::GetMIDX() { return Preferences::Get().GetText(kMIDX); }

void AuthInstance::SaveMIDX(qint64 midx) {
    // Skips the write when the number is already stored.
    if (GetMIDX() == QString::number(midx)) return;
    Preferences::Get().Set(kMIDX, QString::number(midx));
    Preferences::Get().Save();
}

void AuthInstance::InitPush() {
    // A value of 1 means a token has arrived before, so the user is not asked again.
    if (Preferences::Get().GetInt(kPushKey) == 1) return InitNotifications();
    if (UIPushPopup::WasShownToday()) return;
    UIInstance::Instance()->ShowPopupUI<UIPushPopup>(ePopupType::PushPermission);
    UIPushPopup::SaveShowTime();
}

void AuthInstance::InitNotifications() {
    Instance();  // listens for the token
    // Makes repeated calls harmless to the push client, which is initialized once.
    if (!platform::PushClient::Get().IsInitialized()) platform::PushClient::Get().Initialize();
}

void AuthInstance::OnPushNotificationTokenReceived(const QString& playerId) {
    Logger::Log("A push token has arrived.", LogLevel::DEBUG);
    // PushID comes from the server's character reply. An equal id means the server already has it,
    // so nothing is sent.
    if (playerId == PushID) return;
    Preferences::Get().Set(kPushKey, 1);
    Preferences::Get().Save();
    member::Send_PACKET_CS_EXTERNALID(playerId);
}
