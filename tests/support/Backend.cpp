#include "support/Backend.h"

#include "support/ProcessStatus.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QRandomGenerator>
#include <QSettings>
#include <QUrl>

#include <sys/prctl.h>

#include <csignal>

namespace support {
namespace {

constexpr int patienceMs = 60'000;

MemberKey ParseMemberKey(const QString& line) { return {line.section(' ', 0, 0).toLongLong(), line.section(' ', 1)}; }

}  // namespace

Backend::Backend(QStringList options, const QStringList& environment) : options(std::move(options)) {
    QProcessEnvironment settings = QProcessEnvironment::systemEnvironment();
    for (const QString& setting : environment) settings.insert(setting.section('=', 0, 0), setting.section('=', 1));
    process.setProcessEnvironment(settings);
    process.setStandardErrorFile(folder.filePath("backend.log"), QIODevice::Append);
    // A test that crashes leaves no backend behind.
    process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    Start(0, 0);
}

// Unless the test ended it, the backend is stopped as a user would stop it, so that its exit path runs after every
// test, and under the sanitizers its leak check. A backend that ended on its own, on a sanitizer's report say, fails
// the test that it served.
Backend::~Backend() {
    if (!isEndedByTest) {
        process.terminate();
        process.waitForFinished(patienceMs);
        const bool isClean = process.state() == QProcess::NotRunning && process.exitStatus() == QProcess::NormalExit &&
                             process.exitCode() == 0;
        EXPECT_TRUE(isClean) << "the backend did not end cleanly:\n" << Log().right(6000).toStdString();
    }
    Kill();
}

QString Backend::Program() { return QUOVARA_BACKEND_PROGRAM; }

// A port that the system chose would be one of those it gives outgoing connections, and any of the tests'
// connections could take it while a backend is started again on it. So a test's backend listens on ports below that
// range, chosen at random, and another pair is tried when one is taken.
void Backend::Start(int gamePort, int httpPort) {
    const bool isAnyPort = gamePort == 0 && httpPort == 0;
    for (int attempt = 1;; ++attempt) {
        if (isAnyPort) {
            gamePort = QRandomGenerator::global()->bounded(20'000, 32'000);
            httpPort = gamePort + 1;
        }
        const qint64 logged = Log().size();
        isEndedByTest = false;
        process.start(Program(), QStringList{"--data", DataFolder(), "--game-port", QString::number(gamePort),
                                             "--http-port", QString::number(httpPort)} +
                                     options);
        bool isReady = false;
        while (!isReady) {
            if (process.canReadLine())
                isReady = process.readLine() == "ready\n";
            else if (!process.waitForReadyRead(patienceMs))
                break;
        }
        if (isReady) return;
        process.waitForFinished(patienceMs);
        const bool isPortTaken = Log().mid(logged).contains("cannot listen");
        if (!isAnyPort || !isPortTaken || attempt == 20)
            throw std::runtime_error("the backend did not start: " + Log().toStdString());
    }
}

void Backend::Kill() {
    isEndedByTest = true;
    process.kill();
    process.waitForFinished(patienceMs);
}

int Backend::Stop() {
    isEndedByTest = true;
    process.terminate();
    process.waitForFinished(patienceMs);
    if (process.state() != QProcess::NotRunning) throw std::runtime_error("the backend did not stop");
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

void Backend::Restart() {
    Kill();
    Start(Setting("game/port").toInt(), QUrl(Setting("gateway/url")).port());
}

QString Backend::Admin(const QStringList& words) const {
    QProcess admin;
    admin.start(Program(), QStringList{"admin", "--data", DataFolder()} + words);
    if (!admin.waitForFinished(patienceMs) || admin.exitStatus() != QProcess::NormalExit || admin.exitCode() != 0)
        throw std::runtime_error(("admin " + words.join(' ') + ": " + admin.readAllStandardError()).toStdString());
    const QString output = admin.readAllStandardOutput();
    return output.left(output.size() - 1);
}

MemberKey Backend::AddMember(const QString& name, const QStringList& options) const {
    return ParseMemberKey(Admin(QStringList{"add-member", name} + options));
}

MemberKey Backend::AddNewcomer() const { return ParseMemberKey(Admin({"key"})); }

void Backend::ReplaceCdnFile(const QString& path, const QByteArray& bytes) const {
    QFile file(DataFolder() + "/cdn/" + path);
    QDir().mkpath(QFileInfo(file).path());
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + file.fileName().toStdString());
}

double Backend::MemoryMb(const QString& field) const { return StatusMegabytes(ProcessId(), field); }

QString Backend::Setting(const QString& key) const {
    return QSettings(SettingsFile(), QSettings::IniFormat).value(key).toString();
}

QString Backend::Log() const {
    QFile file(folder.filePath("backend.log"));
    return file.open(QIODevice::ReadOnly) ? QString(file.readAll()) : QString();
}

}  // namespace support
