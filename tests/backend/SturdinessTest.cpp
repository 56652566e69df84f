#include "backend/BackendTest.h"

#include <QRegularExpression>
#include <QTcpSocket>

#include <sys/file.h>

using namespace protocol;
using support::Backend;
using support::Bot;

namespace {

using Sturdiness = BackendTest;

/// Read from the header, so that a name added later is tested without being listed here.
QStringList DeclaredNames(const QString& header) {
    QFile file(QUOVARA_SOURCE_FOLDER "/protocol/" + header);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QStringList names;
    for (const auto& match : QRegularExpression("= u\"(\\w+)\"").globalMatch(QString(file.readAll())))
        names.append(match.captured(1));
    return names;
}

std::unique_ptr<QTcpSocket> Connect(const Backend& backend) {
    auto socket = std::make_unique<QTcpSocket>();
    socket->connectToHost(backend.Setting("game/host"), backend.Setting("game/port").toUShort());
    EXPECT_TRUE(socket->waitForConnected());
    return socket;
}

TEST_F(Sturdiness, EveryCommandIsSurvivedAndAnsweredWhateverItsKeys) {
    using namespace Packet;
    const QStringList commands = DeclaredNames("Commands.h");
    const QStringList keys = DeclaredNames("Keys.h");
    ASSERT_GT(commands.size(), 200);

    QList<Object> variants{Object()};
    for (const Value& value :
         QList<Value>{true, INT32_MIN, qint64{INT64_MAX}, qQNaN(), "'; -- \"%1", Object(), QStringList{"a"}}) {
        Object& params = variants.emplace_back();
        for (const QString& key : keys) params.Put(key, value);
    }
    const QStringList unanswered{PACKET_ACTIVE_USER_LOG, PACKET_LOGIN_HISTORY, PACKET_CS_EXTERNALID,
                                 PACKET_CHECKIN_NOTI, PACKET_LINK_ADD_POINT};
    const QHash<QString, QString> answeredAs{{PACKET_PING, PACKET_PONG},
                                             {PACKET_UPDATE_CHARACTER, PACKET_CHARACTER},
                                             {PACKET_GOOGLE_LOGIN, PACKET_SOCIAL_LOGIN_FAIL},
                                             {PACKET_LOGIN_ACCESSKEY, PACKET_ERROR}};
    const auto sendAll = [&](Bot& bot, const QStringList& names) {
        for (const QString& command : names) {
            for (const Object& params : variants) bot.Send(command, params);
            // Requests are answered in order, so the refusal of this one marks the end.
            bot.Request("END_OF_VARIANTS");
            const auto answers = std::exchange(bot.inbox, {});
            EXPECT_EQ(answers.size(), unanswered.contains(command) ? 0 : variants.size()) << command.toStdString();
            for (const auto& answer : answers) EXPECT_EQ(answer.cmd, answeredAs.value(command, command));
        }
    };

    sendAll(*Bot::Guest(backend), commands);
    // A wrong key would sign these two out.
    QStringList others = commands;
    others.removeOne(PACKET_LOGIN_ACCESSKEY);
    Bot newcomer(backend, backend.AddNewcomer());
    sendAll(newcomer, others);
    Bot member(backend, "Alice");
    const Object body = member.Body();
    member.Enter(member.character.GetText(Flag::FLAG_STAR_NAME));
    sendAll(member, others);

    member.Request(PACKET_CHARACTER);
    EXPECT_TRUE(member.Body() == body);
    EXPECT_FALSE(backend.Log().contains("server error"));
}

TEST_F(Sturdiness, ABadFrameClosesThatConnectionAloneWithALoggedReason) {
    Bot alice(backend, "Alice");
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
        EXPECT_TRUE(backend.Log().contains(reason)) << reason;
    }
    alice.Sync();
}

TEST_F(Sturdiness, AClientThatStopsReadingIsDroppedAndDelaysNobody) {
    const auto sleeper = Connect(backend);
    sleeper->setReadBufferSize(1);
    const Object signIn = Object()
                              .PutText(Flag::FLAG_COMMAND, Packet::PACKET_LOGIN_ACCESSKEY)
                              .PutText(Flag::FLAG_ACCESS_KEY, backend.AddMember("Sleeper").accessKey);
    sleeper->write(EncodeFrame(MakeMessage(Op::Login).PutText(Field::name, "sleeper").PutText(Field::zone, "Quovara")));
    sleeper->write(EncodeFrame(MakeMessage(Op::ExtensionRequest).PutObject(Field::params, signIn)));
    sleeper->write(EncodeFrame(MakeMessage(Op::JoinRoom).PutText(Field::name, "Lobby")));

    Bot alice(backend, "Alice");
    alice.Enter("Lobby");
    const auto users = [&] { return alice.client.LastJoinedRoom()->variables.GetInt(RoomVariable::UserCount); };
    Bot::WaitUntil([&] { return users() == 2; });
    for (int round = 0; round < 200 && users() == 2; ++round) {
        for (int line = 0; line < 100; ++line) alice.Say(QString(1000, u'가'));
        alice.Sync();
        ASSERT_EQ(std::exchange(alice.heard, {}).size(), 100);
    }
    EXPECT_EQ(users(), 1);
    EXPECT_TRUE(backend.Log().contains("stopped reading"));
}

TEST_F(Sturdiness, RefusesToStartWithOneLineAndStopsCleanly) {
    const QTemporaryDir other;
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
        EXPECT_EQ(std::ranges::count(errors, '\n'), 1);
    }

    Bot alice(backend, "Alice");
    alice.Enter("Lobby");
    EXPECT_EQ(backend.Stop(), 0);
    Bot::WaitUntil([&] { return !alice.lostReason.isEmpty(); });
    EXPECT_EQ(alice.lostReason, "the server is shutting down");
}

TEST(Lifetime, EndsWhenTheLastWindowLetsGoOfItsLock) {
    const QTemporaryDir folder;
    QFile lock(folder.filePath("windows.lock"));
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    ASSERT_EQ(flock(lock.handle(), LOCK_SH), 0);

    QProcess process;
    process.start(Backend::Program(), {"--data", folder.filePath(QString(150, 'd')), "--game-port", "0", "--http-port",
                                       "0", "--exit-when-unlocked", lock.fileName()});
    ASSERT_TRUE(process.waitForReadyRead());
    EXPECT_FALSE(process.waitForFinished(1500));
    lock.close();
    EXPECT_TRUE(process.waitForFinished());
    EXPECT_EQ(process.exitCode(), 0);
}

}  // namespace
