#pragma once

#include <QObject>
#include <memory>

// The managers that need no calls from the loop. It lives for the whole run, so it can own their routines.
class CoreSystem : public QObject {
public:
    CoreSystem();
    ~CoreSystem() override;

    // One line a manager, in order of creation, with its class only declared.
    const std::unique_ptr<class LogManager> LogManager;
    const std::unique_ptr<class UserCharacterInfoManager> UserCharacterInfoManager;
    const std::unique_ptr<class StaticTableManager> StaticTableManager;
    const std::unique_ptr<class TableVersionChecker> TableVersionChecker;
    const std::unique_ptr<class StarDatasManager> StarDatasManager;
    const std::unique_ptr<class QuoviteCenter> QuoviteCenter;
};

namespace Core {

CoreSystem& System();

}  // namespace Core
