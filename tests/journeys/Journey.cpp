#include "journeys/Journey.h"

#include <QSettings>

#include "support/Bot.h"

App& Journey::Launch(const QString& profile, const support::AppOptions& options) {
    support::AppOptions completed = options;
    if (completed.settingsFile.isEmpty()) completed.settingsFile = backend.SettingsFile();
    return apps.emplace_back(profile, folder.path(), completed);
}

support::AppOptions Journey::With(const QString& setting, const QString& value) {
    const QString file = folder.filePath("changed.ini");
    QFile::copy(backend.SettingsFile(), file);
    QSettings(file, QSettings::IniFormat).setValue(setting, value);
    return {.settingsFile = file};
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

void Journey::TapToContinue(App& app) { app.Tap("LastLoading/background"); }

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

QString Journey::MakeAccountHolder(const QString& name) {
    using namespace Flag;
    using protocol::Object;
    App& app = AtSignIn(name);
    app.Tap("btnGoogleLogin");
    app.Shot("account-first");
    app.Tap("newAccountButton");
    const QString midx =
        app.Until({"preference", "MIDX"}, [](const QJsonValue& text) { return text != ""; }).toString();
    app.Quit();

    const Object looks = support::Bot(backend, "Template").character;
    support::Bot member(backend, support::MemberKey{.accessKey = backend.Admin({"key", midx}).section(' ', 1)});
    member.Request(Packet::PACKET_MEMBER_BIRTH, Object().PutText(FLAG_BIRTH, "20000101"));
    member.Request(Packet::PACKET_MEMBER_TAG, looks);
    member.Send(Packet::PACKET_CREATE_CHARACTER, Object(looks).PutText(FLAG_USER_NAME, name));
    return member.Await(Packet::PACKET_CHARACTER).GetText(FLAG_STAR_NAME);
}
