#pragma once

#include <QDate>
#include <optional>

#include "engine/Future.h"

// This device's accounts. Each has a random secret, which the account service trades for a short-lived identity token.
// They lie in the profile, readable by its owner only.
namespace platform::AccountProvider {

struct Account {
    QString id;
    QString name;
    QDate created;
};

struct Identity {
    QString userId;
    QString idToken;
};

using SignInResult = std::optional<Identity>;

QList<Account> Accounts();
Account AddAccount();  // throws when it cannot be stored

// `clientId` names the app that asks. A failure is logged.
engine::Future<SignInResult> SignIn(const QString& clientId, const QString& accountId);

}  // namespace platform::AccountProvider
