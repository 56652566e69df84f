/*
 * Connects a GameClient to a listener on the local host and plays the server by writing encoded
 * frames into the accepted socket. The client reads from the socket while the test waits, but
 * handlers run only inside ProcessEvents, so arrival and delivery can be checked apart. Handlers
 * write what they see into notes, and the tests compare that list with the exact order expected.
 * Arrive closes the server's end, so a test that uses it gets one batch of messages per
 * connection.
 */
#include "platform/gameclient/GameClient.h"
#include "protocol/Message.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <gmock/gmock.h>

using namespace platform;
using namespace protocol;
using testing::ElementsAre;

namespace {

Object Response(const QString& command) { return MakeMessage(Op::ExtensionResponse).PutText(Field::command, command); }

Object Walked(qint32 user, Object variables) {
    return MakeMessage(Op::UserVariables).PutInt(Field::id, user).PutObject(Field::variables, std::move(variables));
}

/// A client, and the server's end of its socket.
class GameClientTest : public testing::Test {
protected:
    // The handlers are in place before Connect, so no event can be missed. The two ends of the
    // connection come up separately, hence the wait for both before the server's socket is taken.
    void SetUp() override {
        ASSERT_TRUE(listener.listen(QHostAddress::LocalHost));
        client->onExtensionResponse.Subscribe(this, [this](const auto& event) { Note(event.cmd); });
        client->onConnectionLost.Subscribe(this, [this](const auto& event) { Note("lost: " + event.reason); });
        client->Connect("127.0.0.1", listener.serverPort());
        ASSERT_TRUE(QTest::qWaitFor([this] { return client->IsConnected() && listener.hasPendingConnections(); }));
        peer = listener.nextPendingConnection();
    }

    /// Sends the messages and hangs up, which shows when the client has read them all.
    void Arrive(const QList<Object>& messages, const QByteArray& rest = {}) {
        for (const Object& message : messages) peer->write(EncodeFrame(message));
        // Raw bytes after the last whole frame, for streams that no encoder would write.
        peer->write(rest);
        peer->disconnectFromHost();
        ASSERT_TRUE(QTest::qWaitFor([this] { return !client->IsConnected(); }));
    }

    // Kept as std::string, which gmock prints readably when a comparison fails.
    void Note(const QString& text) { notes.push_back(text.toStdString()); }

    QTcpServer listener;
    QTcpSocket* peer = nullptr;
    // Held by pointer so that a handler can destroy the client in the middle of a delivery.
    std::unique_ptr<GameClient> client = std::make_unique<GameClient>();
    std::vector<std::string> notes;
};

TEST_F(GameClientTest, HoldsEventsUntilAskedAndKeepsTheirOrder) {
    // The reason in the goodbye becomes the reason of the lost connection, and the response behind
    // it is dropped although it was sent.
    Arrive({Response("a"), Response("b"), MakeMessage(Op::Goodbye).PutText(Field::reason, "bye"), Response("late")});
    EXPECT_THAT(notes, ElementsAre());
    // The predicate tells when to pause. It turns true once "a" is noted, so "b" and the loss stay
    // queued for the next call.
    client->ProcessEvents([this] { return !notes.empty(); });
    EXPECT_THAT(notes, ElementsAre("a"));
    client->ProcessEvents();
    EXPECT_THAT(notes, ElementsAre("a", "b", "lost: bye"));
}

// A scene that loads for long holds the events meanwhile. A user's changes are folded into one while only other users'
// changes come between them, so that each user ends as they would have, and in the same order with everything else.
TEST_F(GameClientTest, FoldsTheChangesOfAUserThatCameWhileHeld) {
    client->onUserVariablesUpdate.Subscribe(this, [this](const UserVariablesEvent& event) {
        // Sorted because the order of the names is no part of what is checked.
        QStringList changed = event.changedVars, kept = event.user->variables.Keys();
        changed.sort();
        kept.sort();
        Note(QString("%1 changed %2, has %3, x=%4")
                 .arg(event.user->name, changed.join(','), kept.join(','))
                 .arg(event.user->variables.GetDouble(UserVariable::x)));
    });
    const auto user = [](qint32 id, const QString& name) {
        return Object()
            .PutInt(Field::id, id)
            .PutText(Field::name, name)
            .PutObject(Field::variables, Object().PutDouble(UserVariable::x, 0).PutInt(UserVariable::action, 1));
    };
    QList<Object> messages{
        MakeMessage(Op::RoomJoined).PutInt(Field::id, 1).PutText(Field::name, "Lobby"),
        MakeMessage(Op::ProximityList).PutObjectArray(Field::added, {user(7, "Ann"), user(8, "Bo")})};
    // The two users alternate for 1000 messages. Each user's changes fold across the other's, so
    // one event per user is left, with x at 500 for Ann and -500 for Bo.
    for (int step = 1; step <= 500; ++step) {
        messages << Walked(7, Object().PutDouble(UserVariable::x, step));
        messages << Walked(8, Object().PutDouble(UserVariable::x, -step));
    }
    // What the client skips stays in its place too.
    const Object skipped = MakeMessage(Op::UserVariables).PutInt(Field::id, 8).PutInt(Field::variables, 3);
    // The null removes Ann's action, and this change still folds into her first event: it names
    // action, x and y, but she then has only x and y. The response ends that run, so x=1000 makes
    // a new event. Bo's last two changes stay apart because the skipped message lies between them.
    messages << Walked(7, Object().PutNull(UserVariable::action).PutDouble(UserVariable::y, 1)) << Response("between")
             << Walked(7, Object().PutDouble(UserVariable::x, 1000))
             << Walked(8, Object().PutDouble(UserVariable::x, 9)) << skipped
             << Walked(8, Object().PutInt(UserVariable::action, 2));
    Arrive(messages);

    // A predicate that is true from the start delivers none of the changes, and the next call
    // still finds them all.
    client->ProcessEvents([] { return true; });
    EXPECT_THAT(notes, ElementsAre());
    client->ProcessEvents();
    // Each note reads the user's variables during its own event, so Ann must still show x=500
    // before "between", although 1000 had long arrived. The server hung up without a goodbye,
    // hence the reason "unknown".
    EXPECT_THAT(notes, ElementsAre("Ann changed action,x,y, has x,y, x=500", "Bo changed x, has action,x, x=-500",
                                   "between", "Ann changed x, has x,y, x=1000", "Bo changed x, has action,x, x=9",
                                   "Bo changed action, has action,x, x=9", "lost: unknown"));
}

TEST_F(GameClientTest, SkipsBadMessagesAndClosesAtABadFrame) {
    // The first four messages are whole frames with unusable content, such as a command that is a
    // number, and cost only themselves. The raw bytes then form a frame whose payload cannot be
    // decoded; that ends the connection, so the good frame behind it is never delivered.
    Arrive({MakeMessage(Op::ExtensionResponse).PutInt(Field::command, 1), MakeMessage(Op{999}),
            MakeMessage(Op::UserVariables).PutInt(Field::id, 5), MakeMessage(Op::RoomVariables), Response("good")},
           QByteArray::fromHex("00000001ff") + EncodeFrame(Response("after the bad frame")));
    client->ProcessEvents();
    EXPECT_THAT(notes, ElementsAre("good", "lost: unknown"));
}

TEST_F(GameClientTest, HandlersMayChangeSubscriptionsThrowAndDropTheClient) {
    // Only the addresses of these integers matter: they serve as the subscribers' identities.
    int changer = 0, removed = 0, added = 0;
    auto mortal = std::make_unique<QObject>();
    auto& responses = client->onExtensionResponse;
    // On "a" this handler removes itself and one that has not run yet, destroys the owner of
    // another, adds a new one and throws. None of the others may run for "a", the new one
    // included, and the error must not stop the delivery of "b".
    responses.Subscribe(&changer, [&](const auto&) {
        responses.Unsubscribe(&changer);
        responses.Unsubscribe(&removed);
        mortal.reset();
        responses.Subscribe(&added, [&](const auto& event) {
            // The event is read after the client is gone, so it must outlive the client, and
            // ProcessEvents must not touch its object again. "c" is never delivered.
            client.reset();
            Note("dropped at " + event.cmd);
        });
        throw std::runtime_error("a handler's error");
    });
    responses.Subscribe(&removed, [&](const auto&) { Note("unsubscribed"); });
    responses.Subscribe(mortal.get(), [&](const auto&) { Note("destroyed"); });

    Arrive({Response("a"), Response("b"), Response("c")});
    client->ProcessEvents();
    EXPECT_THAT(notes, ElementsAre("a", "b", "dropped at b"));
}

TEST_F(GameClientTest, TellsAnOwnDisconnectFromAFailedConnection) {
    // The connection was made in SetUp, but its event is still queued, so this late subscription
    // gets it as "up".
    client->onConnection.Subscribe(this, [this](const auto& event) { Note(event.success ? "up" : "failed"); });
    client->Disconnect();
    client->JoinRoom("dropped without a connection");
    // Read before close, since a server that no longer listens reports port 0.
    const quint16 port = listener.serverPort();
    listener.close();
    client->Connect("127.0.0.1", port);
    ASSERT_TRUE(QTest::qWaitFor([this] {
        // The refusal arrives some time later, so events are processed on each round of the wait.
        // JoinRoom without a connection must leave no note.
        client->ProcessEvents();
        return notes.size() >= 3;
    }));
    EXPECT_THAT(notes, ElementsAre("up", "lost: manual", "failed"));
}

}  // namespace
