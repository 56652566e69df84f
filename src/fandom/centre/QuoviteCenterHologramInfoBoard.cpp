/*
 * Runs one board in either of two modes, chosen by isQuoviteCenterOpened. While closed, it lists
 * products, pads them with repeats and moves the offset at each fixed step, so the list loops.
 * While open, it stands still and shows one batch of purchases, and later batches queue for a
 * timed routine. Both modes fill the same row container, which RefreshListView copies to the view,
 * so a change to the rows shows only after that call.
 */
#include "fandom/centre/QuoviteCenterHologramInfoBoard.h"

#include <QLocale>

#include "app/Core.h"
#include "app/Logger.h"
#include "engine/Clock.h"
#include "fandom/stars/StarDatasManager.h"

using Info = QuoviteCenterInfo;

QuoviteCenterHologramInfoBoard::QuoviteCenterHologramInfoBoard(QObject* parent) : SceneObject(parent) {
    // HologramInfoBoardContainer collects the boards by tag, so this text has to equal
    // TagDefine::QuoviteCenterHologramInfoBoard.
    tag = "QuoviteCenterHologramInfoBoard";
}

void QuoviteCenterHologramInfoBoard::Init() {
    if (std::exchange(isInitialized, true)) return;
    RefreshListView();
}

void QuoviteCenterHologramInfoBoard::Release() {
    HologramInfoBoardDataContainer.ClearList();
    contentOffset = 0;
    translatedAmount = 0;
    ContentRTHeight = 0;
    boardListView->Reset(QList<HologramBoardRow>());
}

void QuoviteCenterHologramInfoBoard::AddItems(const Container* container) {
    if (!container) return Logger::Log("QuoviteCenterHologramInfoBoard - Add input data is null", LogLevel::INFO);
    productListShown = true;
    HologramInfoBoardDataContainer.AddRangeList(*container);
    AddDummyData();
    RefreshListView();
    // Only the real rows count, not the filler, so the scroll wraps just as the first filler row,
    // a repeat of the first product, reaches the top. Eight products give 8 * 20 = 160 canvas
    // units.
    for (const Info::Row& row : container->hologramInfoBoardDataList) ContentRTHeight += row->Height();
}

void QuoviteCenterHologramInfoBoard::AddDummyData() {
    // The copy keeps the source fixed while rows are appended to the container. With three
    // products and a board 120 high, ceil(120 / 20) + 1 = 7 fillers follow, repeating products 0,
    // 1, 2, 0, 1, 2, 0.
    const QList<Info::Row> original = HologramInfoBoardDataContainer.hologramInfoBoardDataList;
    if (original.isEmpty()) return;
    const int copies =
        static_cast<int>(std::ceil(boardHeight / Info::HologramInfoBoardDataSize::ProductDataSize.height())) + 1;
    for (int i = 0; i < copies; ++i) HologramInfoBoardDataContainer.AddList(original[i % original.size()]);
}

void QuoviteCenterHologramInfoBoard::RefreshListView() {
    QList<HologramBoardRow> shown;
    for (const Info::Row& row : HologramInfoBoardDataContainer.hologramInfoBoardDataList) shown.append(SetInfo(*row));
    boardListView->Reset(shown);
    // Filler counts towards this height. An open board keeps its old value, which OnFixedStep
    // ignores until the board is closed again.
    if (!isQuoviteCenterOpened) needAutoScroll = IsNeedAutoScroll();
}

bool QuoviteCenterHologramInfoBoard::IsNeedAutoScroll() const {
    double height = 0;
    for (const Info::Row& row : HologramInfoBoardDataContainer.hologramInfoBoardDataList) height += row->Height();
    return height > boardHeight;
}

HologramBoardRow QuoviteCenterHologramInfoBoard::SetInfo(const Info::HologramInfoBoardData& row) const {
    HologramBoardRow shown;
    shown.isHistory = row.IsQuoviteCenterOpened;
    shown.height = row.Height();
    if (const auto* history = dynamic_cast<const Info::HologramInfoBoardPurchasedProductData*>(&row)) {
        shown.fandomItemName = history->GetFandomItemNameText();
        shown.starName = history->StarName;
        // An unknown star keeps index 0, and so the default picture.
        if (const StarData* star = Core::System().StarDatasManager->GetStarData(history->StarName))
            shown.starIndex = static_cast<int>(star->Index);
    } else if (const auto* product = dynamic_cast<const Info::HologramInfoBoardProductData*>(&row)) {
        shown.productName = product->ProductName;
        // The fixed English locale groups digits the same way on every device: 12500 becomes
        // "12,500".
        shown.price = QLocale(QLocale::English).toString(product->ProductPrice);
    }
    return shown;
}

void QuoviteCenterHologramInfoBoard::OnFixedStep() {
    if (isQuoviteCenterOpened || !needAutoScroll) return;
    const float moved = autoScrollSpeed * static_cast<float>(engine::Clock::FixedStep);
    translatedAmount += moved;
    // The sum is in world units and the height in canvas units. For eight products the wrap comes
    // at 160 / 40 = 4 world units, which takes 20 seconds at 0.2 a second.
    if (translatedAmount * CanvasUnitsPerWorldUnit >= ContentRTHeight) translatedAmount = 0;
    contentOffset = translatedAmount * CanvasUnitsPerWorldUnit;
}

void QuoviteCenterHologramInfoBoard::AddPurchaseHistories(const Container* container) {
    if (!container)
        return Logger::Log("QuoviteCenterHologramInfoBoard - Add purchase histories input data is null",
                           LogLevel::INFO);
    if (!isQuoviteCenterOpened) return;
    UpcomingPurchasedList.append(*container);
    // The limit counts rows, not batches: a board with fewer than three is replaced at once by the
    // oldest waiting batch, while a fuller one keeps its rows for the routine's wait. A routine
    // already running picks up the new batch in its loop.
    if (HologramInfoBoardDataContainer.ListCount() < historyMaxCount) {
        RenewPurchaseHistories(UpcomingPurchasedList.takeFirst());
    } else if (!HistoryRenewalRoutine.IsRunning()) {
        HistoryRenewalRoutine = engine::StartRoutine(this, RenewalRoutine());
    }
}

engine::Routine QuoviteCenterHologramInfoBoard::RenewalRoutine() {
    while (!UpcomingPurchasedList.isEmpty()) {
        co_await engine::Seconds(historyRenewalTime);
        // The queue may have emptied during the wait: once the rows are cleared,
        // AddPurchaseHistories takes a batch directly.
        if (!UpcomingPurchasedList.isEmpty()) RenewPurchaseHistories(UpcomingPurchasedList.takeFirst());
    }
}

void QuoviteCenterHologramInfoBoard::RenewPurchaseHistories(const Container& container) {
    HologramInfoBoardDataContainer.RenewList(container);
    // An open board no longer scrolls, so an offset left by the product list would stay and push
    // the history rows out of place.
    contentOffset = 0;
    RefreshListView();
}

void QuoviteCenterHologramInfoBoard::DeleteAllListViewContents() {
    productListShown = false;
    HologramInfoBoardDataContainer.ClearList();
    // The wrap counts only the rows shown from now on.
    ContentRTHeight = 0;
    translatedAmount = 0;
    contentOffset = 0;
    RefreshListView();
}

void QuoviteCenterHologramInfoBoard::ClearUpcoming() {
    HistoryRenewalRoutine.Stop();
    UpcomingPurchasedList.clear();
}

#include "moc_QuoviteCenterHologramInfoBoard.cpp"
