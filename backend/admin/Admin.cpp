/*
 * Carries admin commands over a local socket, one line of JSON each way: an array of words goes
 * in, and an object with either "output" or "error" comes back. Features register handlers with
 * Add; after Listen, each complete line passes through Answer to Run, which checks the argument
 * count and calls the handler. Call is the other end and blocks until the reply arrives. The
 * functions at the end help handlers to parse arguments and print listings.
 */
#include "admin/Admin.h"

#include "core/Failure.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>
#include <QRegularExpression>

namespace backend {
namespace {

/// A socket's path may have about a hundred bytes and the data folder's may be longer, so the socket is reached
/// through the working directory.
QString EnterAndNameSocket(const QDir& data) {
    // This moves the working directory of the whole process, so relative paths resolve against the
    // data folder from here on.
    if (!QDir::setCurrent(data.absolutePath())) throw Failure("there is no folder " + data.absolutePath());
    return "/proc/self/cwd/admin.sock";
}

QByteArray Line(const QJsonDocument& document) { return document.toJson(QJsonDocument::Compact) + '\n'; }

// Counts spaces in the usage text: "drop MEMBER [REASON]" has one before the bracket and two in
// all, so it takes one or two arguments.
bool Fits(const QString& usage, qsizetype count) {
    const qsizetype required = usage.section('[', 0, 0).trimmed().count(' ');
    return count >= required && (usage.contains("...") || count <= usage.count(' '));
}

}  // namespace

Admin::Admin() {
    Add("help", "show this list", [this](const QStringList&) {
        QStringList lines{"A MEMBER is a member index or a character name; a STAR is a star index or name.", ""};
        // Read when help runs, so commands added later are listed too, sorted by name as the map
        // keeps them.
        for (const Command& command : std::as_const(commands)) lines << command.usage << "    " + command.summary;
        return lines.join('\n');
    });
    connect(&listener, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = listener.nextPendingConnection()) {
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] { Answer(*socket); });
            // The listener owns its sockets, so without this closed ones would pile up until it is
            // destroyed.
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

void Admin::Add(const QString& usage, const QString& summary, Handler handler) {
    // The first word of the usage is the key; adding the same name again replaces the earlier
    // command.
    commands.insert(usage.section(' ', 0, 0), {usage, summary, std::move(handler)});
}

void Admin::Listen(const QDir& data) {
    const QString name = EnterAndNameSocket(data);
    // A socket file left by a killed process would make listen fail.
    QLocalServer::removeServer(name);
    listener.setSocketOptions(QLocalServer::UserAccessOption);
    if (!listener.listen(name)) throw Failure("cannot open the admin socket: " + listener.errorString());
}

void Admin::Answer(QLocalSocket& socket) const {
    // A line may arrive in pieces; what has come so far stays buffered until the newline is there.
    if (!socket.canReadLine()) return;
    QJsonObject answer;
    // An exception must not escape into Qt's event loop, so it becomes the reply.
    try {
        answer["output"] = Run(QJsonDocument::fromJson(socket.readLine()).toVariant().toStringList());
    } catch (const std::exception& error) {
        answer["error"] = error.what();
    }
    socket.write(Line(QJsonDocument(answer)));
}

QString Admin::Run(QStringList words) const {
    // An empty list, which is also what a line that is not a JSON array turns into, runs help.
    const QString name = words.value(0, "help");
    const auto command = commands.find(name);
    if (command == commands.end()) throw Failure(QString("there is no command \"%1\"; try \"help\"").arg(name));
    words = words.mid(1);
    if (!Fits(command->usage, words.size())) throw Failure("usage: " + command->usage);
    return command->handler(words);
}

QString Admin::Call(const QDir& data, const QStringList& words) {
    QLocalSocket socket;
    // Without the folder nothing is connected, and the wait below fails at once with the same
    // message as for a stopped backend.
    if (data.exists()) socket.connectToServer(EnterAndNameSocket(data));
    if (!socket.waitForConnected()) throw Failure("no backend is running on " + data.absolutePath());
    socket.write(Line(QJsonDocument(QJsonArray::fromStringList(words))));
    while (!socket.canReadLine()) {
        if (!socket.waitForReadyRead()) throw Failure("the backend did not answer");
    }
    const QJsonObject answer = QJsonDocument::fromJson(socket.readLine()).object();
    if (answer.contains("error")) throw Failure(answer["error"].toString());
    return answer["output"].toString();
}

qint64 ParseNumber(const QString& argument, qint64 least, qint64 most) {
    bool isNumber = false;
    const qint64 number = argument.toLongLong(&isNumber);
    // The flag is needed because a failed conversion gives 0, which may be in range. The argument
    // is filled in last, so that a "%1" inside it is not replaced.
    if (!isNumber || number < least || number > most)
        throw Failure(QString("\"%3\" is not a number from %1 to %2").arg(least).arg(most).arg(argument));
    return number;
}

int ParseChoice(const QString& argument, const QStringList& choices) {
    for (int i = 0; i < choices.size(); ++i) {
        if (choices[i].compare(argument, Qt::CaseInsensitive) == 0) return i;
    }
    throw Failure(QString("\"%1\" is not one of %2").arg(argument, choices.join(", ")));
}

QString TabSeparated(QStringList fields) {
    // Tabs and newlines are control characters too, so a field cannot add a column or a line. The
    // replacement must come before the join, whose tabs have to stay.
    static const QRegularExpression control(R"(\p{Cc})");
    return fields.replaceInStrings(control, "?").join('\t');
}

}  // namespace backend
