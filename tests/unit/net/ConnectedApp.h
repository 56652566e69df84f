/*
 * Gives tests a logged-in app whose server end is a TCP listener in the same process. SetUp
 * connects the app and answers with a login; after that Write sends frames through the socket,
 * Arrive hands a response straight to ServerInstance, and Requests reads back what the app sent.
 * Requests keeps one frame reader between calls, so a frame that has come in only partly is
 * completed by a later call.
 */
#pragma once

#include <QTcpServer>
#include <QTcpSocket>

#include "net/ServerInstance.h"
#include "platform/Settings.h"
#include "protocol/Message.h"
#include "ui/UIInstance.h"
#include "unit/AppTest.h"

// The app, logged in to a game server that only listens, and says what the test tells it to.
class ConnectedApp : public AppTest {
protected:
    void SetUp() override {
        // Without a port argument the system picks a free one, so the port has to reach the
        // settings before Connect reads them.
        ASSERT_TRUE(listener.listen(QHostAddress::LocalHost));
        platform::Settings::Get().Set("game/port", QString::number(listener.serverPort()));
        Server().SetHostAdress("127.0.0.1");
        Server().Connect();
        ASSERT_TRUE(RunUntil([this] { return listener.hasPendingConnections(); }));
        socket = listener.nextPendingConnection();
        Write(
            protocol::MakeMessage(protocol::Op::LoggedIn)
                .PutObject(protocol::Field::user,
                           protocol::Object().PutInt(protocol::Field::id, 1).PutText(protocol::Field::name, "device")));
        ASSERT_TRUE(RunUntil([] { return Server().IsLoggedIn(); }));
        // Takes the login's own requests out of the stream, so that a test's first call of
        // Requests starts with what the test caused.
        greeting = Requests();
    }

    static ServerInstance& Server() { return *ServerInstance::Instance(); }
    static bool IsOpen(ePopupType type) { return UIInstance::Instance()->IsOpen(type); }
    static void Arrive(const QString& cmd, const protocol::Object& params = {}) {
        Server().OnExtensionResponse({cmd, params});
    }
    void Write(const protocol::Object& message) { socket->write(protocol::EncodeFrame(message)); }
    void Drop() {
        socket->abort();
        ASSERT_TRUE(RunUntil([] { return !Server().IsConnected; }));
    }

    // All that the app has sent since the last call, or only that of one command.
    QList<protocol::Object> Requests(const QString& command = {}) {
        Frames(10);
        // The socket keeps the order of sending, so once MARK arrives, what was sent before it has
        // been read too.
        Server().ExtensionSend("MARK");
        QList<protocol::Object> requests;
        EXPECT_TRUE(RunUntil([&] {
            frames.Append(socket->readAll());
            while (const auto message = frames.Next()) {
                const protocol::Object params = message->GetObject(protocol::Field::params);
                if (params.GetText(Flag::FLAG_COMMAND) == "MARK") return true;
                // Messages of other commands are dropped here, not kept for a later call.
                if (!params.IsEmpty() && (command.isEmpty() || params.GetText(Flag::FLAG_COMMAND) == command))
                    requests.append(params);
            }
            return false;
        }));
        return requests;
    }

    QTcpServer listener;
    // Owned by the listener, as its child object.
    QTcpSocket* socket = nullptr;
    protocol::FrameReader frames;
    QList<protocol::Object> greeting;
    QObject receiver;
};
