/*
 * Passes the app's events to the product analytics, attribution and social services. `TrackEvent`
 * sends a name as given, while `SendAttributionEvent` first turns its key into a token through the
 * tracking table. Start-up has two separate entries: `StartTrackingServices`, which reads the
 * server type itself, and `ProductAnalyticsManager::Init`, which is given it. App tokens come from
 * the settings.
 */
#include "app/analytics/Analytics.h"

#include "app/signin/AuthInstance.h"
#include "data/TableManager.h"
#include "engine/Clock.h"
#include "net/ServerInstance.h"
#include "platform/Settings.h"
#include "platform/Telemetry.h"

using platform::Attribution;
using platform::ProductAnalytics;
using platform::Settings;
using platform::SocialSdk;

void TrackEvent(const QString& name, const QMap<QString, QString>& properties) {
    ProductAnalytics::Get().Track(name, properties);
}

void AppendToAnalyticsProfile(const QMap<QString, QString>& properties) {
    ProductAnalytics::Get().AppendToProfile(properties);
}

void SendAttributionEvent(const QString& key, const QString& key1, const QString& value1, const QString& key2,
                          const QString& value2) {
    const QString token = TableManager::Instance()->GetTrackEventID(key);
    // "None" is the answer that means there is no token for the key, so nothing is sent.
    if (token == "None") return;
    platform::Properties partnerParameters;
    // A pair is left out only when its key is empty; a key with an empty value is still sent.
    if (!key1.isEmpty()) partnerParameters[key1] = value1;
    if (!key2.isEmpty()) partnerParameters[key2] = value2;
    Attribution::Get().Track(token, partnerParameters);
}

void StartTrackingServices() {
    const eServerType type = ServerInstance::Instance()->serverType;
    // Only `Dev` and `Test` report to the sandbox; every other server type reports to production.
    const bool sandbox = type == eServerType::Dev || type == eServerType::Test;
    Attribution::Get().Start(AttributionDefine::AttributionAppKey(),
                             sandbox ? Attribution::Environment::Sandbox : Attribution::Environment::Production);

    // Used both directly and as the callback of `Init`, so it checks again whether the SDK is
    // ready. It captures nothing and can therefore outlive this function.
    const auto activate = [] {
        if (SocialSdk::Get().IsInitialized())
            SocialSdk::Get().ActivateApp();
        else
            Logger::Log("The social SDK failed to initialise.");
    };
    // An SDK that is already running is activated at once. Otherwise the second callback sets the
    // clock's scale to 0 when it is given false and back to 1 when given true.
    if (SocialSdk::Get().IsInitialized())
        activate();
    else
        SocialSdk::Get().Init(activate, [](bool shown) { engine::Clock::Get().timeScale = shown ? 1 : 0; });
}

void ProductAnalyticsManager::Init(eServerType serverType) {
    ProductAnalytics::Get().Init(
        Settings::Get().Text(serverType == eServerType::Live ? "analytics/liveToken" : "analytics/otherToken"));
    // Comes after the service has its token, since it already sends calls to it.
    IdentifyMember();
}

void ProductAnalyticsManager::IdentifyMember() {
    // Without a stored member index nothing is sent, so this can be called before sign-in and
    // again afterwards.
    if (!AuthInstance::HaveMIDX()) return;
    ProductAnalytics::Get().Alias(AuthInstance::GetMIDX());
    ProductAnalytics::Get().Identify(AuthInstance::GetMIDX());
}

void ProductAnalyticsManager::ActiveUser() { TrackEvent("ActiveUser"); }

void AnalyticsManager::Init() { Logger::Log("AnalyticsManager > <color=blue> init </color>"); }

void AnalyticsManager::SendEvent(const QString& name) {
    Logger::Log("AnalyticsManager > <color=blue>" + name + "</color>");
}

QString AttributionDefine::AttributionAppKey() { return Settings::Get().Text("attribution/appToken"); }
