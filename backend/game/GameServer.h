#pragma once

#include "core/Options.h"
#include "game/Commands.h"
#include "game/Rooms.h"

#include <QTcpServer>
#include <QTimer>

namespace backend {

inline constexpr protocol::Name zoneName = u"Quovara";

/// Accepts clients and hands each of their messages to the rooms or to a command's handler.
class GameServer : public QObject {
public:
    /// A way of mishandling a request on purpose, to see how the app copes: leaving it unanswered, ending the
    /// connection when it arrives, or ending it right behind its answer.
    enum class Fault { Ignore, Disconnect, DisconnectAfter };

    GameServer(const Options& options, Members& members, Rooms& rooms, const Commands& commands);
    ~GameServer() override;

    QTcpServer& Listener() { return listener; }
    /// The sessions that have not ended, oldest first.
    std::vector<Session*> Sessions() const;
    Session* SessionOf(Midx midx) const;
    void PushToMembers(const QString& command, const protocol::Object& params) const;

    /// By command, or by "JoinRoom", "LeaveRoom" or "Login" for those messages.
    QHash<QString, Fault> faults;

private:
    void Accept();
    void Handle(Session& session, const protocol::Object& message);
    void Login(Session& session, const protocol::Object& message);
    void JoinRoom(Session& session, const QString& name);
    void RunCommand(Session& session, const protocol::Object& params);
    /// Runs `handle` for the request `name`, or not, as its fault says.
    void HandleUnlessFaulted(Session& session, const QString& name, const std::function<void()>& handle) const;
    void Flush(Pace pace);
    void CloseIdleSessions();
    void RemoveEndedSessions();

    Members& members;
    Rooms& rooms;
    const Commands& commands;
    const std::chrono::seconds idleTimeout;
    const int messageRate;
    QTcpServer listener;
    QTimer promptTimer;
    QTimer batchTimer;
    QTimer idleTimer;
    std::vector<std::unique_ptr<Session>> sessions;
    qint32 lastSessionId = 0;
};

}  // namespace backend
