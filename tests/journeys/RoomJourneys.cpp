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

// Where a move is cut: by killing the backend while the cover comes up, or by the backend ending the connection when a
// request arrives, or right behind its answer.
struct Cut {
    enum Kind { KillBackend, AtRequest, AfterAnswer };
    Kind kind;
    const char* step;   // a command, "JoinRoom" or "LeaveRoom"
    const char* where;  // a party room, or "Lobby"
    const char* from = "Lunavelle";
};

bool IsLobby(std::string_view room) { return room == "Lobby"; }

// The driver's command for a move there.
QStringList JoinOf(const char* room) { return IsLobby(room) ? QStringList{"join"} : QStringList{"join", room}; }

std::string NameOf(const Cut& cut) {
    if (cut.kind == Cut::KillBackend) return "Covering";
    const char* route = IsLobby(cut.from) ? "FromLobby_" : IsLobby(cut.where) ? "Lobby_" : "Partyroom_";
    return route + std::string(cut.step) + (cut.kind == Cut::AfterAnswer ? "_Answered" : "");
}

void PrintTo(const Cut& cut, std::ostream* out) { *out << NameOf(cut); }

class CutConnection : public Rooms, public testing::WithParamInterface<Cut> {};

// Every step of the ways out of a party room and out of the lobby, and into either, with the wait for the scene: the
// join's answer comes, then the connection ends while the scene loads. The chat party has no way in from the lobby.
TEST_P(CutConnection, NeverLeavesTheCoverUp) {
    MakeAccountHolder("Annabel");  // who reconnects without a sign-in
    App& app = Launch("Annabel");
    ArriveInLobby(app);
    app.Do({"speed", "3"});
    const Cut cut = GetParam();
    if (!IsLobby(cut.from)) app.Do(JoinOf(cut.from));
    ArriveIn(app, cut.from);

    if (cut.kind != Cut::KillBackend)
        backend.Admin({"fault", cut.step, cut.kind == Cut::AtRequest ? "disconnect" : "disconnect-after"});
    app.Do(JoinOf(cut.where));
    app.WaitFor("Transition");
    if (cut.kind == Cut::KillBackend) backend.Kill();
    app.WaitGone("Transition");
    EXPECT_THAT(app.Read("ErrorDesc"), testing::StartsWith("Connection was lost"));
    EXPECT_TRUE(app.Do({"room"}).isString());
    EXPECT_FALSE(app.Has("Transition"));
    if (cut.kind != Cut::KillBackend) {
        const std::string struck =
            (cut.kind == Cut::AtRequest ? "dropped at " : "dropped after ") + std::string(cut.step);
        EXPECT_THAT(backend.Log().toStdString(), testing::HasSubstr(struck)) << "the fault never struck";
    }

    // The popup's OK reconnects, and nothing of the broken move is left to stand in the way of the next one. One popup
    // told of the loss, not one for each request that it cut short.
    if (cut.kind == Cut::KillBackend)
        backend.Restart();
    else
        backend.Admin({"fault", cut.step, "off"});
    app.Tap("okButton");
    if (app.Do({"back-in-room"}) != cut.where) app.Do(JoinOf(cut.where));
    EXPECT_FALSE(app.Has("UIErrorPopUp"));
    ArriveIn(app, cut.where);
}

constexpr Cut cuts[] = {
    {Cut::KillBackend, "", "Cherriola"},
    // Out of a party room, on the way to another or to the lobby
    {Cut::AtRequest, "PACKET_STREAMING_JOINING_ADMINS", "Cherriola"},
    {Cut::AtRequest, "LeaveRoom", "Cherriola"},
    // Into a party room
    {Cut::AtRequest, "JoinRoom", "Cherriola"},
    {Cut::AfterAnswer, "JoinRoom", "Cherriola"},  // while the scene loads
    {Cut::AtRequest, "PACKET_CHAT_PARTY_ENTRANCE", "Cherriola"},
    {Cut::AtRequest, "PACKET_PARTY_ROOM_INFO", "Cherriola"},
    {Cut::AtRequest, "PACKET_SMART_INFO", "Cherriola"},
    {Cut::AfterAnswer, "PACKET_SMART_INFO", "Cherriola"},  // the last answer
    // The lobby's way out, which asks nothing before it leaves
    {Cut::AtRequest, "LeaveRoom", "Cherriola", "Lobby"},
    // Into the lobby
    {Cut::AtRequest, "JoinRoom", "Lobby"},
    {Cut::AfterAnswer, "JoinRoom", "Lobby"},  // while the scene loads
    {Cut::AtRequest, "PACKET_USER_ADMIN_INFO", "Lobby"},
    {Cut::AtRequest, "PACKET_LOBBY_PARTY_ROOM_LIST", "Lobby"},
    {Cut::AtRequest, "PACKET_FANDOMSHOP_STATUS", "Lobby"},
    {Cut::AtRequest, "PACKET_CHECK_VITAPOINTS", "Lobby"},
    {Cut::AtRequest, "PACKET_WORD_BLOCK_LIST", "Lobby"},
    {Cut::AtRequest, "PACKET_EVENT_STATUS", "Lobby"},
    {Cut::AfterAnswer, "PACKET_EVENT_STATUS", "Lobby"},  // the last answer
};

INSTANTIATE_TEST_SUITE_P(Rooms, CutConnection, testing::ValuesIn(cuts),
                         [](const auto& info) { return NameOf(info.param); });

}  // namespace
