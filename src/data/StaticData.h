#pragma once

#include <QStringList>

enum class StaticTableType {
    StringTable = 0,
    Item = 1,
    QuoviteCenterMenu = 2,
    FandomShop = 3,
    FandomShopCatalogue = 4,
    ProductPackageComposition = 5,
};

QString NameOf(StaticTableType type);

// A row of a downloaded table. It is filed by one of its two ids.
struct StaticData {
    virtual ~StaticData() = default;

    // Takes the values of the same row read again, so that a row handed out earlier stays the one in the table.
    virtual void Update(const StaticData& /*row*/) {}

    qint64 id = 0;
    QString stringID;
};

// Base of a row class T, which also has `static void ToData(const QStringList& fields)`: that files a line's row, or
// throws.
template <class T, StaticTableType type>
struct StaticRow : StaticData {
    static constexpr StaticTableType Type = type;
    void Update(const StaticData& row) override { static_cast<T&>(*this) = dynamic_cast<const T&>(row); }
};
