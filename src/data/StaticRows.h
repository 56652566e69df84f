#pragma once

#include <QDateTime>

#include "data/StaticData.h"

struct StringTable : StaticRow<StringTable, StaticTableType::StringTable> {
    static void ToData(const QStringList& fields);

    QString eng;
    QString kor;
};

enum class ItemMainType { None = 0, Currency = 1, Donation = 2, Ad = 3 };
enum class ItemSubType { None = 0, VitaPoint = 1 };
enum class ItemDetailType { None = 0 };
enum class TransactionMethod { None = 0, Play = 1 };

struct Item : StaticRow<Item, StaticTableType::Item> {
    static void ToData(const QStringList& fields);
    QString name() const;  // such as "7.Currency.VitaPoint.None.Play"

    ItemMainType main_type{};
    ItemSubType sub_type{};
    ItemDetailType detail_Type{};
    TransactionMethod transaction_method{};
};

// An entry of the community centre's menu. The table loader reads no table of this type, so no such rows exist.
struct QuoviteCenterMenu : StaticRow<QuoviteCenterMenu, StaticTableType::QuoviteCenterMenu> {
    QuoviteCenterMenu() = default;
    // The dates are text as a table holds them; throws when one is no date.
    QuoviteCenterMenu(qint64 id, QString name, int packageId, int priceItemId, int priceItemCount,
                      const QString& startDate, const QString& endDate);

    QString name;
    int package_id = 0;
    int price_item_id = 0;
    int price_item_count = 0;
    QDateTime start_date;
    QDateTime end_date;
};

// A product of the points shop.
struct FandomShopCatalogue : StaticRow<FandomShopCatalogue, StaticTableType::FandomShopCatalogue> {
    static void ToData(const QStringList& fields);

    // From the string table.
    QString ToName() const;
    QString ToDesc() const;
    QString ToImagePathName() const;

    QString name;
    QString description;
    QString caution;
    qint64 product_id = 0;  // the product_packag_id of what it delivers
    qint64 currency_item_id = 0;
    qint64 price = 0;
    int sorting_index = 0;
    int show_card = 0;
};

// One line of what a product delivers.
struct ProductPackageComposition : StaticRow<ProductPackageComposition, StaticTableType::ProductPackageComposition> {
    static void ToData(const QStringList& fields);

    qint64 product_packag_id = 0;
    qint64 item_id = 0;
    qint64 quantity = 0;
};

// When the shop is open, in UTC. Only the table's first row counts.
struct FandomShopOperation : StaticRow<FandomShopOperation, StaticTableType::FandomShop> {
    static void ToData(const QStringList& fields);

    QDateTime open_date_time;
    QDateTime close_date_time;
    QDateTime purchase_begin_time;
    QDateTime purchase_end_time;
};
