#include "core/Database.h"

#include "core/Failure.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace backend {

Database::Database(const QString& path) : connection(QSqlDatabase::addDatabase("QSQLITE", path)) {
    connection.setDatabaseName(path);
    if (!connection.open()) throw Failure(QString("cannot open %1: %2").arg(path, connection.lastError().text()));
    Run("PRAGMA journal_mode = WAL");
    Run("PRAGMA synchronous = NORMAL");
    Run("PRAGMA foreign_keys = ON");
    Run("CREATE TABLE IF NOT EXISTS settings (name TEXT PRIMARY KEY, value)");
}

Database::~Database() {
    const QString name = std::exchange(connection, {}).connectionName();
    QSqlDatabase::removeDatabase(name);
}

QList<Database::Row> Database::Run(const char* sql, const QVariantList& values) {
    QSqlQuery query(connection);
    query.setForwardOnly(true);
    const bool prepared = query.prepare(sql);
    for (const QVariant& value : values) query.addBindValue(value);
    if (!prepared || !query.exec()) throw std::runtime_error("database: " + query.lastError().text().toStdString());

    QList<Row> rows;
    const int columns = query.record().count();
    while (query.next()) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < columns; ++column) row.append(query.value(column));
    }
    return rows;
}

QVariant Database::Scalar(const char* sql, const QVariantList& values) { return Run(sql, values).value(0).value(0); }

void Database::Transaction(const std::function<void()>& work) {
    Run("BEGIN");
    try {
        work();
        Run("COMMIT");
    } catch (...) {
        connection.rollback();
        throw;
    }
}

QVariant Database::Setting(const QString& name, const QVariant& fallback) {
    const QVariant value = Scalar("SELECT value FROM settings WHERE name = ?", {name});
    return value.isValid() ? value : fallback;
}

void Database::SetSetting(const QString& name, const QVariant& value) {
    Run("REPLACE INTO settings VALUES (?, ?)", {name, value});
}

}  // namespace backend
