#pragma once

#include <QDir>
#include <QLocalServer>

#include <functional>

namespace backend {

/// The commands of `quovara-backend admin`, taken over a socket in the data folder that only its owner can open.
class Admin : public QObject {
public:
    /// Returns what to print, or throws Failure.
    using Handler = std::function<QString(const QStringList& arguments)>;

    Admin();

    /// `usage` is the name and the arguments: "drop MEMBER [REASON]". It also says how many arguments are accepted:
    /// those before the first bracket are required, and "..." allows any number.
    void Add(const QString& usage, const QString& summary, Handler handler);
    void Listen(const QDir& data);

    /// Has the backend that runs on `data` carry out a command. Returns its output or throws Failure.
    static QString Call(const QDir& data, const QStringList& words);

private:
    struct Command {
        QString usage;
        QString summary;
        Handler handler;
    };

    void Answer(QLocalSocket& socket) const;
    QString Run(QStringList words) const;

    QLocalServer listener;
    QMap<QString, Command> commands;
};

/// The argument as a whole number from `least` to `most`. Throws Failure otherwise.
qint64 ParseNumber(const QString& argument, qint64 least = 0, qint64 most = std::numeric_limits<qint32>::max());
/// The place of the argument among `choices`, in any case. Throws Failure when it is none of them.
int ParseChoice(const QString& argument, const QStringList& choices);
/// One line of a listing. Fields may come from clients, so control characters are kept from the terminal.
QString TabSeparated(QStringList fields);

}  // namespace backend
