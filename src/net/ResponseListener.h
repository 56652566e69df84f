#pragma once

#include <QHash>
#include <functional>

#include "app/Singleton.h"
#include "protocol/Commands.h"
#include "protocol/Keys.h"
#include "protocol/Object.h"

using ResponseListenerDelegate = std::function<void(const protocol::Object&)>;

// An action that does nothing once its receiver is gone.
std::function<void()> WhileAlive(QObject* receiver, std::function<void()> action);

// The central table: one handler for each command. A feature fills it in a DoInitListener_… function of its own, which
// Listeners.cpp calls.
class ResponseListenerContainer {
public:
    ResponseListenerContainer();

    // Throws for a command that has a handler already.
    void Add(const QString& cmd, ResponseListenerDelegate handler);
    bool ContainsKey(const QString& cmd) const { return ResponseListenerList.contains(cmd); }
    QStringList Commands() const;

    void SetOneTimeCallBack(const QString& cmd, std::function<void()> action);
    void ActionListener(const QString& cmd, const protocol::Object& packet);

private:
    void DoOneTimeCallBack(const QString& cmd);

    QHash<QString, ResponseListenerDelegate> ResponseListenerList;
    QHash<QString, std::function<void()>> ResponseListenerOneTimeCallBackContainer;
};

class ResponseListener : public Singleton<ResponseListener> {
public:
    // Runs the command's handler, then its one-time callback. Errors are logged; a command without a handler is
    // dropped.
    void Dispatch(const QString& cmd, const protocol::Object& packet);

    // Runs `action` once, after the handler of the next reply with that command. It replaces a pending one.
    void SetOneTimeCallBack(const QString& cmd, QObject* receiver, std::function<void()> action);

    ResponseListenerContainer container;
};
