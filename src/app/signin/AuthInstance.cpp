#include "app/signin/AuthInstance.h"

#include "app/Defines.h"
#include "app/signin/MemberProtocol.h"
#include "engine/Preferences.h"
#include "platform/Device.h"
#include "platform/PushClient.h"
#include "ui/UIInstance.h"
#include "ui/popups/UIPushPopup.h"

using engine::Preferences;
using namespace StringsKeyDefine;

void AuthInstance::Initialized() {
    platform::PushClient::Get().onTokenReceived = [this](const QString& playerId, const QString&) {
        OnPushNotificationTokenReceived(playerId);
    };
}

QString AuthInstance::GetAppUUID() { return platform::DeviceId(); }

bool AuthInstance::HaveMIDX() { return Preferences::Get().Has(kMIDX); }

QString AuthInstance::GetMIDX() { return Preferences::Get().GetText(kMIDX); }

void AuthInstance::SaveMIDX(qint64 midx) {
    if (GetMIDX() == QString::number(midx)) return;
    Preferences::Get().Set(kMIDX, QString::number(midx));
    Preferences::Get().Save();
}

void AuthInstance::InitPush() {
    if (Preferences::Get().GetInt(kPushKey) == 1) return InitNotifications();
    if (UIPushPopup::WasShownToday()) return;
    UIInstance::Instance()->ShowPopupUI<UIPushPopup>(ePopupType::PushPermission);
    UIPushPopup::SaveShowTime();
}

void AuthInstance::InitNotifications() {
    Instance();  // listens for the token
    if (!platform::PushClient::Get().IsInitialized()) platform::PushClient::Get().Initialize();
}

void AuthInstance::OnPushNotificationTokenReceived(const QString& playerId) {
    Logger::Log("A push token has arrived.", LogLevel::DEBUG);
    if (playerId == PushID) return;
    Preferences::Get().Set(kPushKey, 1);
    Preferences::Get().Save();
    member::Send_PACKET_CS_EXTERNALID(playerId);
}
