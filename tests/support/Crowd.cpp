/*
 * Logs simulated users in over raw sockets and then leaves them walking on timers. Add goes
 * through the sign-in step by step, with Ask waiting for each answer, and then hands the socket to
 * callbacks that discard input. After that the walker only sends, driven by the event loop.
 */
#include "support/Crowd.h"

#include "protocol/Message.h"

#include <QTcpSocket>

namespace support {

using namespace protocol;

struct Crowd::Walker {
    QTcpSocket socket;
    FrameReader frames;
    QTimer stepTimer;
    QTimer readTimer;

    void Send(const Object& message) {
        socket.write(EncodeFrame(message));
        socket.flush();
    }

    // Messages with another op that arrive before the answer are dropped. Frames behind the answer
    // stay in the reader for the next Ask.
    Object Ask(const Object& request, Op answer) {
        Send(request);
        Object reply;
        Bot::WaitUntil([&] {
            frames.Append(socket.readAll());
            while (const std::optional<Object> message = frames.Next()) {
                if (OpOf(*message) != answer) continue;
                reply = *message;
                return true;
            }
            return false;
        });
        return reply;
    }

    Object Request(const QString& command, Object params) {
        params.PutText(Flag::FLAG_COMMAND, command);
        return Ask(MakeMessage(Op::ExtensionRequest).PutObject(Field::params, params), Op::ExtensionResponse)
            .GetObject(Field::params);
    }
};

Crowd::Crowd(const Backend& backend, QString room, int walkAction)
    : backend(backend), room(std::move(room)), walkAction(walkAction) {}

Crowd::~Crowd() = default;

void Crowd::Add(Position centre, double radius, std::optional<qint64> readLimit) {
    static int walkersMade = 0;
    const QString name = QString("Walker%1").arg(++walkersMade);
    const MemberKey member = backend.AddMember(name);

    // The callbacks below keep a reference to the walker, so it lives on the heap, where growth of
    // the vector cannot move it.
    Walker& walker = *walkers.emplace_back(std::make_unique<Walker>());
    walker.socket.connectToHost(backend.Setting("game/host"), backend.Setting("game/port").toUShort());
    if (!walker.socket.waitForConnected()) throw std::runtime_error("cannot connect to the backend");
    walker.Ask(MakeMessage(Op::Login).PutText(Field::name, name).PutText(Field::zone, backend.Setting("game/zone")),
               Op::LoggedIn);
    walker.socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
    walker.Request(Packet::PACKET_LOGIN_ACCESSKEY, Object().PutText(Flag::FLAG_ACCESS_KEY, member.accessKey));
    const Object body = BodyOf(walker.Request(Packet::PACKET_CHARACTER, {}));
    const int roomId =
        walker.Ask(MakeMessage(Op::JoinRoom).PutText(Field::name, room), Op::RoomJoined).GetInt(Field::id);

    const auto publication = [roomId](const Object& variables) {
        return MakeMessage(Op::SetUserVariables).PutInt(Field::room, roomId).PutObject(Field::variables, variables);
    };
    // The member index is the starting angle in radians, which spreads walkers that share a
    // centre. At radius 2 each step adds 0.02 radians.
    CircleWalk walk{centre, radius, static_cast<double>(member.midx)};
    walker.Ask(publication(walk.Step().PutObject(UserVariable::body, body).PutInt(UserVariable::action, walkAction)),
               Op::UserVariables);

    if (readLimit) {
        // Qt stops taking from the connection once its buffer is full, and so the server's writes back up.
        constexpr int readsPerSecond = 10;
        // A limit of 5000 gives a 500-byte buffer, emptied ten times a second. Qt takes a size of
        // 0 as unlimited, so a limit below 10 is raised to one byte.
        walker.socket.setReadBufferSize(std::max<qint64>(1, *readLimit / readsPerSecond));
        walker.readTimer.callOnTimeout([&walker] { walker.socket.readAll(); });
        walker.readTimer.start(1000 / readsPerSecond);
    } else {
        // Connected only after the last Ask, since it would otherwise take bytes that Ask waits
        // for.
        QObject::connect(&walker.socket, &QTcpSocket::readyRead, [&walker] { walker.socket.readAll(); });
    }
    walker.stepTimer.setTimerType(Qt::PreciseTimer);
    // The lambda owns a copy of the walk, already one step on; `mutable` lets that copy advance
    // from tick to tick.
    walker.stepTimer.callOnTimeout([&walker, publication, walk]() mutable { walker.Send(publication(walk.Step())); });
    walker.stepTimer.start(fixedStep);
}

}  // namespace support
