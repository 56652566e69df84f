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

/// A client, and the server's end of its socket.
class GameClientTest : public testing::Test {
protected:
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
        peer->write(rest);
        peer->disconnectFromHost();
        ASSERT_TRUE(QTest::qWaitFor([this] { return !client->IsConnected(); }));
    }

    void Note(const QString& text) { notes.push_back(text.toStdString()); }

    QTcpServer listener;
    QTcpSocket* peer = nullptr;
    std::unique_ptr<GameClient> client = std::make_unique<GameClient>();
    std::vector<std::string> notes;
};

TEST_F(GameClientTest, HoldsEventsUntilAskedAndKeepsTheirOrder) {
    Arrive({Response("a"), Response("b"), MakeMessage(Op::Goodbye).PutText(Field::reason, "bye"), Response("late")});
    EXPECT_THAT(notes, ElementsAre());
    client->ProcessEvents([this] { return !notes.empty(); });
    EXPECT_THAT(notes, ElementsAre("a"));
    client->ProcessEvents();
    EXPECT_THAT(notes, ElementsAre("a", "b", "lost: bye"));
}

TEST_F(GameClientTest, SkipsBadMessagesAndClosesAtABadFrame) {
    Arrive({MakeMessage(Op::ExtensionResponse).PutInt(Field::command, 1), MakeMessage(Op{999}),
            MakeMessage(Op::UserVariables).PutInt(Field::id, 5), MakeMessage(Op::RoomVariables), Response("good")},
           QByteArray::fromHex("00000001ff") + EncodeFrame(Response("after the bad frame")));
    client->ProcessEvents();
    EXPECT_THAT(notes, ElementsAre("good", "lost: unknown"));
}

TEST_F(GameClientTest, HandlersMayChangeSubscriptionsThrowAndDropTheClient) {
    int changer = 0, removed = 0, added = 0;
    auto mortal = std::make_unique<QObject>();
    auto& responses = client->onExtensionResponse;
    responses.Subscribe(&changer, [&](const auto&) {
        responses.Unsubscribe(&changer);
        responses.Unsubscribe(&removed);
        mortal.reset();
        responses.Subscribe(&added, [&](const auto& event) {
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
    client->onConnection.Subscribe(this, [this](const auto& event) { Note(event.success ? "up" : "failed"); });
    client->Disconnect();
    client->JoinRoom("dropped without a connection");
    const quint16 port = listener.serverPort();
    listener.close();
    client->Connect("127.0.0.1", port);
    ASSERT_TRUE(QTest::qWaitFor([this] {
        client->ProcessEvents();
        return notes.size() >= 3;
    }));
    EXPECT_THAT(notes, ElementsAre("up", "lost: manual", "failed"));
}

}  // namespace
