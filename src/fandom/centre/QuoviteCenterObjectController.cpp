/*
 * Finds the centre's objects in the scene by tag and switches them together as the centre opens,
 * gets ready or closes. Calls go from the object controller to the animator, the speech bubbles
 * and the hologram controller, which passes them on to the letter curves and the boards. The scene
 * owns these objects; they are held here by QPointer, so one destroyed early is skipped. Init has
 * to come first: before it, and after Release, the calls find nothing to act on. Opening always
 * empties the boards before it fills them.
 */
#include "fandom/centre/QuoviteCenterObjectController.h"

#include <algorithm>

#include "app/Core.h"
#include "app/Defines.h"
#include "data/StaticTableManager.h"

namespace {

// An actor has to match both the tag and the type T; one with the right tag but another type is
// left out. The order is that of engine::Actors().
template <class T = engine::SceneObject>
QList<QPointer<T>> FindAllWithTag(const QString& tag) {
    QList<QPointer<T>> found;
    for (engine::Actor* actor : engine::Actors())
        if (auto* match = qobject_cast<T*>(actor); match && actor->tag == tag) found.append(match);
    return found;
}

}  // namespace

// The search runs once, here. A board added to the scene later is not included until Init builds a
// new container.
HologramInfoBoardContainer::HologramInfoBoardContainer()
    : hologramInfoBoardList(FindAllWithTag<QuoviteCenterHologramInfoBoard>(TagDefine::QuoviteCenterHologramInfoBoard)) {
}

// A board destroyed since the search reads as null and is passed over. The std::function parameter
// accepts member functions of the board as well as lambdas, so the calls without arguments need no
// wrapper.
void HologramInfoBoardContainer::ForEach(const std::function<void(QuoviteCenterHologramInfoBoard&)>& action) {
    for (const QPointer<QuoviteCenterHologramInfoBoard>& board : std::as_const(hologramInfoBoardList))
        if (board) action(*board);
}

void HologramInfoBoardContainer::Init() { ForEach(&QuoviteCenterHologramInfoBoard::Init); }
void HologramInfoBoardContainer::Release() { ForEach(&QuoviteCenterHologramInfoBoard::Release); }
void HologramInfoBoardContainer::SetActive(bool active) {
    ForEach([active](QuoviteCenterHologramInfoBoard& board) { board.SetActive(active); });
}
void HologramInfoBoardContainer::SetIsOpened(bool isOpened) {
    ForEach([isOpened](QuoviteCenterHologramInfoBoard& board) { board.SetIsOpened(isOpened); });
}
// All the boards get the same container and copy its row pointers, so it need only live for this
// call. A null one is passed on, and each board logs it.
void HologramInfoBoardContainer::PrintItemList(const Container* container) {
    ForEach([container](QuoviteCenterHologramInfoBoard& board) { board.AddItems(container); });
}
void HologramInfoBoardContainer::NewPurchasedHistories(const Container* container) {
    ForEach([container](QuoviteCenterHologramInfoBoard& board) { board.AddPurchaseHistories(container); });
}
void HologramInfoBoardContainer::DeleteAllItems() {
    ForEach(&QuoviteCenterHologramInfoBoard::DeleteAllListViewContents);
}
void HologramInfoBoardContainer::RefreshAllItems() { ForEach(&QuoviteCenterHologramInfoBoard::RefreshListView); }
void HologramInfoBoardContainer::ClearUpcoming() { ForEach(&QuoviteCenterHologramInfoBoard::ClearUpcoming); }

void QuoviteCenterHologramController::Init() {
    // With no ring in the scene, value(0) gives a null pointer instead of failing on an empty
    // list.
    QuoviteCenterHologramRing = FindAllWithTag(TagDefine::QuoviteCenterRing).value(0);
    bezierCurve_Controllers = FindAllWithTag<BezierCurve_Controller>(TagDefine::BezierController);
    // The search above puts every curve back in the first list, so a timer list left from an
    // earlier Init would hold some of them twice.
    TimerText_Controllers.clear();
    QuoviteCenterHologramInfoBoards = std::make_unique<HologramInfoBoardContainer>();
    QuoviteCenterHologramInfoBoards->Init();
}

void QuoviteCenterHologramController::Release() {
    for (const auto* list : {&bezierCurve_Controllers, &TimerText_Controllers})
        for (const QPointer<BezierCurve_Controller>& curve : *list)
            if (curve) curve->Release();
    bezierCurve_Controllers.clear();
    TimerText_Controllers.clear();
    // The reset destroys only the container, not the boards, which stay in the scene. They are
    // therefore emptied first.
    if (QuoviteCenterHologramInfoBoards) QuoviteCenterHologramInfoBoards->Release();
    QuoviteCenterHologramInfoBoards.reset();
}

void QuoviteCenterHologramController::DestroyHologramText() {
    // Both lists are walked because a timer curve has been moved out of the first one.
    for (const auto* list : {&bezierCurve_Controllers, &TimerText_Controllers}) {
        for (const QPointer<BezierCurve_Controller>& curve : *list) {
            if (!curve) continue;
            curve->StopTickingRoutine();
            curve->DestroyAllTextObject();
        }
    }
}

// Curves in the first list spell out the text, while those in the timer list get PivotTime
// instead. The timer indexes and the pivot time thus have to be set before this call.
void QuoviteCenterHologramController::LoadHologramTexts(const QString& text) {
    for (const QPointer<BezierCurve_Controller>& curve : std::as_const(bezierCurve_Controllers))
        if (curve) curve->CreateTextObject(' ' + text + ' ');
    for (const QPointer<BezierCurve_Controller>& curve : std::as_const(TimerText_Controllers))
        if (curve) curve->StartTimer(PivotTime);
}

// Moves the curves with these indexes to the timer list. A second call with {1, 4} finds neither
// in the first list and changes nothing, so each opening can repeat it.
void QuoviteCenterHologramController::SetHologramTextTimerIndex(const QList<int>& indexes) {
    for (const int index : indexes) {
        const auto found = std::ranges::find_if(
            bezierCurve_Controllers, [index](const auto& curve) { return curve && curve->controllerIndex == index; });
        if (found == bezierCurve_Controllers.end()) continue;
        // The append comes first, because erasing makes the iterator invalid.
        TimerText_Controllers.append(*found);
        bezierCurve_Controllers.erase(found);
    }
}

void QuoviteCenterHologramController::SetActiveHologramRing(bool active) {
    if (QuoviteCenterHologramRing) QuoviteCenterHologramRing->SetActive(active);
}

void QuoviteCenterObjectController::Init() {
    NPCBubbleImages = FindAllWithTag(TagDefine::NPCBubbleImage);
    quoviteCenterAnimator = nullptr;
    // The first tagged building that is an animator, or has one below it, wins. With none, the
    // pointer stays null and the openings run without the building's animations.
    for (const QPointer<engine::SceneObject>& building : FindAllWithTag(TagDefine::QuoviteCenter)) {
        quoviteCenterAnimator = qobject_cast<QuoviteCenterAnimator*>(building.data());
        if (!quoviteCenterAnimator) quoviteCenterAnimator = building->findChild<QuoviteCenterAnimator*>();
        if (quoviteCenterAnimator) break;
    }
    quoviteCenterHologramController = std::make_unique<QuoviteCenterHologramController>();
    quoviteCenterHologramController->Init();
}

void QuoviteCenterObjectController::Release() {
    NPCBubbleImages.clear();
    if (quoviteCenterHologramController) quoviteCenterHologramController->Release();
    quoviteCenterHologramController.reset();
    quoviteCenterAnimator = nullptr;
}

// Null before Init and after Release, so each caller tests it.
HologramInfoBoardContainer* QuoviteCenterObjectController::Boards() const {
    return quoviteCenterHologramController ? quoviteCenterHologramController->QuoviteCenterHologramInfoBoards.get()
                                           : nullptr;
}

void QuoviteCenterObjectController::QuoviteCenterObjectAllOpen(QuoviteCenterState state, const Container* container) {
    SetActiveHologramObjects(true);
    SetBubbleImages(true);
    // Rows have to go before the new contents come. AddItems appends, so old products would stay
    // in the list, and a full board would keep the first purchase batch waiting.
    if (HologramInfoBoardContainer* boards = Boards()) boards->DeleteAllItems();
    if (quoviteCenterAnimator) quoviteCenterAnimator->StartAllAnimation();
    HologramTextStart(state);
    HologramInfoBoardAddContents(state, container);
}

// Passes no purchases: the product rows come from the static table. Unlike the full opening, its
// animation leaves the building's hologram off.
void QuoviteCenterObjectController::QuoviteCenterObjectReady(QuoviteCenterState state) {
    if (quoviteCenterAnimator) quoviteCenterAnimator->StartFandomShopOpenAnim();
    SetActiveHologramObjects(true);
    SetBubbleImages(true);
    if (HologramInfoBoardContainer* boards = Boards()) boards->DeleteAllItems();
    HologramTextStart(state);
    HologramInfoBoardAddContents(state, nullptr);
}

void QuoviteCenterObjectController::QuoviteCenterClose() {
    if (quoviteCenterAnimator) quoviteCenterAnimator->CloseAnimation();
    if (HologramInfoBoardContainer* boards = Boards()) {
        boards->DeleteAllItems();
        // Batches from before the close would otherwise come first after the next opening.
        boards->ClearUpcoming();
    }
    if (quoviteCenterHologramController) quoviteCenterHologramController->DestroyHologramText();
    SetActiveHologramObjects(false);
    SetBubbleImages(false);
}

void QuoviteCenterObjectController::SetActiveHologramObjects(bool active) {
    if (!quoviteCenterHologramController) return;
    quoviteCenterHologramController->SetActiveHologramRing(active);
    if (HologramInfoBoardContainer* boards = Boards()) boards->SetActive(active);
}

void QuoviteCenterObjectController::SetBubbleImages(bool active) {
    for (const QPointer<engine::SceneObject>& bubble : std::as_const(NPCBubbleImages))
        if (bubble) bubble->SetActive(active);
}

void QuoviteCenterObjectController::HologramTextStart(QuoviteCenterState state) {
    // This comes first because it also moves the timer curves to their own list; otherwise they
    // would be given the name's letters on the first opening.
    SetHologramTextPivotTime(state);
    if (!quoviteCenterHologramController) return;
    quoviteCenterHologramController->DestroyHologramText();
    quoviteCenterHologramController->LoadHologramTexts(HologramName);
}

void QuoviteCenterObjectController::SetHologramTextPivotTime(QuoviteCenterState state) {
    if (!quoviteCenterHologramController) return;
    quoviteCenterHologramController->SetHologramTextTimerIndex({1, 4});
    const auto operation = Core::System().StaticTableManager->GetData<FandomShopOperation>();
    // Without an operation row the earlier pivot time stays, though the timer curves have already
    // been moved.
    if (!operation) return;
    quoviteCenterHologramController->SetHologramTextPivotTime(
        state == QuoviteCenterState::Open ? operation->purchase_end_time : operation->purchase_begin_time);
}

// Fills the boards for the two states that have contents. In any other state they stay as they
// are, which is empty when an opening has just cleared them.
void QuoviteCenterObjectController::HologramInfoBoardAddContents(QuoviteCenterState state, const Container* container) {
    HologramInfoBoardContainer* boards = Boards();
    if (!boards) return;
    if (state == QuoviteCenterState::Open) {
        // The flag has to be set first, since a board that counts as closed drops purchase
        // batches.
        boards->SetIsOpened(true);
        boards->NewPurchasedHistories(container);
    } else if (state == QuoviteCenterState::OpenButCantBuy) {
        // Set before the products are added, because a board decides whether to scroll only while
        // it counts as closed.
        boards->SetIsOpened(false);
        QList<StaticTableManager::Row<FandomShopCatalogue>> rows =
            Core::System().StaticTableManager->GetDataList<FandomShopCatalogue>();
        // Rows with equal indexes keep their table order: 2, 1, 2 becomes 1, 2, 2 with the first 2
        // still ahead. A null row sorts as 0 and is then skipped by the container's constructor.
        std::ranges::stable_sort(rows, {}, [](const auto& row) { return row ? row->sorting_index : 0; });
        const Container products(rows);
        boards->PrintItemList(&products);
    }
}

void QuoviteCenterObjectController::HologramInfoBoardRefreshAllItems() {
    if (HologramInfoBoardContainer* boards = Boards()) boards->RefreshAllItems();
}
