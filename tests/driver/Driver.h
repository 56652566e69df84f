#pragma once

#include <QJsonValue>
#include <QStringList>
#include <functional>

#include "engine/Routine.h"

namespace driver {

// One command being carried out. A handler reports a failure by throwing engine::Error.
struct Call {
    QString Text(int index) const;  // throws when the argument is missing
    double Number(int index) const;
    double Number(int index, double fallback) const { return index < arguments.size() ? Number(index) : fallback; }

    QStringList arguments;
    QJsonValue result;
};

// Registers a command when the program starts: `const Command tap("tap", "ITEM: tap it", [](Call& call) { … });`
// A handler that has to wait answers an engine::Routine.
struct Command {
    template <class Handler>
    Command(const QString& name, const QString& help, Handler handler) {
        Register(name, help, [handler](Call& call) -> engine::Routine {
            if constexpr (std::is_void_v<decltype(handler(call))>)
                handler(call);
            else
                co_await handler(call);
            co_return;
        });
    }

private:
    static void Register(const QString& name, const QString& help, std::function<engine::Routine(Call&)> run);
};

// Waits until `obstacle` answers an empty text. If it never does, the command fails with its last answer.
engine::Routine WaitOut(const std::function<QString()>& obstacle);

// Takes one command a line from standard input, as words or as a JSON array of texts, and answers each with a line of
// JSON: {"ok": result} or {"error": text}. The end of the input quits the app.
void Listen();

}  // namespace driver
