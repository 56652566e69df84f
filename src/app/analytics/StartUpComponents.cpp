/*
 * Runs two actors at start-up. One empties the link preferences and fills them from the link the
 * app was opened with; the other sets up analytics and then reports the opening.
 */
#include "app/analytics/StartUpComponents.h"

#include "app/Application.h"
#include "app/Logger.h"
#include "app/analytics/Analytics.h"

using engine::Preferences;

void DeepLinkScript::OnStart() {
    // The old values have to go first: store skips a key that is already present, so a leftover
    // would win over the new link.
    for (const QString& key : LinkKey::All) Preferences::Get().Remove(key);
    OnLinkData(platform::ReadDeepLink(Application::Get().options.link));
}

void DeepLinkScript::OnLinkData(const platform::LinkData& data) {
    // Only the first call counts, even if it brings an error; later calls return here.
    if (std::exchange(isInitialized, true)) return;
    if (!data.error.isEmpty()) return Logger::Log(data.error, LogLevel::ERROR);

    const auto store = [&data](const QString& from, const QString& key) {
        if (!data.metadata.contains(from) || Preferences::Get().Has(key)) return false;
        Preferences::Get().Set(key, data.metadata[from].toVariant().toString());
        return true;
    };
    store("~referring_link", LinkKey::referring_link);
    for (const QString key : {LinkKey::chatRoomTitle, LinkKey::chatRoomIndex, LinkKey::chatRoomDesc})
        if (store(key, key)) Logger::Log(key + " is : " + Preferences::Get().GetText(key));
    Preferences::Get().Save();
}

void AnalyticsInitializer::OnCreate() { AnalyticsManager::Init(); }

void AnalyticsInitializer::OnStart() { AnalyticsManager::SendEvent(AnalyticsEvent::Open_App); }

#include "moc_StartUpComponents.cpp"
