#pragma once

#include <gmock/gmock.h>
#include <QTemporaryDir>
#include <list>

#include "support/App.h"
#include "support/Backend.h"

using support::App;

// A journey: real app processes, one for each user, and their backend. They end with the test, which fails on a QML
// warning in any of them.
class Journey : public testing::Test {
protected:
    // Launching a profile again is a restart on the same device.
    App& Launch(const QString& profile, const support::AppOptions& options = {});
    // An app with no scene, for what needs no server.
    App& LaunchEmpty() { return Launch("empty", {.environment = {"QUOVARA_SCENE="}}); }

    // The backend's settings for the app, with that one changed.
    support::AppOptions With(const QString& setting, const QString& value);

    // A new member who is past sign-up, standing in the lobby with nothing in the way. The name has 5 to 15 characters;
    // the options are those of Backend::AddMember.
    App& SignedIn(const QString& name, const QStringList& memberOptions = {}, const support::AppOptions& options = {});
    // The same for a member who exists, on that profile.
    App& SignedIn(const QString& profile, const support::MemberKey& member, const support::AppOptions& options = {});

    // Makes an account on that profile and takes its member through sign-up behind the app's back. Answers their star.
    QString MakeAccountHolder(const QString& name);

    // The steps of SignedIn, for journeys that turn off the road.
    App& AtSignIn(const QString& profile, const support::AppOptions& options = {});  // through the loader
    static void TapToContinue(App& app);
    static void EnterKey(App& app, const QString& accessKey);
    static void ArriveInLobby(App& app);

    void TearDown() override { apps.clear(); }

    QTemporaryDir folder;
    support::Backend backend;

private:
    std::list<App> apps;
};
