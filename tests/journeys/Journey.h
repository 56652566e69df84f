#pragma once

#include <gmock/gmock.h>
#include <QTemporaryDir>
#include <list>

#include "support/App.h"

using support::App;

// A journey: real app processes, one for each user. They end with the test, which fails on a QML warning in any of them.
class Journey : public testing::Test {
protected:
    // Launching a profile again is a restart on the same device.
    App& Launch(const QString& profile, const support::AppOptions& options = {});
    // An app with no scene, for what needs no server.
    App& LaunchEmpty() { return Launch("empty", {.environment = {"QUOVARA_SCENE="}}); }

    void TearDown() override { apps.clear(); }

    QTemporaryDir folder;

private:
    std::list<App> apps;
};
