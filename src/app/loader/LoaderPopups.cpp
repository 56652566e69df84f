/*
 * Carries out what the loader's popups do beyond showing text. The store popup looks for an in-app
 * update as soon as it starts, while its OK button opens the store page as a second way to the
 * same end. The patch popup closes and hands control to the callback its creator set.
 */
#include "app/loader/LoaderPopups.h"

#include "platform/Device.h"
#include "platform/InAppUpdate.h"
#include "platform/Settings.h"
#include "ui/UIInstance.h"

using platform::InAppUpdate;

void GatewayNotice::SetInfo(const QString& title, const QString& contents) {
    titleText = title;
    commentText = contents;
}

void UIStoreDownPopUp::OnStart() {
    const auto log = [](const QString& line) { Logger::Log(line, LogLevel::DEBUG); };
    auto* service = new InAppUpdate(this);
    // The handlers are in place before CheckForUpdate, so no answer can arrive unheard.
    service->events = {
        .available = [service] { service->StartUpdateFlow(); },
        .downloading = [log](qint64 bytes,
                             qint64 total) { log(Format("Downloaded: {0} from a total of: {1}", bytes, total)); },
        .downloaded =
            [log, service] {
                log("Status: Update downloaded");
                service->CompleteUpdate();
            },
        .stateUpdated =
            [log](InAppUpdate::InstallStatus status) {
                const QString name = InAppUpdate::NameOf(status);
                log(name.isEmpty() ? "DEFAULT STATUS" : "INSTALL STATUS: " + name);
            },
    };
    service->CheckForUpdate();
}

void UIStoreDownPopUp::OnClickOK() {
    if (!platform::OpenUrl(QUrl("market://details?id=" + platform::Settings::Get().Text("app/package"))))
        UIInstance::Instance()->ShowLNoticePopup("No store was found on this device.");
}

void UIPatchDownPopUp::OnClickOK() {
    // The popup is dismissed before the callback lets the loading screen carry on.
    Dispose();
    onOk();
}

#include "moc_LoaderPopups.cpp"
