#pragma once

#include <QDateTime>
#include <QList>
#include <functional>
#include <memory>
#include <optional>

#include "data/StaticRows.h"
#include "ui/UIBase.h"

// The points shop's model: its enumerations, the snapshot of its tables, its fixed texts, and the records of its
// products, categories and popups.
class FandomShopInfo {
public:
    enum class FandomShopContent { Category = 0, Item = 1, None = 2 };
    enum class ResultType { Success = 0, NotAmbassador = 1, LessPoint = 2, Error = 3, Closed = 4, None = 5 };
    enum class ShowCardType { None = 0, New = 1, Hot = 2, Event = 3 };

    template <class T>
    using Rows = QList<std::shared_ptr<const T>>;

    struct FandomShopTableData {
        std::shared_ptr<const ::FandomShopOperation> FandomShopOperation;
        Rows<FandomShopCatalogue> FandomShopProductList;
        Rows<ProductPackageComposition> ProductPackageList;
        Rows<Item> ItemList;

        std::shared_ptr<const ProductPackageComposition> GetPackageDataFromPackageID(qint64 packageID) const;
        std::shared_ptr<const Item> GetItemDataFromItemID(qint64 id) const;
        std::shared_ptr<const Item> GetItemDataFromPriceItemID(qint32 priceID) const;
        std::shared_ptr<const Item> GetItemDataFromPackaeID(qint64 packageID) const;
    };

    struct FandomShopCommonInfos {
        QString POPUP_INFO_DESC =
            "Spend your fandom's Vita points on real rewards for your star.\nNew rewards arrive with every event.";
        QString PRECAUTIONS_0003 = "<color=#A969FF>Do you want to redeem \"{0}\"?</color>";
        QString PRECAUTIONS_0004 =
            "<color=#A969FF>Selected rewards cannot be refunded.\n Do you really want to proceed with it?</color>";
        QString PRECAUTIONS_0005 = "Redeem";
        QString POPUP_NOTICE_NAME_0001 = "Failed to process";
        QString POPUP_NOTICE_DESC_0001 = "You can redeem rewards only if you are an Ambassador and have enough points.";
        QString POPUP_NOTICE_NAME_0002 = "Redeemed!";
        QString POPUP_NOTICE_DESC_0002 = "Our team member will contact you within 48 hours.\n Congrats!";
        QString POPUP_NOTICE_NAME_0003 = "Not enough points";
        QString POPUP_NOTICE_DESC_0003 = "Your fandom needs more Vita points.\nPlease select a different reward.";
        QString POPUP_NOTICE_NAME_0004 = "Failed to process";
        QString POPUP_NOTICE_DESC_0004 = "You can redeem rewards only if you are an Ambassador and have enough points.";
        QString POPUP_NOTICE_NAME_0005 = "Closed";
        QString POPUP_NOTICE_DESC_0005 = "Currently not available for purchase.";
        QString NOTICE_NAME_0004 = "Sorry, time's up!";
        QString NOTICE_DESC_0004 = "The shop is now closed.\nSee you next time!";
        QString STRING_CAUTION =
            "<color=#A969FF>Only the Ambassador can redeem the shop's rewards.\nRewards cannot be refunded.</color>";
        qint32 VITAPOINT = 99999999;
    };

    struct FandomShopItem {
        qint64 itemId = -1;
        qint64 itemPriceID = 0;
        qint64 itemPrice = 0;
        qint64 itemPackageID = 0;
        QString itemName;
        QString itemImageLink;
        QString itemContents;
        QString itemCaution;
        qint32 itemSortingIndex = 0;
        qint32 itemShowCard = 0;
        std::function<void()> SelfButtonEvent;

        void SetItemId(qint64 value) { itemId = value; }
        void SetItemPriceID(qint64 value) { itemPriceID = value; }
        void SetItemPrice(qint64 value) { itemPrice = value; }
        void SetItemPackageID(qint64 value) { itemPackageID = value; }
        void SetItemName(const QString& value) { itemName = value; }
        void SetItemImageLink(const QString& value) { itemImageLink = value; }
        void SetItemContents(const QString& value) { itemContents = value; }
        void SetItemCaution(const QString& value) { itemCaution = value; }
        void SetSortingIndex(qint32 value) { itemSortingIndex = value; }
        void SetShowCard(qint32 value) { itemShowCard = value; }
        void SetSelfButtonEvent(std::function<void()> value) { SelfButtonEvent = std::move(value); }
    };

    struct FandomShopItemContainer {
        void AddList(const FandomShopItem& item) { fandomShopItemList.append(item); }
        void AddRangeList(const QList<FandomShopItem>& items) { fandomShopItemList.append(items); }
        void AddRangeList(const FandomShopItemContainer& other) { AddRangeList(other.fandomShopItemList); }
        qint32 IndexOf(qint64 id) const;
        const FandomShopItem* ContentAt(qint32 index) const;
        qint32 ListCount() const { return static_cast<qint32>(fandomShopItemList.size()); }
        void ClearList() { fandomShopItemList.clear(); }
        void AddProductData(const Rows<FandomShopCatalogue>& rows);
        void AddMockUpData(qint32 startIndex);
        void SortBySortingIndex();
        bool IsFirst(qint64 id) const { return ListCount() > 0 && fandomShopItemList.first().itemId == id; }
        bool IsLast(qint64 id) const { return ListCount() > 0 && fandomShopItemList.last().itemId == id; }
        const FandomShopItem* SearchItemWithName(const QString& name) const;
        const FandomShopItem* SearchItemWithId(qint64 id) const { return ContentAt(IndexOf(id)); }

        QList<FandomShopItem> fandomShopItemList;
    };

    struct FandomShopCategory {
        FandomShopCategory() = default;
        FandomShopCategory(QString name, std::function<void()> selected, std::function<void()> unselected)
            : CategoryName(std::move(name)),
              SelectedEvent(std::move(selected)),
              UnselectedEvent(std::move(unselected)) {}
        void SetCategoryName(const QString& value) { CategoryName = value; }
        void SetSelectedEvent(std::function<void()> value) { SelectedEvent = std::move(value); }
        void SetUnselectedEvent(std::function<void()> value) { UnselectedEvent = std::move(value); }

        QString CategoryName;
        std::function<void()> SelectedEvent;
        std::function<void()> UnselectedEvent;
    };

    struct FandomShopCategoryContainer {
        void AddList(const FandomShopCategory& category) { fandomShopCategoryList.append(category); }
        void AddRangeList(const QList<FandomShopCategory>& categories) { fandomShopCategoryList.append(categories); }
        void AddRangeList(const FandomShopCategoryContainer& other) { AddRangeList(other.fandomShopCategoryList); }
        FandomShopCategory* ContentAt(qint32 index);
        qint32 ListCount() const { return static_cast<qint32>(fandomShopCategoryList.size()); }
        void AddMockUpData();
        void AddMockUpData2() { AddList(FandomShopCategory("All", {}, {})); }

        QList<FandomShopCategory> fandomShopCategoryList;
    };

    struct FandomShopPopupInData : UIData {
        FandomShopPopupInData() { SetFandomName(); }
        void SetFandomName();
        void SetProductData(const Rows<FandomShopCatalogue>& rows);
        void AddMockUpData(qint32 startIndex);
        void SetDateTimeData(const QDateTime& open, const QDateTime& close) {
            OpenDateTime = open;
            CloseDateTime = close;
        }
        void SetItemList(const Rows<Item>& items) { ItemList = items; }
        void SetInfoButtonEvent(std::function<void()> action) { InfoButtonEvent = std::move(action); }
        void SetExitButtonEvent(std::function<void()> action) { ExitButtonEvent = std::move(action); }

        FandomShopCategoryContainer categoryContainer;
        FandomShopItemContainer itemContainer;
        std::function<void()> InfoButtonEvent;
        std::function<void()> ExitButtonEvent;
        Rows<Item> ItemList;
        QString TimeStamp;
        QString FandomName;
        QDateTime OpenDateTime;   // when purchases begin
        QDateTime CloseDateTime;  // when they end
    };

    struct FandomShopInfoInData : UIData {
        explicit FandomShopInfoInData(const FandomShopCommonInfos& texts) : Description(texts.POPUP_INFO_DESC) {}
        void SetDescription(const QString& value) { Description = value; }
        void SetOkButtonEvent(std::function<void()> action) { OkButtonEvent = std::move(action); }

        QString Description;
        std::function<void()> OkButtonEvent;
    };

    struct FandomShopItemDetail : UIData {
        qint64 itemId = -1;
        QString itemName;
        qint64 itemPrice = 0;
        QString itemDescription;
        QString itemCaution;
        QString itemImageLink;
        bool hasPrevious = false;
        bool hasNext = false;
        std::function<void()> leftButtonEvent;
        std::function<void()> rightButtonEvent;
        std::function<void()> okButtonEvent;
        std::function<void()> cancelButtonEvent;
    };

    struct FandomShopPurchaseData : UIData {
        // The question names the item, escaped into its markup.
        FandomShopPurchaseData(const FandomShopCommonInfos& texts, const QString& itemName);

        qint64 catalogueID = 0;
        QString itemName;
        QString title;
        QString description1;
        QString description2;
        std::function<bool(qint64)> okButtonEvent;  // true once the purchase is sent
        std::function<void()> cancelButtonEvent;
    };

    struct FandomShopResultData : UIData {
        FandomShopResultData(ResultType type, const FandomShopCommonInfos& texts);

        ResultType resultType = ResultType::None;
        std::optional<QString> title;
        std::optional<QString> description;
        QList<std::function<void()>> okButtonEvents;
    };
};
