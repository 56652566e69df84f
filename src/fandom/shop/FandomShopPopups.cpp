/*
 * Fills the shop's popups from the records they are opened with and turns clicks into callbacks.
 * Each Init here casts the incoming UIData to its own record type and, when the cast fails, logs
 * an error and leaves the popup; otherwise it copies what it needs into members and view
 * properties. Many buttons just run a callback carried by that record. The main window also keeps
 * a category selection, an item grid, a points subscription and a countdown routine, and Release
 * ends the last two.
 */
#include "fandom/shop/FandomShopPopups.h"

#include <QLocale>

#include "app/Core.h"
#include "app/GameInstance.h"
#include "app/Logger.h"
#include "engine/Clock.h"
#include "fandom/centre/QuoviteCenter.h"
#include "fandom/points/VitaPoints.h"
#include "fandom/shop/FandomShopController.h"
#include "ui/UIInstance.h"

using Info = FandomShopInfo;

namespace {

// Looked up at each call instead of being kept, and the result can be null, so the caller tests
// it.
FandomShopController* Newest() { return Core::System().QuoviteCenter->FandomShopController; }

// The star whose fandom's points the shop spends: the same choice as the fandom's name.
QString StarOfBalance() {
    const GameInstance& game = *GameInstance::Instance();
    // An Ambassador's own star wins even when an event star is set. For other users the event star
    // comes first, and myStarName is used only while no event star is named.
    if (game.UserType == UserType::Ambassador) return game.StarNameOfUserType;
    return game.myEventStarName.isEmpty() ? game.myStarName : game.myEventStarName;
}

// The badge at `show_card` - 1; none for None and for a value the shop does not know.
int BadgeOf(qint32 showCard) { return showCard >= 1 && showCard <= 3 ? showCard - 1 : -1; }

}  // namespace

// The locale is fixed to English, so the separator stays a comma whatever language the device
// uses.
QString FormatPoints(qint64 points) { return QLocale(QLocale::English).toString(points); }

void UIFandomShopPopup::Init(const UIData& InData) {
    CurrentType = ePopupType::UIFandomShopPopup;
    const auto* data = dynamic_cast<const Info::FandomShopPopupInData*>(&InData);
    if (!data) {
        Logger::Log("FandomShopPopup - Init data is null", LogLevel::ERROR);
        return UIInstance::Instance()->ExitPopupUI(true);
    }
    // Subscribed before the balance is requested, so that an answer arriving at once is not
    // missed. The lambda holds a bare `this`, and Release removes the subscription by the same
    // key.
    fandom::AddVitapointUsageEvent(this, [this](qint64 points) { SetVitaPointText(points); });
    fandom::RequestCheckVitapoints(StarOfBalance());
    // Copied before DoTimer, which does nothing while tmpContainer is empty. The copy also serves
    // the info and exit buttons and the lookup by item id.
    tmpContainer = *data;
    SetFandomNameText(data->FandomName);
    DoTimer();
    FandomShopCategoryData = data->categoryContainer;
    FandomShopItemData = data->itemContainer;
    ShowCategories();
    // The first category is the current one.
    if (FandomShopCategoryData.ListCount() > 0) OnClick_Category(0);
    RenewScrollView(&FandomShopItemData);
}

void UIFandomShopPopup::Release() {
    fandom::RemovedVitapointUsageEvent(this);
    DoReleaseTimer();
}

void UIFandomShopPopup::SetVitaPointText(qint64 points) { VitaPointText = FormatPoints(points); }

void UIFandomShopPopup::DoTimer() {
    // Chooses the moment to count to: the opening while the shop can be seen but not bought from,
    // the closing while it is open. In other states a countdown already running is left alone.
    if (!tmpContainer) return;
    const QuoviteCenterState state = Core::System().QuoviteCenter->CurrentQuoviteCenterState;
    if (state == QuoviteCenterState::OpenButCantBuy)
        DoSetTimerText(tmpContainer->OpenDateTime, true);
    else if (state == QuoviteCenterState::Open)
        DoSetTimerText(tmpContainer->CloseDateTime, false);
}

void UIFandomShopPopup::DoSetTimerText(const QDateTime& end, bool isAvailableIn) {
    // The earlier countdown ends first; otherwise two routines would write TimerText in turn.
    DoReleaseTimer();
    timerRoutine = engine::StartRoutine(this, TimerProcess(end, isAvailableIn));
}

void UIFandomShopPopup::DoReleaseTimer() {
    timerRoutine.Stop();
    TimerText = QString();
}

// The end is taken by value because the routine goes on after its caller has returned, and a
// reference would then depend on the caller's date.
engine::Routine UIFandomShopPopup::TimerProcess(QDateTime end, bool isAvailableIn) {
    // The clock is read once, and then each wait takes off one second. With 2500 ms left, texts
    // are made for 2500, 1500 and 500, and -500 ends the loop. An end already past gives a
    // negative start, so no text is written.
    std::chrono::milliseconds remaining(engine::Clock::Get().UtcNow().msecsTo(end));
    while (remaining > std::chrono::milliseconds(0)) {
        TimerText = QuoviteCenter::GetFormatingTime(remaining, isAvailableIn);
        co_await engine::RealSeconds(1);
        remaining -= std::chrono::seconds(1);
    }
}

void UIFandomShopPopup::OnPause(bool paused) {
    if (paused) {
        isPaused = true;
    } else if (std::exchange(isPaused, false)) {
        // Starts the countdown afresh from the clock, since the running one counts its own waits
        // and would not know how long the pause lasted. A resume without an earlier pause changes
        // nothing.
        DoTimer();
    }
}

void UIFandomShopPopup::ShowCategories() {
    QList<FandomShopCategoryRow> rows;
    // The rows follow the container's order and the tip comes after them, so a category's row
    // number is also its index for OnClick_Category.
    for (qint32 i = 0; i < FandomShopCategoryData.ListCount(); ++i)
        rows.append({FandomShopCategoryData.fandomShopCategoryList[i].CategoryName, i == selectedCategory});
    rows.append(UpdateLoadingTip());
    FandomShopCategoryView->Reset(rows);
}

FandomShopCategoryRow UIFandomShopPopup::UpdateLoadingTip() const {
    FandomShopCategoryRow tip;
    tip.isTip = true;
    tip.tipHeight = LoadingStatus == LoadingTipStatus::WaitRelease || LoadingStatus == LoadingTipStatus::WaitLoad
                        ? LoadingTipItemHeight
                        : 0;
    tip.tipAnimates = LoadingStatus == LoadingTipStatus::WaitLoad;
    return tip;
}

void UIFandomShopPopup::OnClick_Category(int index) {
    Info::FandomShopCategory* category = FandomShopCategoryData.ContentAt(index);
    if (!category) return Logger::Log("FandomShopPopup - Category info is null!", LogLevel::INFO);
    // A second click on the current category stops here, so it neither informs the controller nor
    // refreshes.
    if (index == selectedCategory) return;
    // Must be read before selectedCategory changes below; -1 means that nothing has been chosen
    // yet.
    const bool isFirstSelection = selectedCategory < 0;
    // The callback is handed to the controller and may run after this popup is destroyed. QPointer
    // then reads as null and the callback returns early.
    const QPointer<UIFandomShopPopup> self(this);
    // The events are attached to a copy, so the category stored in the container keeps its own.
    Info::FandomShopCategory shown = *category;
    shown.SetSelectedEvent([self, index] {
        if (!self) return;
        self->selectedCategory = index;
        self->ShowCategories();
    });
    shown.SetUnselectedEvent([] {});
    if (FandomShopController* controller = Newest()) controller->SetCurrentSelectedCategory(shown);
    // Set here as well as in the callback, because without a controller the callback is handed to
    // nobody.
    selectedCategory = index;
    ShowCategories();
    // The first selection asks for no items, since Init fills the grid from the data it was given.
    if (!isFirstSelection) {
        LoadingStatus = LoadingTipStatus::WaitRefresh;
        RequestNewContentsForScrollView(Info::FandomShopContent::Item);
    }
}

void UIFandomShopPopup::OnDraging_Category(bool isTipInView) {
    if (canLoadMore_category && isTipInView) LoadingStatus = LoadingTipStatus::WaitRelease;
}

void UIFandomShopPopup::OnEndDrag_Category() {
    // A release starts loading only if a drag has set WaitRelease before it; other releases are
    // ignored.
    if (canLoadMore_category && LoadingStatus == LoadingTipStatus::WaitRelease) LoadMoreDataList_Category();
}

void UIFandomShopPopup::RenewScrollView(const Info::FandomShopCategoryContainer* categories) {
    if (!categories) return Logger::Log("FandomShopPopup - null category data!", LogLevel::ERROR);
    // Reset before ShowCategories, which works out the tip's height from this status; None gives a
    // height of 0.
    LoadingStatus = LoadingTipStatus::None;
    // New categories are added to those already held, unlike the items below, which replace the
    // whole list.
    FandomShopCategoryData.AddRangeList(*categories);
    ShowCategories();
}

void UIFandomShopPopup::RenewScrollView(const Info::FandomShopItemContainer* items) {
    if (!items) return Logger::Log("FandomShopPopup - null item data!", LogLevel::ERROR);
    LoadingStatus = LoadingTipStatus::None;
    // Init passes the address of this very member, so the assignment may be from the object to
    // itself.
    FandomShopItemData = *items;
    QList<FandomShopItemCard> cards;
    // Cards keep the order of the items, so a card's position is the index OnClick_Item expects.
    // An itemShowCard of 1 becomes badge 0 and 3 becomes 2, while 0 or 4 gives -1, no badge.
    for (const Info::FandomShopItem& item : FandomShopItemData.fandomShopItemList)
        cards.append({item.itemName, FormatPoints(item.itemPrice), item.itemImageLink, BadgeOf(item.itemShowCard)});
    FandomShopItemView->Reset(cards);
}

void UIFandomShopPopup::RenewItemScrollView(const Info::FandomShopPopupInData& data) {
    LoadingDots = false;
    RenewScrollView(&data.itemContainer);
}

std::shared_ptr<const Item> UIFandomShopPopup::DoGetItemDataFromItemID(qint64 id) const {
    if (!tmpContainer) return nullptr;
    // Searches the ItemList of the init record, not the items in the grid. Null entries are
    // skipped, the first match wins, and an unknown id gives null.
    for (const auto& item : tmpContainer->ItemList)
        if (item && item->id == id) return item;
    return nullptr;
}

void UIFandomShopPopup::OnClick_Info() {
    if (tmpContainer && tmpContainer->InfoButtonEvent) tmpContainer->InfoButtonEvent();
}

void UIFandomShopPopup::OnClick_Exit() {
    if (tmpContainer && tmpContainer->ExitButtonEvent) tmpContainer->ExitButtonEvent();
}

void UIFandomShopPopup::OnClick_Item(int index) {
    const Info::FandomShopItem* item = FandomShopItemData.ContentAt(index);
    if (!item) {
        Logger::Log("FandomShopPopup - Item info is null!", LogLevel::WARN);
        return UIInstance::Instance()->ClosePopupUI();
    }
    if (item->SelfButtonEvent) item->SelfButtonEvent();
}

void UIFandomShopItemDetailPopup::Init(const UIData& InData) {
    CurrentType = ePopupType::UIFandomShopItemDetailPopup;
    const auto* detail = dynamic_cast<const Info::FandomShopItemDetail*>(&InData);
    if (!detail) {
        Logger::Log("FandomShopItemDetailPopup - Null init data", LogLevel::ERROR);
        return ExitPopup();
    }
    RenewItemDetail(*detail);
}

void UIFandomShopItemDetailPopup::RenewItemDetail(const Info::FandomShopItemDetail& detail) {
    // Kept whole because the four button handlers run the callbacks stored in it.
    data = detail;
    titleText = detail.itemName;
    cautionText = detail.itemCaution;
    descriptionText = detail.itemDescription;
    itemPriceText = FormatPoints(detail.itemPrice);
    itemImage = detail.itemImageLink;
    leftArrowEnabled = detail.hasPrevious;
    rightArrowEnabled = detail.hasNext;
}

void UIFandomShopItemPurchasePopup::Init(const UIData& InData) {
    CurrentType = ePopupType::UIFandomShopItemPurchasePopup;
    const auto* record = dynamic_cast<const Info::FandomShopPurchaseData*>(&InData);
    if (!record) {
        Logger::Log("FandomShopItemPurchasePopup - Null init data", LogLevel::ERROR);
        return ExitPopup();
    }
    data = *record;
    desc1Text = record->description1;
    desc2Text = record->description2;
}

void UIFandomShopItemPurchasePopup::OnClick_Ok() {
    // A click is dropped while an answer is awaited, and also when the popup was given no record
    // or no purchase callback.
    if (!okEnabled || !data || !data->okButtonEvent || purchase.IsWaiting()) return;
    // The callback given to Begin enables the button again. If Begin refuses, the method returns
    // before the button is disabled, so the user can click once more.
    if (!purchase.Begin(this, [this] { okEnabled = true; })) return;
    okEnabled = false;
    // Refused here already (the purchases have not begun, or the user is no Ambassador): that result is shown.
    if (!data->okButtonEvent(data->catalogueID)) purchase.End();
}

void UIFandomShopItemPurchasePopup::OnClick_Cancel() const {
    if (data && data->cancelButtonEvent) data->cancelButtonEvent();
}

void UIFandomShopInfoPopup::Init(const UIData& InData) {
    CurrentType = ePopupType::UIFandomShopInfoPopup;
    const auto* record = dynamic_cast<const Info::FandomShopInfoInData*>(&InData);
    if (!record) {
        Logger::Log("FandomShopInfoPopup - Null init data", LogLevel::ERROR);
        return ExitPopup();
    }
    descText = record->Description;
    okAction = record->OkButtonEvent;
}

void UIFandomShopInfoPopup::OnClick_Ok() const {
    if (okAction) okAction();
}

void UIFandomShopResultPopup::Init(const UIData& InData) {
    CurrentType = ePopupType::UIFandomShopResultPopup;
    const auto* record = dynamic_cast<const Info::FandomShopResultData*>(&InData);
    if (!record) {
        Logger::Log("FandomShopResultPopup - Null init data", LogLevel::ERROR);
        return ExitPopup();
    }
    // Title and description are optional in the record; a missing one is shown as an empty text.
    titleText = record->title.value_or(QString());
    descText = record->description.value_or(QString());
}

void UIFandomShopResultPopup::OnClick_Ok() {
    UIInstance& ui = *UIInstance::Instance();
    // The detail and purchase popups may or may not be open, so each is looked up and closed only
    // if found. This popup closes itself last.
    if (auto* detail = ui.GetPopup<UIFandomShopItemDetailPopup>()) ui.ClosePopupUI(detail);
    if (auto* purchase = ui.GetPopup<UIFandomShopItemPurchasePopup>()) ui.ClosePopupUI(purchase);
    ui.ClosePopupUI(this);
}

#include "moc_FandomShopPopups.cpp"
