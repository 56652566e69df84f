#pragma once

#include "core/Members.h"
#include "protocol/Codec.h"
#include "protocol/SignatureV4.h"

#include <QElapsedTimer>
#include <QTcpSocket>

#include <unordered_map>

namespace backend {

struct Room;

/// Something the user may wait for goes out at the end of this turn of the loop. Presence waits a few milliseconds
/// more, so that a crowd's updates share one write.
enum class Pace { Prompt, Batched };

/// What a user has just set of its variables, as its room is told.
QByteArray PresenceFrame(qint32 userId, const protocol::Object& variables);

/// One client's connection, and who it has proved to be.
class Session : public QObject {
    Q_OBJECT

public:
    /// `messageRate` is the messages a second that the client may send on average.
    Session(qint32 id, QTcpSocket* socket, int messageRate);
    ~Session() override;

    void Send(const QByteArray& frame, Pace pace = Pace::Prompt);
    void Send(const protocol::Object& message);
    /// Sends what another user (or this one) has set, as PresenceFrame. While the client lags behind, an update waits
    /// for it to catch up, and a newer one from the same user takes the place of its values: only the latest counts.
    void SendPresence(qint32 userId, const protocol::Object& variables, const QByteArray& frame);
    /// Forgets the presence that has not gone out, which is of the room that the user is leaving.
    void DropPresence();
    /// Sends an extension response.
    void Push(const QString& command, const protocol::Object& params = {});
    /// Writes what is waiting, provided that some of it is as urgent as `pace`.
    void Flush(Pace pace);

    /// Tells the client why, and reads no more. The server removes the session in a later turn of the loop.
    void End(const QString& reason);
    bool HasEnded() const { return ended; }
    /// Since the connection opened, or the client last sent a whole frame.
    std::chrono::milliseconds Silence() const { return std::chrono::milliseconds(sinceHeard.elapsed()); }
    std::chrono::milliseconds Age() const { return std::chrono::milliseconds(sinceConnected.elapsed()); }

    const qint32 id;
    /// The zone login's name; empty before it.
    QString device;
    /// 0 unless signed in.
    Midx midx = 0;
    /// While the app checks the character or asks for the birthday it cannot go back to sign-in.
    bool canBeSignedOut = true;
    /// The key pair that signs this member's uploads to the picture store, issued at sign-in and void once the
    /// session ends or signs out. Kept here only, never logged or stored.
    protocol::StoreCredentials storeKeys;

    // What Rooms keeps about the user in the current room
    Room* room = nullptr;
    QString characterName;
    protocol::Object variables;
    bool isAnnounced = false;
    /// From a request to leave the room until the next room is joined: a connection lost meanwhile has left by choice.
    bool isLeavingRoom = false;

Q_SIGNALS:
    void Received(const protocol::Object& message);
    void FlushWanted(backend::Pace pace);
    void Ended();

private:
    struct Presence {
        qint32 userId;
        protocol::Object variables;
    };

    void ReadFrames();
    /// False once the client has sent more than its rate allows.
    bool TakeTurn();
    /// Puts the presence that waited behind what went before it.
    void QueueWaitingPresence();
    void CatchUp();
    void Write();

    // What sending a frame reads, together
    QTcpSocket* socket;
    QByteArray outbox;
    std::optional<Pace> outboxPace;
    bool ended = false;
    /// Whether what was written last has yet to be taken by the system, beyond a little.
    bool isLagging = false;
    /// In the order of each user's first update since the client began to lag.
    std::vector<Presence> waitingPresence;

    std::unordered_map<qint32, size_t> waitingPresenceOf;
    protocol::FrameReader frames;
    const int messageRate;
    /// Messages that may still be sent at once, replenished at `messageRate`.
    double allowance;
    std::chrono::steady_clock::time_point allowanceTime = std::chrono::steady_clock::now();
    QElapsedTimer sinceHeard;
    QElapsedTimer sinceConnected;
};

}  // namespace backend
