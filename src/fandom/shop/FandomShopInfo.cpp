#include "fandom/shop/FandomShopInfo.h"

#include <algorithm>

#include "app/Core.h"
#include "app/GameInstance.h"
#include "engine/Random.h"
#include "fandom/centre/QuoviteCenter.h"
#include "fandom/shop/FandomShopController.h"
#include "ui/kit/Markup.h"

using Info = FandomShopInfo;

namespace {

template <class T, class Test>
std::shared_ptr<const T> First(const Info::Rows<T>& rows, Test test) {
    const auto found = std::ranges::find_if(rows, [&](const auto& row) { return row && test(*row); });
    return found == rows.end() ? nullptr : *found;
}

// Opens the detail on the centre's newest shop controller.
std::function<void()> OpenDetail(const Info::FandomShopItem& item) {
    return [item] {
        if (FandomShopController* shop = Core::System().QuoviteCenter->FandomShopController)
            shop->InitFandomShopItemDetailPopup(item);
    };
}

}  // namespace

std::shared_ptr<const ProductPackageComposition> Info::FandomShopTableData::GetPackageDataFromPackageID(
    qint64 packageID) const {
    return First(ProductPackageList,
                 [&](const ProductPackageComposition& row) { return row.product_packag_id == packageID; });
}

std::shared_ptr<const Item> Info::FandomShopTableData::GetItemDataFromItemID(qint64 id) const {
    return First(ItemList, [&](const Item& row) { return row.id == id; });
}

std::shared_ptr<const Item> Info::FandomShopTableData::GetItemDataFromPriceItemID(qint32 priceID) const {
    return GetItemDataFromItemID(priceID);
}

std::shared_ptr<const Item> Info::FandomShopTableData::GetItemDataFromPackaeID(qint64 packageID) const {
    const auto package = GetPackageDataFromPackageID(packageID);
    return package ? GetItemDataFromItemID(package->item_id) : nullptr;
}

qint32 Info::FandomShopItemContainer::IndexOf(qint64 id) const {
    for (qint32 i = 0; i < ListCount(); ++i)
        if (fandomShopItemList[i].itemId == id) return i;
    return -1;
}

const Info::FandomShopItem* Info::FandomShopItemContainer::ContentAt(qint32 index) const {
    return index >= 0 && index < ListCount() ? &fandomShopItemList[index] : nullptr;
}

void Info::FandomShopItemContainer::AddProductData(const Rows<FandomShopCatalogue>& rows) {
    for (const auto& row : rows) {
        if (!row) continue;
        FandomShopItem item;
        item.SetItemId(row->id);
        item.SetItemImageLink(row->ToImagePathName());
        item.SetItemName(row->name);
        item.SetItemPriceID(row->currency_item_id);
        item.SetItemPrice(row->price);
        item.SetItemPackageID(row->product_id);
        item.SetItemContents(row->ToDesc());
        item.SetItemCaution(row->caution);
        item.SetSortingIndex(row->sorting_index);
        item.SetShowCard(row->show_card);
        item.SetSelfButtonEvent(OpenDetail(item));
        AddList(item);
    }
}

void Info::FandomShopItemContainer::AddMockUpData(qint32 startIndex) {
    for (qint32 i = startIndex; i < startIndex + 20; ++i) {
        FandomShopItem item;
        item.SetItemId(i);
        item.SetItemName(QString("Item%1").arg(i));
        item.SetItemPrice(engine::RandomInt(100, 100'000));
        item.SetItemContents(QString("1. a%1\n2. b%2\n3. c%3")
                                 .arg(engine::RandomInt(100, 100'000))
                                 .arg(engine::RandomInt(100, 100'000))
                                 .arg(engine::RandomInt(100, 100'000)));
        item.SetSelfButtonEvent(OpenDetail(item));
        AddList(item);
    }
}

void Info::FandomShopItemContainer::SortBySortingIndex() {
    std::ranges::stable_sort(fandomShopItemList, {}, &FandomShopItem::itemSortingIndex);
}

const Info::FandomShopItem* Info::FandomShopItemContainer::SearchItemWithName(const QString& name) const {
    for (const FandomShopItem& item : fandomShopItemList)
        if (item.itemName == name) return &item;
    return nullptr;
}

Info::FandomShopCategory* Info::FandomShopCategoryContainer::ContentAt(qint32 index) {
    return index >= 0 && index < ListCount() ? &fandomShopCategoryList[index] : nullptr;
}

void Info::FandomShopCategoryContainer::AddMockUpData() {
    for (int i = 0; i < 10; ++i) AddList(FandomShopCategory(QString("Category %1").arg(i), {}, {}));
}

void Info::FandomShopPopupInData::SetFandomName() {
    const GameInstance& game = *GameInstance::Instance();
    if (game.UserType == UserType::Ambassador)
        FandomName = game.FandomNameOfUserType;
    else
        FandomName = game.myEventStarName.isEmpty() ? game.myFandomName : game.myEventFandomName;
}

void Info::FandomShopPopupInData::SetProductData(const Rows<FandomShopCatalogue>& rows) {
    categoryContainer.AddMockUpData2();
    itemContainer.AddProductData(rows);
}

void Info::FandomShopPopupInData::AddMockUpData(qint32 startIndex) {
    categoryContainer.AddMockUpData2();
    itemContainer.AddMockUpData(startIndex);
}

Info::FandomShopPurchaseData::FandomShopPurchaseData(const FandomShopCommonInfos& texts, const QString& itemName)
    : itemName(itemName),
      title(texts.PRECAUTIONS_0005),
      description1(QString(texts.PRECAUTIONS_0003).replace("{0}", Markup::Escape(itemName))),
      description2(texts.PRECAUTIONS_0004) {}

Info::FandomShopResultData::FandomShopResultData(ResultType type, const FandomShopCommonInfos& texts)
    : resultType(type) {
    const auto pick = [this](const QString& name, const QString& text) {
        title = name;
        description = text;
    };
    switch (type) {
    case ResultType::Success: pick(texts.POPUP_NOTICE_NAME_0002, texts.POPUP_NOTICE_DESC_0002); break;
    case ResultType::NotAmbassador: pick(texts.POPUP_NOTICE_NAME_0001, texts.POPUP_NOTICE_DESC_0001); break;
    case ResultType::LessPoint: pick(texts.POPUP_NOTICE_NAME_0003, texts.POPUP_NOTICE_DESC_0003); break;
    case ResultType::Error: pick(texts.POPUP_NOTICE_NAME_0004, texts.POPUP_NOTICE_DESC_0004); break;
    case ResultType::Closed: pick(texts.POPUP_NOTICE_NAME_0005, texts.POPUP_NOTICE_DESC_0005); break;
    case ResultType::None: break;
    }
}
