/*
 * Gives the waiting indicator its time limit and the exit prompt its OK action.
 */
#include "ui/popups/SimplePopups.h"

#include "app/Logger.h"
#include "engine/Routine.h"
#include "net/ExtensionRequestManager.h"
#include "net/ServerInstance.h"
#include "ui/UIInstance.h"

void UIWaitingForReceiveData::Init() {
    engine::After(this, ExtensionRequestManager::ReplyTimeout, [this] {
        // Checked when the time is up, not at the start, so a reconnection that began meanwhile
        // also keeps the indicator.
        if (ServerInstance::Instance()->isReconnecting) return;
        Logger::Log("No reply came while the waiting indicator was up", LogLevel::WARN);
        UIInstance::Instance()->ClosePopupUI(this);
        ExtensionRequestManager::ShowNoReply();
    });
}

void UIExitCheckPopup::OnClick_OK() {
    UIInstance::Instance()->ChangeScreen(eScreenType::Landscape);
    UIInstance::Instance()->ExitPopupUI(true);
}

#include "moc_SimplePopups.cpp"
