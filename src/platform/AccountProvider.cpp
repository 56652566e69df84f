/*
 * Keeps each account as its own JSON file in the profile and trades an account's secret for an
 * identity token over HTTP. The public calls all read the folder afresh through Stored(), so
 * nothing is cached between them. AccountOf() leaves the secret out of what callers receive;
 * besides the file itself, only the request that SignIn() posts carries it.
 */
#include "platform/AccountProvider.h"

#include <QRandomGenerator>
#include <QUuid>

#include "engine/Actor.h"
#include "engine/Clock.h"
#include "platform/Files.h"
#include "platform/Http.h"
#include "platform/Profile.h"
#include "platform/Settings.h"

namespace platform::AccountProvider {
namespace {

// A file each, so that adding an account can never damage another.
QString Folder() { return Profile::Get().PathOf("accounts"); }

QList<QJsonObject> Stored() {
    QList<QJsonObject> accounts;
    for (const QFileInfo& file : QDir(Folder()).entryInfoList({"*.json"}, QDir::Files)) {
        const QJsonObject account = QJsonDocument::fromJson(ReadFile(file.filePath()).value_or("")).object();
        // A file that cannot be read or parsed has become an empty object by now, so it is passed
        // over here instead of failing the whole list.
        if (account["id"].isString() && account["secret"].isString()) accounts.append(account);
    }
    // AddAccount() relies on this order: it takes the last entry's number as the highest.
    std::ranges::sort(accounts, {}, [](const QJsonObject& account) { return account["number"].toInt(); });
    return accounts;
}

Account AccountOf(const QJsonObject& stored) {
    return {stored["id"].toString(), QString("Account %1").arg(stored["number"].toInt()),
            QDate::fromString(stored["created"].toString(), Qt::ISODate)};
}

QString NewSecret() {
    // Eight words of 32 bits give 256 random bits, written as 64 hexadecimal digits.
    std::array<quint32, 8> words{};
    QRandomGenerator::system()->generate(words.begin(), words.end());
    return QByteArray(reinterpret_cast<const char*>(words.data()), sizeof words).toHex();
}

}  // namespace

QList<Account> Accounts() {
    QList<Account> accounts;
    for (const QJsonObject& stored : Stored()) accounts.append(AccountOf(stored));
    return accounts;
}

Account AddAccount() {
    const QList<QJsonObject> others = Stored();
    const QString id = QUuid::createUuid().toString(QUuid::Id128);
    // With accounts 1 and 3 stored the next number is 4, so a gap is not filled. The number serves
    // order and display; the id is what identifies an account.
    const QJsonObject account{{"id", id},
                              {"number", others.isEmpty() ? 1 : others.last()["number"].toInt() + 1},
                              {"created", engine::Clock::Get().Today().toString(Qt::ISODate)},
                              {"secret", NewSecret()}};
    const QString path = Folder() + '/' + id + ".json";
    WriteFile(path, QJsonDocument(account).toJson());
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    return AccountOf(account);
}

engine::Future<SignInResult> SignIn(const QString& clientId, const QString& accountId) {
    const QList<QJsonObject> accounts = Stored();
    const auto account =
        std::ranges::find(accounts, accountId, [](const QJsonObject& stored) { return stored["id"].toString(); });
    // An unknown id answers at once with an empty result, and no request is sent.
    if (account == accounts.end()) return engine::Future<SignInResult>::Resolved({});

    const QJsonObject request{{"client", clientId}, {"id", accountId}, {"secret", (*account)["secret"]}};
    // The callback resolves its own copy of this future, and the caller sees it through the
    // returned one.
    const engine::Future<SignInResult> result;
    Http::Post(QUrl(Settings::Get().Text("account/url") + "/token"), QJsonDocument(request).toJson(),
               {.headers = {{"Content-Type", "application/json"}}, .maxBytes = 1 << 16})
        .Then(engine::Persistent(), [result, accountId](const Http::Response& response) {
            const QString token = QJsonDocument::fromJson(response.body)["token"].toString();
            // Both tests are needed: a successful answer whose body is not JSON, or lacks the
            // token, still yields an empty string here.
            if (response.Ok() && !token.isEmpty()) return result.Resolve(Identity{accountId, token});
            qInfo().noquote() << "The account service gave no token:" << response.error;
            result.Resolve({});
        });
    return result;
}

}  // namespace platform::AccountProvider
