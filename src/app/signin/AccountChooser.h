#pragma once

#include "engine/Future.h"
#include "platform/AccountProvider.h"
#include "ui/UIBase.h"

// The account provider's own screen: it lists this device's accounts and makes new ones.
class AccountChooser : public UIBase {
    Q_OBJECT
    QML_SCREEN

public:
    // The chosen account's id; empty when the user cancels.
    static engine::Future<QString> Ask();

    Q_INVOKABLE void OnClick_Account(int index) { Answer(accounts.value(index).id); }
    Q_INVOKABLE void OnClick_NewAccount();
    Q_INVOKABLE void OnClick_Cancel() { Answer({}); }

    VIEW_PROPERTY(QVariantList, rows);  // name, since

private:
    void Answer(const QString& accountId);

    QList<platform::AccountProvider::Account> accounts;
    engine::Future<QString> choice;
};
