/*
 * Builds the managers as children of the engine's persistent object and hands them out through one
 * accessor.
 */
#include "app/Core.h"

#include <QPointer>

#include "app/log/LogManager.h"
#include "data/StaticTableManager.h"
#include "data/TableVersionChecker.h"
#include "engine/Actor.h"
#include "fandom/centre/QuoviteCenter.h"
#include "fandom/stars/StarDatasManager.h"
#include "world/avatar/UserCharacterInfoManager.h"

CoreSystem::CoreSystem()
    : QObject(engine::Persistent()),
      LogManager(std::make_unique<class LogManager>()),
      UserCharacterInfoManager(new ::UserCharacterInfoManager),
      StaticTableManager(std::make_unique<class StaticTableManager>()),
      TableVersionChecker(std::make_unique<class TableVersionChecker>()),
      StarDatasManager(std::make_unique<class StarDatasManager>()),
      QuoviteCenter(std::make_unique<class QuoviteCenter>()) {}

// Defaulted here because deleting through the `unique_ptr` members needs the complete classes,
// which the header only declares.
CoreSystem::~CoreSystem() = default;

CoreSystem& Core::System() {
    static QPointer<CoreSystem> system;
    // The `QPointer` turns null when the system is destroyed along with its parent, so the next
    // call builds a new one instead of returning a dead object.
    if (!system) system = new CoreSystem;
    return *system;
}
