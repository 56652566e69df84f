/*
 * Turns the split fields of a table line into a typed row and files it with the table manager.
 * Each ToData checks the number of fields, reads them and adds the row last, so a line that throws
 * files nothing. The string table is filed by its text id, the other tables by number. A shop
 * product gets its displayed name and description back from the string table through the same
 * manager.
 */
#include "data/StaticRows.h"

#include "app/Core.h"
#include "app/Format.h"
#include "data/Parse.h"
#include "data/StaticTableManager.h"
#include "protocol/Tables.h"

namespace {

// A name's position is its enum value, so these lists must follow the order of the enums in the
// header.
const QStringList MainTypes{"None", "Currency", "Donation", "Ad"};
const QStringList SubTypes{"None", "VitaPoint"};
const QStringList DetailTypes{"None"};
const QStringList TransactionMethods{"None", "Play"};

// By name or by number.
template <class Enum>
Enum ReadMember(const QStringList& names, const QString& text) {
    // "Currency" and "1" both give 1. The match is case-sensitive, so "currency" is tried as a
    // number and throws. A number without a member, such as 9, is kept as it is.
    const qsizetype named = names.indexOf(text.trimmed());
    return static_cast<Enum>(named >= 0 ? named : Parse::Integer<int>(text));
}

template <class Enum>
QString MemberName(const QStringList& names, Enum member) {
    // A value without a name appears as its number, so 9 gives "9".
    return names.value(static_cast<int>(member), QString::number(static_cast<int>(member)));
}

// ISO 8601, also with slashes in the date, or RFC 2822. Without a zone it is UTC.
QDateTime ReadDateTime(const QString& field) {
    if (const QDateTime time = protocol::ReadTableTime(field); time.isValid()) return time;
    throw engine::Error("'" + field + "' is not a date and time");
}

// Checks the count first, so a caller may read fields[0] up to fields[count - 1] without a test of
// its own. Surplus fields are ignored.
template <class T>
std::shared_ptr<T> NumberedRow(const QStringList& fields, int count) {
    Parse::RequireFields(fields, count);
    auto row = std::make_shared<T>();
    row->id = Parse::Integer<qint64>(fields[0]);
    return row;
}

StaticTableManager& Tables() { return *Core::System().StaticTableManager; }

}  // namespace

void StringTable::ToData(const QStringList& fields) {
    Parse::RequireFields(fields, 3);
    const auto row = std::make_shared<StringTable>();
    // The id is a lookup key: a blank left on it would make GetString miss the row.
    row->stringID = fields[0].trimmed();
    row->eng = fields[1].trimmed();
    row->kor = fields[2].trimmed();
    Tables().AddByStringID(Type, row);
}

void Item::ToData(const QStringList& fields) {
    const auto row = NumberedRow<Item>(fields, 5);
    row->main_type = ReadMember<ItemMainType>(MainTypes, fields[1]);
    row->sub_type = ReadMember<ItemSubType>(SubTypes, fields[2]);
    row->detail_Type = ReadMember<ItemDetailType>(DetailTypes, fields[3]);
    row->transaction_method = ReadMember<TransactionMethod>(TransactionMethods, fields[4]);
    Tables().Add(Type, row);
}

QString Item::name() const {
    return Format("{0}.{1}.{2}.{3}.{4}", id, MemberName(MainTypes, main_type), MemberName(SubTypes, sub_type),
                  MemberName(DetailTypes, detail_Type), MemberName(TransactionMethods, transaction_method));
}

void FandomShopCatalogue::ToData(const QStringList& fields) {
    const auto row = NumberedRow<FandomShopCatalogue>(fields, 9);
    // The texts keep their blanks, while Parse::Integer trims the numbers that follow.
    row->name = fields[1];
    row->description = fields[2];
    row->caution = fields[3];
    row->product_id = Parse::Integer<qint64>(fields[4]);
    row->currency_item_id = Parse::Integer<qint64>(fields[5]);
    row->price = Parse::Integer<qint64>(fields[6]);
    row->sorting_index = Parse::Integer<int>(fields[7]);
    row->show_card = Parse::Integer<int>(fields[8]);
    Tables().Add(Type, row);
}

// Product 12 looks up "FandomShopProduct.12.Name". If there is no such string, the key itself is
// returned, not the row's name field.
QString FandomShopCatalogue::ToName() const { return Tables().GetString(Format("FandomShopProduct.{0}.Name", id)); }

QString FandomShopCatalogue::ToDesc() const { return Tables().GetString(Format("FandomShopProduct.{0}.Desc", id)); }

QString FandomShopCatalogue::ToImagePathName() const {
    return Format("Images/FandomShopProductImages/FandomShopProduct.{0}", id);
}

void ProductPackageComposition::ToData(const QStringList& fields) {
    const auto row = NumberedRow<ProductPackageComposition>(fields, 4);
    // Several rows may share this id, each with a row id of its own; LazyInitDatas gathers them
    // into one package.
    row->product_packag_id = Parse::Integer<qint64>(fields[1]);
    row->item_id = Parse::Integer<qint64>(fields[2]);
    row->quantity = Parse::Integer<qint64>(fields[3]);
    Tables().Add(Type, row);
}

// A bad date throws out of the constructor, so no half-filled entry comes to exist.
QuoviteCenterMenu::QuoviteCenterMenu(qint64 rowId, QString rowName, int packageId, int priceItemId, int priceItemCount,
                                     const QString& startDate, const QString& endDate)
    : name(std::move(rowName)),
      package_id(packageId),
      price_item_id(priceItemId),
      price_item_count(priceItemCount),
      start_date(ReadDateTime(startDate)),
      end_date(ReadDateTime(endDate)) {
    // id belongs to the base StaticData, so it cannot stand in the initialiser list above.
    id = rowId;
}

void FandomShopOperation::ToData(const QStringList& fields) {
    const auto row = NumberedRow<FandomShopOperation>(fields, 5);
    row->open_date_time = ReadDateTime(fields[1]);
    row->close_date_time = ReadDateTime(fields[2]);
    row->purchase_begin_time = ReadDateTime(fields[3]);
    row->purchase_end_time = ReadDateTime(fields[4]);
    // Type is FandomShop here, so the rows lie under that table and not under one named after the
    // class.
    Tables().Add(Type, row);
}
