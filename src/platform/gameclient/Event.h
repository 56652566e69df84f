#pragma once

#include <QDebug>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace platform {

/// The handlers of one kind of game-client event. A handler may subscribe, unsubscribe or destroy the event itself,
/// and an exception from one is logged and keeps no other from running.
template <typename Args>
class Event {
public:
    using Handler = std::function<void(const Args&)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event() { Clear(); }

    /// An owner has one handler: subscribing again replaces it. A QObject's handler ends with the QObject.
    template <typename Owner>
    void Subscribe(Owner* owner, Handler handler) {
        Unsubscribe(owner);
        auto entry = std::make_shared<Entry>(Entry{owner, std::move(handler), {}});
        if constexpr (std::is_base_of_v<QObject, Owner>) entry->life = owner;
        auto extended = std::make_shared<Entries>(*entries);
        extended->push_back(std::move(entry));
        entries = std::move(extended);
    }

    template <typename Owner>
    void Subscribe(Owner* owner, void (Owner::*method)(const Args&)) {
        Subscribe(owner, [owner, method](const Args& args) { (owner->*method)(args); });
    }

    void Unsubscribe(const void* owner) {
        RemoveIf([owner](const Entry& entry) { return entry.owner == owner || !entry.IsLive(); });
    }

    void Clear() {
        RemoveIf([](const Entry&) { return true; });
    }

    void Raise(const Args& args) const {
        // The list is replaced, never changed, so holding it is enough to outlast whatever a handler does.
        const std::shared_ptr<const Entries> held = entries;
        for (const auto& entry : *held) {
            try {
                if (entry->IsLive()) entry->handler(args);
            } catch (const std::exception& error) {
                qWarning() << "A game-client event handler failed:" << error.what();
            }
        }
    }

private:
    struct Entry {
        const void* owner;
        Handler handler;
        std::optional<QPointer<const QObject>> life;

        bool IsLive() const { return owner && (!life || *life); }
    };
    using Entries = std::vector<std::shared_ptr<Entry>>;

    void RemoveIf(const auto& matches) {
        auto kept = std::make_shared<Entries>();
        for (const auto& entry : *entries) {
            if (matches(*entry))
                entry->owner = nullptr;
            else
                kept->push_back(entry);
        }
        entries = std::move(kept);
    }

    std::shared_ptr<const Entries> entries = std::make_shared<Entries>();
};

}  // namespace platform
