/*
 * Sends queued requests one at a time and watches for replies that do not come. DoProcess sends a
 * request and hooks into ServerInstance; the awaited command calls it again for the next one,
 * until the queue is empty. Watch runs beside it every frame and fails the chain on a lost
 * connection or an overdue reply. AwaitedAnswer keeps the same time limit for a single request.
 */
#include "net/ExtensionRequestManager.h"

#include "app/GameInstance.h"
#include "engine/Clock.h"
#include "net/ServerInstance.h"
#include "protocol/Keys.h"
#include "ui/popups/ComingSoon.h"
#include "ui/popups/UIErrorPopup.h"

PacketRequestContainer::Request PacketRequestContainer::Dequeue() {
    if (requestQueue.empty()) throw engine::Error("The request queue is empty.");
    Request oldest = std::move(requestQueue.front());
    requestQueue.pop_front();
    return oldest;
}

void ExtensionRequestManager::Start(PacketRequestContainer container, std::function<void()> in_callback,
                                    std::function<void()> onFailure) {
    static QPointer<ExtensionRequestManager> running;
    // The chain that is replaced ends silently: neither its callback nor its failure action runs.
    if (engine::IsAlive(running)) running->End();

    auto* chain = new ExtensionRequestManager;
    running = chain;
    chain->setParent(ServerInstance::Instance());
    chain->requests = std::move(container);
    chain->callBack = std::move(in_callback);
    chain->failureAction = std::move(onFailure);
    engine::StartRoutine(chain, chain->Watch());
    chain->DoProcess();
}

void ExtensionRequestManager::DoProcess() {
    if (requests.Count() == 0) {
        // The chain ends before its callback runs, because End clears the hook in ServerInstance.
        // In the other order it would wipe the hook of a chain that the callback has just started.
        End();
        if (callBack) engine::Guard(callBack);
        return;
    }
    const auto [send, packetName] = requests.Dequeue();
    // The awaited command, the clock and the hook are all set before sending, so even an immediate
    // reply finds them ready. Resetting the clock gives each request its own limit: three replies
    // of 10 seconds each pass, though the chain takes 30.
    currentRequestCMD = packetName;
    waited = 0;
    ServerInstance::Instance()->checkExtensionResponse = [this](const QString& cmd) { ExtensionResponseChain(cmd); };
    if (send) engine::Guard(send);
}

void ExtensionRequestManager::ExtensionResponseChain(const QString& cmd) {
    // Replies to other commands neither advance the chain nor reset its clock.
    if (cmd == currentRequestCMD) DoProcess();
}

engine::Routine ExtensionRequestManager::Watch() {
    do {
        co_await engine::NextFrame();
        // Replies are held back while a scene loads, so that time is not the server's.
        if (!GameInstance::Instance()->IsSceneLoading) waited += engine::Clock::Get().DeltaTime();
    } while (ServerInstance::Instance()->IsConnected && waited < ReplyTimeout);

    Logger::Log("No reply to " + currentRequestCMD, LogLevel::ERROR);
    // As in DoProcess, the chain ends first, so the failure action may start a new one.
    End();
    if (failureAction) engine::Guard(failureAction);
    ShowNoReply();
}

void ExtensionRequestManager::ShowNoReply(bool asToast) {
    if (!ServerInstance::Instance()->IsConnected) return ServerInstance::ShowConnectionLost();
    const QString text = "The server did not answer. Please try again.";
    asToast ? ShowToast(text) : UIErrorPopup::Open(text);
}

void ExtensionRequestManager::End() {
    currentRequestCMD.clear();
    ServerInstance::Instance()->checkExtensionResponse = nullptr;
    engine::Destroy(this);
}

bool AwaitedAnswer::Begin(QObject* owner, std::function<void()> onNoAnswer, bool toldByToast) {
    if (!ServerInstance::Instance()->IsLoggedIn()) {
        ExtensionRequestManager::ShowNoReply();
        return false;
    }
    isOwed = true;
    // A new request replaces the former deadline, so the limit counts from the latest one.
    deadline.Stop();
    deadline =
        engine::After(owner, ExtensionRequestManager::ReplyTimeout, [onNoAnswer = std::move(onNoAnswer), toldByToast] {
            // isOwed stays true when the time runs out, so End still returns true for an answer
            // that comes after the error was shown.
            if (onNoAnswer) engine::Guard(onNoAnswer);
            ExtensionRequestManager::ShowNoReply(toldByToast);
        });
    return true;
}

bool AwaitedAnswer::End() {
    deadline.Stop();
    // The first call after a Begin returns true and settles the debt; a repeated answer then gets
    // false.
    return std::exchange(isOwed, false);
}

void AwaitedAnswer::ShowRefusal(const protocol::Object& reply) {
    const QString why = reply.GetText(Flag::FLAG_ERROR_MESSAGE);
    ShowToast(why.isEmpty() ? QString("The server refused it.") : why);
}
