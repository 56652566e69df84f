#pragma once

#include <QObject>
#include <QPointer>
#include <optional>

#include "fandom/shop/FandomShopInfo.h"

class ResponseListenerContainer;
class UIFandomShopPopup;
class UIFandomShopInfoPopup;
class UIFandomShopItemDetailPopup;
class UIFandomShopItemPurchasePopup;
class UIFandomShopResultPopup;

// Runs one opening of the points shop: it brings the shop's tables up to date, opens the window while the shop's
// operating window is open, and answers its buttons, through the purchase and its result.
class FandomShopController : public QObject {
public:
    using Info = FandomShopInfo;

    using QObject::QObject;

    void Init();
    void DoLoadTableData();
    void DoOnCallBackLoadComplete(bool myIsSuccess);
    void InitFandomShopPopup();
    bool IsFandomShopOpen() const;
    bool HasOpenPopup() const;

    void ReleaseFandomShopPopup();
    void ReleaseFandomShopInfoPopup();
    void ReleaseFandomShopItemDetailPopup();
    void ReleaseFandomShopItemPurchasePopup();
    void ReleaseFandomShopResultPopup();

    void InitFandomShopInfoPopup();
    void InitFandomShopItemDetailPopup(const Info::FandomShopItem& item);
    Info::FandomShopItemDetail GetItemDetailByIndex(qint32 index);
    void RenewItemDetailByIndex(qint32 index);
    void InitFandomShopItemPurchasePopup(const Info::FandomShopPurchaseData& data);
    void InitFandomShopResultPopup(Info::ResultType resultType);
    // The centre has closed: every shop popup but the info goes, and the closed popup opens.
    void CloseFandomShopPopup();
    void DoShowFandomShopEndPopup();
    void SetCurrentSelectedCategory(const Info::FandomShopCategory& category);
    void SetCurrentSelectedItem(const Info::FandomShopItem& item) { currentSelectedItem = item; }
    void Release();

    // The list's refresh, which made-up items stand in for; nothing starts it.
    void RequestRenewItem(int loadingTipStatus);
    void ResponseRenewItem();
    void RequestRenewCategory() {}
    void ResponseRenewCategory() {}
    void RequestItemPurchase() {}

    QPointer<UIFandomShopPopup> fandomShopPopup;
    QPointer<UIFandomShopInfoPopup> fandomShopInfoPopup;
    QPointer<UIFandomShopItemDetailPopup> fandomShopItemDetailPopup;
    QPointer<UIFandomShopItemPurchasePopup> fandomShopItemPurchasePopup;
    QPointer<UIFandomShopResultPopup> fandomShopResultPopup;
    std::optional<Info::FandomShopCategory> currentSelectedCategory;
    std::optional<Info::FandomShopItem> currentSelectedItem;
    std::optional<Info::FandomShopCommonInfos> fandomShopCommonStrings;
    std::optional<Info::FandomShopPopupInData> fandomShopPopupInData;
    std::optional<Info::FandomShopTableData> FandomShopTableData;
};

// The purchase: the request side checks what the app knows, the reply shows the result.
namespace shop {

// Opens the result popup and answers false when the user may not buy now.
bool CanPurchaseItem();
// False, with nothing sent, when the user may not buy now.
bool RequestPurchaseItem(qint64 catalogueID);
void DoInitListener_FandomShopPurchase(ResponseListenerContainer& listeners);

}  // namespace shop
