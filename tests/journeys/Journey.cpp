#include "journeys/Journey.h"

#include <QCoreApplication>

App& Journey::Launch(const QString& profile, const support::AppOptions& options) {
    support::AppOptions completed = options;
    if (completed.settingsFile.isEmpty()) completed.settingsFile = backend.SettingsFile();
    return apps.emplace_back(profile, folder.path(), completed);
}

App& Journey::SignedIn(const QString& name, const QStringList& memberOptions, const support::AppOptions& options) {
    return SignedIn(name, backend.AddMember(name, memberOptions), options);
}

App& Journey::SignedIn(const QString& profile, const support::MemberKey& member, const support::AppOptions& options) {
    App& app = AtSignIn(profile, options);
    EnterKey(app, member.accessKey);
    ArriveInLobby(app);
    return app;
}

App& Journey::AtSignIn(const QString& profile, const support::AppOptions& options) {
    App& app = Launch(profile, options);
    if (!QFile::exists(app.ProfileFolder() + "/patch/installed.json")) app.Tap("BtnOK");
    TapToContinue(app);
    return app;
}

void Journey::TapToContinue(App& app) {
    app.WaitFor("tapImage");
    app.Tap("LastLoading/background");
}

void Journey::EnterKey(App& app, const QString& accessKey) {
    app.Type("UIAccessPopUp/inputField", accessKey);
    app.Tap("UIAccessPopUp/startButton");
}

void Journey::ArriveInLobby(App& app) {
    app.Do({"wait-state", "Lobby"});
    app.WaitGone("Transition");
    if (app.Has("LastLoading")) TapToContinue(app);
    if (app.Has("UIPushPopup")) app.Tap("UIPushPopup/cancelButton");
    app.WaitGone("UIPushPopup");
    app.Until({"me"}, [](const QJsonValue& me) { return me.isObject(); });
}

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    const QCoreApplication qt(argc, argv);
    return RUN_ALL_TESTS();
}
