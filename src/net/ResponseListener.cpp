/*
 * Runs the handler stored for a reply's command and then the one-time callback that waits for it.
 * Dispatch checks that a handler exists and guards the run, ActionListener calls the two in order,
 * and DoOneTimeCallBack settles whether the callback is used up.
 */
#include "net/ResponseListener.h"

std::function<void()> WhileAlive(QObject* receiver, std::function<void()> action) {
    // QPointer turns null when the object is destroyed, so the wrapper may outlive its receiver.
    return [receiver = QPointer<QObject>(receiver), action = std::move(action)] {
        if (action && engine::IsAlive(receiver)) action();
    };
}

void ResponseListenerContainer::Add(const QString& cmd, ResponseListenerDelegate handler) {
    if (ContainsKey(cmd)) throw engine::Error("Registered twice: " + cmd);
    ResponseListenerList[cmd] = std::move(handler);
}

QStringList ResponseListenerContainer::Commands() const {
    QStringList commands = ResponseListenerList.keys();
    commands.sort();
    return commands;
}

void ResponseListenerContainer::SetOneTimeCallBack(const QString& cmd, std::function<void()> action) {
    ResponseListenerOneTimeCallBackContainer[cmd] = std::move(action);
}

void ResponseListenerContainer::ActionListener(const QString& cmd, const protocol::Object& packet) {
    ResponseListenerList.value(cmd)(packet);
    // Not reached when the handler throws, so the callback then waits for the next such reply.
    DoOneTimeCallBack(cmd);
}

// The callback is taken out first, so that it can set the next one. One that fails stays pending.
void ResponseListenerContainer::DoOneTimeCallBack(const QString& cmd) {
    auto& pending = ResponseListenerOneTimeCallBackContainer;
    const auto callback = pending.take(cmd);
    // A callback that was set during the failed run stays, and the failed one is dropped.
    if (callback && !engine::Guard(callback) && !pending.contains(cmd)) pending.insert(cmd, callback);
}

void ResponseListener::Dispatch(const QString& cmd, const protocol::Object& packet) {
    if (container.ContainsKey(cmd)) engine::Guard([&] { container.ActionListener(cmd, packet); });
}

void ResponseListener::SetOneTimeCallBack(const QString& cmd, QObject* receiver, std::function<void()> action) {
    container.SetOneTimeCallBack(cmd, WhileAlive(receiver, std::move(action)));
}
