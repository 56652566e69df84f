/*
 * Starts the loading of the tables and holds their rows, listed in reading order and filed by
 * number or text id. LoadAll and Load run the same routine, which checks the versions before it
 * hands a list of tables to the loader. Refill replaces one table's content but updates a row with
 * a known id in place, so pointers handed out earlier see the new values. The package index is a
 * separate grouping that LazyInitDatas must rebuild once the composition rows have changed.
 */
#include "data/StaticTableManager.h"

#include "app/Core.h"
#include "app/Logger.h"
#include "data/TableLoader.h"

namespace {

// The parameters are taken by value: a coroutine keeps copies in its frame, so they outlast the
// return of StartLoad.
engine::Routine CheckAndLoad(bool isOnlyUpdateTable, engine::Future<bool> result) {
    TableVersionChecker& checker = *Core::System().TableVersionChecker;
    const auto check = checker.Run();
    const bool isChecked = co_await check;
    // A reload without the version file says nothing, so that nobody goes on with the tables as they were; only the
    // start-up load, which must go on, hears of it.
    if (!isChecked && isOnlyUpdateTable)
        co_return Logger::Log("The table versions could not be fetched", LogLevel::WARN);
    if (!isChecked) co_return result.Resolve(false);
    const auto list = isOnlyUpdateTable ? checker.GetUpdateTableList() : checker.GetAllTableList();
    const auto loading = TableLoaderManager::Run(list);
    result.Resolve(co_await loading);
}

void StartLoad(bool isOnlyUpdateTable, QObject* receiver, StaticTableManager::LoadCallback callback) {
    const engine::Future<bool> result;
    engine::StartRoutine(&Core::System(), CheckAndLoad(isOnlyUpdateTable, result));
    // Without a callback the load runs all the same, and its outcome is not reported here.
    if (callback) result.Then(receiver, std::move(callback));
}

}  // namespace

void StaticTableManager::LoadAll(QObject* receiver, LoadCallback callback) {
    StartLoad(false, receiver, std::move(callback));
}

// Reloads what the version checker lists for update. The callback is not called if the check
// fails.
void StaticTableManager::Load(const QList<StaticTableType>& /*types*/, QObject* receiver, LoadCallback callback) {
    StartLoad(true, receiver, std::move(callback));
}

// A row object is listed once, at the place where it was first read, however often its id recurs.
void StaticTableManager::Rows::List(const std::shared_ptr<StaticData>& row) {
    if (listed.contains(row.get())) return;
    listed.insert(row.get());
    list.append(row);
}

// held is the map's own entry, null for a new id. If id 7 occurs twice, the second line overwrites
// the values of the first and the table still has one row 7. It is held that gets listed, as row
// is not kept after an update.
void StaticTableManager::Rows::File(std::shared_ptr<StaticData>& held, const std::shared_ptr<StaticData>& row) {
    if (held)
        held->Update(*row);
    else
        held = row;
    List(held);
}

void StaticTableManager::Add(StaticTableType type, const std::shared_ptr<StaticData>& row) {
    Rows& rows = tables[type];
    rows.File(rows.byId[row->id], row);
}

void StaticTableManager::AddByStringID(StaticTableType type, const std::shared_ptr<StaticData>& row) {
    Rows& rows = tables[type];
    rows.File(rows.byStringID[row->stringID], row);
}

// The maps stay filled while addRows runs, so that File finds the earlier objects and updates
// them.
void StaticTableManager::Refill(StaticTableType type, const std::function<void()>& addRows) {
    Rows& rows = tables[type];
    const auto earlier = rows.list;
    Clear(type);
    try {
        addRows();
    } catch (...) {
        // After a failure the earlier rows are listed again and no map entry is dropped. Rows read
        // before the throw keep their new values and come first.
        for (const auto& row : earlier) rows.List(row);
        throw;
    }
    // With ids 1, 2, 3 before and 1, 3, 4 read now, 2 is no longer listed and leaves the map.
    // Whoever still holds that row's shared pointer keeps the object alive.
    const auto dropWithdrawn = [&]<class Map>(Map& map) {
        map.removeIf([&](typename Map::iterator entry) { return !rows.listed.contains(entry.value().get()); });
    };
    dropWithdrawn(rows.byId);
    dropWithdrawn(rows.byStringID);
}

// Leaves byId and byStringID alone, because Refill needs their rows for updating.
void StaticTableManager::Clear(StaticTableType type) {
    tables[type].list.clear();
    tables[type].listed.clear();
}

void StaticTableManager::LazyInitDatas() {
    packages.clear();
    for (const auto& row : GetDataList<ProductPackageComposition>()) packages[row->product_packag_id].append(row);
}

// Gives the English text, or the code itself when no row has it, so a missing string shows up as
// its key.
QString StaticTableManager::GetString(const QString& code) const {
    const auto row = std::dynamic_pointer_cast<StringTable>(Find(StringTable::Type).byStringID.value(code));
    return row ? row->eng : code;
}

const StaticTableManager::Rows& StaticTableManager::Find(StaticTableType type) const {
    // A table that was never filled reads as this shared empty one, which is static so that the
    // returned reference stays valid.
    static const Rows none;
    return tables.contains(type) ? tables.at(type) : none;
}
