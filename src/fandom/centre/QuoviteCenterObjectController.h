/*
 * Declares three layers that pass the centre's state down to its scene objects: one for the whole
 * centre, one for its holograms and one that repeats a call on every board. Each layer owns the
 * next through a unique_ptr made in Init and dropped in Release, while the scene objects are only
 * watched through QPointer. The state passed in picks both the timers' target and what the boards
 * list.
 */
#pragma once

#include <QDateTime>
#include <QPointer>
#include <memory>

#include "fandom/centre/BezierCurve_Controller.h"
#include "fandom/centre/QuoviteCenterAnimator.h"
#include "fandom/centre/QuoviteCenterHologramInfoBoard.h"

// Open shows purchases on the boards and OpenButCantBuy the products; the others add no rows.
enum class QuoviteCenterState { NotReady = -1, Open = 0, OpenButCantBuy = 1, Close = 2, AlmostOpen = 3 };

// Every hologram board of the lobby at once.
class HologramInfoBoardContainer {
public:
    using Container = QuoviteCenterInfo::HologramInfoBoardDataContainer;

    HologramInfoBoardContainer();  // the boards of the scene, in the order found
    void Init();
    void Release();
    void SetActive(bool active);
    void SetIsOpened(bool isOpened);
    void PrintItemList(const Container* container);
    void NewPurchasedHistories(const Container* container);
    void DeleteAllItems();
    void RefreshAllItems();
    void ClearUpcoming();

    QList<QPointer<QuoviteCenterHologramInfoBoard>> hologramInfoBoardList;

private:
    void ForEach(const std::function<void(QuoviteCenterHologramInfoBoard&)>& action);
};

// The ring of letters over the centre, and its boards.
class QuoviteCenterHologramController {
public:
    void Init();
    void Release();
    void DestroyHologramText();
    void LoadHologramTexts(const QString& text);
    // Call before LoadHologramTexts, which treats the two lists differently.
    void SetHologramTextTimerIndex(const QList<int>& indexes);
    void SetHologramTextPivotTime(const QDateTime& time) { PivotTime = time; }
    void SetActiveHologramRing(bool active);

    QPointer<engine::SceneObject> QuoviteCenterHologramRing;
    // A curve is in this list or the timer list, not both; Init puts them all here.
    QList<QPointer<BezierCurve_Controller>> bezierCurve_Controllers;
    QList<QPointer<BezierCurve_Controller>> TimerText_Controllers;
    std::unique_ptr<HologramInfoBoardContainer> QuoviteCenterHologramInfoBoards;
    // Read when the timers start, so a later change needs LoadHologramTexts again to take effect.
    QDateTime PivotTime;
};

// The centre's 3D objects in the lobby, from the scene's load until the user leaves.
class QuoviteCenterObjectController {
public:
    using Container = QuoviteCenterInfo::HologramInfoBoardDataContainer;
    // LoadHologramTexts adds one more space at each end.
    static constexpr char HologramName[] = "      QUOVITE CENTER      ";

    void Init();
    void Release();
    void QuoviteCenterObjectAllOpen(QuoviteCenterState state, const Container* container);
    void QuoviteCenterObjectReady(QuoviteCenterState state);
    void QuoviteCenterClose();
    void SetActiveHologramObjects(bool active);
    void SetBubbleImages(bool active);
    void HologramTextStart(QuoviteCenterState state);
    void SetHologramTextPivotTime(QuoviteCenterState state);
    void HologramInfoBoardAddContents(QuoviteCenterState state, const Container* container);
    void HologramInfoBoardRefreshAllItems();

    // Null if no tagged building has an animator.
    QPointer<QuoviteCenterAnimator> quoviteCenterAnimator;
    std::unique_ptr<QuoviteCenterHologramController> quoviteCenterHologramController;
    QList<QPointer<engine::SceneObject>> NPCBubbleImages;

private:
    HologramInfoBoardContainer* Boards() const;
};
