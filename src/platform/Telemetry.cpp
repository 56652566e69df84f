/*
 * Writes usage events as one JSON object per line under the profile's events folder. The public
 * methods build a record from their arguments and the state set earlier, and pass it on to Append,
 * which adds the time and picks the file by name. Init, Identify and Start should come before the
 * events they describe, since a record takes the token, user or app data held at that moment.
 */
#include "platform/Telemetry.h"

#include <QDir>
#include <QJsonDocument>

#include "engine/Clock.h"
#include "platform/Profile.h"

namespace platform {
namespace {

constexpr qint64 LargestFile = 1 << 20;

QString Folder() { return Profile::Get().PathOf("events"); }

// A full file becomes "<name>.old", so the folder never grows without bound. A line that cannot be written is lost.
void Append(const QString& name, QJsonObject record) {
    QDir().mkpath(Folder());
    const QString path = Folder() + '/' + name + ".jsonl";
    // The size is tested before writing, so the record that passes 1 MiB (1,048,576 bytes) still
    // goes in whole. A missing file counts as 0.
    if (QFileInfo(path).size() > LargestFile) {
        // QFile::rename does not overwrite, so the previous ".old" has to go first.
        QFile::remove(path + ".old");
        QFile::rename(path, path + ".old");
    }
    record["time"] = engine::Clock::Get().UtcNow().toString(Qt::ISODateWithMs);
    QFile file(path);
    if (file.open(QFile::Append)) file.write(QJsonDocument(record).toJson(QJsonDocument::Compact) + '\n');
}

QJsonObject ToJson(const Properties& properties) {
    QJsonObject json;
    for (const auto& [key, value] : properties.asKeyValueRange()) json[key] = value;
    return json;
}

}  // namespace

void ProductAnalytics::Alias(const QString& id) const { Record({{"alias", id}}); }

void ProductAnalytics::Identify(const QString& id) {
    // Set first, so that the identify record already carries the new user.
    user = id;
    Record({{"identify", id}});
}

void ProductAnalytics::Track(const QString& event, const Properties& properties) const {
    Record({{"event", event}, {"properties", ToJson(properties)}});
}

void ProductAnalytics::AppendToProfile(const Properties& properties) const {
    Record({{"profile", ToJson(properties)}});
}

void ProductAnalytics::Record(QJsonObject record) const {
    // Enough of the token to tell the projects apart.
    record["project"] = token.right(4);
    record["user"] = user;
    Append("analytics", record);
}

void Attribution::Start(const QString& appToken, Environment environment) {
    app = {{"app", appToken.right(4)}, {"environment", environment == Environment::Sandbox ? "sandbox" : "production"}};
}

void Attribution::Track(const QString& eventToken, const Properties& partnerParameters) const {
    QJsonObject record = app;
    record["event"] = eventToken;
    record["partner"] = ToJson(partnerParameters);
    Append("attribution", record);
}

void SocialSdk::Init(const std::function<void()>& onComplete, std::function<void(bool)> onShown) {
    onAppShown = std::move(onShown);
    // onComplete runs before Init returns, and also when the folder could not be made;
    // IsInitialized tells the two apart.
    initialized = QDir().mkpath(Folder());
    onComplete();
}

void SocialSdk::ActivateApp() const { Append("activity", {{"event", "activated"}}); }

AppPlatform::Status AppPlatform::CheckAndFixDependencies() const {
    return QDir().mkpath(Folder()) && QFileInfo(Folder()).isWritable() ? Status::Available : Status::Unavailable;
}

void AppPlatform::EnableAnalyticsCollection() const { Append("activity", {{"event", "collection enabled"}}); }

}  // namespace platform
