/*
 * Names a table type by using its number as the position in a list, which must therefore keep the
 * enum's order.
 */
#include "data/StaticData.h"

QString NameOf(StaticTableType type) {
    static const QStringList names{
        "StringTable", "Item", "QuoviteCenterMenu", "FandomShop", "FandomShopCatalogue", "ProductPackageComposition"};
    // A number outside the list gives an empty string.
    return names.value(static_cast<int>(type));
}
