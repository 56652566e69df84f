#include "app/Core.h"

#include <QPointer>

#include "engine/Actor.h"

CoreSystem::CoreSystem() : QObject(engine::Persistent()) {}

CoreSystem::~CoreSystem() = default;

CoreSystem& Core::System() {
    static QPointer<CoreSystem> system;
    if (!system) system = new CoreSystem;
    return *system;
}
