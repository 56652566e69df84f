/*
 * Exercises the app's connection to the game server: the numbering of requests, pings, the
 * dispatch of replies, chains of requests with their time limit, and what certain replies do to
 * the game's state. Tests that care about order collect short texts in notes and compare the whole
 * sequence at the end. Replies given to Arrive are dispatched before it returns, while those sent
 * with Write pass through the socket and need time to come in.
 */
#include "net/ServerInstance.h"

#include <QTcpServer>
#include <QTcpSocket>

#include "app/Core.h"
#include "app/GameInstance.h"
#include "app/analytics/StartUpComponents.h"
#include "app/log/LogManager.h"
#include "app/signin/AuthInstance.h"
#include "net/ExtensionRequestManager.h"
#include "net/PacketProcessor.h"
#include "net/ResponseListener.h"
#include "platform/PushClient.h"
#include "protocol/Message.h"
#include "social/QuoviteManager.h"
#include "ui/UIInstance.h"
#include "unit/AppTest.h"
#include "unit/net/ConnectedApp.h"

namespace {

using namespace protocol;
using namespace Flag;
using testing::ElementsAre;
using testing::IsEmpty;

class Connection : public ConnectedApp {
protected:
    // The closure keeps its own copy of the text but points to the fixture, so it may run long
    // after this call, though not after the test.
    std::function<void()> Note(const std::string& what) {
        return [this, what] { notes.push_back(what); };
    }
    void Handle(const QString& cmd) {
        ResponseListener::Instance()->container.Add(
            cmd, [this, cmd](const Object&) { notes.push_back("handled " + cmd.toStdString()); });
    }

    std::vector<std::string> notes;
};

void Fail() { throw engine::Error("on purpose"); }

TEST_F(Connection, NumbersEveryRequestButTheWaitingOne) {
    // The login has used number 0 already, so the numbers below are compared with the first one
    // seen, not with a fixed value.
    EXPECT_EQ(greeting.at(0).Get(QVPID), Value(qint64{0}));
    Server().ExtensionSend("A");
    // An empty command is not sent, which is why four messages arrive and not five.
    Server().ExtensionSend(QString());
    // A waiting request carries no number and uses none up: A has first, and C, sent after B, has
    // first + 1.
    Server().ExtensionSendWaitingForResponse("B", {}, &receiver, {});
    Server().ExtensionSend("C", {}, true);
    Server().ExtensionSend(Object().PutText(FLAG_COMMAND, "D"), true);

    const QList<Object> sent = Requests();
    ASSERT_EQ(sent.size(), 4);
    const qint64 first = sent[0].GetLong(QVPID);
    EXPECT_EQ(sent[1], Object().PutText(FLAG_COMMAND, "B"));
    EXPECT_EQ(sent[2], Object().PutText(FLAG_COMMAND, "C").PutLong(QVPID, first + 1));
    EXPECT_EQ(sent[3], Object().PutText(FLAG_COMMAND, "D").PutLong(QVPID, first + 2));
    // C is listed until its reply arrives; D, sent as a ready object, is not in the list.
    EXPECT_THAT(Server().roomTransitionPacketNameList, ElementsAre("C"));
    Arrive("C");
    EXPECT_THAT(Server().roomTransitionPacketNameList, IsEmpty());
}

TEST_F(Connection, PingsEveryFifteenSeconds) {
    // Pings fall due at 15 and 30 seconds; the third would come at 45.
    Pass(40);
    EXPECT_EQ(Requests(Packet::PACKET_PING).size(), 2);
}

TEST_F(Connection, HoldsEventsWhileASceneLoads) {
    Handle("A");
    Handle("B");
    GameInstance::Instance()->IsSceneLoading = true;
    for (const char* cmd : {"A", "B"}) Write(MakeMessage(Op::ExtensionResponse).PutText(Field::command, cmd));
    // Two round trips give the app time to take in both replies, so that empty notes mean they are
    // held and not merely late.
    Requests();
    Requests();
    EXPECT_THAT(notes, IsEmpty());
    GameInstance::Instance()->IsSceneLoading = false;
    ASSERT_TRUE(RunUntil([this] { return !notes.empty(); }));
    EXPECT_THAT(notes, ElementsAre("handled A", "handled B"));
}

TEST_F(Connection, AProcessorTakesItsCommandFromTheTableWhileItLives) {
    Handle("A");
    ResponseListener::Instance()->SetOneTimeCallBack("A", &receiver, Note("replaced"));
    // A second one-time callback for the same command replaces the first, so "replaced" must not
    // turn up in the notes.
    ResponseListener::Instance()->SetOneTimeCallBack("A", &receiver, Note("once"));
    {
        // While it lives, the processor keeps the reply from both the handler and the one-time
        // callback, and the callback is not used up. After the block the next reply runs the
        // handler and then the callback, and the one after that the handler alone.
        PacketProcessor processor("A", [this](const Object&) { notes.push_back("processor"); });
        processor.Register();
        Arrive("A");
    }
    Arrive("A");
    Arrive("A");
    EXPECT_THAT(notes, ElementsAre("processor", "handled A", "once", "handled A"));
}

TEST_F(Connection, AnErrorInOneStepOfTheDispatchStopsNoOther) {
    PacketProcessor processor("A", [](const Object&) { Fail(); });
    processor.Register();
    // The first step of a chain runs inside Start, so its error must not leave Start either.
    ExtensionRequestManager::Start({{{Fail, "A"}}}, Fail);
    Server().ExtensionSendWaitingForResponse("A", {}, &receiver, [this] {
        notes.push_back("callback");
        Fail();
    });
    EXPECT_NO_THROW(Arrive("A"));
    // The callback counts as used although it threw: the second reply adds no note.
    Arrive("A");
    EXPECT_THAT(notes, ElementsAre("callback"));
    EXPECT_FALSE(IsOpen(ePopupType::UIWaitingForReceiveData));
    EXPECT_FALSE(Server().checkExtensionResponse);
}

TEST_F(Connection, TheWaitingIndicatorEndsWithTheConnectionButNotWithAnError) {
    Server().ExtensionSendWaitingForResponse("A", {}, &receiver, Note("callback"));
    // The error names no command, so it does not count as the awaited reply and the indicator
    // stays.
    Arrive(Packet::PACKET_ERROR, Object().PutText(FLAG_ERROR_CODE, "E799"));
    EXPECT_TRUE(IsOpen(ePopupType::UIWaitingForReceiveData));
    Drop();
    EXPECT_FALSE(IsOpen(ePopupType::UIWaitingForReceiveData));
    EXPECT_TRUE(IsOpen(ePopupType::Error));

    // Without a connection a waiting request opens no indicator, since no reply could close it.
    Server().ExtensionSendWaitingForResponse("A", {}, &receiver, Note("callback"));
    EXPECT_FALSE(IsOpen(ePopupType::UIWaitingForReceiveData));
    EXPECT_THAT(notes, IsEmpty());
}

TEST_F(Connection, ADisconnectThatTheAppAskedForIsSilent) {
    // Shows that the event stays quiet as well, not just the popup.
    Server().ConnectErrorHandler.Subscribe(&receiver, [this](const EventArgs&) { notes.push_back("raised"); });
    Server().sfxInstance->Disconnect();
    ASSERT_TRUE(RunUntil([] { return !Server().sfxInstance; }));
    EXPECT_FALSE(IsOpen(ePopupType::Error));
    EXPECT_THAT(notes, IsEmpty());
}

TEST_F(Connection, AChainMovesOnBeforeTheHandlerOfEachReply) {
    Handle("A");
    Handle("B");
    // A chain without steps is done at once.
    ExtensionRequestManager::Start({}, Note("empty"));
    // The next Start replaces this chain, so neither of its endings may run, even when the reply
    // to X arrives.
    ExtensionRequestManager::Start({{{Note("sent X"), "X"}}}, Note("stranded"), Note("stranded"));
    ExtensionRequestManager::Start({{{Note("sent A"), "A"}, {Note("sent B"), "B"}}}, Note("done"), Note("failed"));
    // The pong and the error neither advance nor end the chain. The reply to A sends B before A's
    // handler runs, and the reply to B ends the chain before B's handler.
    for (const char* cmd : {"X", "PACKET_PONG", "PACKET_ERROR", "A", "B"}) Arrive(cmd);
    // Longer than the fifteen-second limit, so a timer left running would add "failed" or
    // "stranded".
    Pass(20);
    EXPECT_THAT(notes, ElementsAre("empty", "sent X", "sent A", "sent B", "handled A", "done", "handled B"));
}

TEST_F(Connection, AChainGivesUpAfterFifteenSecondsWithoutAReplyOrAtOnceWithoutAConnection) {
    ExtensionRequestManager::Start({{{{}, "A"}, {{}, "B"}}}, Note("done"), Note("overdue"));
    Pass(14);
    Arrive("A");
    // The limit starts anew with each reply: 28 seconds have passed in total but 14 since A, and
    // 1.1 more makes 15.1.
    Pass(14);
    EXPECT_THAT(notes, IsEmpty());
    Pass(1.1);
    EXPECT_TRUE(IsOpen(ePopupType::Error));
    // A reply that comes after the chain gave up must not add "done".
    Arrive("B");

    ExtensionRequestManager::Start({{{{}, "A"}}}, Note("done"), Note("lost"));
    Drop();
    Frames();
    EXPECT_THAT(notes, ElementsAre("overdue", "lost"));
}

TEST_F(Connection, LogsLocationsInOrderAndNothingWhilePaused) {
    const auto logged = [this] {
        QStringList lines;
        for (const Object& record : Requests(Packet::PACKET_ACTIVE_USER_LOG))
            lines << Format("{0} {1} {2}", record.GetInt(FLAG_STEP), record.GetText(FLAG_PARTYROOM_NAME),
                            record.GetInt(FLAG_PARTY_TYPE));
        return lines;
    };
    Core::System().LogManager->SendEnterLocation(LobbyPartyRoomType::Lobby, "Lobby", PartyType::None);
    // Entering logs step 8, and a stay of a minute logs step 10.
    Pass(61);
    EXPECT_THAT(logged(), ElementsAre("8 Lobby -1", "10 Lobby -1"));

    GameInstance::Instance()->bPaused = true;
    GameInstance::Instance()->partyRoomStarName = "Luna";
    DoLogLocation(true);
    Pass(61);
    EXPECT_THAT(logged(), IsEmpty());
    GameInstance::Instance()->bPaused = false;
    // What happened during the pause was held back and comes out in order. Step 11 still names the
    // old room, then 8 and 10 name the new one.
    EXPECT_THAT(logged(), ElementsAre("11 Lobby -1", "8 Luna 1", "10 Luna 1"));
}

TEST_F(Connection, RegistersAPushIdOnlyWhenItIsNewToTheServer) {
    // Has to exist before the id is handled, because it shows that the id never reaches the
    // console.
    const ConsoleCapture console;
    AuthInstance::InitNotifications();
    const QList<Object> sent = Requests(Packet::PACKET_CS_EXTERNALID);
    ASSERT_EQ(sent.size(), 1);
    const QString id = sent[0].GetText(FLAG_USER_PUSHID);
    EXPECT_THAT(console.Text(), testing::Not(testing::HasSubstr(id.toStdString())));

    // The server is now taken to know this id, so starting the push client again sends nothing.
    AuthInstance::Instance()->PushID = id;
    platform::PushClient::Get().Initialize();
    EXPECT_THAT(Requests(Packet::PACKET_CS_EXTERNALID), IsEmpty());
    AuthInstance::InitPush();
    EXPECT_FALSE(IsOpen(ePopupType::PushPermission));
}

TEST_F(Connection, OnlyARefusedSignInWipesThePreferencesAndItSparesTheLink) {
    engine::Preferences& preferences = engine::Preferences::Get();
    for (const auto& [code, wipes] : {std::pair{"E101", true}, {"E110", true}, {"E115", false}}) {
        // Filled again for each code, because the case before may have wiped them. MIDX stands for
        // the preferences that are not link keys.
        for (const QString& key : LinkKey::All + QStringList{"MIDX"}) preferences.Set(key, "7");
        Arrive(Packet::PACKET_ERROR, Object().PutText(FLAG_ERROR_CODE, code));
        EXPECT_EQ(preferences.Has("MIDX"), !wipes) << code;
        for (const QString& key : LinkKey::All) EXPECT_TRUE(preferences.Has(key)) << code;
    }
}

TEST_F(Connection, AChangeOfLooksWorksWithoutAnAvatar) {
    GameInstance::Instance()->characterType = eCharacterType::ChangeCharacter;
    Arrive(Packet::PACKET_CHARACTER,
           Object().PutInt(FLAG_COUNT, 1).PutText(FLAG_USER_GENDER, "male").PutInt(FLAG_USER_HAIR, 4));
    EXPECT_EQ(GameInstance::Instance()->myCharacterInfo.gender, "Male");
    EXPECT_EQ(GameInstance::Instance()->myCharacterInfo.hairID, 4);
    EXPECT_TRUE(QuoviteManager::Instance()->GetQuovite(0));
}

TEST_F(Connection, AReplyWithoutARoleGrantsNone) {
    Arrive(Packet::PACKET_USER_ADMIN_INFO, Object().PutInt(FLAG_USER_ADMIN_TYPE, 0));
    EXPECT_EQ(GameInstance::Instance()->UserType, UserType::Ambassador);
    // The reply has no role field. A missing number read as 0 would make the user an Ambassador,
    // so absence has to lead to Normal, and the role from before must not stay.
    Arrive(Packet::PACKET_USER_ADMIN_INFO, Object().PutText(FLAG_ERROR_CODE, "E799"));
    EXPECT_EQ(GameInstance::Instance()->UserType, UserType::Normal);
}

}  // namespace
