/*
 * Shows the device's accounts and gives the caller a future that is resolved with the id picked
 * there, with a new account's id, or with an empty one on cancel.
 */
#include "app/signin/AccountChooser.h"

#include "ui/UIInstance.h"

engine::Future<QString> AccountChooser::Ask() {
    auto* chooser = UIInstance::Instance()->Create<AccountChooser>("AccountChooser");
    chooser->View()->forceActiveFocus();
    chooser->accounts = platform::AccountProvider::Accounts();
    QVariantList rows;
    // Rows keep the order of accounts, because OnClick_Account uses the row's index to look up the
    // id.
    for (const auto& account : chooser->accounts)
        rows.append(QVariantMap{{"name", account.name}, {"since", "Since " + account.created.toString("d MMMM yyyy")}});
    chooser->rows = rows;
    return chooser->choice;
}

void AccountChooser::OnClick_NewAccount() { Answer(platform::AccountProvider::AddAccount().id); }

void AccountChooser::Answer(const QString& accountId) {
    choice.Resolve(accountId);
    Dispose();
}

#include "moc_AccountChooser.cpp"
