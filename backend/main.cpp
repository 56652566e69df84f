/*
 * Runs the backend or, with admin as the first argument, a single command through Admin::Call. The
 * server path reads its options, locks the data folder, arranges how it will be stopped, builds
 * the Server, prints ready and enters the event loop. A stop signal or a released lock file ends
 * that loop, after which the Server and then the folder's lock are destroyed. Exceptions that
 * reach main become a line on stderr and exit code 1.
 */
#include "Server.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLockFile>
#include <QSocketNotifier>

#include <sys/file.h>
#include <sys/signalfd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>

using namespace backend;
using namespace std::chrono_literals;

namespace {

/// Must be called before any thread starts, so that all of them inherit the blocked signals.
void QuitOnSignals() {
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    for (const int number : {SIGTERM, SIGINT}) sigaddset(&stopSignals, number);
    // Blocked signals stay pending instead of killing the process, and the descriptor reports them
    // to the event loop. One that arrives later in start-up therefore takes effect when the loop
    // begins.
    sigprocmask(SIG_BLOCK, &stopSignals, nullptr);
    auto* notifier = new QSocketNotifier(signalfd(-1, &stopSignals, SFD_CLOEXEC), QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, qApp, &QCoreApplication::quit);
    // Whoever started the backend may stop reading its log.
    std::signal(SIGPIPE, SIG_IGN);
}

/// The exclusive lock is kept until the process ends, so a window that opens meanwhile waits, then finds no backend.
void QuitWhenUnlocked(const QString& path) {
    // A missing file is created, and then nobody holds it: unless someone has locked it by the
    // first try, at least a second on, the backend quits.
    const int file = open(QFile::encodeName(path), O_RDONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file < 0) throw Failure("cannot open " + path);
    auto* timer = new QTimer(qApp);
    timer->callOnTimeout([file] {
        // Non-blocking, as a wait here would stall the event loop. It fails while anyone else
        // holds even a shared lock.
        if (flock(file, LOCK_EX | LOCK_NB) == 0) QCoreApplication::quit();
    });
    timer->start(1s);
}

QDir DataFolder(const QCommandLineParser& parser) {
    // An empty value is refused too, as QDir would take it for the current folder.
    if (parser.value("data").isEmpty()) throw Failure("--data DIR is required");
    return QDir(parser.value("data")).absolutePath();
}

int RunAdmin(QStringList arguments) {
    QCommandLineParser parser;
    // Everything from the command's first word on belongs to the command, even words that begin
    // with dashes, so --data has to come before it.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    parser.addOptions({{"data", "", "DIR"}, {"help", ""}});
    // Left in, admin would itself be taken for the command's first word.
    arguments.removeAt(1);
    if (!parser.parse(arguments)) throw Failure(parser.errorText());
    const QString output = Admin::Call(DataFolder(parser), parser.positionalArguments());
    if (!output.isEmpty()) std::puts(qUtf8Printable(output));
    return 0;
}

int RunServer(const QStringList& arguments) {
    Options options;
    QCommandLineParser parser;
    parser.setApplicationDescription("Quovara's local backend. See also: quovara-backend admin --data DIR help");
    parser.addHelpOption();
    parser.addOptions({
        {"data", "The folder for all state.", "DIR"},
        {"content", "The content folder.", "DIR", QCoreApplication::applicationDirPath() + "/content"},
        {"listen", "The address to listen on.", "ADDR", options.listen.toString()},
        {"game-port", "The game server's port; 0 for any.", "N", QString::number(options.gamePort)},
        {"http-port", "The HTTP services' port; 0 for any.", "N", QString::number(options.httpPort)},
        {"idle-timeout", "Close a game connection silent for this long.", "S",
         QString::number(options.idleTimeout.count())},
        {"message-rate", "The messages a second a game connection may send.", "N",
         QString::number(options.messageRate)},
        {"exit-when-unlocked", "Quit once nobody holds a shared flock on this file.", "FILE"},
    });
    parser.process(arguments);
    if (!parser.positionalArguments().isEmpty()) throw Failure("unexpected " + parser.positionalArguments().first());
    options.data = DataFolder(parser);
    options.content = QDir(parser.value("content")).absolutePath();
    options.gamePort = static_cast<quint16>(ParseNumber(parser.value("game-port"), 0, 65535));
    options.httpPort = static_cast<quint16>(ParseNumber(parser.value("http-port"), 0, 65535));
    options.idleTimeout = std::chrono::seconds(ParseNumber(parser.value("idle-timeout"), 1, 24 * 3600));
    options.messageRate = static_cast<int>(ParseNumber(parser.value("message-rate"), 1, 1'000'000));
    if (!options.listen.setAddress(parser.value("listen"))) throw Failure(parser.value("listen") + " is no address");

    // The data folder holds keys and birthdays.
    umask(S_IRWXG | S_IRWXO);
    // Made after umask, so a new folder is open to its owner only; an existing one keeps its
    // permissions.
    if (!options.data.mkpath(".")) throw Failure("cannot make " + options.data.path());
    QLockFile lock(options.data.filePath("backend.lock"));
    // Age alone must not make the lock stale, as a backend may run for days; one left behind by a
    // dead process can still be taken over.
    lock.setStaleLockTime(0);
    if (!lock.tryLock()) {
        const bool isHeld = lock.error() == QLockFile::LockFailedError;
        throw Failure((isHeld ? "another backend is running on " : "cannot write to ") + options.data.path());
    }

    QuitOnSignals();
    if (parser.isSet("exit-when-unlocked")) QuitWhenUnlocked(parser.value("exit-when-unlocked"));
    Server server(options);
    // Printed only once the Server is built, and flushed because stdout to a pipe would otherwise
    // hold the line back.
    std::puts("ready");
    std::fflush(stdout);
    return QCoreApplication::exec();
}

}  // namespace

int main(int argc, char* argv[]) {
    const QCoreApplication application(argc, argv);
    qSetMessagePattern("%{time hh:mm:ss.zzz} %{message}");
    const QStringList arguments = QCoreApplication::arguments();
    try {
        return arguments.value(1) == "admin" ? RunAdmin(arguments) : RunServer(arguments);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "quovara-backend: %s\n", error.what());
        return 1;
    }
}
