/*
 * Checks the game singleton's text helpers and lifetime, and the rules by which a state machine
 * accepts a move. The state tests replace the machine's two queries with flags and watch which
 * State it points to, stepping frames where a move is expected to wait.
 */
#include "app/GameInstance.h"

#include "app/state/StateMachine.h"
#include "chatroom/BlockWordListInfo.h"
#include "unit/AppTest.h"

namespace {

using GameInstanceTest = AppTest;

TEST_F(GameInstanceTest, MasksBlockedWordsInListOrder) {
    GameInstance& game = *GameInstance::Instance();
    game.blockWordInfos->blockWordInfos = {{"darn"}, {""}, {"*it"}, {"💢"}};
    // Each word works on the result of the one before: "darnit" becomes "****it", which "*it" then
    // turns into "******". Matching respects case, so "Darn" stays, and the emoji gives two stars
    // because it takes two UTF-16 units.
    EXPECT_EQ(game.CheckBadWord("darnit, Darn 💢"), "******, Darn **");
}

TEST(GetChatMsgURL, FindsTheLinkAlone) {
    // The query is cut off, the link's own letter case is kept, and a closing exclamation mark is
    // not part of the link.
    const std::pair<const char*, const char*> cases[]{
        {"see https://a.example/x?q=1 now", "https://a.example/x"},
        {"HTTP://A.example/~b", "HTTP://A.example/~b"},
        {"http://a.example or https://b.example", "https://b.example"},
        {"go www.fans.example!", "www.fans.example"},
        {"no link", ""},
    };
    for (const auto& [text, link] : cases) EXPECT_EQ(GameInstance::GetChatMsgURL(text), link);
}

// The inserted "{1}" is not expanded again, and a placeholder without an argument stays as it is.
TEST(Format, FillsPlaceholdersInOnePass) { EXPECT_EQ(Format("{0} and {1}, {2}", "{1}", 7), "{1} and 7, {2}"); }

TEST_F(GameInstanceTest, ASingletonIsMadeOnceAndNotAgainAfterItsEnd) {
    GameInstance* game = GameInstance::Instance();
    EXPECT_EQ(game, GameInstance::Instance());
    EXPECT_EQ(game->objectName(), "GameInstance (Singleton)");
    engine::Loop::Get().Shutdown();
    EXPECT_EQ(GameInstance::Instance(), nullptr);
}

struct Machine : StateMachine {
    bool IsLeavingRoom() const override { return leaving; }
    bool IsReconnecting() const override { return reconnecting; }
    bool leaving = false;
    bool reconnecting = false;
};

TEST_F(GameInstanceTest, AMoveCanBeRefusedOrHeldBack) {
    const ConsoleCapture console;
    // OnEnd decides whether the state may be left: here only a move to login is let through.
    const State intro{.Name = "IntroState", .Id = eQuovaraStates::Intro, .OnEnd = [](const State& next) {
                          return next.Id == eQuovaraStates::Login;
                      }};
    const State login{"LoginState", eQuovaraStates::Login};
    const State lobby{"LobbyState", eQuovaraStates::Lobby};
    const State reconnection{"ReconnectionState", eQuovaraStates::Reconnection};
    // The machine points to the State objects themselves, so they are declared first and outlive
    // it.
    Machine machine;
    machine.UpdateState(intro);

    machine.UpdateState(lobby);
    EXPECT_EQ(machine.CurrenState, &intro);
    EXPECT_THAT(console.Text(), testing::HasSubstr("from CurrentState:[1][IntroState] to NewState:[11][LobbyState]"));

    machine.leaving = true;
    machine.UpdateState(login);
    // The move to login is held for as long as the flag is up. Once it drops, one frame completes
    // the move without a second UpdateState.
    Frames(5);
    EXPECT_EQ(machine.CurrenState, &intro);
    machine.leaving = false;
    Frames();
    EXPECT_EQ(machine.CurrenState, &login);

    machine.leaving = true;
    machine.UpdateState(reconnection);
    EXPECT_EQ(machine.CurrenState, &reconnection) << "it does not wait for the room to be left";
    machine.reconnecting = true;
    machine.UpdateState(lobby);
    EXPECT_EQ(machine.CurrenState, &reconnection);
}

}  // namespace
