#pragma once

#include "core/Catalogue.h"
#include "core/Database.h"

#include <optional>

namespace backend {

/// A member index.
using Midx = qint64;

/// A member's standing in one star's fandom. The numbers are the wire's.
enum class Role { Ambassador, CoCreator, Moderator, Normal };

struct Member {
    Midx midx = 0;
    /// The character's name; empty until sign-up is complete.
    QString name;
    Looks looks;
    bool hasBirthday = false;
    std::optional<int> star;
    QString pushId;
    Role role = Role::Normal;
    std::optional<int> roleStar;

    bool HasCharacter() const { return !name.isEmpty(); }
};

/// The members' records.
class Members {
public:
    explicit Members(Database& database);

    Midx Add();
    /// Throws Failure when there is no such member.
    Member Get(Midx midx) const;
    /// The member with this index or character name. Throws Failure when there is none.
    Member Get(const QString& indexOrName) const;
    QList<Member> All() const;
    /// The members who have a role in the star's fandom, the ambassador first.
    QList<Member> Administrators(int star) const;
    int CountFans(int star) const;
    bool IsNameTaken(const QString& name) const;

    void SetBirthday(Midx midx, QDate birthday);
    void SetStar(Midx midx, int star);
    void SetCharacter(Midx midx, const QString& name, const Looks& looks);
    void SetPushId(Midx midx, const QString& pushId);
    /// A star has one ambassador, so a new one takes the role from the old.
    void SetRole(Midx midx, Role role, int star);

    QStringList BlockedWords(Midx midx) const;
    void BlockWord(Midx midx, const QString& word);

    /// Returns the new key, of which only a hash is kept.
    QString MakeAccessKey(Midx midx);
    std::optional<Midx> FindByAccessKey(const QString& key) const;

private:
    QList<Member> Select(const char* sql, const QVariantList& values = {}) const;

    Database& database;
};

}  // namespace backend
