#pragma once

#include "engine/Routine.h"
#include "engine/ViewProperty.h"
#include "engine/graphics/SceneObject.h"
#include "fandom/centre/QuoviteCenterInfo.h"
#include "ui/kit/RowModel.h"

// What a row of a board shows.
struct HologramBoardRow {
    Q_GADGET
    Q_PROPERTY(bool isHistory MEMBER isHistory)
    Q_PROPERTY(double height MEMBER height)
    Q_PROPERTY(QString productName MEMBER productName)
    Q_PROPERTY(QString price MEMBER price)
    Q_PROPERTY(QString fandomItemName MEMBER fandomItemName)
    Q_PROPERTY(QString starName MEMBER starName)
    Q_PROPERTY(int starIndex MEMBER starIndex)

public:
    bool isHistory = false;
    double height = 0;  // canvas units
    QString productName;
    QString price;
    QString fandomItemName;  // markup
    QString starName;
    int starIndex = 0;  // 0: the default picture
};

// A hologram board beside the centre: the products with their prices, scrolling round and round, before purchases
// begin, and the latest redemptions, a batch at a time, while they run. Its layout draws `rows` on a canvas of 40
// units to a world unit, moved up by `contentOffset`.
class QuoviteCenterHologramInfoBoard : public engine::SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(RowModel* rows MEMBER boardListView CONSTANT)
    Q_PROPERTY(double boardHeight MEMBER boardHeight NOTIFY boardHeightChanged)

public:
    using Container = QuoviteCenterInfo::HologramInfoBoardDataContainer;

    explicit QuoviteCenterHologramInfoBoard(QObject* parent = nullptr);

    void Init();
    void Release();
    void SetIsOpened(bool isOpened) { isQuoviteCenterOpened = isOpened; }
    void AddItems(const Container* container);
    void AddPurchaseHistories(const Container* container);
    void RenewPurchaseHistories(const Container& container);
    void DeleteAllListViewContents();
    void RefreshListView();
    bool IsNeedAutoScroll() const;
    // Drops the batches that wait and their routine.
    void ClearUpcoming();

    const Container& Rows() const { return HologramInfoBoardDataContainer; }
    const RowModel& ShownRows() const { return *boardListView; }
    int UpcomingCount() const { return static_cast<int>(UpcomingPurchasedList.size()); }
    float TranslatedAmount() const { return translatedAmount; }

    VIEW_PROPERTY(bool, productListShown);
    VIEW_PROPERTY(double, contentOffset);  // canvas units

    static constexpr double CanvasUnitsPerWorldUnit = 40;
    float autoScrollSpeed = 0.2F;  // world units a second
    float historyRenewalTime = 5;
    int historyMaxCount = 3;

signals:
    void boardHeightChanged();

protected:
    void OnFixedStep() override;

private:
    void AddDummyData();
    HologramBoardRow SetInfo(const QuoviteCenterInfo::HologramInfoBoardData& row) const;
    engine::Routine RenewalRoutine();

    RowModel* const boardListView = new RowModel(this);
    Container HologramInfoBoardDataContainer;
    QList<Container> UpcomingPurchasedList;
    double boardHeight = 120;  // canvas units
    float translatedAmount = 0;
    double ContentRTHeight = 0;
    engine::RoutineHandle HistoryRenewalRoutine;
    bool isInitialized = false;
    bool isQuoviteCenterOpened = false;
    bool needAutoScroll = false;
};

Q_DECLARE_METATYPE(HologramBoardRow)
