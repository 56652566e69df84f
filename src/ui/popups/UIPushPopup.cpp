/*
 * Keeps the day of the last answer in the preferences and compares it with today's, so that a
 * caller can hold the prompt back. Both answers store the day; only Sure sets up notifications.
 */
#include "ui/popups/UIPushPopup.h"

#include "app/Defines.h"
#include "app/Logger.h"
#include "app/signin/AuthInstance.h"
#include "engine/Clock.h"
#include "engine/Preferences.h"

namespace {

QString Today() { return engine::Clock::Get().Today().toString("yyyyMMdd"); }

}  // namespace

bool UIPushPopup::WasShownToday() {
    // Tests equality, not order: any other stored day gives false.
    return engine::Preferences::Get().GetText(StringsKeyDefine::kPushDateKey) == Today();
}

void UIPushPopup::SaveShowTime() {
    engine::Preferences::Get().Set(StringsKeyDefine::kPushDateKey, Today());
    engine::Preferences::Get().Save();
}

void UIPushPopup::OnClick_Sure() {
    Logger::Log("Click Sure");
    ExitPopup();
    AuthInstance::InitNotifications();
    SaveShowTime();
}

void UIPushPopup::OnClick_RemindMeLater() {
    Logger::Log("Click Remind Me Later");
    ExitPopup();
    SaveShowTime();
}

#include "moc_UIPushPopup.cpp"
