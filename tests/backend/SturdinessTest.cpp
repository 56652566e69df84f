/*
 * Checks that the backend withstands clients that misbehave and that it starts and stops as it
 * should. Bots send well-formed messages with nonsense in them; where a client must break the
 * protocol, stop reading or fall silent, a test writes to a bare socket. Tests of limits start a
 * backend of their own, several with the limit lowered or raised by an argument. What the client
 * cannot be told is looked up in the backend's log, and a well-behaved bot often syncs at the end
 * to show that the others were not disturbed.
 */
#include "backend/BackendTest.h"
#include "support/ProtocolNames.h"

#include <gtest/gtest-spi.h>
#include <QElapsedTimer>
#include <QTcpSocket>

#include <sys/file.h>

#include <csignal>

using namespace protocol;
using support::Backend;
using support::Bot;
using support::DeclaredNames;
using namespace std::chrono_literals;

namespace {

using Sturdiness = BackendTest;

// Only the TCP connection is made; nothing is logged in yet. The check is an EXPECT because
// gtest's ASSERT macros return without a value, which a function with a result does not allow.
std::unique_ptr<QTcpSocket> Connect(const Backend& backend) {
    auto socket = std::make_unique<QTcpSocket>();
    socket->connectToHost(backend.Setting("game/host"), backend.Setting("game/port").toUShort());
    EXPECT_TRUE(socket->waitForConnected());
    return socket;
}

/// A client that signs in as a new member and joins the lobby, all without reading a word: Qt takes only a byte from
/// the connection, and the system no more than it must.
std::unique_ptr<QTcpSocket> Sleeper(const Backend& backend, const QString& name, const support::MemberKey& member) {
    auto socket = Connect(backend);
    socket->setReadBufferSize(1);
    const Object signIn = Object()
                              .PutText(Flag::FLAG_COMMAND, Packet::PACKET_LOGIN_ACCESSKEY)
                              .PutText(Flag::FLAG_ACCESS_KEY, member.accessKey);
    socket->write(EncodeFrame(MakeMessage(Op::Login).PutText(Field::name, name).PutText(Field::zone, "Quovara")));
    socket->write(EncodeFrame(MakeMessage(Op::ExtensionRequest).PutObject(Field::params, signIn)));
    socket->write(EncodeFrame(MakeMessage(Op::JoinRoom).PutText(Field::name, "Lobby")));
    return socket;
}

TEST_F(Sturdiness, EveryCommandIsSurvivedAndAnsweredWhateverItsKeys) {
    using namespace Packet;
    const QStringList commands = DeclaredNames("Commands.h");
    const QStringList keys = DeclaredNames("Keys.h");
    // Guards against an empty list, with which the loops below would check nothing and pass.
    ASSERT_GT(commands.size(), 200);

    QList<Object> variants{Object()};
    // Eight variants in all: one without keys, then seven that put the same value under every
    // declared key. The values are the ends of the integer ranges, a NaN, text with quotes and a
    // placeholder, and containers where a plain value may be expected.
    for (const Value& value :
         QList<Value>{true, INT32_MIN, qint64{INT64_MAX}, qQNaN(), "'; -- \"%1", Object(), QStringList{"a"}}) {
        // The reference holds only until the list grows again, so it is used within this round
        // alone.
        Object& params = variants.emplace_back();
        for (const QString& key : keys) params.Put(key, value);
    }
    // Commands in this list must give exactly 0 answers to the eight variants. The lists below
    // loosen or narrow that, and a command in none of them must answer all eight.
    const QStringList unanswered{PACKET_ACTIVE_USER_LOG, PACKET_LOGIN_HISTORY, PACKET_CS_EXTERNALID,
                                 PACKET_CHECKIN_NOTI, PACKET_LINK_ADD_POINT,
                                 // Answered by pushes to a chat party, or not at all
                                 PACKET_CHAT, PACKET_REACTION, PACKET_CHATPARTY_DELETE_MESSAGE, PACKET_CHAT_PERMISSION,
                                 PACKTE_CHAT_DEEP_LINK, PACKET_CHAT_DEEP_LINK_JOIN, PACKET_CHAT_USER_RESTRICTION_LIST,
                                 PACKET_CHAT_USER_RELATION, PACKET_CHAT_DEEP_LINK_SHARE};
    // Answered when the keys make sense, and unanswered when a refusal would read as a value.
    const QStringList answeredWhenSound{PACKET_NOTICE_BOARD_LIST, PACKET_BOARD_LIKE, PACKET_PARTY_ROOM_INFO_DETAIL,
                                        PACKET_SMART_INFO_DETAIL, PACKET_WORD_BLOCK};
    // Direct messages whose refusal the app would read as a value
    const QStringList unansweredWhenRefused{PACKET_PRIVATECHAT_PICTURE_LIST, PACKET_PRIVATECHAT_DELETE_MESSAGE,
                                            PACKET_PRIVATECHAT_DELETE,       PACKET_DM_NOT_NOTI,
                                            PACKET_UNREAD_MESSAGE,           PACKET_USER_RELATIONSHIP};
    // A push, which goes to a member only.
    const QStringList pushedOnceSignedIn{PACKET_FRIEND_BLOCK_LIST};
    // A refusal of these would read as a party or a line, so they are refused without an answer.
    const QStringList silentWhenRefused{PACKET_STREAMING_PLAY,   PACKET_STREAMING_RESTART,
                                        PACKET_STREAMING_REGIST, PACKET_STREAMING_DELETE,
                                        PACKET_STREAMING_LIST,   PACKET_STREAMING_SCREEN_CHAT};
    // Planned parties: a change and the edit lock have no answer, and a refused page or star would read as none.
    const QStringList unansweredPlans{PACKET_REMINDER_MODIFY, PACKET_CS_REMINDER_CREATE_START,
                                      PACKET_CS_REMINDER_CREATE_CANCEL};
    const QStringList plansWhenSound{PACKET_PARTY_REMINDER_LIST, PACKET_PARTY_REMINDER_INFO};
    // Commands whose answer comes under another name; the rest must answer under their own.
    const QHash<QString, QString> answeredAs{{PACKET_PING, PACKET_PONG},
                                             {PACKET_UPDATE_CHARACTER, PACKET_CHARACTER},
                                             {PACKET_GOOGLE_LOGIN, PACKET_SOCIAL_LOGIN_FAIL},
                                             {PACKET_LOGIN_ACCESSKEY, PACKET_ERROR},
                                             // A planned chat party opens as a chat party does.
                                             {PACKET_STAR_CHAT_REMINDER_CREATE, PACKET_STAR_CHAT_CREATE}};
    const auto sendAll = [&](Bot& bot, const QStringList& names) {
        for (const QString& command : names) {
            for (const Object& params : variants) bot.Send(command, params);
            // Requests are answered in order, so the refusal of this one marks the end.
            bot.Request("END_OF_VARIANTS");
            // Emptying the inbox here keeps one command's answers from being counted for the next.
            const auto answers = std::exchange(bot.inbox, {});
            // The friend block list is expected to be silent only for a bot without a member
            // number, such as the guest; for a signed-in bot it must answer each variant.
            const bool isSilent = unanswered.contains(command) || unansweredWhenRefused.contains(command) ||
                                  unansweredPlans.contains(command) ||
                                  (!bot.midx && pushedOnceSignedIn.contains(command));
            // How many variants make sense to these commands is left open, so anything from 0 to 8
            // answers will do.
            if (answeredWhenSound.contains(command) || silentWhenRefused.contains(command) ||
                plansWhenSound.contains(command))
                EXPECT_LE(answers.size(), variants.size()) << command.toStdString();
            else
                EXPECT_EQ(answers.size(), isSilent ? 0 : variants.size()) << command.toStdString();
            for (const auto& answer : answers) EXPECT_EQ(answer.cmd, answeredAs.value(command, command));
        }
    };

    // The same commands run in three states, since each reaches different code: a guest, a
    // newcomer and a member who stands in her star's room.
    sendAll(*Bot::Guest(backend), commands);
    // A wrong key would sign these two out.
    QStringList others = commands;
    others.removeOne(PACKET_LOGIN_ACCESSKEY);
    Bot newcomer(backend, backend.AddNewcomer());
    sendAll(newcomer, others);
    Bot member(backend, "Alice");
    // Kept to be compared after the variants: none of them may have changed how the member looks.
    const Object body = member.Body();
    member.Enter(member.character.GetText(Flag::FLAG_STAR_NAME));
    sendAll(member, others);

    member.Request(PACKET_CHARACTER);
    EXPECT_TRUE(member.Body() == body);

    // Inside a chat party, as its ambassador, where more of them act; some answer with pushes. A new session starts
    // with the whole burst that the message rate allows.
    Bot host(backend, "Hostess");
    backend.Admin({"role", "Hostess", "ambassador"});
    const QString party = host.Request(PACKET_STAR_CHAT_CREATE, Object().PutText(Flag::FLAG_CHAT_TITLE, "Sturdy"))
                              .GetText(Flag::FLAG_UID);
    ASSERT_TRUE(host.Join(party));
    // Answers are not counted here, as pushes to the party mix with them. What counts is that the
    // host is still served after each command.
    for (const QString& command : others) {
        for (const Object& params : variants) host.Send(command, params);
        host.Sync();
        host.inbox.clear();
    }
    EXPECT_TRUE(host.Request(PACKET_PICTURE_LIST).Contains(Flag::FLAG_PHOTOINFO_LIST)) << "still in the party";
    // Many commands may stay silent above, so a failure inside the backend could pass for a
    // refusal there. The log tells the two apart.
    EXPECT_FALSE(backend.Log().contains("server error"));
}

TEST_F(Sturdiness, ABadFrameClosesThatConnectionAloneWithALoggedReason) {
    Bot alice(backend, "Alice");
    // The first four bytes of a frame are its length, highest byte first. "GET " read that way is
    // 1,195,725,856, hence too large. The third case has sixteen groups of three bytes and one
    // more, 49 in all, which is the 0x31 in its length. The last two are well-formed frames,
    // refused for their operation and for the type of a field.
    const std::pair<QByteArray, const char*> cases[] = {
        {"GET / HTTP/1.1\r\n\r\n", "frame is too large"},
        {QByteArray::fromHex("00000001 ff"), "frame lacks an object"},
        {QByteArray::fromHex("00000031" + QByteArray("a1 6161").repeated(16) + "a0"), "nested too deeply"},
        {EncodeFrame(MakeMessage(Op::LoggedIn)), "unknown operation"},
        {EncodeFrame(MakeMessage(Op::Login).PutInt(Field::name, 1)), "name is int32, not text"},
    };
    for (const auto& [bytes, reason] : cases) {
        const auto socket = Connect(backend);
        socket->write(bytes);
        EXPECT_TRUE(socket->waitForDisconnected()) << reason;
        // The log grows over all the cases, so each reason must have a text of its own, or an
        // earlier case could satisfy a later one.
        EXPECT_TRUE(backend.Log().contains(reason)) << reason;
    }
    alice.Sync();
}

TEST(Crowding, AClientThatStopsReadingIsDroppedAndDelaysNobody) {
    // Alice talks far faster than the app would.
    const Backend backend({"--message-rate", "1000000"});
    const auto sleeper = Sleeper(backend, "Sleeper", backend.AddMember("Sleeper"));

    Bot alice(backend, "Alice");
    alice.Enter("Lobby");
    const auto users = [&] { return alice.client.LastJoinedRoom()->variables.GetInt(RoomVariable::UserCount); };
    // Without this wait, the count of 1 before the sleeper's join would end the loop at once and
    // pass for his removal.
    Bot::WaitUntil([&] { return users() == 2; });
    // As UTF-8 each of these characters takes three bytes, so a round is about 300 KB and 200
    // rounds 60 MB. The loop stops as soon as the sleeper is gone.
    for (int round = 0; round < 200 && users() == 2; ++round) {
        for (int line = 0; line < 100; ++line) alice.Say(QString(1000, u'가'));
        alice.Sync();
        // Alice hears her own lines, and all 100 must be back after each round: the sleeper's
        // backlog may not hold hers up.
        ASSERT_EQ(std::exchange(alice.heard, {}).size(), 100);
    }
    EXPECT_EQ(users(), 1);
    EXPECT_TRUE(backend.Log().contains("stopped reading"));
}

TEST(Crowding, AClientThatLagsGetsOnlyTheNewestPresenceAndCostsNoMemory) {
    // Alice publishes far faster than the app would, and the sleepers' backlog would come to 12 MB each. The address
    // sanitizer holds freed memory back to catch its use, and the peak would count that as the backend's.
    const Backend backend({"--message-rate", "1000000"},
                          {"ASAN_OPTIONS=" + qEnvironmentVariable("ASAN_OPTIONS") + ":quarantine_size_mb=0"});
    Bot alice(backend, "Alice");
    alice.Enter("Lobby");
    const qint32 lobby = alice.client.LastJoinedRoom()->id;
    std::vector<std::unique_ptr<QTcpSocket>> sleepers;
    for (int i = 1; i <= 4; ++i) {
        const QString name = QString("Sleeper%1").arg(i);
        const support::MemberKey member = backend.AddMember(name);
        // The reference is to the socket on the heap, not to the vector's element, so it stays
        // good when the vector grows.
        QTcpSocket& sleeper = *sleepers.emplace_back(Sleeper(backend, name, member));
        const Object body = Object().PutLong(Flag::FLAG_USER_MIDX, member.midx).PutText(Flag::FLAG_USER_NAME, name);
        // A sleeper must have a presence to show up among Alice's peers, which is how the test
        // learns that all four are in.
        const Object presence = Object()
                                    .PutDouble(UserVariable::x, 0)
                                    .PutDouble(UserVariable::y, 0)
                                    .PutDouble(UserVariable::z, 0)
                                    .PutObject(UserVariable::body, body);
        sleeper.write(EncodeFrame(
            MakeMessage(Op::SetUserVariables).PutInt(Field::room, lobby).PutObject(Field::variables, presence)));
    }
    Bot::WaitUntil([&] { return alice.peers.size() == 4; }, "the sleepers' presence");
    // VmHWM is the peak of resident memory and does not fall again, so even a short-lived backlog
    // would show. It is read after the sleepers' arrival to leave that cost out. Four backlogs of
    // 12 MB would add 48, far over the 8 allowed.
    const double peakBefore = backend.MemoryMb("VmHWM");

    constexpr qint64 updates = 40'000;
    // Padding makes each update equally large: four texts of 60 characters are 240 bytes, so
    // 40,000 updates come to 9.6 MB before names and framing. Being text, they can also be told
    // from the sleepers' own presence, which is numeric.
    const auto position = [](const QString& mark) {
        Object variables;
        for (const auto name : {UserVariable::x, UserVariable::y, UserVariable::z, UserVariable::rot})
            variables.PutText(name, mark.leftJustified(60, '.'));
        return variables;
    };
    const auto frameOf = [](const Object& variables) {
        return EncodeFrame(MakeMessage(Op::UserVariables).PutInt(Field::id, 1).PutObject(Field::variables, variables));
    };
    for (int i = 0; i < updates; ++i) alice.client.SetUserVariables(position(QString::number(i)));
    alice.client.SetUserVariables(position("last"));
    alice.Sync();
    EXPECT_LT(backend.MemoryMb("VmHWM") - peakBefore, 8);

    for (const auto& sleeper : sleepers) {
        // A size of 0 lifts the limit, so the sleeper starts to read what has piled up.
        sleeper->setReadBufferSize(0);
        FrameReader frames;
        qint64 received = 0;
        QString newest;
        bool isEnded = false;
        Bot::WaitUntil(
            [&] {
                const QByteArray bytes = sleeper->readAll();
                received += bytes.size();
                frames.Append(bytes);
                while (const std::optional<Object> message = frames.Next()) {
                    // A goodbye ends the wait at once, so that the check below reports a dropped
                    // sleeper instead of a timeout.
                    isEnded |= OpOf(*message) == Op::Goodbye;
                    const Value x = message->GetObject(Field::variables).Get(UserVariable::x);
                    if (OpOf(*message) == Op::UserVariables && x.If<QString>()) newest = *x.If<QString>();
                }
                return isEnded || newest.startsWith("last");
            },
            "the newest presence");
        EXPECT_FALSE(isEnded);
        // What the system had taken, and the newest update: far less than all of them.
        EXPECT_LT(received, updates * frameOf(position("0")).size() / 2);
    }
}

TEST(Crowding, AFloodIsCutOffWhileTheAppsPaceIsKept) {
    const Backend backend;
    Bot walker(backend, "Walker");
    walker.Enter("Lobby");
    // The walker keeps sending at an ordinary pace throughout, to show that the limit strikes the
    // flooder alone.
    walker.WalkInCircle({0, 0, 0}, 5, 1);
    const auto flooder = Bot::Guest(backend);
    // A burst is allowed.
    for (int i = 0; i < 1500; ++i) flooder->Send(Packet::PACKET_PING);
    // Also ends when the connection is lost, so that a refused burst fails in the next check and
    // not by running out of time.
    Bot::WaitUntil([&] { return flooder->inbox.size() == 1500 || !flooder->lostReason.isEmpty(); });
    EXPECT_TRUE(flooder->lostReason.isEmpty());
    // At 500 a second these would need six seconds; sent at once, right after the burst, they go
    // over the limit.
    for (int i = 0; i < 3000; ++i) flooder->Send(Packet::PACKET_PING);
    Bot::WaitUntil([&] { return !flooder->lostReason.isEmpty(); });
    // Closed with its requests unread, the connection is reset, and the client may not get the reason.
    EXPECT_THAT(backend.Log().toStdString(), testing::HasSubstr("ended: sent more than 500 messages a second"));
    walker.Sync();
    EXPECT_TRUE(walker.lostReason.isEmpty());
}

TEST(Crowding, ASilentConnectionIsClosedButAKeptAliveOneIsNot) {
    const Backend backend({"--idle-timeout", "2"});
    QElapsedTimer clock;
    // Started before the first connection is made, so the time measured cannot be shorter than the
    // silence that closed it.
    clock.start();
    const auto mute = Connect(backend);
    const auto guest = Connect(backend);
    Bot quiet(backend, "Quiet");
    quiet.Enter("Lobby");
    // The app's cadence, scaled: a keep-alive every 15 s against a timeout of 60.
    Bot pinger(backend, "Pinger");
    // Half a second against 2 is the same quarter as 15 against 60. The timer is declared after
    // the bot it uses and so is destroyed first, and cannot fire for a bot that is gone.
    QTimer keepAlive;
    keepAlive.callOnTimeout([&] { pinger.Send(Packet::PACKET_PING); });
    keepAlive.start(500ms);
    Bot walker(backend, "Walker");
    walker.Enter("Lobby");
    walker.WalkInCircle({0, 0, 0}, 5, 1);
    QTimer guestPing;
    const Object ping = Object().PutText(Flag::FLAG_COMMAND, Packet::PACKET_PING);
    // This connection is never silent but sends no login. It must be closed all the same, for the
    // other reason: pings do not stand in for signing in.
    guestPing.callOnTimeout(
        [&] { guest->write(EncodeFrame(MakeMessage(Op::ExtensionRequest).PutObject(Field::params, ping))); });
    guestPing.start(500ms);

    const auto closed = [](const QTcpSocket& socket) { return socket.state() == QAbstractSocket::UnconnectedState; };
    Bot::WaitUntil([&] { return closed(*mute) && closed(*guest) && !quiet.lostReason.isEmpty(); });
    EXPECT_GE(clock.elapsed(), 2000);
    EXPECT_EQ(quiet.lostReason, "silent for 2 s");
    EXPECT_THAT(backend.Log().toStdString(), testing::HasSubstr("not logged in after 2 s"));
    // More than twice the timeout has passed by then, so the two that kept sending have outlived
    // it by their messages and not by luck of timing.
    Bot::WaitUntil([&] { return clock.elapsed() > 5000; });
    EXPECT_TRUE(pinger.lostReason.isEmpty());
    EXPECT_TRUE(walker.lostReason.isEmpty());
    walker.Sync();
}

TEST_F(Sturdiness, RefusesToStartWithOneLineAndStopsCleanly) {
    const QTemporaryDir other;
    // Each case has one obstacle. The first uses a folder of its own, so that the port is what
    // clashes, while the second shares the folder of the running backend. The last two are
    // administration calls: one finds no backend for its folder, the other reaches one but lacks
    // the member.
    const std::pair<QStringList, const char*> cases[] = {
        {{"--data", other.path(), "--game-port", backend.Setting("game/port")}, "cannot listen"},
        {{"--data", backend.DataFolder()}, "another backend is running"},
        {{"--data", other.path(), "--content", other.path()}, "StarDatas.tsv"},
        {{"--data", other.path(), "--http-port", "70000"}, "not a number from 0 to 65535"},
        {{"admin", "--data", other.path(), "help"}, "no backend is running"},
        {{"admin", "--data", backend.DataFolder(), "revoke"}, "usage: revoke MEMBER"},
    };
    for (const auto& [arguments, complaint] : cases) {
        QProcess process;
        process.start(Backend::Program(), arguments);
        ASSERT_TRUE(process.waitForFinished());
        EXPECT_EQ(process.exitCode(), 1);
        const std::string errors = process.readAllStandardError().toStdString();
        EXPECT_THAT(errors, testing::HasSubstr(complaint));
        // Scripts and people get one line to read, so exactly one line break is allowed.
        EXPECT_EQ(std::ranges::count(errors, '\n'), 1);
    }

    Bot alice(backend, "Alice");
    alice.Enter("Lobby");
    EXPECT_EQ(backend.Stop(), 0);
    // The backend has ended already, but Alice still has to read its last message.
    Bot::WaitUntil([&] { return !alice.lostReason.isEmpty(); });
    EXPECT_EQ(alice.lostReason, "the server is shutting down");
}

// What every test checks at its end: a backend that ended on its own, even where nothing awaited it, is a failure.
TEST(Lifetime, ABackendThatEndsOnItsOwnFailsTheTestItServed) {
    // The failure is raised when the backend object is destroyed, so the object must live and die
    // inside this block for the macro to catch it. SIGKILL cannot be handled, which leaves the
    // process no chance to end in order.
    EXPECT_NONFATAL_FAILURE(
        {
            const Backend backend;
            kill(static_cast<pid_t>(backend.ProcessId()), SIGKILL);
        },
        "the backend did not end cleanly");
}

TEST(Lifetime, EndsWhenTheLastWindowLetsGoOfItsLock) {
    const QTemporaryDir folder;
    QFile lock(folder.filePath("windows.lock"));
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    // A shared lock, of which several windows could hold one each at the same time.
    ASSERT_EQ(flock(lock.handle(), LOCK_SH), 0);

    QProcess process;
    // The data folder does not exist yet and has a name of 150 letters. Port 0 lets the system
    // pick free ports, so this backend cannot clash with another.
    process.start(Backend::Program(), {"--data", folder.filePath(QString(150, 'd')), "--game-port", "0", "--http-port",
                                       "0", "--exit-when-unlocked", lock.fileName()});
    // The first output is the sign that it has started; only then does the wait below say anything
    // about the lock.
    ASSERT_TRUE(process.waitForReadyRead());
    // Running out of time is the success here: while the lock is held, the backend must stay.
    EXPECT_FALSE(process.waitForFinished(1500));
    lock.close();
    EXPECT_TRUE(process.waitForFinished());
    EXPECT_EQ(process.exitCode(), 0);
}

}  // namespace
