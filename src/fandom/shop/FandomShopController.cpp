#include "fandom/shop/FandomShopController.h"

#include "app/Core.h"
#include "app/GameInstance.h"
#include "app/Logger.h"
#include "data/StaticTableManager.h"
#include "data/TableVersionChecker.h"
#include "engine/Clock.h"
#include "engine/Random.h"
#include "fandom/centre/QuoviteCenter.h"
#include "fandom/points/VitaPoints.h"
#include "fandom/shop/FandomShopPopups.h"
#include "net/ResponseListener.h"
#include "net/ServerInstance.h"
#include "ui/UIInstance.h"

using Info = FandomShopInfo;

namespace {

QuoviteCenter& Centre() { return *Core::System().QuoviteCenter; }

template <class T>
T* Open(ePopupType type, const UIData& data) {
    return UIInstance::Instance()->ShowPopupUI<T>(type, data);
}

template <class T>
void Close(QPointer<T>& popup) {
    popup = nullptr;
    UIInstance::Instance()->ClosePopupUI<T>();
}

}  // namespace

void FandomShopController::Init() {
    fandomShopCommonStrings.emplace();
    DoLoadTableData();
}

void FandomShopController::DoLoadTableData() {
    using enum StaticTableType;
    StaticTableManager::Load({FandomShopCatalogue, ProductPackageComposition, Item, FandomShop}, this,
                             [this](bool isSuccess) { DoOnCallBackLoadComplete(isSuccess); });
}

void FandomShopController::DoOnCallBackLoadComplete(bool /*myIsSuccess*/) {
    const StaticTableManager& tables = *Core::System().StaticTableManager;
    const TableVersionChecker& versions = *Core::System().TableVersionChecker;
    // The manager answers an empty list for a table that never loaded.
    for (const StaticTableType type :
         {StaticTableType::FandomShopCatalogue, StaticTableType::ProductPackageComposition, StaticTableType::Item}) {
        if (!versions.HasLoaded(type)) return Logger::Log("the shop's tables have not loaded", LogLevel::WARN);
    }
    Info::FandomShopTableData snapshot;
    snapshot.FandomShopProductList = tables.GetDataList<FandomShopCatalogue>();
    snapshot.ProductPackageList = tables.GetDataList<ProductPackageComposition>();
    snapshot.ItemList = tables.GetDataList<Item>();
    snapshot.FandomShopOperation = tables.GetData<FandomShopOperation>();
    FandomShopTableData = snapshot;
    InitFandomShopPopup();
}

bool FandomShopController::IsFandomShopOpen() const {
    if (!FandomShopTableData || !FandomShopTableData->FandomShopOperation) return false;
    const auto& operation = *FandomShopTableData->FandomShopOperation;
    const QDateTime now = engine::Clock::Get().UtcNow();
    return operation.open_date_time.isValid() && operation.close_date_time.isValid() &&
           operation.open_date_time < now && now < operation.close_date_time;
}

bool FandomShopController::HasOpenPopup() const {
    return fandomShopPopup || fandomShopInfoPopup || fandomShopItemDetailPopup || fandomShopItemPurchasePopup ||
           fandomShopResultPopup;
}

void FandomShopController::InitFandomShopPopup() {
    fandomShopPopupInData.emplace();
    if (!IsFandomShopOpen()) return;
    Info::FandomShopPopupInData& data = *fandomShopPopupInData;
    const auto& operation = *FandomShopTableData->FandomShopOperation;
    data.SetDateTimeData(operation.purchase_begin_time, operation.purchase_end_time);
    data.SetProductData(FandomShopTableData->FandomShopProductList);
    data.SetItemList(FandomShopTableData->ItemList);
    const QPointer<FandomShopController> self(this);
    data.SetInfoButtonEvent([self] {
        if (self) self->InitFandomShopInfoPopup();
    });
    data.SetExitButtonEvent([self] {
        if (self) self->ReleaseFandomShopPopup();
    });
    if (Info::FandomShopCategory* first = data.categoryContainer.ContentAt(0)) currentSelectedCategory = *first;
    data.itemContainer.SortBySortingIndex();
    if (UIFandomShopPopup* open = Open<UIFandomShopPopup>(ePopupType::UIFandomShopPopup, data)) fandomShopPopup = open;
}

void FandomShopController::ReleaseFandomShopPopup() { Close(fandomShopPopup); }
void FandomShopController::ReleaseFandomShopInfoPopup() { Close(fandomShopInfoPopup); }
void FandomShopController::ReleaseFandomShopItemDetailPopup() { Close(fandomShopItemDetailPopup); }
void FandomShopController::ReleaseFandomShopItemPurchasePopup() { Close(fandomShopItemPurchasePopup); }
void FandomShopController::ReleaseFandomShopResultPopup() { Close(fandomShopResultPopup); }

void FandomShopController::InitFandomShopInfoPopup() {
    Info::FandomShopInfoInData data(*fandomShopCommonStrings);
    const QPointer<FandomShopController> self(this);
    data.SetOkButtonEvent([self] {
        if (self) self->ReleaseFandomShopInfoPopup();
    });
    if (auto* open = Open<UIFandomShopInfoPopup>(ePopupType::UIFandomShopInfoPopup, data)) fandomShopInfoPopup = open;
}

void FandomShopController::InitFandomShopItemDetailPopup(const Info::FandomShopItem& item) {
    if (!fandomShopPopupInData) return;
    currentSelectedItem = item;
    const Info::FandomShopItemDetail detail =
        GetItemDetailByIndex(fandomShopPopupInData->itemContainer.IndexOf(item.itemId));
    if (auto* open = Open<UIFandomShopItemDetailPopup>(ePopupType::UIFandomShopItemDetailPopup, detail))
        fandomShopItemDetailPopup = open;
}

Info::FandomShopItemDetail FandomShopController::GetItemDetailByIndex(qint32 index) {
    Info::FandomShopItemDetail detail;
    const Info::FandomShopItemContainer& items = fandomShopPopupInData->itemContainer;
    const Info::FandomShopItem* item = items.ContentAt(index);
    if (!item) return detail;
    currentSelectedItem = *item;
    detail.itemId = item->itemId;
    detail.itemName = item->itemName;
    detail.itemPrice = item->itemPrice;
    detail.itemImageLink = item->itemImageLink;
    detail.itemDescription = item->itemContents;
    detail.itemCaution = item->itemCaution;
    detail.hasPrevious = index > 0;
    detail.hasNext = index < items.ListCount() - 1;

    const QPointer<FandomShopController> self(this);
    const auto page = [self, index](qint32 to, bool exists) {
        return [self, to, exists] {
            if (!exists) return Logger::Log("FandomShopItemDetailPopup - Item index out of range", LogLevel::ERROR);
            if (self) self->RenewItemDetailByIndex(to);
        };
    };
    detail.leftButtonEvent = page(index - 1, detail.hasPrevious);
    detail.rightButtonEvent = page(index + 1, detail.hasNext);
    const Info::FandomShopItem chosen = *item;
    detail.okButtonEvent = [self, chosen] {
        if (!self) return;
        Info::FandomShopPurchaseData data(*self->fandomShopCommonStrings, chosen.itemName);
        data.title = chosen.itemName;
        data.catalogueID = chosen.itemId;
        data.okButtonEvent = [](qint64 id) { return shop::RequestPurchaseItem(id); };
        data.cancelButtonEvent = [self] {
            if (self) self->ReleaseFandomShopItemPurchasePopup();
        };
        self->InitFandomShopItemPurchasePopup(data);
    };
    detail.cancelButtonEvent = [self] {
        if (self) self->ReleaseFandomShopItemDetailPopup();
    };
    return detail;
}

void FandomShopController::RenewItemDetailByIndex(qint32 index) {
    if (fandomShopItemDetailPopup) fandomShopItemDetailPopup->RenewItemDetail(GetItemDetailByIndex(index));
}

void FandomShopController::InitFandomShopItemPurchasePopup(const Info::FandomShopPurchaseData& data) {
    if (fandomShopItemDetailPopup) ReleaseFandomShopItemDetailPopup();
    if (auto* open = Open<UIFandomShopItemPurchasePopup>(ePopupType::UIFandomShopItemPurchasePopup, data))
        fandomShopItemPurchasePopup = open;
}

void FandomShopController::InitFandomShopResultPopup(Info::ResultType resultType) {
    const Info::FandomShopResultData data(resultType, *fandomShopCommonStrings);
    if (auto* open = Open<UIFandomShopResultPopup>(ePopupType::UIFandomShopResultPopup, data))
        fandomShopResultPopup = open;
}

void FandomShopController::CloseFandomShopPopup() {
    UIInstance& ui = *UIInstance::Instance();
    if (ui.GetPopup<UIFandomShopPopup>()) ReleaseFandomShopPopup();
    if (ui.GetPopup<UIFandomShopItemDetailPopup>()) ReleaseFandomShopItemDetailPopup();
    if (ui.GetPopup<UIFandomShopItemPurchasePopup>()) ReleaseFandomShopItemPurchasePopup();
    if (ui.GetPopup<UIFandomShopResultPopup>()) ReleaseFandomShopResultPopup();
    DoShowFandomShopEndPopup();
}

void FandomShopController::DoShowFandomShopEndPopup() {
    UIInstance::Instance()->ShowPopupUI<UIFandomShopClosePopup>(ePopupType::UIFandomShopClosePopup);
}

void FandomShopController::SetCurrentSelectedCategory(const Info::FandomShopCategory& category) {
    if (currentSelectedCategory && currentSelectedCategory->UnselectedEvent) currentSelectedCategory->UnselectedEvent();
    currentSelectedCategory = category;
    if (category.SelectedEvent) category.SelectedEvent();
}

void FandomShopController::RequestRenewItem(int loadingTipStatus) {
    if (loadingTipStatus != static_cast<int>(UIFandomShopPopup::LoadingTipStatus::WaitRefresh)) return;
    if (fandomShopPopupInData) fandomShopPopupInData->itemContainer.ClearList();
    ResponseRenewItem();
}

void FandomShopController::ResponseRenewItem() {
    if (!fandomShopPopup || !fandomShopPopupInData) return;
    fandomShopPopupInData->itemContainer.AddMockUpData(engine::RandomInt(0, 100));
    fandomShopPopup->RenewItemScrollView(*fandomShopPopupInData);
}

void FandomShopController::Release() {
    fandomShopCommonStrings.reset();
    fandomShopPopupInData.reset();
    FandomShopTableData.reset();
}

namespace shop {
namespace {

FandomShopController* Newest() { return Centre().FandomShopController; }

void ShowResult(Info::ResultType type) {
    if (FandomShopController* controller = Newest()) controller->InitFandomShopResultPopup(type);
}

void RECIEVE_PACKET_FANDOMSHOP_PURCHASE(const protocol::Object& reply) {
    // A refusal before the server's checks may carry its code as text: the flag alone decides.
    const bool* success = reply.Get(Flag::FLAG_SUCCESS).If<bool>();
    const bool isSuccess = success && *success;
    const qint64* balance = reply.Get(Flag::FLAG_VITAPOINTS).If<qint64>();
    const qint32* code = reply.Get(Flag::FLAG_ERROR_CODE).If<qint32>();
    if (auto* confirmation = UIInstance::Instance()->GetPopup<UIFandomShopItemPurchasePopup>())
        confirmation->Answered();
    if (FandomShopController* controller = Newest(); controller && controller->fandomShopItemPurchasePopup)
        controller->ReleaseFandomShopItemPurchasePopup();
    if (isSuccess) {
        // The redemption went through either way; without a readable balance the one shown stays.
        if (balance)
            fandom::UpdateVitaPoints(*balance);
        else
            Logger::Log("the purchase reply carries no balance", LogLevel::WARN);
        ShowResult(Info::ResultType::Success);
    } else {
        ShowResult(Centre().CurrentQuoviteCenterState == QuoviteCenterState::OpenButCantBuy ? Info::ResultType::Closed
                                                                                            : Info::ResultType::Error);
    }
    Logger::Log(QString("the purchase %1, code %2").arg(isSuccess ? "went through" : "failed").arg(code ? *code : -1),
                LogLevel::INFO);
}

}  // namespace

bool CanPurchaseItem() {
    if (Centre().CurrentQuoviteCenterState == QuoviteCenterState::OpenButCantBuy) {
        ShowResult(Info::ResultType::Closed);
        return false;
    }
    if (GameInstance::Instance()->UserType == UserType::Ambassador) return true;
    Logger::Log("only an Ambassador may redeem", LogLevel::INFO);
    ShowResult(Info::ResultType::NotAmbassador);
    return false;
}

bool RequestPurchaseItem(qint64 catalogueID) {
    if (!CanPurchaseItem()) return false;
    const QString version =
        Core::System().TableVersionChecker->GetVersionFromTableVersions(StaticTableType::FandomShopCatalogue);
    ServerInstance::Instance()->ExtensionSend(Packet::PACKET_FANDOMSHOP_PURCHASE,
                                              protocol::Object()
                                                  .PutText(Flag::FLAG_STAR_NAME, GameInstance::Instance()->myStarName)
                                                  .PutText(Flag::FLAG_DATA_VERSION, version)
                                                  .PutLong(Flag::FLAG_CATALOGUE_ID, catalogueID));
    return true;
}

void DoInitListener_FandomShopPurchase(ResponseListenerContainer& listeners) {
    listeners.Add(Packet::PACKET_FANDOMSHOP_PURCHASE, RECIEVE_PACKET_FANDOMSHOP_PURCHASE);
}

}  // namespace shop
