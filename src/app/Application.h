#pragma once

#include <functional>
#include <memory>

#include "engine/Engine.h"
#include "platform/Profile.h"
#include "platform/Settings.h"

namespace platform {
struct Services;
}

struct LaunchOptions {
    QString profileFolder;
    QString settingsFile;  // overrides content/settings.ini; may be empty
    QString link;          // the deep link that opened the app; may be empty
};

// Held for the app's life, so that a second launch on the same profile is refused rather than sharing its files.
// The system lets go of it when the process ends in any way.
class ProfileLock {
public:
    explicit ProfileLock(const QString& folder);  // throws when another process holds it
    ~ProfileLock();
    Q_DISABLE_COPY_MOVE(ProfileLock)

private:
    int file;
};

// One run of the app: its profile, its settings and the engine.
class Application : public engine::Service<Application> {
public:
    // Reads the command line, makes the application, hands it to `start` and runs until it quits.
    static int Main(int argc, char** argv, const std::function<void(Application&)>& start);

    explicit Application(LaunchOptions launch);
    ~Application();

    // Shows the window with its first scene, if one is named, and starts the loop.
    void Start(const QString& scene);

    const LaunchOptions options;

private:
    platform::Profile profile;
    ProfileLock lock;
    platform::Settings settings;
    std::unique_ptr<platform::Services> services;
    engine::Engine engine;
};
