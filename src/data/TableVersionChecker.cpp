/*
 * Keeps two lists of table versions, those the CDN offers and those that have loaded here, and
 * works out from them what to fetch. The constructor reads the saved versions, Run fetches the
 * offered ones, SetLoadResult records each load and Save writes the result for the next run. Until
 * Run has succeeded the offered list is empty, so no table is reported for updating.
 */
#include "data/TableVersionChecker.h"

#include "app/Core.h"
#include "app/Format.h"
#include "data/ContentDataFiles.h"
#include "data/Parse.h"
#include "platform/Files.h"

namespace {

// A known name keeps its place and takes the new version, so each name occurs once. The lines
// "Item,3" and "Item,4" leave one Item with version 4.
void SetVersion(QList<TableVerionData>& versions, const TableVerionData& table) {
    const auto found = std::ranges::find(versions, table.name, &TableVerionData::name);
    if (found == versions.end())
        versions.append(table);
    else
        found->version = table.version;
}

QList<TableVerionData> ReadVersions(const QByteArray& file) {
    constexpr int MostTables = 1000;
    const QStringList lines = Parse::DataLines(QString::fromUtf8(file).trimmed());
    if (lines.size() > MostTables) throw engine::Error("The version file lists too many tables.");
    QList<TableVerionData> versions;
    for (const QString& line : lines) {
        const QStringList fields = line.split(',');
        Parse::RequireFields(fields, 2);
        SetVersion(versions, {fields[0], fields[1]});
    }
    return versions;
}

}  // namespace

// Without a saved file the list stays empty and every version is unknown.
TableVersionChecker::TableVersionChecker() {
    if (const auto file = platform::ReadFile(ContentDataFiles::DevicePath(TableVersionFileName)))
        engine::Guard([&] { _tableVersion = ReadVersions(*file); });
}

// A name seen for the first time enters _tableVersion with an empty version; a known one is given
// the version it already has.
engine::Future<bool> TableVersionChecker::Run() {
    const engine::Future<bool> result;
    ContentDataFiles::Download(TableVersionFileName).Then(&Core::System(), [this, result](const auto& file) {
        result.Resolve(file && engine::Guard([&] { _allTableList = ReadVersions(*file); }));
        // A new name takes its place now, so that the saved order does not depend on which download ends first.
        for (const auto& table : std::as_const(_allTableList))
            SetVersion(_tableVersion, {table.name, KnownVersion(table.name)});
    });
    return result;
}

// A table is left out only if it has loaded in this run and its version matches. Right after the
// start, Item with 3 both saved and offered is still listed, because its rows are not in memory.
QList<TableVerionData> TableVersionChecker::GetUpdateTableList() const {
    QList<TableVerionData> changed = _allTableList;
    changed.removeIf(
        [this](const auto& table) { return loaded.contains(table.name) && KnownVersion(table.name) == table.version; });
    return changed;
}

void TableVersionChecker::SetLoadResult(const TableVerionData& table, bool isSuccess) {
    if (isSuccess) {
        SetVersion(_tableVersion, table);
        loaded.insert(table.name);
        everLoaded.insert(table.name);
    } else {
        // The table is offered again even if its version matches; the known version and everLoaded
        // stay.
        loaded.remove(table.name);
    }
}

QString TableVersionChecker::GetVersionFromTableVersions(StaticTableType type) const {
    return KnownVersion(NameOf(type));
}

bool TableVersionChecker::HasLoaded(StaticTableType type) const { return everLoaded.contains(NameOf(type)); }

QString TableVersionChecker::KnownVersion(const QString& name) const {
    const auto found = std::ranges::find(_tableVersion, name, &TableVerionData::name);
    return found == _tableVersion.end() ? QString() : found->version;
}

void TableVersionChecker::Save() const {
    QString text = "name,version\n";
    // An empty version marks a table that is listed but has never loaded, so it is not written.
    for (const auto& [name, version] : _tableVersion)
        if (!version.isEmpty()) text += Format("{0},{1}\n", name, version);
    platform::WriteFile(ContentDataFiles::DevicePath(TableVersionFileName), text.toUtf8());
}
