#pragma once

#include <QJsonObject>
#include <QMap>

#include "engine/Service.h"

// The services that are told what the user does. Each appends lines of JSON to a file of its own in the profile;
// nothing leaves the device.
namespace platform {

using Properties = QMap<QString, QString>;

class ProductAnalytics : public engine::Service<ProductAnalytics> {
public:
    void Init(const QString& projectToken) { token = projectToken; }
    void Alias(const QString& id) const;
    void Identify(const QString& id);
    void Track(const QString& event, const Properties& properties) const;
    void AppendToProfile(const Properties& properties) const;

private:
    void Record(QJsonObject record) const;

    QString token;
    QString user;
};

class Attribution : public engine::Service<Attribution> {
public:
    enum class Environment { Sandbox, Production };

    void Start(const QString& appToken, Environment environment);
    void Track(const QString& eventToken, const Properties& partnerParameters) const;

private:
    QJsonObject app;
};

// Counts the app's activations.
class SocialSdk : public engine::Service<SocialSdk> {
public:
    bool IsInitialized() const { return initialized; }
    // `onShown` is told when the SDK's own screens hide and show the app; this one has none.
    void Init(const std::function<void()>& onComplete, std::function<void(bool shown)> onShown);
    void ActivateApp() const;

    std::function<void(bool shown)> onAppShown;

private:
    bool initialized = false;
};

// The device's app services, which need nothing but a profile that can be written to.
class AppPlatform : public engine::Service<AppPlatform> {
public:
    enum class Status { Available = 0, Unavailable = 1 };

    Status CheckAndFixDependencies() const;
    void EnableAnalyticsCollection() const;
};

}  // namespace platform
