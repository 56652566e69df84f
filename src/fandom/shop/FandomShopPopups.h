/*
 * Declares the shop's popups and the two row types its lists show. The popups publish texts and
 * flags as view properties and take input through invokable methods, while callbacks copied from
 * the init records carry many clicks onward. The two lists of the shop window go through RowModel
 * objects: the pointers stay the same for the popup's life, and the rows are replaced as a whole.
 */
#pragma once

#include <QDateTime>

#include "fandom/shop/FandomShopInfo.h"
#include "net/ExtensionRequestManager.h"
#include "ui/UIBase.h"
#include "ui/kit/RowModel.h"

// A category tab of the shop window, or the loading tip that follows them.
struct FandomShopCategoryRow {
    // Q_GADGET lets the layout read the properties of a plain value type, which has no signals. A
    // changed row is therefore shown by resetting the model, not by editing the row.
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(bool isSelected MEMBER isSelected)
    Q_PROPERTY(bool isTip MEMBER isTip)
    Q_PROPERTY(double tipHeight MEMBER tipHeight)
    Q_PROPERTY(bool tipAnimates MEMBER tipAnimates)

public:
    QString name;
    bool isSelected = false;
    // When true, only the two tip fields below are filled; name and isSelected keep their
    // defaults.
    bool isTip = false;
    // 0 collapses the tip without removing its row, so the list has its extra last row at all
    // times.
    double tipHeight = 0;
    bool tipAnimates = false;
};

// An item card.
struct FandomShopItemCard {
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString price MEMBER price)
    Q_PROPERTY(QString imagePath MEMBER imagePath)
    Q_PROPERTY(int badge MEMBER badge)

public:
    QString name;
    QString price;
    QString imagePath;
    int badge = -1;  // the badge shown: 0 New, 1 Hot, 2 Event; -1 none
};

// The shop window: categories, the product grid, the fandom's name and balance, and the countdown.
class UIFandomShopPopup : public UIPopupBase {
    Q_OBJECT
    QML_SCREEN
    Q_PROPERTY(RowModel* categories MEMBER FandomShopCategoryView CONSTANT)
    Q_PROPERTY(RowModel* items MEMBER FandomShopItemView CONSTANT)

public:
    using Info = FandomShopInfo;
    // WaitRelease and WaitLoad give the tip its height, and only WaitLoad animates it. The
    // remaining states collapse it.
    enum class LoadingTipStatus { None = 0, WaitRelease = 1, WaitLoad = 2, WaitRefresh = 3, Loaded = 4 };

    void Init(const UIData& InData) override;
    // Ends the points subscription and the countdown, both of which refer to this object.
    void Release() override;

    void SetVitaPointText(qint64 points);
    void SetFandomNameText(const QString& text) { FandomNameText = text; }
    void DoTimer();
    // Replaces a running countdown. The flag is passed on to the time formatting, and is true when
    // counting to the opening.
    void DoSetTimerText(const QDateTime& end, bool isAvailableIn);
    // Also clears TimerText, so no stale time stays on screen.
    void DoReleaseTimer();
    void RenewScrollView(const Info::FandomShopCategoryContainer* categories);
    void RenewScrollView(const Info::FandomShopItemContainer* items);
    void RenewCategoryScrollView(const Info::FandomShopPopupInData& data) { RenewScrollView(&data.categoryContainer); }
    // Unlike the category version above, it also turns the loading dots off.
    void RenewItemScrollView(const Info::FandomShopPopupInData& data);
    void SetLoadingStatus(LoadingTipStatus status) { LoadingStatus = status; }
    void SetLoadingDotsActive(bool active) { LoadingDots = active; }
    void SetPopupTitleText(const QString& text) { PopupTitleText = text; }
    void LoadMoreDataList_Category() { LoadingStatus = LoadingTipStatus::WaitLoad; }
    void RequestNewContentsForScrollView(Info::FandomShopContent) {}
    void LoadMoreDataList_Item() {}
    std::shared_ptr<const Item> DoGetItemDataFromItemID(qint64 id) const;

    // The layout's input.
    Q_INVOKABLE void OnClick_Info();
    Q_INVOKABLE void OnClick_Exit();
    Q_INVOKABLE void OnClick_Item(int index);
    Q_INVOKABLE void OnClick_Category(int index);
    Q_INVOKABLE void OnDraging_Category(bool isTipInView);
    Q_INVOKABLE void OnEndDrag_Category();

    VIEW_PROPERTY(QString, PopupTitleText){"Points shop"};
    VIEW_PROPERTY(QString, TimerText);
    // The dash is shown until the first balance arrives through SetVitaPointText.
    VIEW_PROPERTY(QString, VitaPointText){"-"};
    VIEW_PROPERTY(QString, FandomNameText);
    VIEW_PROPERTY(bool, LoadingDots);
    LoadingTipStatus LoadingStatus = LoadingTipStatus::None;
    bool canLoadMore_category = false;
    // Remembers that a pause was seen, so that only the matching resume restarts the countdown.
    bool isPaused = false;
    static constexpr double LoadingTipItemHeight = 200;
    static constexpr double PaddingX = 60;
    // Created with this popup as parent, which owns and deletes the model; the const pointer
    // matches the CONSTANT property.
    RowModel* const FandomShopCategoryView = new RowModel(this);
    RowModel* const FandomShopItemView = new RowModel(this);

protected:
    void OnPause(bool paused) override;

private:
    void ShowCategories();
    FandomShopCategoryRow UpdateLoadingTip() const;
    engine::Routine TimerProcess(QDateTime end, bool isAvailableIn);

    // Empty until Init has received a valid record, so its users test it first.
    std::optional<Info::FandomShopPopupInData> tmpContainer;
    Info::FandomShopCategoryContainer FandomShopCategoryData;
    // The items now in the grid; OnClick_Item indexes this container, so it must change together
    // with the cards.
    Info::FandomShopItemContainer FandomShopItemData;
    // Index into FandomShopCategoryData, or -1 before the first selection.
    int selectedCategory = -1;
    // Handle of the one countdown; DoSetTimerText stops it before storing the next.
    engine::RoutineHandle timerRoutine;
};

// Shows one item with arrows to its neighbours. RenewItemDetail rewrites all the shown fields, so
// the popup can move to another item without being opened again.
class UIFandomShopItemDetailPopup : public UIPopupBase {
    Q_OBJECT
    QML_SCREEN

public:
    void Init(const UIData& InData) override;
    void RenewItemDetail(const FandomShopInfo::FandomShopItemDetail& detail);

    Q_INVOKABLE void OnClick_Left() const { Run(data.leftButtonEvent); }
    Q_INVOKABLE void OnClick_Right() const { Run(data.rightButtonEvent); }
    Q_INVOKABLE void OnClick_Ok() const { Run(data.okButtonEvent); }
    Q_INVOKABLE void OnClick_Cancel() const { Run(data.cancelButtonEvent); }

    VIEW_PROPERTY(QString, titleText);
    VIEW_PROPERTY(QString, cautionText);
    VIEW_PROPERTY(QString, descriptionText);
    VIEW_PROPERTY(QString, itemPriceText);
    VIEW_PROPERTY(QString, itemImage);
    VIEW_PROPERTY(bool, leftArrowEnabled);
    VIEW_PROPERTY(bool, rightArrowEnabled);

private:
    // An unset callback is skipped, since calling an empty std::function would throw.
    static void Run(const std::function<void()>& action) {
        if (action) action();
    }
    FandomShopInfo::FandomShopItemDetail data;
};

// Asks for confirmation and sends the purchase. The button's state and the awaited answer change
// together: Begin precedes disabling, and the callback given to Begin enables it again.
class UIFandomShopItemPurchasePopup : public UIPopupBase {
    Q_OBJECT
    QML_SCREEN

public:
    void Init(const UIData& InData) override;
    // Sends once: the button is then disabled until the answer, which closes the popup, or until the reply time limit,
    // when it stays to be sent again. Without a connection nothing is sent.
    Q_INVOKABLE void OnClick_Ok();
    Q_INVOKABLE void OnClick_Cancel() const;
    // The server has answered the purchase.
    void Answered() { purchase.End(); }

    VIEW_PROPERTY(QString, titleText){"Redeem"};
    VIEW_PROPERTY(QString, desc1Text);
    VIEW_PROPERTY(QString, desc2Text);
    VIEW_PROPERTY(bool, okEnabled){true};

private:
    // Empty if Init got no valid record; both button handlers check this before using a callback.
    std::optional<FandomShopInfo::FandomShopPurchaseData> data;
    AwaitedAnswer purchase;
};

// Shows a description and runs one callback on OK. The callback alone decides what follows, as the
// handler itself closes nothing.
class UIFandomShopInfoPopup : public UIPopupBase {
    Q_OBJECT
    QML_SCREEN

public:
    void Init(const UIData& InData) override;
    void DoSetText(const QString& text) { descText = text; }
    Q_INVOKABLE void OnClick_Ok() const;

    VIEW_PROPERTY(QString, descText);

private:
    std::function<void()> okAction;
};

// Shows the outcome of a purchase. Its OK button also closes the detail and purchase popups if
// they are open.
class UIFandomShopResultPopup : public UIPopupBase {
    Q_OBJECT
    QML_SCREEN

public:
    void Init(const UIData& InData) override;
    // Back to the shop window.
    Q_INVOKABLE void OnClick_Ok();

    VIEW_PROPERTY(QString, titleText);
    VIEW_PROPERTY(QString, descText);
};

// Shows a fixed notice and takes no init record. Its texts are read once at construction and are
// const, which is why the properties can be CONSTANT.
class UIFandomShopClosePopup : public UIPopupBase {
    Q_OBJECT
    QML_SCREEN

public:
    Q_PROPERTY(QString titleText MEMBER titleText CONSTANT)
    Q_PROPERTY(QString descText MEMBER descText CONSTANT)

    void Init() override { CurrentType = ePopupType::UIFandomShopClosePopup; }

    const QString titleText = FandomShopInfo::FandomShopCommonInfos().NOTICE_NAME_0004;
    const QString descText = FandomShopInfo::FandomShopCommonInfos().NOTICE_DESC_0004;
};

// A price with digit groups: 1,234,567.
QString FormatPoints(qint64 points);

// Registers the row types with Qt's meta-type system, so that they can be carried in a QVariant.
Q_DECLARE_METATYPE(FandomShopCategoryRow)
Q_DECLARE_METATYPE(FandomShopItemCard)
