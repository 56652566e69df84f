/*
 * Runs SQL on the SQLite handle inside Qt's connection and keeps every prepared statement for
 * reuse. Run is the centre: it fetches the statement, binds the values, collects all rows and
 * resets the statement, and the other calls are built on it. Because statements are shared between
 * calls, each path out of Run after binding has to leave them reset and unbound. Commits only
 * append to the write-ahead log; a background thread with its own connection moves the log into
 * the main file about once a second.
 */
#include "core/Database.h"

#include "core/Failure.h"

#include <QDateTime>
#include <QDebug>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

#include <condition_variable>
#include <mutex>

namespace backend {
namespace {

/// As the SQL module took it: a null string, bytes or time is stored as NULL.
bool IsNull(const QVariant& value) {
    // In Qt 6 a QVariant holding a null QString is not null itself, so the switch asks the held
    // value. An empty string that is not null is stored as empty text.
    if (value.isNull()) return true;
    switch (value.metaType().id()) {
    case QMetaType::QString: return static_cast<const QString*>(value.constData())->isNull();
    case QMetaType::QByteArray: return static_cast<const QByteArray*>(value.constData())->isNull();
    case QMetaType::QDateTime: return !static_cast<const QDateTime*>(value.constData())->isValid();
    case QMetaType::QDate: return !static_cast<const QDate*>(value.constData())->isValid();
    case QMetaType::QTime: return !static_cast<const QTime*>(value.constData())->isValid();
    default: return false;
    }
}

}  // namespace

Database::Database(const QString& path) : connection(QSqlDatabase::addDatabase("QSQLITE", path)) {
    connection.setDatabaseName(path);
    if (!connection.open()) throw Failure(QString("cannot open %1: %2").arg(path, connection.lastError().text()));
    // The variant holds a sqlite3*, so constData points to that pointer. The type name is checked
    // before the cast, which would otherwise read whatever another driver stored.
    const QVariant driverHandle = connection.driver()->handle();
    if (qstrcmp(driverHandle.typeName(), "sqlite3*") != 0 ||
        !(handle = *static_cast<sqlite3* const*>(driverHandle.constData())))
        throw Failure("cannot reach the database library's connection for " + path);
    Run("PRAGMA journal_mode = WAL");
    // In WAL mode this leaves out the sync at each commit: commits outlive a killed process, but a
    // power cut may lose the latest.
    Run("PRAGMA synchronous = NORMAL");
    // SQLite does not store this setting in the file, so each connection has to ask for it.
    Run("PRAGMA foreign_keys = ON");
    // The value column has no declared type, so a number comes back as a number and text as text.
    Run("CREATE TABLE IF NOT EXISTS settings (name TEXT PRIMARY KEY, value)");
    // A checkpoint syncs the file to the disk, which may take many milliseconds: not in a commit of the loop.
    Run("PRAGMA wal_autocheckpoint = 0");
    // Qt allows a connection to be used only in the thread that created it, so this thread opens
    // its own under another name. The jthread is the last member and thus destroyed first; its
    // destructor requests the stop and joins.
    checkpointer = std::jthread([path](const std::stop_token& stop) {
        const QString name = path + " checkpoints";
        {
            // The inner block destroys the connection object and its queries before
            // removeDatabase, which requires that none is left in use.
            QSqlDatabase checkpoints = QSqlDatabase::addDatabase("QSQLITE", name);
            checkpoints.setDatabaseName(path);
            if (!checkpoints.open()) qWarning() << "cannot checkpoint" << path << checkpoints.lastError().text();
            // Guards no data; the condition variable merely needs a lock to wait with. As the
            // predicate is always false, a wait ends after the full second or on a stop request.
            std::mutex mutex;
            std::condition_variable_any wake;
            std::unique_lock lock(mutex);
            while (checkpoints.isOpen()) {
                // Returns at once when asked to stop.
                wake.wait_for(lock, stop, std::chrono::seconds(1), [] { return false; });
                if (stop.stop_requested()) break;
                QSqlQuery query(checkpoints);
                // PASSIVE copies what it can without waiting for readers or writers; the rest is
                // left for a later round.
                if (!query.exec("PRAGMA wal_checkpoint(PASSIVE)"))
                    qWarning() << "checkpoint failed:" << query.lastError().text();
            }
        }
        QSqlDatabase::removeDatabase(name);
    });
}

Database::~Database() {
    // SQLite does not close a connection properly while statements on it are open, so they go
    // first.
    for (const auto& [text, statement] : statements) sqlite3_finalize(statement);
    statements.clear();
    // The exchange empties the member, and the temporary that held the connection dies at the end
    // of this line. No copy is then left when the name is removed.
    const QString name = std::exchange(connection, {}).connectionName();
    QSqlDatabase::removeDatabase(name);
}

sqlite3_stmt* Database::Prepared(const char* sql) {
    // The key is the text and not the pointer, so equal literals in different places share one
    // statement.
    const QByteArray text(sql);
    if (const auto found = statements.find(text); found != statements.end()) return found->second;
    sqlite3_stmt* statement = nullptr;
    // The length includes the terminating zero, which spares SQLite a copy. Only the first
    // statement in the text is compiled, so a call cannot carry two.
    if (sqlite3_prepare_v3(handle, text.constData(), static_cast<int>(text.size() + 1), SQLITE_PREPARE_PERSISTENT,
                           &statement, nullptr) != SQLITE_OK) {
        sqlite3_finalize(statement);
        throw std::runtime_error(std::string("database: ") + sqlite3_errmsg(handle));
    }
    return statements.emplace(text, statement).first->second;
}

// The statements are run on the library's own interface: through the SQL module each one cost several times its search,
// in the fields that it describes and the values that it caches. The values are those that the module gave.
QList<Database::Row> Database::Run(const char* sql, const QVariantList& values) {
    sqlite3_stmt* statement = Prepared(sql);
    const auto fail = [&] {
        // The message is copied before the reset, since later calls on the handle may replace it.
        const std::string error = std::string("database: ") + sqlite3_errmsg(handle);
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
        throw std::runtime_error(error);
    };
    // SQLite would silently treat an unbound parameter as NULL, so a wrong count is refused before
    // anything is bound.
    if (values.size() != sqlite3_bind_parameter_count(statement))
        throw std::runtime_error(QString("database: %1 values for %2 parameters in %3")
                                     .arg(values.size())
                                     .arg(sqlite3_bind_parameter_count(statement))
                                     .arg(sql)
                                     .toStdString());
    // SQLite numbers parameters from 1, hence i + 1 below.
    for (int i = 0; i < values.size(); ++i) {
        const QVariant& value = values[i];
        int done = SQLITE_OK;
        switch (IsNull(value) ? QMetaType::UnknownType : value.metaType().id()) {
        case QMetaType::UnknownType: done = sqlite3_bind_null(statement, i + 1); break;
        case QMetaType::Bool:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Long:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Char:
        case QMetaType::SChar:
        case QMetaType::UChar: done = sqlite3_bind_int64(statement, i + 1, value.toLongLong()); break;
        case QMetaType::Double:
        case QMetaType::Float: done = sqlite3_bind_double(statement, i + 1, value.toDouble()); break;
        case QMetaType::QByteArray: {
            // A local that is gone before the statement runs, so SQLITE_TRANSIENT has SQLite take
            // its own copy. The same holds for the text below.
            const QByteArray bytes = value.toByteArray();
            done = sqlite3_bind_blob64(statement, i + 1, bytes.constData(), static_cast<sqlite3_uint64>(bytes.size()),
                                       SQLITE_TRANSIENT);
            break;
        }
        // Everything else is stored as text; dates and times take the ISO form that QVariant gives
        // them.
        default: {
            const QByteArray text = value.toString().toUtf8();
            done = sqlite3_bind_text64(statement, i + 1, text.constData(), static_cast<sqlite3_uint64>(text.size()),
                                       SQLITE_TRANSIENT, SQLITE_UTF8);
        }
        }
        if (done != SQLITE_OK) fail();
    }

    QList<Row> rows;
    const int columns = sqlite3_column_count(statement);
    int stepped = SQLITE_OK;
    while ((stepped = sqlite3_step(statement)) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        row.reserve(columns);
        for (int column = 0; column < columns; ++column) {
            // The type is asked for each value, since SQLite lets rows differ within a column.
            switch (sqlite3_column_type(statement, column)) {
            case SQLITE_INTEGER: row.append(QVariant(qint64(sqlite3_column_int64(statement, column)))); break;
            case SQLITE_FLOAT: row.append(QVariant(sqlite3_column_double(statement, column))); break;
            case SQLITE_BLOB:
                row.append(QByteArray(static_cast<const char*>(sqlite3_column_blob(statement, column)),
                                      sqlite3_column_bytes(statement, column)));
                break;
            // A null but valid variant: callers can tell a NULL field from a missing row, for
            // which Scalar returns an invalid one.
            case SQLITE_NULL: row.append(QVariant(QMetaType::fromType<QString>())); break;
            default:
                row.append(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)),
                                             sqlite3_column_bytes(statement, column)));
            }
        }
    }
    if (stepped != SQLITE_DONE) fail();
    // A statement left open would hold its read of the log, which the checkpoints wait for.
    sqlite3_reset(statement);
    // Also frees the copies of bound text and bytes, which would otherwise stay until the next
    // run.
    sqlite3_clear_bindings(statement);
    return rows;
}

QVariant Database::Scalar(const char* sql, const QVariantList& values) { return Run(sql, values).value(0).value(0); }

void Database::Transaction(const std::function<void()>& work) {
    // Outside the try on purpose: SQLite refuses a BEGIN within a transaction, so a nested call
    // throws here without rolling back the outer one itself. Work must therefore not call anything
    // that opens a transaction.
    Run("BEGIN");
    try {
        work();
        // A failed COMMIT lands in the handler as well and is rolled back there.
        Run("COMMIT");
    } catch (...) {
        // Unless the library has ended the transaction itself, as it does on some errors.
        if (!sqlite3_get_autocommit(handle)) Run("ROLLBACK");
        throw;
    }
}

QVariant Database::Setting(const QString& name, const QVariant& fallback) {
    const QVariant value = Scalar("SELECT value FROM settings WHERE name = ?", {name});
    // The fallback is for a missing name only; a setting stored as NULL is returned as a null
    // value.
    return value.isValid() ? value : fallback;
}

void Database::SetSetting(const QString& name, const QVariant& value) {
    Run("REPLACE INTO settings VALUES (?, ?)", {name, value});
}

}  // namespace backend
