/*
 * Stores members, their blocked words and their access keys in the database, and keeps no copy in
 * memory, so each read sees the latest write. A member starts as an almost empty row from Add, and
 * the setters fill it in later. All reads of whole members go through Select. The setters do not
 * report an index that matches no row; their UPDATE then changes nothing.
 */
#include "core/Members.h"

#include "core/Failure.h"
#include "core/Secrets.h"

#include <QDate>

namespace backend {

Members::Members(Database& database) : database(database) {
    // AUTOINCREMENT keeps the index of a deleted member from being given out again. UNIQUE allows
    // many NULL names, so members without a character can coexist.
    database.Run(R"(CREATE TABLE IF NOT EXISTS members (
        midx INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT UNIQUE COLLATE NOCASE,
        gender TEXT, hair INTEGER, face INTEGER, costume INTEGER, eye INTEGER,
        birthday TEXT, star INTEGER, push_id TEXT, role INTEGER NOT NULL DEFAULT 3, role_star INTEGER))");
    database.Run("CREATE INDEX IF NOT EXISTS members_by_star ON members (star)");
    database.Run(R"(CREATE TABLE IF NOT EXISTS blocked_words (
        midx INTEGER NOT NULL REFERENCES members, word TEXT NOT NULL, UNIQUE (midx, word)))");
    database.Run("CREATE TABLE IF NOT EXISTS access_keys (hash TEXT PRIMARY KEY, midx INTEGER REFERENCES members)");
}

QList<Member> Members::Select(const char* sql, const QVariantList& values) const {
    const auto optional = [](const QVariant& value) {
        return value.isNull() ? std::nullopt : std::optional(value.toInt());
    };
    QList<Member> members;
    for (const Database::Row& row : database.Run(sql, values)) {
        // Fields are taken by position from SELECT *, so these numbers must follow the column
        // order of the CREATE TABLE: midx is 0, role_star is 11.
        members.append({.midx = row[0].toLongLong(),
                        .name = row[1].toString(),
                        .looks = {row[2].toString(), row[3].toInt(), row[4].toInt(), row[5].toInt(), row[6].toInt()},
                        .hasBirthday = !row[7].isNull(),
                        .star = optional(row[8]),
                        .pushId = row[9].toString(),
                        .role = static_cast<Role>(row[10].toInt()),
                        .roleStar = optional(row[11])});
    }
    return members;
}

// Only midx and the default role are set; the name stays NULL until SetCharacter.
Midx Members::Add() { return database.Scalar("INSERT INTO members DEFAULT VALUES RETURNING midx").toLongLong(); }

Member Members::Get(Midx midx) const { return Get(QString::number(midx)); }

Member Members::Get(const QString& indexOrName) const {
    // The index wins over the name: "42" finds member 42, and a member named "42" only if there is
    // no such index. SQLite converts the bound text for the comparison with the integer column.
    QList<Member> found = Select("SELECT * FROM members WHERE midx = ?", {indexOrName});
    if (found.isEmpty()) found = Select("SELECT * FROM members WHERE name = ?", {indexOrName});
    if (found.isEmpty()) throw Failure("there is no member " + indexOrName);
    return found.first();
}

QList<Member> Members::All() const { return Select("SELECT * FROM members ORDER BY midx"); }

QList<Member> Members::Administrators(int star) const {
    return Select("SELECT * FROM members WHERE role_star = ? ORDER BY role, midx", {star});
}

int Members::CountFans(int star) const {
    // Members who chose a star but have no character yet are left out.
    return database.Scalar("SELECT count(*) FROM members WHERE star = ? AND name IS NOT NULL", {star}).toInt();
}

bool Members::IsNameTaken(const QString& name) const {
    // The column's NOCASE collation applies, so "ANN" is taken once "Ann" exists. It folds ASCII
    // letters only.
    return database.Scalar("SELECT 1 FROM members WHERE name = ?", {name}).isValid();
}

void Members::SetBirthday(Midx midx, QDate birthday) {
    database.Run("UPDATE members SET birthday = ? WHERE midx = ?", {birthday.toString(Qt::ISODate), midx});
}

void Members::SetStar(Midx midx, int star) { database.Run("UPDATE members SET star = ? WHERE midx = ?", {star, midx}); }

void Members::SetCharacter(Midx midx, const QString& name, const Looks& looks) {
    // A name that another member holds breaks the UNIQUE rule: Run throws and the row stays as it
    // was.
    database.Run("UPDATE members SET name = ?, gender = ?, hair = ?, face = ?, costume = ?, eye = ? WHERE midx = ?",
                 {name, looks.gender, looks.hair, looks.face, looks.costume, looks.eye, midx});
}

void Members::SetPushId(Midx midx, const QString& pushId) {
    database.Run("UPDATE members SET push_id = ? WHERE midx = ?", {pushId, midx});
}

void Members::SetRole(Midx midx, Role role, int star) {
    // Both updates succeed or neither does, so a failure cannot leave the star without its former
    // ambassador. As this opens a transaction, it must not be called inside another.
    database.Transaction([&] {
        // The former holder is demoted first. If that is the same member, the second update
        // restores the role. The 0 and 3 in the SQL are Role values and must follow the enum.
        if (role == Role::Ambassador)
            database.Run("UPDATE members SET role = 3, role_star = NULL WHERE role = 0 AND role_star = ?", {star});
        // The normal role belongs to no star, so the given one is ignored and NULL stored.
        database.Run("UPDATE members SET role = ?, role_star = ? WHERE midx = ?",
                     {static_cast<int>(role), role == Role::Normal ? QVariant() : star, midx});
    });
}

QStringList Members::BlockedWords(Midx midx) const {
    QStringList words;
    for (const Database::Row& row :
         database.Run("SELECT word FROM blocked_words WHERE midx = ? ORDER BY rowid", {midx}))
        words.append(row[0].toString());
    return words;
}

void Members::BlockWord(Midx midx, const QString& word) {
    // A repeated word is skipped thanks to UNIQUE (midx, word). IGNORE does not cover foreign
    // keys, so an unknown member still throws.
    database.Run("INSERT OR IGNORE INTO blocked_words VALUES (?, ?)", {midx, word});
}

QString Members::MakeAccessKey(Midx midx) {
    // People type these, so the alphabet leaves out characters that look alike.
    const QString key = RandomText(16, QLatin1String("23456789abcdefghjkmnpqrstuvwxyz"));
    // Only the hash is stored, so the returned key cannot be looked up again. Earlier keys of the
    // member keep working.
    database.Run("INSERT INTO access_keys VALUES (?, ?)", {HashSecret(key), midx});
    return key;
}

std::optional<Midx> Members::FindByAccessKey(const QString& key) const {
    // Spaces around a typed or pasted key are dropped, as they would change the hash.
    const QVariant midx = database.Scalar("SELECT midx FROM access_keys WHERE hash = ?", {HashSecret(key.trimmed())});
    return midx.isValid() ? std::optional(midx.toLongLong()) : std::nullopt;
}

}  // namespace backend
