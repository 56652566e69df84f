/*
 * Runs the sign-in screen, from opening it to sending a key or starting an account sign-in. One
 * attempt runs at a time: bSend and accountSigningIn block another until the popup is made ready
 * again. A refusal comes back through OpenOrReset, while a missing answer is caught by the timer
 * of AwaitAnswer.
 */
#include "app/signin/UIAccessPopup.h"

#include "app/GameInstance.h"
#include "app/analytics/Analytics.h"
#include "app/signin/AuthInstance.h"
#include "app/signin/SignInProtocol.h"
#include "net/ExtensionRequestManager.h"
#include "net/ServerInstance.h"
#include "platform/Device.h"
#include "platform/Settings.h"
#include "platform/Telemetry.h"
#include "ui/UIInstance.h"
#include "ui/loading/LoadingInstance.h"

using platform::Settings;

UIAccessPopup* UIAccessPopup::OpenOrReset() {
    auto* open = UIInstance::Instance()->GetPopup<UIAccessPopup>();
    if (!open) return UIInstance::Instance()->ShowPopupUI<UIAccessPopup>(ePopupType::SignUpTokenAccess);
    // bSend must be read before DoInit clears it: it tells that a key was waiting, so the key is
    // marked as refused and the field emptied.
    if (open->bSend) open->SetWarnning();
    open->DoInit();
    return open;
}

void UIAccessPopup::Init() {
    CurrentType = ePopupType::SignUpTokenAccess;
    // Started here and not in DoInit, which runs again on each reset and would add a second page
    // turner.
    engine::StartRoutine(this, TurnPages());
    DoInit();
}

void UIAccessPopup::DoInit() {
    bSend = false;
    accountSigningIn = false;
    LoadingInstance::Instance()->ShowLoadingHide();
    AnalyticsManager::SendEvent(AnalyticsEvent::Arrive_Sign_In_Screen);
}

// A page that the user has just turned to is left alone for one more round.
engine::Routine UIAccessPopup::TurnPages() {
    while (true) {
        const int shown = page;
        co_await engine::Seconds(PageTime);
        // With three pages, 2 is followed by (2 + 1) % 3 = 0. If the user went from 0 to 1 during
        // the wait, page differs from shown and stays at 1.
        if (page == shown) page = (shown + 1) % PageCount;
    }
}

bool UIAccessPopup::BeginAttempt() {
    if (bSend || accountSigningIn) return false;
    keyRefused = false;
    accountFailed = false;
    if (!ServerInstance::Instance()->IsLoggedIn()) ServerInstance::ShowConnectionFailed();
    return ServerInstance::Instance()->IsLoggedIn();
}

void UIAccessPopup::OnClick_Confirm() {
    if (keyText.value().isEmpty() || !BeginAttempt()) return;
    signin::SendLoginAccessKey(keyText.value().trimmed());
    bSend = true;
    AwaitAnswer();
}

void UIAccessPopup::AwaitAnswer() {
    // The earlier timer is stopped so that it cannot cut a new attempt short. An answer does not
    // stop the timer; the check on firing keeps it silent once the flags are cleared or Login is
    // left.
    answerDue.Stop();
    answerDue = engine::After(this, ExtensionRequestManager::ReplyTimeout, [this] {
        if ((bSend || accountSigningIn) && GameInstance::Instance()->GetCurrentState() == eQuovaraStates::Login)
            ServerInstance::ShowSignInUnanswered();
    });
}

void UIAccessPopup::OnClick_SocialLogin() {
    if (!BeginAttempt()) return;
    platform::Attribution::Get().Track(Settings::Get().Text("attribution/signInTapToken"), {{"key", "value"}});
    AuthInstance::Instance()->LoginGoogle();
}

void UIAccessPopup::OnClick_EULA() {
    const QUrl terms(Settings::Get().Text("app/webUrl") + "/eula");
    if (!platform::OpenUrl(terms))
        UIInstance::Instance()->ShowLNoticePopup("The terms are at " + terms.toDisplayString());
}

void UIAccessPopup::OnValueChange(const QString& text) {
    keyText = text;
    // Empty text keeps the warning, since SetWarnning itself empties the field.
    if (!text.isEmpty()) keyRefused = false;
}

void UIAccessPopup::SetWarnning() {
    keyRefused = true;
    bSend = false;
    keyText = QString();
}

#include "moc_UIAccessPopup.cpp"
