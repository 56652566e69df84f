#pragma once

#include "app/Singleton.h"
#include "engine/Future.h"
#include "platform/AccountProvider.h"

// The stored sign-in, the account provider and this device's push registration.
class AuthInstance : public Singleton<AuthInstance> {
public:
    void Init();  // loads the stored token
    bool IsLoginInfo() const;
    // Signs in to the stored account without asking, and answers whether that worked.
    engine::Future<bool> LoadLoginInfo();
    // Lets the user choose an account. If that is cancelled or fails, the app starts again from Intro.
    void LoginGoogle() { engine::StartRoutine(this, SignInInteractively()); }
    void SendLogin() const;
    // Wipes every preference but the link that opened the app.
    void ClearLoginInfo();

    static void DoSaveAccountUID(const QString& id);
    static QString DoGetAccountUID();
    static QString GetAppUUID();
    static bool HaveMIDX();
    static QString GetMIDX();
    static void SaveMIDX(qint64 midx);

    // Asks once a day whether notifications are welcome, until they are.
    static void InitPush();
    static void InitNotifications();

    QString PushID;  // as the server last knew it

private:
    void Initialized() override;
    void OnPushNotificationTokenReceived(const QString& playerId);
    engine::Routine SignInInteractively();
    void Remember(const platform::AccountProvider::Identity& identity);

    QString webClientId;
    QString accountUID;
    QString GoogleIdentifyToken;
};
