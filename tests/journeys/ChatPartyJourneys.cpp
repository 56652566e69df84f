#include "journeys/Journey.h"

namespace {

class ChatParties : public Journey {
protected:
    static constexpr char star[] = "VOLTHERRA";

    static void ArriveIn(App& app, const QString& room) {
        app.Until({"room"}, [&](const QJsonValue& name) { return name == room; });
        app.WaitGone("Transition");
    }
    static void ArriveInParty(App& app) {
        app.Do({"wait-state", "Chatting"});
        app.WaitFor("UIChatPartyPopup");
    }

    // A member of the star's fandom with that role, signed in and standing in the star's party room.
    App& InPartyRoom(const QString& name, const QString& role = {}) {
        const support::MemberKey member = backend.AddMember(name, {"--star", "3"});
        if (!role.isEmpty()) backend.Admin({"role", name, role});
        App& app = SignedIn(name, member);
        app.Do({"join", star});
        ArriveIn(app, star);
        return app;
    }

    static void Open(App& app, const QString& title) {
        app.Tap("partyListBtn");
        app.Type("titleIF", title);
        app.Tap("nextButton");
        app.Tap("UICreateRoomConfirmPopup/okButton");
    }

    static void Say(App& app, const QString& text) {
        app.Type("ChatInputField", text);
        app.Tap("sendButton");
    }

    // Walks in at the lit sign and joins on the card.
    static void WalkIn(App& app) {
        app.Until({"tapthing", "ChatPartyEntrance"}, [&](const QJsonValue&) { return app.Has("joinButton"); });
        app.Shot("chat-party-card");
        app.Tap("joinButton");
        ArriveInParty(app);
    }
};

TEST_F(ChatParties, TheAmbassadorOpensAPartyAFanWalksInTheyTalkAndTheFanLeaves) {
    App& amber = InPartyRoom("Annabel", "ambassador");
    App& bobby = InPartyRoom("Bobby");
    bobby.Do({"tapthing", "ChatPartyEntrance"});
    EXPECT_FALSE(bobby.Has("UIChatRoomInfoPopup")) << "a closed door opens nothing";
    bobby.Shot("chat-party-sign-closed");

    Open(amber, "Night owls");
    ArriveInParty(amber);
    EXPECT_EQ(amber.Read("titleText"), " Night owls");
    EXPECT_FALSE(amber.Has("MainHUD")) << "the chat party has no HUD";

    bobby.Shot("chat-party-sign-on-air");
    WalkIn(bobby);
    amber.WaitFor("=Bobby Joined chat!");

    Say(bobby, "<b>hi</b>");
    amber.WaitFor("=<b>hi</b>");
    bobby.WaitFor("=<b>hi</b>");
    Say(amber, "welcome!");
    bobby.WaitFor("=welcome!");
    EXPECT_TRUE(bobby.Has("hostMark")) << "the ambassador's line carries the host's mark";
    amber.Shot("chat-party-text");

    bobby.Tap("exitButton");
    bobby.Tap("UIChatCheckExitPopup/okButton");
    ArriveIn(bobby, star);
    amber.WaitFor("=Bobby Left the Chat Party.");
}

TEST_F(ChatParties, ASecondPartyOfTheStarIsRefusedAndTheFormStays) {
    App& amber = InPartyRoom("Annabel", "ambassador");
    App& cora = InPartyRoom("Coraline", "co-creator");
    Open(amber, "Night owls");
    ArriveInParty(amber);

    Open(cora, "Another one");
    cora.WaitFor("P_UINoticePopup");
    cora.Tap("P_UINoticePopup/okButton");
    EXPECT_EQ(cora.Read("titleIF"), "Another one");
    cora.Do({"reach", "nextButton"});
    cora.Shot("chat-party-create");
}

}  // namespace
