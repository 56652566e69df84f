#pragma once

#include <QObject>

#include "engine/Service.h"

namespace platform {

// Registers this device for notifications. Its identifiers are made locally and must stay out of logs.
class PushClient : public QObject, public engine::Service<PushClient> {
public:
    bool IsInitialized() const { return initialized; }
    // Ends, a frame later, in `onTokenReceived`.
    void Initialize();

    std::function<void(const QString& playerId, const QString& pushToken)> onTokenReceived;

private:
    bool initialized = false;
};

}  // namespace platform
