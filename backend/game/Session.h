#pragma once

#include "core/Members.h"
#include "protocol/Codec.h"

#include <QTcpSocket>

namespace backend {

struct Room;

/// Something the user may wait for goes out at the end of this turn of the loop. Presence waits a few milliseconds
/// more, so that a crowd's updates share one write.
enum class Pace { Prompt, Batched };

/// One client's connection, and who it has proved to be.
class Session : public QObject {
    Q_OBJECT

public:
    Session(qint32 id, QTcpSocket* socket);
    ~Session() override;

    void Send(const QByteArray& frame, Pace pace = Pace::Prompt);
    void Send(const protocol::Object& message);
    /// Sends an extension response.
    void Push(const QString& command, const protocol::Object& params = {});
    /// Writes what is waiting, provided that some of it is as urgent as `pace`.
    void Flush(Pace pace);

    /// Tells the client why, and reads no more. The server removes the session in a later turn of the loop.
    void End(const QString& reason);
    bool HasEnded() const { return ended; }

    const qint32 id;
    /// The zone login's name; empty before it.
    QString device;
    /// 0 unless signed in.
    Midx midx = 0;
    /// While the app checks the character or asks for the birthday it cannot go back to sign-in.
    bool canBeSignedOut = true;

    // What Rooms keeps about the user in the current room
    Room* room = nullptr;
    QString characterName;
    protocol::Object variables;
    bool isAnnounced = false;

Q_SIGNALS:
    void Received(const protocol::Object& message);
    void FlushWanted(backend::Pace pace);
    void Ended();

private:
    void ReadFrames();

    QTcpSocket* socket;
    protocol::FrameReader frames;
    QByteArray outbox;
    std::optional<Pace> outboxPace;
    bool ended = false;
};

}  // namespace backend
