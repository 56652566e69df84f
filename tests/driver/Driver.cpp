/*
 * Reads command lines from standard input, runs the command that each names and prints one line of
 * JSON for it. Commands enter themselves in a shared map while the program's static objects are
 * built, so the map is complete before Serve looks anything up. Serve gathers bytes through a
 * notifier, cuts them into lines and awaits Answer for one line at a time, so a command that waits
 * holds back the ones after it while input still collects.
 */
#include "driver/Driver.h"

#include <unistd.h>
#include <QDeadlineTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSocketNotifier>
#include <cstdio>
#include <map>

#include "engine/Guard.h"
#include "engine/Loop.h"

namespace driver {
namespace {

struct Entry {
    QString help;
    std::function<engine::Routine(Call&)> run;
};

std::map<QString, Entry>& Commands() {
    // Built at the first call, so a Command object in another source file can register whatever
    // the order in which the files' static objects are built.
    static std::map<QString, Entry> commands;
    return commands;
}

QStringList WordsOf(const QByteArray& line) {
    if (line.startsWith('[')) return QJsonDocument::fromJson(line).toVariant().toStringList();
    return QProcess::splitCommand(QString::fromUtf8(line));
}

engine::Routine Answer(QStringList words) {
    QJsonObject reply;
    try {
        // Taking the name off leaves the arguments counted from 0. The list must not be empty
        // here, which Serve sees to.
        const auto command = Commands().find(words.takeFirst());
        if (command == Commands().end()) throw engine::Error("No such command; try help.");
        Call call{words};
        co_await command->second.run(call);
        reply["ok"] = call.result;
    } catch (const std::exception& error) {
        reply["error"] = error.what();
    }
    std::puts(QJsonDocument(reply).toJson(QJsonDocument::Compact).constData());
    // Into a pipe the output is buffered, and without the flush the other side could wait for a
    // reply that is still held here.
    std::fflush(stdout);
}

engine::Routine Serve() {
    QByteArray input;
    QSocketNotifier readable(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&readable, &QSocketNotifier::activated, [&] {
        char chunk[4096];
        const ssize_t size = read(STDIN_FILENO, chunk, sizeof chunk);
        if (size > 0)
            input.append(chunk, size);
        else
            readable.setEnabled(false);
    });
    // Whole lines that had arrived before the input ended are still answered.
    while (readable.isEnabled() || input.contains('\n')) {
        const qsizetype end = input.indexOf('\n');
        const QStringList words = end < 0 ? QStringList() : WordsOf(input.left(end));
        // Without a whole line end is -1, so nothing is removed; with the newline at 4, five bytes
        // go, the newline among them.
        input.remove(0, end + 1);
        // A blank line and an unfinished one both give up a frame, which lets the event loop run
        // the notifier.
        if (words.isEmpty())
            co_await engine::NextFrame();
        else
            co_await Answer(words);
    }
    engine::Quit();
}

const Command help("help", "list the commands", [](Call&) {
    for (const auto& [name, entry] : Commands())
        std::fprintf(stderr, "%-12s %s\n", qPrintable(name), qPrintable(entry.help));
});

}  // namespace

QString Call::Text(int index) const {
    if (index >= arguments.size()) throw engine::Error("An argument is missing; try help.");
    return arguments[index];
}

double Call::Number(int index) const {
    bool isNumber = false;
    const double number = Text(index).toDouble(&isNumber);
    if (!isNumber) throw engine::Error("Not a number: " + Text(index));
    return number;
}

void Command::Register(const QString& name, const QString& help, std::function<engine::Routine(Call&)> run) {
    if (!Commands().emplace(name, Entry{help, std::move(run)}).second)
        qFatal("Two commands are named %s", qPrintable(name));
}

engine::Routine WaitOut(const std::function<QString()>& obstacle) {
    const QDeadlineTimer deadline(std::chrono::seconds(60));
    for (QString answer = obstacle(); !answer.isEmpty(); answer = obstacle()) {
        // Tested only after a fresh answer, so an obstacle that clears late still counts as
        // success.
        if (deadline.hasExpired()) throw engine::Error(answer);
        co_await engine::NextFrame();
    }
}

void Listen() { engine::StartRoutine(engine::Persistent(), Serve()); }

}  // namespace driver
