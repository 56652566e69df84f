#pragma once

#include <QObject>
#include <deque>
#include <functional>

#include "engine/Routine.h"
#include "protocol/Object.h"

// The requests of a chain, in order.
class PacketRequestContainer {
public:
    struct Request {
        std::function<void()> send;
        QString packetName;  // the command whose arrival releases the next request
    };

    void Enqueue(std::function<void()> action, const QString& packetName) {
        requestQueue.push_back({std::move(action), packetName});
    }
    Request Dequeue();
    void Clear() { requestQueue.clear(); }
    PacketRequestContainer CopyData() const { return *this; }
    int Count() const { return static_cast<int>(requestQueue.size()); }

    std::deque<Request> requestQueue;
};

// Sends requests one after another, each once the one before has been answered. One chain runs at a time: starting
// another strands it.
class ExtensionRequestManager : public QObject {
public:
    static constexpr double ReplyTimeout = 15;

    // `in_callback` runs before the handler of the last reply, and at once for an empty chain. When the connection is
    // lost or a reply is overdue, `onFailure` runs instead, and then the error popup opens.
    static void Start(PacketRequestContainer container, std::function<void()> in_callback,
                      std::function<void()> onFailure = {});

    // The error popup for a request that the server has not answered, or a toast for one sent from a screen that has
    // closed; without a connection, the popup of the lost connection.
    static void ShowNoReply(bool asToast = false);

private:
    ExtensionRequestManager() = default;

    void DoProcess();
    void ExtensionResponseChain(const QString& cmd);
    engine::Routine Watch();
    void End();

    PacketRequestContainer requests;
    std::function<void()> callBack;
    std::function<void()> failureAction;
    QString currentRequestCMD;
    double waited = 0;
};

// A request whose effect a screen shows only once the server has answered it: until then the screen keeps what it
// showed. The owner ends the wait when the answer or a refusal comes; no answer within ReplyTimeout runs `onNoAnswer`
// and tells the user, as does a request that finds no connection to leave on. An answer that comes later still
// counts: the server has done what it says.
class AwaitedAnswer {
public:
    // False, with nothing sent and the user told, without a connection; the caller sends only on true. A request of a
    // screen that closes as it sends is told unanswered by a toast.
    bool Begin(QObject* owner, std::function<void()> onNoAnswer = {}, bool toldByToast = false);
    // Within the reply time limit; a second request is not sent meanwhile.
    bool IsWaiting() const { return deadline.IsRunning(); }
    // False when nothing is owed an answer.
    bool End();
    // Toasts the reason that a refusal gives.
    static void ShowRefusal(const protocol::Object& reply);

private:
    engine::RoutineHandle deadline;
    bool isOwed = false;
};
