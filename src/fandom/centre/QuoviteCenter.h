#pragma once

#include <QObject>
#include <QPointer>
#include <chrono>
#include <memory>
#include <optional>

#include "engine/Routine.h"
#include "fandom/centre/QuoviteCenterInfo.h"
#include "fandom/centre/QuoviteCenterObjectController.h"

class FandomShopController;
class ResponseListenerContainer;

// The centre menu's view side.
class QuoviteCenterViewController {
public:
    void SetQuoviteCenterMenuData(QuoviteCenterInfo::QuoviteCenterMenuInfo* menuInfo) {
        quoviteCenterMenuInfo = menuInfo;
    }
    void ShowQuoviteCenterPopup() const;

    QuoviteCenterInfo::QuoviteCenterMenuInfo* quoviteCenterMenuInfo = nullptr;
};

// The lobby's community centre for the whole run: the state the server gives it, its 3D objects while the lobby is
// loaded, the redemptions it has been told of, and the points shop that its NPC opens.
class QuoviteCenter : public QObject {
public:
    using Container = QuoviteCenterInfo::HologramInfoBoardDataContainer;

    QuoviteCenter();
    ~QuoviteCenter() override;

    void InitQuoviteCenterObjectControl();
    // Applies the first state that arrives after the lobby has loaded.
    void CheckQuoviteCenter();
    void ReleaseQuoviteCenterObjectControl();
    // Every state the server sends, replies and pushes alike.
    void SetQuoviteCenterObject(QuoviteCenterState state);
    void SetQuoviteCenter(QuoviteCenterState state);
    void HologramInfoBoardNewPurchaseHistories(const Container& container);
    // After a star's picture has changed, so that the boards load it again.
    void HologramInfoBoardRefreshAllItems();
    void OpenQuoviteCenterPopup();
    void StartFandomShopControl();
    void CloseFandomShopControl();

    void DoGetQuoviteCenterMenuData();
    void DoSetQuoviteCenterMenuData();
    void DoShowQuoviteCenterPopup();

    // "  Available in 1 day 02:03:04 " or "  00:00:05 left ".
    static QString GetFormatingTime(std::chrono::milliseconds _time, bool myIsAvailableIn);

    QPointer<::FandomShopController> FandomShopController;
    std::unique_ptr<::QuoviteCenterObjectController> QuoviteCenterObjectController;
    std::optional<Container> TemporaryDataContainer;
    ::QuoviteCenterInfo quoviteCenterInfo;
    ::QuoviteCenterViewController QuoviteCenterViewController;
    QuoviteCenterState CurrentQuoviteCenterState = QuoviteCenterState::NotReady;
    QuoviteCenterState StateInitDataFromServer = QuoviteCenterState::NotReady;

private:
    engine::Routine FirstStateWait();

    engine::RoutineHandle firstStateWait;
};

namespace centre {

void REQUEST_QUOVITECENTER_HISTORY();
void DoInitListener_PACKET_QUOVITECENTER(ResponseListenerContainer& listeners);

}  // namespace centre
