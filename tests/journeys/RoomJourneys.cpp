#include "journeys/Journey.h"
#include "support/Bot.h"

namespace {

class Rooms : public Journey {
protected:
    static void ArriveIn(App& app, const QString& room) {
        app.Until({"room"}, [&](const QJsonValue& name) { return name == room; });
        app.WaitGone("Transition");
        app.Until({"me"}, [](const QJsonValue& me) { return me.isObject(); });
    }

    static void ScrollUntilRows(App& app, int rows) {
        app.Until({"wheel", "ListView_Default", "-2"}, [&](const QJsonValue&) {
            return app.Do({"read", "ListView_Default", "count"}).toInt() >= rows;
        });
    }
};

TEST_F(Rooms, TheDirectoryPagesSearchesAndLeadsIntoARoom) {
    support::Bot fan(backend, "Waiting");
    fan.Enter("Lunavelle");
    App& app = SignedIn("Annabel", {"--star", "3"});
    app.Tap("partyroomListBtn");
    EXPECT_THAT(app.Read("contentButton"), testing::StartsWith("ULTIMATE STAR\nVOLTHERRA\nLivewires"));
    app.Shot("directory");
    ScrollUntilRows(app, 20);

    app.Tap("SearchBtn");
    app.Type("SearchInputField", "no such star");
    app.WaitFor("emptyState");
    app.Shot("directory-nothing-found");
    app.Tap("clearButton");
    EXPECT_EQ(app.Read("starNameText"), "VOLTHERRA") << "the list is back at its start";

    // The search's last page must not have ended the paging of this list.
    const int rows = app.Do({"read", "ListView_Default", "count"}).toInt();
    app.Until({"drag", "ListView_Default", "-800", "0"}, [&](const QJsonValue&) {
        return app.Do({"read", "ListView_Default", "count"}).toInt() > rows;
    });

    app.Type("SearchInputField", "MOONPET");
    EXPECT_EQ(app.Read("ListView_Search/countText"), "1");
    app.Shot("directory-search");
    app.Tap("ListView_Search/contentButton");
    EXPECT_EQ(app.Read("desc"), "Join Party Room?");
    app.Tap("okButton");
    ArriveIn(app, "Lunavelle");
    support::Bot::WaitUntil([&] { return fan.Peer("Annabel") != nullptr; });

    app.Tap("partyroomListBtn");
    app.Tap("SearchBtn");
    app.Type("SearchInputField", "lunav");
    app.Tap("ListView_Search/contentButton");
    app.Tap("okButton");
    app.WaitFor("=You are already in this party room.");
}

TEST_F(Rooms, OfTwoRequestsTheFirstWinsAndAMissingRoomLeadsToTheLobby) {
    App& app = SignedIn("Annabel");
    app.Do({"join", "Lunavelle", "Cherriola"});
    app.WaitFor("Transition");
    app.Do({"join", "VOLTHERRA"});
    ArriveIn(app, "Lunavelle");

    for (const QString missing : {"Nobody at all", ""}) {
        app.Do({"join", missing});
        app.WaitFor("Transition");
        ArriveIn(app, "Lobby");
        app.Do({"reach", "partyroomListBtn"});
    }
}

TEST_F(Rooms, ARevokedSignInLeadsToTheAccessPopupAndBack) {
    const support::MemberKey member = backend.AddMember("Annabel");
    App& app = SignedIn("Annabel", member);
    for (const bool inMidMove : {false, true}) {
        app.Do({"join", "Lunavelle"});
        if (inMidMove)
            app.WaitFor("Transition");
        else
            ArriveIn(app, "Lunavelle");
        backend.Admin({"revoke", "Annabel"});
        app.Do({"reach", "UIAccessPopUp/inputField"});
        EXPECT_FALSE(app.Has("MainHUD"));
        EnterKey(app, member.accessKey);
        ArriveInLobby(app);
        ArriveIn(app, "Lobby");
    }
}

TEST_F(Rooms, AReplyThatNeverComesEndsTheMoveWithAnError) {
    App& app = SignedIn("Annabel");
    app.Do({"speed", "3"});
    for (const QString step : {"JoinRoom", "PACKET_PARTY_ROOM_INFO", "PACKET_STREAMING_JOINING_ADMINS"}) {
        backend.Admin({"fault", step, "ignore"});
        app.Do({"join", step == "PACKET_STREAMING_JOINING_ADMINS" ? "Cherriola" : "Lunavelle"});
        app.Tap("UIErrorPopUp/okButton");
        backend.Admin({"fault", step, "off"});
    }
    ArriveIn(app, "Cherriola");
}

class CutConnection : public Rooms, public testing::WithParamInterface<const char*> {};

// The way from one party room to another passes every kind of step.
TEST_P(CutConnection, NeverLeavesTheCoverUp) {
    App& app = SignedIn("Annabel");
    app.Do({"speed", "3"});
    app.Do({"join", "Lunavelle"});
    ArriveIn(app, "Lunavelle");

    const QString step = GetParam();
    if (step != "Covering") backend.Admin({"fault", step, "disconnect"});
    app.Do(step == "PACKET_WORD_BLOCK_LIST" ? QStringList{"join"} : QStringList{"join", "Cherriola"});
    app.WaitFor("Transition");
    if (step == "Covering") backend.Kill();
    app.WaitGone("Transition");
    EXPECT_THAT(app.Read("ErrorDesc"), testing::StartsWith("Connection was lost"));
    app.Tap("okButton");
    EXPECT_TRUE(app.Do({"room"}).isString());
}

INSTANTIATE_TEST_SUITE_P(Rooms, CutConnection,
                         testing::Values("Covering", "PACKET_STREAMING_JOINING_ADMINS", "LeaveRoom", "JoinRoom",
                                         "PACKET_CHAT_PARTY_ENTRANCE", "PACKET_PARTY_ROOM_INFO", "PACKET_SMART_INFO",
                                         "PACKET_WORD_BLOCK_LIST"),
                         [](const auto& step) { return step.param; });

}  // namespace
