/*
 * Checks, against a real SQLite file, that values bound to a statement read back unchanged and
 * that failures surface as exceptions. Each test gets a fresh fixture, so it starts from an empty
 * database in its own temporary directory and creates the table it needs. Rows go in through `Run`
 * and come back through `Scalar` or `Run`, so writing and reading are tested together.
 */
#include "core/Database.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

namespace {

using backend::Database;

class DatabaseTest : public testing::Test {
protected:
    // Must stay above `database`, whose path is built from it. Destruction runs in reverse order,
    // so the database goes before its directory is removed.
    QTemporaryDir folder;
    Database database{folder.filePath("test.sqlite")};
};

TEST_F(DatabaseTest, ValuesComeBackAsTheyWereBoundAndNullsAsNulls) {
    // The column has no declared type, so SQLite converts nothing by affinity and each value keeps
    // the storage class it was bound with.
    database.Run("CREATE TABLE kept (value)");
    const struct {
        const char* what;
        QVariant bound;
        QVariant read;  // invalid for NULL
    } cases[] = {
        {"a whole number", qint64(1) << 40, qint64(1) << 40},
        {"an int", 7, qint64(7)},
        {"a truth", true, qint64(1)},
        {"a fraction", 2.5, 2.5},
        {"a text", QString("für 😀"), QString("für 😀")},
        {"an empty text", QString(""), QString("")},
        {"bytes with a zero", QByteArray("a\0b", 3), QByteArray("a\0b", 3)},
        {"a null text", QString(), QVariant()},
        {"nothing", QVariant(), QVariant()},
    };
    for (const auto& [what, bound, read] : cases) {
        database.Run("DELETE FROM kept");
        database.Run("INSERT INTO kept VALUES (?)", {bound});
        const QVariant value = database.Scalar("SELECT value FROM kept");
        ASSERT_TRUE(value.isValid()) << what;  // a row was found
        // A stored NULL gives a valid but null QVariant; a query without a row gives an invalid
        // one.
        if (!read.isValid()) {
            EXPECT_TRUE(value.isNull()) << what;
            EXPECT_EQ(value.toString(), "") << what;
            EXPECT_EQ(database.Scalar("SELECT value IS NULL FROM kept").toInt(), 1) << what;
        } else {
            EXPECT_EQ(value, read) << what;
        }
    }
    EXPECT_FALSE(database.Scalar("SELECT value FROM kept WHERE 0").isValid()) << "no row";
}

TEST_F(DatabaseTest, FailuresThrowAndAFailedTransactionKeepsNothing) {
    database.Run("CREATE TABLE kept (id INTEGER PRIMARY KEY, name TEXT NOT NULL)");
    EXPECT_THROW(database.Run("SELECT nonsense FROM nowhere"), std::runtime_error);
    EXPECT_THROW(database.Run("INSERT INTO kept VALUES (?, ?)", {1}), std::runtime_error) << "a value short";
    EXPECT_THROW(database.Run("INSERT INTO kept VALUES (?, ?)", {1, QString()}), std::runtime_error) << "NOT NULL";
    EXPECT_THROW(database.Transaction([&] {
        database.Run("INSERT INTO kept VALUES (?, ?)", {1, "one"});
        // Repeats primary key 1 and throws inside the transaction, so the row "one" must vanish
        // too: the count below is 0, not 1.
        database.Run("INSERT INTO kept VALUES (?, ?)", {1, "again"});
    }),
                 std::runtime_error);
    EXPECT_EQ(database.Scalar("SELECT count(*) FROM kept").toInt(), 0);
    // Still usable, with the statement that failed as well.
    database.Transaction([&] { database.Run("INSERT INTO kept VALUES (?, ?)", {2, "two"}); });
    EXPECT_EQ(database.Run("SELECT id, name FROM kept"), (QList<Database::Row>{{qint64(2), QString("two")}}));
}

}  // namespace
