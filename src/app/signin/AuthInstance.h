#pragma once

#include "app/Singleton.h"

// The stored sign-in, the account provider and this device's push registration.
class AuthInstance : public Singleton<AuthInstance> {
public:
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
};
