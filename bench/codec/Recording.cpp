/*
 * Plays one member's visit to a busy lobby and returns the payloads that the visit brought. A raw
 * socket stores each complete frame with its operation; Await walks through that list to drive the
 * sign-in, while Take goes over it again from the start to pick the fixed mix. The steps wait for
 * their replies because later ones use them: the character's body and the room's id both go into
 * the variables that show the member.
 */
#include "Recording.h"

#include "protocol/Codec.h"
#include "protocol/Commands.h"
#include "protocol/Keys.h"
#include "protocol/Message.h"
#include "support/Crowd.h"

#include <QTcpSocket>
#include <QtEndian>

#include <map>

using namespace protocol;
using namespace support;

namespace {

// Includes the two who talk, so the crowd itself gets 18.
constexpr int walkers = 20;
constexpr int walkAction = 1;
constexpr int chatLines = 20;
constexpr int variableChanges = 500;

/// A member who keeps every frame that it receives, as it came.
class Recorder {
public:
    explicit Recorder(const Backend& backend) {
        socket.connectToHost(backend.Setting("game/host"), backend.Setting("game/port").toUShort());
        if (!socket.waitForConnected()) throw std::runtime_error("cannot connect to the backend");
        socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
        QObject::connect(&socket, &QTcpSocket::readyRead, [this] { Read(); });
    }

    void Send(const Object& message) {
        socket.write(EncodeFrame(message));
        socket.flush();
    }

    /// The first frame of this kind after the last one awaited.
    Object Await(Op op) {
        // Frames of other kinds are passed over for later Awaits too, but they stay in the list,
        // where Take still finds them.
        Bot::WaitUntil([&] {
            while (awaited < arrivals.size() && arrivals[awaited].op != op) ++awaited;
            return awaited < arrivals.size();
        });
        // Moves past the frame it returns, so that the next Await for the same operation gets a
        // later one.
        return DecodePayload(arrivals[awaited++].payload);
    }

    // The reply is recognised by its operation alone, not by its command, so requests have to go
    // one at a time.
    Object Request(const QString& command, Object params = {}) {
        params.PutText(Flag::FLAG_COMMAND, command);
        Send(MakeMessage(Op::ExtensionRequest).PutObject(Field::params, params));
        return Await(Op::ExtensionResponse).GetObject(Field::params);
    }

    /// Waits until this many frames of each kind have come, and returns those in the order they came.
    QList<QByteArray> Take(std::map<Op, int> wanted) {
        // Starts from the first arrival, whatever Await has passed, so the replies to signing in
        // are included. `wanted` is a copy that counts down to zero.
        QList<QByteArray> taken;
        // Kept outside the condition, which runs repeatedly: each check goes on where the last one
        // stopped, and no frame is counted twice.
        qsizetype next = 0;
        Bot::WaitUntil(
            [&] {
                for (; next < arrivals.size(); ++next) {
                    const auto found = wanted.find(arrivals[next].op);
                    // Drops kinds that were not asked for and frames beyond their number, such as
                    // a 501st change of variables.
                    if (found == wanted.end() || found->second == 0) continue;
                    --found->second;
                    taken.append(arrivals[next].payload);
                }
                return std::ranges::all_of(wanted, [](const auto& left) { return left.second == 0; });
            },
            "the frames to record");
        return taken;
    }

private:
    struct Arrival {
        QByteArray payload;
        Op op;
    };

    void Read() {
        buffer.append(socket.readAll());
        // One read can bring several frames or only part of one. An unfinished frame stays in the
        // buffer until more bytes come.
        while (buffer.size() >= frameHeaderSize) {
            // The length is big-endian and leaves out the header itself, hence the sum in the next
            // check.
            const qsizetype size = qFromBigEndian<quint32>(buffer.constData());
            if (buffer.size() < frameHeaderSize + size) return;
            QByteArray payload = buffer.sliced(frameHeaderSize, size);
            buffer.remove(0, frameHeaderSize + size);
            // Read before the payload is moved into the list on the next line.
            const Op op = OpOf(DecodePayload(payload));
            arrivals.append({std::move(payload), op});
        }
    }

    QTcpSocket socket;
    QByteArray buffer;
    QList<Arrival> arrivals;
    qsizetype awaited = 0;
};

}  // namespace

QList<QByteArray> RecordLobby() {
    const Backend backend;
    Crowd crowd(backend, "Lobby", walkAction);
    // Spreads the 18 in five rows: i = 0 gives {-6, 0, -4}, and i = 17 gives {5.9, 0, -7}, since
    // 17 % 5 is 2 and 2 * 1.5 is 3.
    for (int i = 0; i < walkers - 2; ++i) crowd.Add({i * 0.7 - 6, 0, -4 - i % 5 * 1.5}, 1.5);
    Bot minji(backend, "Minji");
    Bot haruto(backend, "Haruto");
    for (Bot* talker : {&minji, &haruto}) {
        talker->Enter("Lobby");
        talker->WalkInCircle({0, 0, -6}, 2, walkAction);
    }

    const QString name = "Recorder";
    const MemberKey member = backend.AddMember(name);
    Recorder recorder(backend);
    recorder.Send(MakeMessage(Op::Login).PutText(Field::name, name).PutText(Field::zone, backend.Setting("game/zone")));
    recorder.Await(Op::LoggedIn);
    recorder.Request(Packet::PACKET_LOGIN_ACCESSKEY, Object().PutText(Flag::FLAG_ACCESS_KEY, member.accessKey));
    const Object body = BodyOf(recorder.Request(Packet::PACKET_CHARACTER));
    recorder.Send(MakeMessage(Op::JoinRoom).PutText(Field::name, "Lobby"));
    const int room = recorder.Await(Op::RoomJoined).GetInt(Field::id);
    recorder.Send(
        MakeMessage(Op::SetUserVariables)
            .PutInt(Field::room, room)
            .PutObject(Field::variables,
                       Pose({0, 0, 4}, 180).PutObject(UserVariable::body, body).PutInt(UserVariable::action, 0)));
    // The third of the three extension replies that Take asks for, after those for the access key
    // and the character.
    recorder.Request(Packet::PACKET_PARTY_ROOM_LIST, Object().PutInt(Flag::FLAG_PAGE, 0));

    // A line every 25 ms, in turns, while the crowd walks on.
    const QStringList lines{"안녕! Hello!", "Did you see the new stage outfit?", "ㅋㅋㅋ 진짜?",
                            "See you at the concert 🎤", "Who's coming to the fan room tonight?"};
    int said = 0;
    QTimer chat;
    // Minji says the even lines and Haruto the odd ones. With five texts and two talkers the
    // pattern repeats after ten lines, so in 20 each says every text twice.
    chat.callOnTimeout([&] {
        (said % 2 ? haruto : minji).Say(lines[said % lines.size()]);
        if (++said == chatLines) chat.stop();
    });
    chat.start(25);
    // Adds up to 526 frames. The timer and the talkers are locals, which is fine because Take
    // returns only when the whole mix has come.
    return recorder.Take({{Op::LoggedIn, 1},
                          {Op::ExtensionResponse, 3},
                          {Op::RoomJoined, 1},
                          {Op::ProximityList, 1},
                          {Op::PublicMessage, chatLines},
                          {Op::UserVariables, variableChanges}});
}
