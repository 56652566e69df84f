#include "app/Core.h"

#include <QPointer>

#include "app/log/LogManager.h"
#include "engine/Actor.h"
#include "fandom/stars/StarDatasManager.h"
#include "world/avatar/UserCharacterInfoManager.h"

CoreSystem::CoreSystem()
    : QObject(engine::Persistent()),
      LogManager(std::make_unique<class LogManager>()),
      UserCharacterInfoManager(new ::UserCharacterInfoManager),
      StarDatasManager(new ::StarDatasManager) {}

CoreSystem::~CoreSystem() = default;

CoreSystem& Core::System() {
    static QPointer<CoreSystem> system;
    if (!system) system = new CoreSystem;
    return *system;
}
