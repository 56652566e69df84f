/*
 * Fetches CDN tables and turns their text into rows. The manager starts one loader per table; a
 * loader finds the row class by the table's name, downloads the file, refills the static table and
 * then stores the file on the device. The outcome reaches TableVersionChecker before the loader's
 * future resolves, so the final Save sees the version of each table in the batch.
 */
#include "data/TableLoader.h"

#include "app/Core.h"
#include "app/Logger.h"
#include "data/ContentDataFiles.h"
#include "data/Parse.h"
#include "data/StaticTableManager.h"
#include "platform/Files.h"
#include "protocol/Tables.h"

namespace {

struct RowClass {
    StaticTableType type;
    void (*ToData)(const QStringList& fields);
};

template <class T>
constexpr RowClass ClassOf{T::Type, &T::ToData};

const QHash<QString, RowClass> RowClasses{
    {"StringTable", ClassOf<StringTable>},
    {"Item", ClassOf<Item>},
    {"FandomShopCatalogue", ClassOf<FandomShopCatalogue>},
    {"FandomShopOperation", ClassOf<FandomShopOperation>},
    {"ProductPackageComposition", ClassOf<ProductPackageComposition>},
};

// `name` must be a key of RowClasses, which Run checks first: for another name, value() would give
// a null ToData.
void FileRows(const QString& name, const QByteArray& file) try {
    const QString text = QString::fromUtf8(file);
    Logger::Log(name + ":\nReceived: " + text, LogLevel::DEBUG);
    const RowClass rowClass = RowClasses.value(name);
    Core::System().StaticTableManager->Refill(rowClass.type, [&] {
        for (const QString& line : Parse::DataLines(text.trimmed())) rowClass.ToData(TableLoader::SplitFields(line));
    });
    // Written last, so that a file whose rows throw does not replace the copy on the device.
    platform::WriteFile(ContentDataFiles::DevicePath(name + ".txt"), file);
} catch (const engine::Error& error) {
    throw engine::Error("Table " + name + ": " + error.what());
}

}  // namespace

engine::Future<bool> TableLoader::Run(const TableVerionData& table) {
    if (!RowClasses.contains(table.name)) {
        Logger::Log("No row class for the table " + table.name, LogLevel::ERROR);
        return engine::Future<bool>::Resolved(false);
    }
    const engine::Future<bool> result;
    ContentDataFiles::Download(table.name + ".txt").Then(&Core::System(), [table, result](const auto& file) {
        const bool isSuccess = file && engine::Guard([&] { FileRows(table.name, *file); });
        Core::System().TableVersionChecker->SetLoadResult(table, isSuccess);
        result.Resolve(isSuccess);
    });
    return result;
}

QStringList TableLoader::SplitFields(const QString& line) { return protocol::SplitTableLine(line); }

engine::Future<bool> TableLoaderManager::Run(const QList<TableVerionData>& tables) {
    // Without tables no callback would ever resolve the future.
    if (tables.isEmpty()) return engine::Future<bool>::Resolved(true);
    const engine::Future<bool> result;
    const auto missing = std::make_shared<qsizetype>(tables.size());
    for (const TableVerionData& table : tables) {
        TableLoader::Run(table).Then(&Core::System(), [result, missing](bool isSuccess) {
            // A failure leaves the count above zero: with three tables and one failure it stops at
            // 1, and no versions are saved.
            if (!isSuccess) return result.Resolve(false);
            // Run after each success, not just the last, so the package index also fits the new
            // rows when another table fails.
            Core::System().StaticTableManager->LazyInitDatas();
            if (--*missing > 0) return;
            engine::Guard([] { Core::System().TableVersionChecker->Save(); });
            result.Resolve(true);
        });
    }
    return result;
}
