/*
 * Takes the app through signing in, losing its connection and coming back, with the backend's
 * admin commands causing each revocation, outage or drop. The app is observed through its driver
 * commands, and where another user's view matters a bot in the same room reports what it sees.
 * Steps wait for a visible effect before the next one is caused, since app and backend run on
 * their own. The last test feeds malformed messages to the app's command handlers.
 */
#include <QJsonObject>

#include "journeys/Journey.h"
#include "support/Bot.h"
#include "support/ProtocolNames.h"

namespace {

using namespace Flag;
using protocol::Object;
using testing::StartsWith;

class Session : public Journey {
protected:
    // For a name that already has an account: the launch must reach the lobby with no sign-in step
    // in between, unlike SignedIn.
    App& Returning(const QString& name) {
        App& app = Launch(name);
        ArriveInLobby(app);
        return app;
    }
};

TEST_F(Session, AnAccountSignsInByItselfFromThenOnUntilItIsRevoked) {
    MakeAccountHolder("Minji");
    App& app = Returning("Minji");
    const QString token = app.Do({"preference", "GoogleIdentityToken"}).toString();
    ASSERT_FALSE(token.isEmpty());
    // The stored token must not turn up in either side's log. The check above that it isn't empty
    // matters, because every string contains the empty one.
    EXPECT_FALSE((app.Log() + backend.Log()).contains(token));
    // Only the group and other read bits are masked out, so the owner's own access doesn't affect
    // the result.
    EXPECT_EQ(QFile::permissions(app.ProfileFolder() + "/preferences.ini") & (QFile::ReadGroup | QFile::ReadOther), 0);

    backend.Admin({"revoke", "Minji"});
    app.Tap("btnGoogleLogin");
    EXPECT_EQ(app.Do({"preference", "GoogleIdentityToken"}), "");
    app.Shot("account-chooser");
    app.Tap("accountRow");
    ArriveInLobby(app);
}

TEST_F(Session, ACancelledOrFailedAccountSignInCanBeTriedAgain) {
    App& app = AtSignIn("Minji");
    app.Do({"catch-links"});
    app.Tap("eulaButton");
    EXPECT_EQ(app.Do({"catch-links"}), "https://quovara.example/eula");
    app.Tap("btnGoogleLogin");
    app.Tap("AccountChooser/cancelButton");

    backend.Admin({"service", "account", "down"});
    app.Tap("btnGoogleLogin");
    app.Tap("newAccountButton");
    app.WaitFor("~Sign-in failed");
    app.Shot("sign-in-account-failed");

    backend.Admin({"service", "account", "up"});
    // The failed attempt must leave exactly one account to choose, and the retry picks it instead
    // of creating another.
    app.Tap("btnGoogleLogin");
    EXPECT_EQ(app.Count("accountRow"), 1);
    app.Tap("accountRow");
    app.Do({"wait-state", "EnterBirthday"});
}

TEST_F(Session, ANoticeScrollsForEveryoneAndAStoppedBackendIsReported) {
    App& minji = SignedIn("Minji");
    App& haruto = SignedIn("Haruto");
    haruto.Do({"show", "push"});
    backend.Admin({"notice", "600", "Fireworks at nine!"});
    for (App* app : {&minji, &haruto}) {
        EXPECT_EQ(app->Read("noticeText"), "Fireworks at nine!");
        const double start = app->Do({"read", "noticeText", "x"}).toDouble();
        // The text has to move left by more than 100 from the first reading. From 900, for
        // example, it passes once x is below 800, so small jitter can't count as scrolling.
        app->Until({"read", "noticeText", "x"}, [start](const QJsonValue& x) { return x.toDouble() < start - 100; });
    }
    const QStringList order = haruto.Do({"list"}).toVariant().toStringList();
    EXPECT_GT(order.indexOf("UIQuovaraNotice"), order.indexOf("UIPushPopup"));
    haruto.Shot("notice-over-popup", 4);
    backend.Admin({"notice", "0"});
    minji.WaitGone("UIQuovaraNotice");

    backend.Stop();
    for (App* app : {&minji, &haruto})
        EXPECT_EQ(app->Read("ErrorDesc"), "Connection was lost: the server is shutting down. Tap OK to connect again.");
    minji.Shot("connection-lost");
    minji.Tap("okButton");
    minji.WaitFor("=Could not connect to the server. Tap OK to try again.");
    EXPECT_FALSE(minji.Has("UIWaitingForReceiveData"));
}

TEST_F(Session, ReconnectionLeadsBackToTheSameSpotOfTheSameRoom) {
    const QString star = MakeAccountHolder("Minji");
    App& app = Returning("Minji");
    support::Bot friendly(backend, "Haruto");

    // The lobby comes first because Returning ends there; only the second round has to join a
    // room.
    for (const auto& [state, room] : {std::pair<QString, QString>{"Lobby", "Lobby"}, {"Partyroom", star}}) {
        if (state != "Lobby") app.Do({"join", room});
        app.Do({"wait-state", state});
        friendly.Enter(room);
        const QJsonObject start = app.Until({"me"}, [](const QJsonValue& me) { return me.isObject(); }).toObject();
        // The offset moves the avatar away from where it arrived, so a return to the ordinary
        // arrival point would fail seenThere.
        const double x = start["x"].toDouble() + 1.5;
        // Looks the peer up afresh on each call, since it is gone between the drop and the return.
        // Within 0.1 counts as the same spot.
        const auto seenThere = [&] {
            const platform::UserPtr minji = friendly.Peer("Minji");
            return minji && std::abs(minji->variables.GetDouble("x") - x) < 0.1;
        };
        app.Do({"stand", QString::number(x), QString::number(start["z"].toDouble()), "0"});
        support::Bot::WaitUntil(seenThere, "the move");

        backend.Admin({"drop", "Minji"});
        app.WaitFor("UIErrorPopUp");
        // Without this wait, seenThere could succeed on the avatar from before the drop and the
        // return would go untested.
        support::Bot::WaitUntil([&] { return !friendly.Peer("Minji"); }, "the departure");
        app.Do({"reconnect"});
        support::Bot::WaitUntil(seenThere, "the return");
        app.Do({"wait-state", state});
        app.Until({"avatars"}, [](const QJsonValue& avatars) { return avatars.toObject().contains("Haruto"); });
        EXPECT_FALSE(app.Has("UIErrorPopUp") || app.Has("UIWaitingForReceiveData"));
    }
}

TEST_F(Session, ReconnectionWithoutAStoredTokenAsksForASignIn) {
    App& app = SignedIn("Minji");
    backend.Admin({"drop", "Minji"});
    app.WaitFor("UIErrorPopUp");
    app.Do({"reconnect"});
    app.WaitFor("UIAccessPopUp");
    app.WaitGone("UIWaitingForReceiveData");
}

// Every key that the protocol knows, each given this value.
QStringList EveryKeyAs(const QString& value) {
    QStringList arguments;
    // Each entry has the form key=value, such as a declared name followed by =int:-7. The size
    // check below keeps an empty or barely read header from turning the pushes into empty ones.
    for (const QString& key : support::DeclaredNames("Keys.h")) arguments << key + '=' + value;
    EXPECT_GT(arguments.size(), 100);
    return arguments;
}

TEST_F(Session, SurvivesEveryCommandWithKeysMissingOrOfTheWrongType) {
    const support::MemberKey member = backend.AddMember("Minji");
    // A pointer rather than a reference, because the loop below replaces the app whenever a
    // command has led it out of the lobby.
    App* app = &SignedIn("Minji", member);
    const QStringList commands = app->Do({"handled"}).toVariant().toStringList();
    ASSERT_GT(commands.size(), 20);

    for (const QString& command : commands) {
        SCOPED_TRACE(command.toStdString());
        // Five pushes per command: all keys as bool, text, int and long, then no keys at all.
        for (const QStringList& keys : {EveryKeyAs("bool:true"), EveryKeyAs("text:?"), EveryKeyAs("int:-7"),
                                        EveryKeyAs("long:-7"), QStringList()})
            backend.Admin(QStringList{"push", "Minji", command} + keys);
        const QString proof = "Alive after " + command;
        // The notice is sent after the pushes and names the command, so seeing it shows that the
        // app still handles messages, and an earlier command's notice can't pass for it.
        backend.Admin({"notice", "60", proof});
        app->WaitFor('=' + proof);

        // Some commands lead out of the lobby whatever they hold. The next one gets a fresh start.
        app->Do({"pass", "0.15"});
        if (app->Do({"state"}) == "Lobby" && !app->Has("UIAccessPopUp")) continue;
        app->Do({"pass", "3"});
        app->Quit();
        app = &SignedIn("Minji", member);
    }
}

}  // namespace
