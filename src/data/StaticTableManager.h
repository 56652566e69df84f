#pragma once

#include <QHash>
#include <QObject>
#include <QSet>
#include <functional>
#include <map>
#include <memory>

#include "data/StaticRows.h"

// The rows of the tables that are downloaded from the CDN, reached as Core::System().StaticTableManager.
// Lookups name the row class: GetDataList<Item>(). A table without rows gives an empty list or null.
class StaticTableManager {
public:
    template <class T>
    using Row = std::shared_ptr<const T>;
    using LoadCallback = std::function<void(bool success)>;

    // Every table that the CDN lists. The callback runs once; the load goes on when its receiver is gone.
    static void LoadAll(QObject* receiver, LoadCallback callback);
    // The tables that have changed or have yet to load, whichever types are named.
    static void Load(const QList<StaticTableType>& types, QObject* receiver, LoadCallback callback);

    // A row whose id is known updates the one that is held.
    void Add(StaticTableType type, const std::shared_ptr<StaticData>& row);
    void AddByStringID(StaticTableType type, const std::shared_ptr<StaticData>& row);
    // The table becomes the rows that `addRows` adds, in that order. If it throws, the earlier rows stay too.
    void Refill(StaticTableType type, const std::function<void()>& addRows);
    void Clear(StaticTableType type);  // the list only
    void LazyInitDatas();              // rebuilds the index of packages

    template <class T>
    QList<Row<T>> GetDataList() const {
        QList<Row<T>> rows;
        for (const auto& row : Find(T::Type).list) rows.append(std::dynamic_pointer_cast<T>(row));
        return rows;
    }
    template <class T>
    Row<T> GetData() const {
        return std::dynamic_pointer_cast<T>(Find(T::Type).list.value(0));
    }
    template <class T>
    Row<T> GetData(qint64 id) const {
        return std::dynamic_pointer_cast<T>(GetDataDictionary(T::Type).value(id));
    }
    const QHash<qint64, std::shared_ptr<StaticData>>& GetDataDictionary(StaticTableType type) const {
        return Find(type).byId;
    }
    // By product_packag_id.
    const QHash<qint64, QList<Row<ProductPackageComposition>>>& GetDataDicList() const { return packages; }

    QString GetString(const QString& code) const;  // in English; the code itself when it is not listed

private:
    struct Rows {
        void List(const std::shared_ptr<StaticData>& row);
        void File(std::shared_ptr<StaticData>& held, const std::shared_ptr<StaticData>& row);

        QList<std::shared_ptr<StaticData>> list;
        QSet<const StaticData*> listed;
        QHash<qint64, std::shared_ptr<StaticData>> byId;
        QHash<QString, std::shared_ptr<StaticData>> byStringID;
    };

    const Rows& Find(StaticTableType type) const;

    std::map<StaticTableType, Rows> tables;
    QHash<qint64, QList<Row<ProductPackageComposition>>> packages;
};
