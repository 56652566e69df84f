#pragma once

#include <sqlite3.h>
#include <QSqlDatabase>
#include <QVariant>

#include <functional>
#include <map>
#include <thread>

namespace backend {

/// The SQLite file. Statements are literals and values are bound, so no input can become SQL.
/// Whatever a call has written survives the process being killed.
class Database {
public:
    using Row = QVariantList;

    explicit Database(const QString& path);
    ~Database();
    Q_DISABLE_COPY_MOVE(Database)

    /// Returns the rows that the statement yields. Throws std::runtime_error when it fails.
    QList<Row> Run(const char* sql, const QVariantList& values = {});
    /// The first column of the first row; invalid when there is no row.
    QVariant Scalar(const char* sql, const QVariantList& values = {});
    /// Keeps all that `work` writes or, if it throws, none of it.
    void Transaction(const std::function<void()>& work);

    QVariant Setting(const QString& name, const QVariant& fallback = {});
    void SetSetting(const QString& name, const QVariant& value);

private:
    /// Each statement is parsed once, on its first run, and kept ready for the next.
    sqlite3_stmt* Prepared(const char* sql);

    QSqlDatabase connection;
    sqlite3* handle = nullptr;  // the connection's own
    std::map<QByteArray, sqlite3_stmt*> statements;
    /// Copies what the log holds into the file, on a connection of its own, so that no command waits for the disk.
    std::jthread checkpointer;
};

}  // namespace backend
