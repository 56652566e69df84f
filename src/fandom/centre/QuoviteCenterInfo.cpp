/*
 * Builds board rows from the shop catalogue or from a server message, and filters menu entries as
 * they are added. Bad input costs as little as it can: a null catalogue row or a malformed history
 * entry is skipped and the rest are kept, while a missing message gives an empty container. Names
 * from outside are escaped when the redemption text is built, not when they are stored.
 */
#include "fandom/centre/QuoviteCenterInfo.h"

#include "app/GameInstance.h"
#include "app/Logger.h"
#include "app/util/TimeUtil.h"
#include "data/StaticRows.h"
#include "protocol/Keys.h"
#include "ui/kit/Markup.h"

using Info = QuoviteCenterInfo;

Info::HologramInfoBoardProductData::HologramInfoBoardProductData(const FandomShopCatalogue& row)
    : HologramInfoBoardProductData(row.price, row.name) {}

// The text formats keep their defaults from the header, as the entry supplies only names and the
// photo.
Info::HologramInfoBoardPurchasedProductData::HologramInfoBoardPurchasedProductData(const protocol::Object& entry)
    : HologramInfoBoardData(true),
      FandomName(entry.GetText(Flag::FLAG_FANDOM_NAME)),
      StarName(entry.GetText(Flag::FLAG_STAR_NAME)),
      PurchasedProductName(entry.GetText(Flag::FLAG_PRODUCT_NAME)),
      StarPhotoUrl(entry.GetText(Flag::FLAG_STAR_PHOTO)) {}

Info::HologramInfoBoardPurchasedProductData::HologramInfoBoardPurchasedProductData(QString fandomItemName,
                                                                                   QString starNameFormat,
                                                                                   QString fandom, QString star,
                                                                                   QString product)
    : HologramInfoBoardData(true),
      CommonString_FandomItemName(std::move(fandomItemName)),
      CommonString_StarName(std::move(starNameFormat)),
      FandomName(std::move(fandom)),
      StarName(std::move(star)),
      PurchasedProductName(std::move(product)) {}

// With the fandom "A{1}" and the product "Cap", the placeholders first become control characters,
// and only then do the names go in. No later step looks for "{1}", so the fandom is not turned
// into "ACap".
QString Info::HologramInfoBoardPurchasedProductData::GetFandomItemNameText() const {
    QString text = CommonString_FandomItemName;
    // One pass, so that a name holding "{1}" stays as written.
    text.replace("{0}", "\x01").replace("{1}", "\x02");
    return text.replace("\x01", Markup::Escape(FandomName)).replace("\x02", Markup::Escape(PurchasedProductName));
}

Info::HologramInfoBoardDataContainer::HologramInfoBoardDataContainer(
    const QList<std::shared_ptr<const FandomShopCatalogue>>& catalogue) {
    for (const auto& row : catalogue)
        if (row) AddList(std::make_shared<HologramInfoBoardProductData>(*row));
}

Info::HologramInfoBoardDataContainer::HologramInfoBoardDataContainer(const protocol::Object* message, bool isOpened) {
    if (!message || !isOpened) return;
    const protocol::Value& history = message->Get(Flag::FLAG_HISTORY);
    const auto* entries = history.If<QList<protocol::Object>>();
    if (!entries) {
        // A null history is taken as having no purchases and gives no warning; only a value of
        // another type is logged.
        if (!history.IsNull()) Logger::Log("the purchase history is not a list of entries", LogLevel::WARN);
        return;
    }
    for (const protocol::Object& entry : *entries) {
        // The row is built before AddList runs, so an entry that throws leaves the list as it was
        // and the loop goes on to the next.
        try {
            AddList(std::make_shared<HologramInfoBoardPurchasedProductData>(entry));
        } catch (const protocol::TypeError& error) {
            Logger::Log(QString("a purchase history entry is skipped: ") + error.what(), LogLevel::WARN);
        }
    }
}

void Info::HologramInfoBoardDataContainer::DeleteAt(int index) {
    if (index >= 0 && index < ListCount()) hologramInfoBoardDataList.removeAt(index);
}

void Info::QuoviteCenterMenuInfo::AddQuoviteCenterMenuData(const QuoviteCenterMenuData& entry) {
    // A lower role number sees more: an entry with access number 1 is left out for a user of
    // number 2 but kept for 0 or 1.
    if (static_cast<int>(entry.accessUserType) < static_cast<int>(GameInstance::Instance()->UserType)) return;
    // The time is checked only here. An entry whose time passes later stays in the list until the
    // list is cleared and filled again.
    if (TimeUtil::GetTimeSpanFromTimeStamp(entry.menuEventTimestamp).count() < 0) return;
    menuDataList.append(entry);
}
