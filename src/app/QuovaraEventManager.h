#pragma once

#include "app/GameTypes.h"
#include "app/Singleton.h"

struct EventSystemHandlerArgs {
    eEventStatus EventStatus;
};

// The phase of the fandom event.
class QuovaraEventManager : public Singleton<QuovaraEventManager> {
public:
    using Handler = std::function<void(QuovaraEventManager& sender, const EventSystemHandlerArgs& args)>;

    eEventStatus EventStatus() const { return eventStatus; }
    void SetEventStatus(eEventStatus status);  // tells the handlers, changed or not
    bool IsEventProgressing() const;

    // A handler is called for as long as its receiver lives.
    void AddEventStatusChangeHandler(QObject* receiver, Handler handler);
    void RemoveEventStatusChangeHandler(const QObject* receiver);

private:
    eEventStatus eventStatus = eEventStatus::NoEvent;
    QList<std::pair<QPointer<QObject>, Handler>> EventStatusChangeHandler;
};
