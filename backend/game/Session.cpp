#include "game/Session.h"

#include "protocol/Message.h"

namespace backend {

using namespace protocol;

namespace {

/// What one client may have read in a turn of the loop, so that a flood from one does not starve the others.
constexpr qint64 readQuantum = 16 * 1024;
constexpr qint64 maxUnread = 4 * 1024 * 1024;

}  // namespace

Session::Session(qint32 id, QTcpSocket* socket) : id(id), socket(socket) {
    socket->setParent(this);
    socket->setReadBufferSize(readQuantum);
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    socket->setSocketOption(QAbstractSocket::KeepAliveOption, 1);
    connect(socket, &QTcpSocket::readyRead, this, &Session::ReadFrames);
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
            Q_EMIT Received(*message);
        }
    } catch (const FrameError& error) {
        End(error.what());
    }
}

void Session::Send(const QByteArray& frame, Pace pace) {
    if (ended) return;
    outbox.append(frame);
    if (outboxPace && *outboxPace <= pace) return;
    outboxPace = pace;
    Q_EMIT FlushWanted(pace);
}

void Session::Send(const Object& message) { Send(EncodeFrame(message)); }

void Session::Push(const QString& command, const Object& params) {
    Send(MakeMessage(Op::ExtensionResponse).PutText(Field::command, command).PutObject(Field::params, params));
}

void Session::Flush(Pace pace) {
    if (!outboxPace || *outboxPace > pace || socket->state() != QAbstractSocket::ConnectedState) return;
    outboxPace.reset();
    socket->write(std::exchange(outbox, {}));
    socket->flush();
    if (socket->bytesToWrite() > maxUnread) End("the client stopped reading");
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
