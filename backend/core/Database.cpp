#include "core/Database.h"

#include "core/Failure.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <condition_variable>
#include <mutex>

namespace backend {

Database::Database(const QString& path) : connection(QSqlDatabase::addDatabase("QSQLITE", path)) {
    connection.setDatabaseName(path);
    if (!connection.open()) throw Failure(QString("cannot open %1: %2").arg(path, connection.lastError().text()));
    Run("PRAGMA journal_mode = WAL");
    Run("PRAGMA synchronous = NORMAL");
    Run("PRAGMA foreign_keys = ON");
    Run("CREATE TABLE IF NOT EXISTS settings (name TEXT PRIMARY KEY, value)");
    // A checkpoint syncs the file to the disk, which may take many milliseconds: not in a commit of the loop.
    Run("PRAGMA wal_autocheckpoint = 0");
    checkpointer = std::jthread([path](const std::stop_token& stop) {
        const QString name = path + " checkpoints";
        {
            QSqlDatabase checkpoints = QSqlDatabase::addDatabase("QSQLITE", name);
            checkpoints.setDatabaseName(path);
            if (!checkpoints.open()) qWarning() << "cannot checkpoint" << path << checkpoints.lastError().text();
            std::mutex mutex;
            std::condition_variable_any wake;
            std::unique_lock lock(mutex);
            while (checkpoints.isOpen()) {
                // Returns at once when asked to stop.
                wake.wait_for(lock, stop, std::chrono::seconds(1), [] { return false; });
                if (stop.stop_requested()) break;
                QSqlQuery query(checkpoints);
                if (!query.exec("PRAGMA wal_checkpoint(PASSIVE)"))
                    qWarning() << "checkpoint failed:" << query.lastError().text();
            }
        }
        QSqlDatabase::removeDatabase(name);
    });
}

Database::~Database() {
    statements.clear();
    const QString name = std::exchange(connection, {}).connectionName();
    QSqlDatabase::removeDatabase(name);
}

QSqlQuery& Database::Prepared(const char* sql) {
    const QByteArray text(sql);
    if (const auto found = statements.find(text); found != statements.end()) return found->second;
    QSqlQuery query(connection);
    query.setForwardOnly(true);
    if (!query.prepare(QString::fromUtf8(text)))
        throw std::runtime_error("database: " + query.lastError().text().toStdString());
    return statements.emplace(text, std::move(query)).first->second;
}

QList<Database::Row> Database::Run(const char* sql, const QVariantList& values) {
    QSqlQuery& query = Prepared(sql);
    for (int i = 0; i < values.size(); ++i) query.bindValue(i, values[i]);
    const bool isDone = query.exec();
    QList<Row> rows;
    if (isDone) {
        const int columns = query.record().count();
        while (query.next()) {
            Row& row = rows.emplace_back();
            for (int column = 0; column < columns; ++column) row.append(query.value(column));
        }
    }
    const QString error = isDone ? QString() : query.lastError().text();
    // A statement left open would hold its read of the log, which the checkpoints wait for.
    query.finish();
    if (!isDone) throw std::runtime_error("database: " + error.toStdString());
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
