#include <algorithm>
#include <array>
#include <thread>

#include "journeys/Journey.h"

namespace {

using testing::StartsWith;

// Four fans of one star: two talking in its chat party, two watching a streaming party in its party room. They sign
// in with their accounts, which the app signs in again by itself when it reconnects.
class LostConnection : public Journey {
protected:
    void SetUp() override {
        for (const char* name : {"Annabel", "Bobby", "Ambassa", "Bellamy"}) star = MakeAccountHolder(name);
        backend.Admin({"role", "Annabel", "co-creator"});
        backend.Admin({"role", "Ambassa", "ambassador"});
        for (const char* name : {"Annabel", "Bobby", "Ambassa", "Bellamy"}) {
            App& app = Launch(name);
            ArriveInLobby(app);
            app.Do({"join", star});
            ArriveIn(app, star);
            apps.push_back(&app);
        }
        App &amber = *apps[0], &bobby = *apps[1], &host = *apps[2], &guest = *apps[3];

        OpenChatParty(amber, "Night owls");
        WalkIn(bobby);
        amber.WaitFor("=Bobby Joined chat!");

        backend.Admin({"streaming-add", star, "qvStarlit01"});
        host.Do({"walk", "InsideStreamingZonePoint"});
        host.Do({"tapthing", "StreamingScreen"});
        host.Tap("StreamingPartyBtn");
        host.Until({"count", "StreamingContent"}, [](const QJsonValue& rows) { return rows.toInt() == 1; });
        host.Tap("StartBtn");
        host.Tap("okButton");
        host.Until({"read", "TitleText"},
                   [](const QJsonValue& title) { return title == "The Streaming Party has begun!"; });
        host.Tap("okButton");
        EXPECT_EQ(guest.Read("TitleText"), "Join the party!");
        guest.Tap("okButton");
        for (App* app : {&host, &guest}) UntilPlaying(*app);
    }

    static void UntilPlaying(App& app) {
        app.Until({"videos"}, [](const QJsonValue& all) {
            return !all["BigScreen"]["paused"].toBool() && all["BigScreen"]["second"].toDouble() > 0;
        });
    }

    // Every window tells of the loss, over whatever it showed.
    void ExpectToldOfTheLoss() {
        for (App* app : apps) {
            app->WaitFor("UIErrorPopUp");
            EXPECT_EQ(app->Read("ErrorDesc"), "Connection was lost. Tap OK to connect again.");
        }
        apps[0]->Shot("connection-lost");
    }

    // OK reconnects each window into the star's party room, where the chat party's talkers now stand too: everyone
    // sees everyone, and a line that one says reaches another.
    void ExpectEveryoneBackByOk() {
        for (App* app : apps) app->Tap("UIErrorPopUp/okButton");
        for (App* app : apps) {
            app->Do({"wait-state", "Partyroom"});
            EXPECT_EQ(app->Do({"room"}), star);
            app->Until({"avatars"}, [&](const QJsonValue& avatars) {
                return std::ranges::all_of(
                    names, [&](const char* name) { return name == Name(*app) || avatars.toObject().contains(name); });
            });
            EXPECT_FALSE(app->Has("UIErrorPopUp") || app->Has("UIWaitingForReceiveData"));
            EXPECT_TRUE(app->Has("MainHUD"));
        }
        apps[1]->Shot("reconnected");

        App &amber = *apps[0], &bobby = *apps[1], &host = *apps[2], &guest = *apps[3];
        for (App* app : apps) app->Tap("chatBtn");
        amber.Type("ChatInputField", "back again");
        amber.Tap("sendButton");
        amber.WaitFor("~You: back again");
        bobby.WaitFor("~Annabel: back again");
        guest.Type("ChatInputField", "the screen is dark");
        guest.Tap("sendButton");
        host.WaitFor("~Bellamy: the screen is dark");
        // The party ended with the backend, and the big screen says so rather than holding a frame of it.
        EXPECT_THAT(backend.Admin({"streaming", star}).toStdString(), StartsWith("no party"));
        EXPECT_EQ(guest.Do({"videos"})["BigScreen"]["id"], "");
    }

    std::string Name(App& app) const { return names[std::ranges::find(apps, &app) - apps.begin()]; }

    static constexpr std::array names = {"Annabel", "Bobby", "Ambassa", "Bellamy"};
    QString star;
    std::vector<App*> apps;
};

TEST_F(LostConnection, ABackendStartedAgainTakesEveryWindowBackByOk) {
    backend.Kill();
    ExpectToldOfTheLoss();
    backend.Restart();
    ExpectEveryoneBackByOk();
}

TEST_F(LostConnection, WhileTheBackendIsDownOkTellsOfTheFailureAndCanBeTriedAgain) {
    backend.Kill();
    ExpectToldOfTheLoss();
    const QString failed = "Could not connect to the server. Tap OK to try again.";
    for (App* app : apps) app->TapOkUntilAnotherErrorReads(failed);
    apps[2]->Shot("reconnection-failed");
    apps[0]->TapOkUntilAnotherErrorReads(failed);  // a second attempt
    std::this_thread::sleep_for(std::chrono::seconds(30));

    backend.Restart();
    ExpectEveryoneBackByOk();
}

// Only the connection is cut, and the backend keeps the chat party: the talker comes back into it, to the other one
// there. Once the party has closed with its last administrator, the star's party room is where OK leads.
TEST_F(LostConnection, ACutConnectionComesBackIntoTheChatPartyWhileItIsOpen) {
    App &amber = *apps[0], &bobby = *apps[1];
    backend.Admin({"drop", "Bobby"});
    bobby.WaitFor("UIErrorPopUp");
    EXPECT_EQ(bobby.Read("ErrorDesc"), "Connection was lost: dropped by the administrator. Tap OK to connect again.");
    amber.WaitFor("=Bobby Left the Chat Party.");
    bobby.Tap("UIErrorPopUp/okButton");
    ArriveInChatParty(bobby);
    EXPECT_EQ(bobby.Read("titleText"), " Night owls");
    amber.Until({"count", "=Bobby Joined chat!"}, [](const QJsonValue& rows) { return rows.toInt() == 2; });
    bobby.Type("ChatInputField", "still here");
    bobby.Tap("sendButton");
    amber.WaitFor("=still here");
    bobby.Shot("reconnected-chat-party");

    backend.Admin({"drop", "Annabel"});
    ArriveIn(bobby, star);  // the party closed as its last administrator left
    amber.WaitFor("UIErrorPopUp");
    amber.Tap("UIErrorPopUp/okButton");
    amber.Do({"wait-state", "Partyroom"});
    EXPECT_EQ(amber.Do({"room"}), star);
    EXPECT_FALSE(amber.Has("UIErrorPopUp") || amber.Has("UIWaitingForReceiveData"));
}

}  // namespace
