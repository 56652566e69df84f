#pragma once

#include <QSet>

#include "data/StaticData.h"
#include "engine/Future.h"

// One line of a version file.
struct TableVerionData {
    QString name;
    QString version;
};

// Compares the CDN's table versions with those that have loaded here. Reached as Core::System().TableVersionChecker.
class TableVersionChecker {
public:
    static constexpr char TableVersionFileName[] = "TableVersions.txt";

    TableVersionChecker();

    // Downloads the version file. After a failure the lists are as they were.
    engine::Future<bool> Run();
    const QList<TableVerionData>& GetAllTableList() const { return _allTableList; }
    QList<TableVerionData> GetUpdateTableList() const;

    // A version becomes the known one only when its table has loaded.
    void SetLoadResult(const TableVerionData& table, bool isSuccess);
    QString GetVersionFromTableVersions(StaticTableType type) const;  // empty when none is known
    // Whether the table has loaded at least once in this run: a later failed reload keeps the rows it brought.
    bool HasLoaded(StaticTableType type) const;
    void Save() const;

private:
    QString KnownVersion(const QString& name) const;

    QList<TableVerionData> _tableVersion;  // in the order in which the names became known
    QList<TableVerionData> _allTableList;
    QSet<QString> loaded;      // in this run: rows are not kept between runs, whatever their versions say
    QSet<QString> everLoaded;  // in this run, whatever came after
};
