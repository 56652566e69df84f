/*
 * Downloads a build into memory and then stores it in the profile, telling its progress through
 * the event handlers. StartUpdateFlow() fills the package that CompleteUpdate() writes, so the
 * second has to wait for the downloaded event.
 */
#include "platform/InAppUpdate.h"

#include "platform/Files.h"
#include "platform/Http.h"
#include "platform/Profile.h"
#include "platform/Settings.h"

namespace platform {
namespace {

QUrl Address() { return QUrl(Settings::Get().Text("app/updateUrl")); }

}  // namespace

QString InAppUpdate::NameOf(InstallStatus status) {
    return QStringList{"", "DOWNLOADING", "DOWNLOADED", "WAITING FOR USER", "FAILED"}.value(static_cast<int>(status));
}

void InAppUpdate::CheckForUpdate() const {
    if (Http::IsWebAddress(Address())) events.available();
}

void InAppUpdate::StartUpdateFlow() {
    events.stateUpdated(InstallStatus::Downloading);
    // The progress handler is copied into the options here, so replacing it later does not affect
    // a running download.
    Http::Get(
        Address(),
        {.maxBytes = 512 << 20, .timeout = std::chrono::minutes(30), .owner = this, .progress = events.downloading})
        .Then(this, [this](const Http::Response& response) {
            events.stateUpdated(response.Ok() ? InstallStatus::Downloaded : InstallStatus::Failed);
            if (!response.Ok()) return;
            package = response.body;
            events.downloaded();
        });
}

void InAppUpdate::CompleteUpdate() {
    // The package is emptied as it is handed over, whether or not the write succeeds; after a
    // failure it must be downloaded again.
    const bool stored =
        engine::Guard([this] { WriteFile(Profile::Get().PathOf("update/package"), std::exchange(package, {})); });
    events.stateUpdated(stored ? InstallStatus::WaitingForUser : InstallStatus::Failed);
}

}  // namespace platform
