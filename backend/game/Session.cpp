#include "game/Session.h"

#include "protocol/Message.h"

#include <sys/socket.h>

namespace backend {

using namespace protocol;

namespace {

/// What one client may have read in a turn of the loop, so that a flood from one does not starve the others.
constexpr qint64 readQuantum = 16 * 1024;
/// Written but not yet taken by the system: past lagBytes the client is behind, and presence waits for it; past
/// maxBacklog it has stopped reading, and is let go.
constexpr qint64 lagBytes = 64 * 1024;
constexpr qint64 maxBacklog = 4 * 1024 * 1024;
/// The seconds' worth of messages that a client may send at once.
constexpr double burstSeconds = 4;

}  // namespace

QByteArray PresenceFrame(qint32 userId, const Object& variables) {
    return EncodeFrame(MakeMessage(Op::UserVariables).PutInt(Field::id, userId).PutObject(Field::variables, variables));
}

Session::Session(qint32 id, QTcpSocket* socket, int messageRate)
    : id(id), socket(socket), messageRate(messageRate), allowance(messageRate * burstSeconds) {
    sinceHeard.start();
    sinceConnected.start();
    socket->setParent(this);
    socket->setReadBufferSize(readQuantum);
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    socket->setSocketOption(QAbstractSocket::KeepAliveOption, 1);
    connect(socket, &QTcpSocket::readyRead, this, &Session::ReadFrames);
    connect(socket, &QTcpSocket::bytesWritten, this, &Session::CatchUp);
    connect(socket, &QTcpSocket::disconnected, this, [this] { End("connection closed"); });
}

Session::~Session() {
    socket->disconnect(this);
    Flush(Pace::Batched);
}

void Session::ReadFrames() {
    const QByteArray bytes = socket->readAll();
    if (ended) return;
    frames.Append(bytes);
    try {
        while (!ended) {
            const std::optional<Object> message = frames.Next();
            if (!message) break;
            sinceHeard.restart();
            if (!TakeTurn()) return End(QString("sent more than %1 messages a second").arg(messageRate));
            Q_EMIT Received(*message);
        }
    } catch (const FrameError& error) {
        End(error.what());
    }
}

bool Session::TakeTurn() {
    const auto now = std::chrono::steady_clock::now();
    const double seconds = std::chrono::duration<double>(now - std::exchange(allowanceTime, now)).count();
    allowance = std::min(allowance + seconds * messageRate, messageRate * burstSeconds) - 1;
    return allowance >= 0;
}

void Session::Send(const QByteArray& frame, Pace pace) {
    if (ended) return;
    QueueWaitingPresence();
    outbox.append(frame);
    if (outboxPace && *outboxPace <= pace) return;
    outboxPace = pace;
    Q_EMIT FlushWanted(pace);
}

void Session::Send(const Object& message) { Send(EncodeFrame(message)); }

void Session::SendPresence(qint32 userId, const Object& variables, const QByteArray& frame) {
    if (ended) return;
    if (waitingPresence.empty() && !isLagging) return Send(frame, Pace::Batched);
    const auto [found, isNew] = waitingPresenceOf.try_emplace(userId, waitingPresence.size());
    if (isNew) return waitingPresence.push_back({userId, variables});
    Object& waiting = waitingPresence[found->second].variables;
    for (const auto& [name, value] : variables) waiting.Put(name, value);
}

void Session::DropPresence() {
    waitingPresence.clear();
    waitingPresenceOf.clear();
}

void Session::QueueWaitingPresence() {
    // Clearing the index touches all its buckets, and this runs for every frame sent.
    if (waitingPresence.empty()) return;
    for (const auto& [userId, variables] : waitingPresence) outbox.append(PresenceFrame(userId, variables));
    DropPresence();
}

void Session::CatchUp() {
    isLagging = socket->bytesToWrite() > lagBytes;
    if (waitingPresence.empty() || isLagging || ended) return;
    QueueWaitingPresence();
    Write();
}

void Session::Push(const QString& command, const Object& params) {
    Send(MakeMessage(Op::ExtensionResponse).PutText(Field::command, command).PutObject(Field::params, params));
}

void Session::Flush(Pace pace) {
    if (outboxPace && *outboxPace <= pace) Write();
}

void Session::Write() {
    if (socket->state() != QAbstractSocket::ConnectedState) return;
    outboxPace.reset();
    QByteArray bytes = std::exchange(outbox, {});
    // Straight to the system while the socket holds nothing back. Through the socket's buffer, each write copied the
    // bytes once more and switched the socket's write notifier on and off, which wakes the event loop: three system
    // calls for each member that a push goes to, where one does. What the system does not take waits in that buffer,
    // in order, as before.
    if (socket->bytesToWrite() == 0) {
        const ssize_t sent = ::send(static_cast<int>(socket->socketDescriptor()), bytes.constData(),
                                    static_cast<size_t>(bytes.size()), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent == bytes.size()) {
            isLagging = false;
            return;
        }
        // An error is the socket's to find and report as it writes the rest.
        if (sent > 0) bytes.remove(0, sent);
    }
    socket->write(bytes);
    socket->flush();
    isLagging = socket->bytesToWrite() > lagBytes;
    if (socket->bytesToWrite() > maxBacklog) End("the client stopped reading");
}

void Session::End(const QString& reason) {
    if (ended) return;
    qInfo().noquote() << QString("session %1 ended: %2").arg(id).arg(reason);
    Send(MakeMessage(Op::Goodbye).PutText(Field::reason, reason));
    ended = true;
    Q_EMIT Ended();
}

}  // namespace backend

#include "moc_Session.cpp"
