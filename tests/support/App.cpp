/*
 * Runs the app under test as a child process on an Xvfb display of its own and drives it over the
 * child's standard streams. A command goes out as one line holding a JSON array, and its answer
 * comes back as one line holding a JSON object with "ok" or "error". Do makes that round trip, and
 * nearly everything else builds on it. Answers are matched to commands by order alone, so a
 * command whose answer is not read has to be the last one.
 */
#include "support/App.h"

#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <csignal>

namespace support {
namespace {

constexpr int Patience = 90'000;  // ms; longer than the driver's own, whose failures say more

[[noreturn]] void Fail(const QString& text) { throw std::runtime_error(text.toStdString()); }

QString BuildFolder() { return QCoreApplication::applicationDirPath() + "/.."; }

void StartChild(QProcess& child, const QString& program, const QStringList& arguments) {
    // This runs in the child before the program is loaded, and the setting outlasts the exec. The
    // kernel then signals the child when the thread that started it ends, even if no destructor
    // runs.
    child.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    child.start(program, arguments);
}

// The event loop keeps turning meanwhile, so that bots in this process stay live.
QByteArray ReadLine(QProcess& child) {
    const QDeadlineTimer deadline(Patience);
    while (!child.canReadLine() && child.state() != QProcess::NotRunning && !deadline.hasExpired()) {
        // Short waits, so that the events below get their turn while the child is silent.
        child.waitForReadyRead(20);
        QCoreApplication::processEvents();
    }
    return child.readLine().trimmed();
}

}  // namespace

App::App(QString profileName, QString dataFolder, const AppOptions& options)
    : profile(std::move(profileName)), folder(std::move(dataFolder)) {
    // Xvfb picks a free display number itself and writes it to descriptor 1, its standard output,
    // so displays of parallel tests do not collide.
    StartChild(display, "Xvfb", {"-displayfd", "1", "-screen", "0", "1600x1440x24", "-nolisten", "tcp", "-noreset"});
    const QByteArray number = ReadLine(display);
    if (number.isEmpty()) Fail("Xvfb did not start: " + display.readAllStandardError());

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", ":" + number);
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.insert("XDG_DATA_HOME", folder);
    environment.insert("XDG_RUNTIME_DIR", folder);
    environment.insert("XDG_CACHE_HOME", BuildFolder() + "/cache");  // compiled shaders and layouts
    environment.insert("LANG", "C.UTF-8");
    // Last, so that a test can override what is set above. Only the first '=' splits: "A=b=c" sets
    // A to "b=c".
    for (const QString& setting : options.environment)
        environment.insert(setting.section('=', 0, 0), setting.section('=', 1));
    process.setProcessEnvironment(environment);
    process.setStandardErrorFile(LogFile(), QIODevice::Append);

    QStringList arguments{"--profile", profile};
    if (!options.settingsFile.isEmpty()) arguments << "--settings" << options.settingsFile;
    if (!options.link.isEmpty()) arguments << "--link" << options.link;
    sinceLaunch.start();
    StartChild(process, QCoreApplication::applicationDirPath() + "/quovara-driven", arguments);

    if (options.isThrottled) Do({"rate", "15"});
    Do(IsTour() || !options.isThrottled ? QStringList{"resize", "1280", "720"} : QStringList{"resize", "640", "360"});
}

App::~App() {
    // Before Quit, because the screenshot needs a running app. A test that is ending by an
    // exception is not yet marked as failed, hence the first check.
    if (std::uncaught_exceptions() > 0 || testing::Test::HasFailure()) KeepEvidence();
    if (process.state() != QProcess::NotRunning) Quit();
    display.terminate();
    display.waitForFinished();
}

void App::Send(const QStringList& command) {
    process.write(QJsonDocument(QJsonArray::fromStringList(command)).toJson(QJsonDocument::Compact) + '\n');
}

QJsonValue App::Do(const QStringList& command) {
    Send(command);
    const QJsonObject reply = QJsonDocument::fromJson(ReadLine(process)).object();
    // An empty or unreadable line parses to an empty object and so ends in Fail below, with the
    // tail of the log.
    if (reply.contains("ok")) return reply["ok"];
    Fail(profile + ": " + command.join(' ') + ": " + reply["error"].toString("no answer\n" + Log().right(3000)));
}

QJsonValue App::Until(const QStringList& command, const std::function<bool(const QJsonValue&)>& condition) {
    for (const QDeadlineTimer deadline(Patience);;) {
        const QJsonValue answer = Do(command);
        if (condition(answer)) return answer;
        if (deadline.hasExpired())
            Fail(profile + ": " + command.join(' ') + " still answers " +
                 QJsonDocument(QJsonArray{answer}).toJson(QJsonDocument::Compact));
    }
}

void App::TapOkUntilAnotherErrorReads(const QString& text) {
    // Read before the tap, since the next popup may show the same text: with serial 4 here, only 5
    // or more counts as another popup.
    const int tapped = Do({"read", "UIErrorPopUp", "serial"}).toInt();
    Tap("UIErrorPopUp/okButton");
    Until({"read", "UIErrorPopUp", "serial"}, [tapped](const QJsonValue& serial) { return serial.toInt() > tapped; });
    Until({"read", "ErrorDesc"}, [&text](const QJsonValue& shown) { return shown == text; });
}

bool App::IsTour() { return qEnvironmentVariableIsSet("QUOVARA_TOUR"); }

void App::Shot(const QString& name, double settleSeconds) {
    if (!IsTour()) return;
    const QDir tour(qEnvironmentVariable("QUOVARA_TOUR"));
    tour.mkpath(".");
    Do({"pass", QString::number(settleSeconds)});
    Do({"shot", tour.absoluteFilePath(name + ".png")});
}

void App::Quit() {
    process.closeWriteChannel();
    EXPECT_EQ(WaitForExit(), 0) << Log().right(6000).toStdString();
}

void App::Kill() {
    process.kill();
    process.waitForFinished();
}

int App::WaitForExit() {
    if (process.state() != QProcess::NotRunning && !process.waitForFinished(Patience)) Kill();
    static const QRegularExpression qmlWarning(R"(\.qml:\d+|QQml|Binding loop)");
    EXPECT_EQ(Log().split('\n').filter(qmlWarning).join('\n').toStdString(), "");
    // An app killed for overrunning the wait ends by a signal and so gives -1, as a crash does.
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

// The app may be gone before it has answered, so the answer is not awaited.
int App::EndWith(const QStringList& command) {
    Send(command);
    return WaitForExit();
}

QString App::Log() const {
    QFile log(LogFile());
    return log.open(QFile::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
}

void App::KeepEvidence() {
    const QDir failures(BuildFolder() + "/failures");
    failures.mkpath(".");
    const QString test = QString(testing::UnitTest::GetInstance()->current_test_info()->name()).replace('/', '-');
    const QString stem = QDir::cleanPath(failures.absoluteFilePath(test + '-' + profile));
    // QFile::copy does not overwrite, so a log from an earlier run has to go first.
    QFile::remove(stem + ".log");
    QFile::copy(LogFile(), stem + ".log");
    try {
        if (process.state() == QProcess::Running) Do({"shot", stem + ".png"});
    } catch (const std::runtime_error&) {
        // The exception must not leave the destructor that called this, and with the app gone ~App
        // skips Quit.
        Kill();
    }
    std::cerr << "Log and screenshot: " << stem.toStdString() << ".*\n";
}

}  // namespace support
