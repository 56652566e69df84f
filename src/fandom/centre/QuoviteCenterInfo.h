/*
 * Holds the data passed between the centre's logic and its boards, and the menu's entries with
 * their click actions. A board row is an immutable object behind a shared pointer, so copying a
 * container copies pointers and several boards can show the same rows. The two row types share a
 * base that gives their height, and a board tells them apart by a dynamic cast to fill in what it
 * draws. Menu entries are plain values, filtered on their way into the list.
 */
#pragma once

#include <QList>
#include <QSizeF>
#include <QString>
#include <functional>
#include <memory>

#include "app/GameTypes.h"
#include "protocol/Object.h"

// The declaration is enough here, since the header uses the type only by reference and through
// shared pointers.
struct FandomShopCatalogue;

// The community centre's records: the rows of its hologram boards and the entries of its menu.
class QuoviteCenterInfo {
public:
    // Sizes in the boards' canvas units, of which there are 40 to a world unit.
    struct HologramInfoBoardDataSize {
        static constexpr QSizeF HeaderObjectSize{60, 8.5};
        // Six product rows fill a board of the default height, 120. The filler count is worked out
        // from this height, so product rows have to be drawn at it for the loop to join up.
        static constexpr QSizeF ProductDataSize{60, 20};
        // Three history rows fill the default board: 3 * 40 = 120.
        static constexpr QSizeF PurchasedProductDataSize{60, 40};
    };

    // The height follows the flag while the board's drawing follows the dynamic type, so the two
    // have to agree. Each derived constructor therefore passes a fixed flag: false for products,
    // true for purchases.
    struct HologramInfoBoardData {
        explicit HologramInfoBoardData(bool isOpened) : IsQuoviteCenterOpened(isOpened) {}
        // Being virtual, it also makes the type polymorphic, which the board's dynamic_cast needs.
        virtual ~HologramInfoBoardData() = default;
        double Height() const {
            return IsQuoviteCenterOpened ? HologramInfoBoardDataSize::PurchasedProductDataSize.height()
                                         : HologramInfoBoardDataSize::ProductDataSize.height();
        }

        const bool IsQuoviteCenterOpened;  // a history row, else a product row
    };

    struct HologramInfoBoardProductData : HologramInfoBoardData {
        explicit HologramInfoBoardProductData(const FandomShopCatalogue& row);
        HologramInfoBoardProductData(qint64 price, QString name)
            : HologramInfoBoardData(false), ProductPrice(price), ProductName(std::move(name)) {}

        qint64 ProductPrice = 0;
        QString ProductName;
    };

    struct HologramInfoBoardPurchasedProductData : HologramInfoBoardData {
        explicit HologramInfoBoardPurchasedProductData(const protocol::Object& entry);
        // Takes both text formats from the caller in place of the defaults, and leaves the photo's
        // address empty.
        HologramInfoBoardPurchasedProductData(QString fandomItemName, QString starNameFormat, QString fandom,
                                              QString star, QString product);

        // Markup in which each name is escaped.
        QString GetFandomItemNameText() const;

        // {0} takes the fandom's name and {1} the product's. A replacement format needs the same
        // placeholders, since a name without one is left out of the text.
        QString CommonString_FandomItemName =
            "<color=#FF8197>[{0}]</color> <color=#777777>has redeemed</color> <color=#FF7949>{1}</color>.";
        QString CommonString_StarName = "<color=#353535>For {0}!</color>";
        QString FandomName;
        // Also the key by which the board looks up the star's picture.
        QString StarName;
        QString PurchasedProductName;
        QString StarPhotoUrl;
    };

    using Row = std::shared_ptr<const HologramInfoBoardData>;

    class HologramInfoBoardDataContainer {
    public:
        HologramInfoBoardDataContainer() = default;
        explicit HologramInfoBoardDataContainer(const QList<std::shared_ptr<const FandomShopCatalogue>>& catalogue);
        // The entries of FLAG_HISTORY, each kept once it is an object; none without `isOpened`.
        HologramInfoBoardDataContainer(const protocol::Object* message, bool isOpened);

        // The row must not be null: the boards dereference each row for its height and contents.
        void AddList(Row row) { hologramInfoBoardDataList.append(std::move(row)); }
        void AddRangeList(const QList<Row>& rows) { hologramInfoBoardDataList.append(rows); }
        void AddRangeList(const HologramInfoBoardDataContainer& other) {
            AddRangeList(other.hologramInfoBoardDataList);
        }
        // Valid indexes run from 0 to ListCount(), and the last of these appends.
        void InsertAt(int index, Row row) { hologramInfoBoardDataList.insert(index, std::move(row)); }
        void DeleteAt(int index);
        // Replaces the rows where AddRangeList adds to them; a purchase batch takes the place of
        // the one before it.
        void RenewList(const HologramInfoBoardDataContainer& other) {
            hologramInfoBoardDataList = other.hologramInfoBoardDataList;
        }
        void ClearList() { hologramInfoBoardDataList.clear(); }
        int ListCount() const { return static_cast<int>(hologramInfoBoardDataList.size()); }
        // An index out of range gives null, so a caller has to test the result.
        Row ContentAt(int index) const {
            return index >= 0 && index < ListCount() ? hologramInfoBoardDataList[index] : nullptr;
        }

        QList<Row> hologramInfoBoardDataList;
    };

    struct QuoviteCenterMenuInfo {
        struct QuoviteCenterMenuData {
            // By default an entry is open to the Normal role and has no event time.
            QuoviteCenterMenuData(int id, std::function<void()> action, QString buttonName, bool isEventMenu,
                                  UserType accessUserType = UserType::Normal, qint64 menuEventTimestamp = -1)
                : id(id),
                  menuEventTimestamp(menuEventTimestamp),
                  buttonName(std::move(buttonName)),
                  isEventMenu(isEventMenu),
                  menuClickEvent(std::move(action)),
                  accessUserType(accessUserType) {}
            bool HasEventTime() const { return menuEventTimestamp != -1; }

            int id = 0;
            qint64 menuEventTimestamp = -1;  // ms since 1970 in UTC; -1 for none
            QString buttonName;
            bool isEventMenu = false;
            std::function<void()> menuClickEvent;
            UserType accessUserType = UserType::Normal;  // the highest role number that sees it
        };

        // Leaves out an entry that the user's role may not see or whose time has passed.
        void AddQuoviteCenterMenuData(const QuoviteCenterMenuData& entry);
        // Needed before the menu is built again, since adding does not look for an id already in
        // the list.
        void ClearQuoviteCenterMenuData() { menuDataList.clear(); }
        // The reference shows later additions and clears, so a caller that needs a fixed list has
        // to copy it.
        const QList<QuoviteCenterMenuData>& GetQuoviteCenterMenuData() const { return menuDataList; }

        QList<QuoviteCenterMenuData> menuDataList;
    };

    QuoviteCenterMenuInfo quoviteCenterMenuInfo;
};
