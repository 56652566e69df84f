/*
 * Describes an item with its count, a content whose types yield its file names, and a data version
 * that is compared as text.
 */
#pragma once

#include <memory>

#include "data/StaticRows.h"

// Records that no table holds.

struct ItemInfo : StaticData {
    std::shared_ptr<const Item> data;
    int count = 0;
};

enum class ContentMainType { None = 0, QuoviteCenter = 1 };
enum class ContentSubType { None = 0, Menu = 1, FandomShop = 2 };
enum class ContentDetailType { None = 0 };

struct Content : StaticData {
    // The menu gives "QuoviteCenter.Menu", hence "QuoviteCenter.Menu.txt" and
    // "QuoviteCenter.Menu.Version.json". Without a main type the name is empty and the others are
    // bare suffixes; detailType plays no part.
    QString ToName() const {
        if (mainType == ContentMainType::None) return {};
        if (subType == ContentSubType::None) return "QuoviteCenter";
        return subType == ContentSubType::Menu ? "QuoviteCenter.Menu" : "QuoviteCenter.FandomShop";
    }
    QString ToNameVersion() const { return ToName() + ".Version"; }
    QString ToDataFileName() const { return ToName() + ".txt"; }
    QString ToDataVersionFileName() const { return ToNameVersion() + ".json"; }

    ContentMainType mainType{};
    ContentSubType subType{};
    ContentDetailType detailType{};
};

struct DataVersion {
    // Any difference counts, an older version included; nothing is ordered.
    bool EnableUpdate(const QString& version) const { return version != Version; }

    QString Version;
};
